/*
 * Takes paths apart at their last slash and last dot, puts them together again, and asks the
 * system about folders. NameStart and ExtensionDot find the cuts for the extracting functions,
 * which build on one another. Those work on the text alone and do not check that a path exists;
 * FolderExists and WorkingFolder are the ones that call the system.
 */
#include "text/strings/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/case_mapping.h"
#include "text/strings/text_split.h"

namespace {

// Offset of the name's last "." (after the last "/"), or npos.
size_t ExtensionDot(std::string_view path) {
  // A dot in a folder name does not count: "a.b/c" has no extension. A leading dot does, so
  // ".profile" is all extension and has an empty name.
  size_t dot = path.rfind(kExtensionSeparator);
  size_t slash = path.rfind(kPathDelimiter);
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string_view::npos;
  return dot;
}

size_t NameStart(std::string_view path) {
  size_t slash = path.rfind(kPathDelimiter);
  return slash == std::string_view::npos ? 0 : slash + 1;
}

bool AllowedControlByte(unsigned char b) { return (b >= 9 && b <= 13) || b == 21 || b == 26; }

// Drops every dot, not just a leading one, so "tar.gz" becomes "targz".
std::string WithoutDots(std::string_view text) {
  std::string result(text);
  std::erase(result, kExtensionSeparator);
  return result;
}

}  // namespace

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtractFilePath(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string ExtractFileExt(std::string_view path) {
  size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

// Paths here carry no drive, so the answer is empty for any input.
std::string ExtractFileDrive(std::string_view) { return {}; }

// Removes one delimiter at most, and turns "/" into an empty text.
std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  if (!path.empty() && path.back() == kPathDelimiter) path.remove_suffix(1);
  return std::string(path);
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != kPathDelimiter) result += kPathDelimiter;
  return result;
}

std::string ExtractFileNameWithoutExt(std::string_view path) {
  // Without an extension the count is npos and substr takes the whole path. The folder part stays:
  // "a/b.txt" gives "a/b".
  return std::string(path.substr(0, ExtensionDot(path)));
}

bool IsBinaryText(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    // Where char is signed, bytes from 128 up are negative and would pass for control bytes
    // without this cast.
    unsigned char b = static_cast<unsigned char>(ch);
    return b < 32 && !AllowedControlByte(b);
  });
}

bool MatchesFileExt(std::string_view file_name, std::string_view ext) {
  // The dots are removed on both sides, so "txt" and ".TXT" both match "a.txt". An empty `ext`
  // matches a name without extension.
  return AsciiLowerCase(WithoutDots(ExtractFileExt(file_name))) == AsciiLowerCase(WithoutDots(ext));
}

std::string FileNameWithoutExt(std::string_view file_name) {
  return ExtractFileNameWithoutExt(ExtractFileName(file_name));
}

std::string ExtractExtNoDot(std::string_view file_name) {
  size_t dot = ExtensionDot(file_name);
  return dot == std::string_view::npos ? std::string() : std::string(file_name.substr(dot + 1));
}

std::string PathComponent(std::string_view file_name, int32_t index) {
  // The inner call drops a trailing delimiter, so "/a/b/" is read as the entry b in folder "/a".
  std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(ExcludeTrailingPathDelimiter(file_name)));
  const TStringArray components = SplitText(std::string_view(&kPathDelimiter, 1), folder);
  const int64_t count = static_cast<int64_t>(components.size());
  int64_t at = index >= 0 ? int64_t{index} : count + int64_t{index};  // -1 is the last component
  // Counting from the end never reaches component 0, though index 0 does. With three components,
  // -2 gives component 1 and -3 gives an empty text.
  bool reachable = index >= 0 ? at < count : at > 0;
  return reachable ? components[static_cast<size_t>(at)] : std::string();
}

int32_t CountPathDelimiters(std::string_view path) {
  auto delimiters = static_cast<int32_t>(std::count(path.begin(), path.end(), kPathDelimiter));
  // "/a/b/" has three delimiters and gives 2; a path with none gives 0, not -1.
  return std::max(delimiters - 1, 0);
}

bool SplitFileNameExt(std::string_view file_name, std::string& name, std::string& ext) {
  // Both outputs are set even when the result is false. `file_name` must not be a view of `name`,
  // which is overwritten before the extension is read.
  name = ExtractFileNameWithoutExt(file_name);
  ext = ExtractExtNoDot(file_name);
  return !ext.empty();
}

bool SplitPathAtLast(std::string_view text, std::string& folder, std::string& name, std::string& ext) {
  // `text` must not be a view of an output, since these are cleared before it is read.
  folder.clear();
  name.clear();
  ext.clear();
  size_t dot = ExtensionDot(text);
  if (dot == std::string_view::npos) return false;
  ext = text.substr(dot + 1);
  std::string_view head = text.substr(0, dot);
  size_t slash = head.rfind(kPathDelimiter);
  if (slash == std::string_view::npos) {
    name = head;
    // False does not mean empty outputs here: "b.txt" still sets name to "b" and ext to "txt".
    return false;
  }
  folder = head.substr(0, slash);
  name = head.substr(slash + 1);
  return true;
}

std::string InsertBeforeExt(std::string_view file_name, std::string_view insert) {
  std::string name, ext;
  // With no extension the insert goes at the end; otherwise "photo.jpg" with "_1" gives
  // "photo_1.jpg".
  if (!SplitFileNameExt(file_name, name, ext)) return std::string(file_name) + std::string(insert);
  return name + std::string(insert) + kExtensionSeparator + ext;
}

bool FolderExists(std::string_view path) {
  // stat reads up to the first NUL, so a text with one inside would be tested as a shorter path.
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  // The root "/" must keep its only character, or stat would get an empty path.
  std::string target = path.size() > 1 ? ExcludeTrailingPathDelimiter(path) : std::string(path);
  struct stat info {};
  return stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A relative `folder` gives a relative result.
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
    // Empty pieces and "." are dropped, so "/a//./b" becomes "/a/b"; ".." is kept as it stands.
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
  // With a null buffer getcwd allocates the text itself, so it must be released with free. On
  // failure it returns null, and the result is empty.
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  return folder ? std::string(folder.get()) : std::string();
}
