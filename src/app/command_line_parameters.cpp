/*
 * Sorts command line parameters into settings files, folders, files, options and leftover texts,
 * asking the disk what a path names. Paths are stored absolute, resolved against the given working
 * folder, while options and leftovers keep their text as typed.
 */
#include "app/command_line_parameters.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "app/command_line_switches.h"
#include "platform/file_system.h"
#include "text/strings/file_paths.h"

namespace {

constexpr char kOptionSeparator = '=';

bool IsSettingsFile(std::string_view parameter, std::string_view settings_extension) {
  return !settings_extension.empty() && MatchesFileExt(parameter, settings_extension);
}

// The first matching test wins. A settings file goes by its extension alone and need not exist,
// and an existing file named "a=b" is taken as a file, because the disk is asked before the
// separator is looked for.
void SortParameter(const std::string& parameter, std::string_view settings_extension,
                   std::string_view working_folder, TCommandLine& sorted) {
  if (parameter.empty()) {
    sorted.OtherTexts.push_back(parameter);
    return;
  }
  const std::string path = AbsolutePath(parameter, working_folder);
  if (IsSettingsFile(parameter, settings_extension)) {
    sorted.SettingsFiles.push_back(path);
  } else if (FolderExists(path)) {
    sorted.Folders.push_back(path);
  } else if (FileExistsUTF8(path)) {
    sorted.Files.push_back(path);
  } else if (IsBatchSwitch(parameter)) {
    // Dropped: the start-up reads the switches from the whole command line.
  } else if (const size_t separator = parameter.find(kOptionSeparator); separator != std::string::npos) {
    // Only the first separator splits: "mask=a=b" gives the name "mask" and the value "a=b".
    sorted.Options.SetValue(std::string_view(parameter).substr(0, separator),
                            std::string_view(parameter).substr(separator + 1));
  } else {
    sorted.OtherTexts.push_back(parameter);
  }
}

}  // namespace

TCommandLine SortParameters(const TStringArray& parameters, const TNameValueMap& defaults,
                            std::string_view settings_extension, std::string_view working_folder) {
  TCommandLine sorted;
  sorted.Options = defaults;
  for (const std::string& parameter : parameters) SortParameter(parameter, settings_extension, working_folder, sorted);
  return sorted;
}

// Works on the text alone: links are not resolved and ".." stays. Empty pieces and "." drop out,
// so "./a//b/" in "/home/x" becomes "/home/x/a/b".
std::string AbsolutePath(std::string_view path, std::string_view folder) {
  std::string joined(path);
  if (!path.starts_with(kPathDelimiter) && !folder.empty()) joined = std::string(folder) + kPathDelimiter + joined;
  const bool absolute = joined.starts_with(kPathDelimiter);
  std::string result;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t end = joined.find(kPathDelimiter, start);
    if (end == std::string::npos) end = joined.size();
    const std::string_view piece = std::string_view(joined).substr(start, end - start);
    if (!piece.empty() && piece != ".") {
      if (absolute || !result.empty()) result.push_back(kPathDelimiter);
      result.append(piece);
    }
    start = end + 1;
  }
  if (result.empty()) return absolute ? std::string(1, kPathDelimiter) : std::string(".");
  return result;
}

std::string WorkingFolder() {
  // Given a null buffer, getcwd allocates the result, which free must release. On failure the
  // empty string makes AbsolutePath leave relative paths relative.
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  return folder ? std::string(folder.get()) : std::string();
}
