/*
 * Decides from names alone which files are profiles and what a typed name may be; nothing here
 * looks at the disk.
 */
#include "app/settings/profile_names.h"

#include <algorithm>

#include "text/strings/file_paths.h"
#include "text/strings/string_sort.h"
#include "text/strings/trim.h"

namespace {

bool IsControlCharacter(char c) {
  // Where char is signed, the bytes of non-ASCII characters are negative and would count as below
  // 0x20 without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool IsProfileFileName(std::string_view file_name, std::string_view extension, std::string_view default_file) {
  return !extension.empty() && file_name != default_file && MatchesFileExt(file_name, extension);
}

TStringArray ProfileNamesOf(const TStringArray& files) {
  TStringArray names;
  for (const std::string& file : files)
    if (std::string name = FileNameWithoutExt(file); !name.empty()) names.push_back(std::move(name));
  // Equal names sort next to each other, whatever lies between them ignoring case.
  SortStrings(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> AcceptedProfileName(std::string_view typed, std::string_view default_base_name) {
  std::string name = Trim(typed);
  // The tests see the trimmed name, so " .. " is refused just like "..".
  if (name.empty() || name == "." || name == ".." || name == default_base_name) return std::nullopt;
  if (name.find(kPathDelimiter) != std::string::npos || std::ranges::any_of(name, IsControlCharacter))
    return std::nullopt;
  return name;
}
