/*
 * Builds file URIs by encoding the pieces between path delimiters one at a time and putting the
 * delimiters back as they are.
 */
#include "filelist/scan/file_uris.h"

#include "text/markup/text_converters.h"
#include "text/strings/file_paths.h"

namespace {

constexpr std::string_view kFileUriStart = "file://";
constexpr std::string_view kUriListLineEnd = "\r\n";

}  // namespace

std::string FileUri(std::string_view path) {
  std::string uri(kFileUriStart);
  while (true) {
    const size_t delimiter = path.find(kPathDelimiter);
    uri += ConvertTextD(path.substr(0, delimiter));
    if (delimiter == std::string_view::npos) break;
    uri += kPathDelimiter;
    path.remove_prefix(delimiter + 1);
  }
  return uri;
}

std::string UriListText(const TStringArray& paths) {
  std::string text;
  for (const std::string& path : paths) {
    text += FileUri(path);
    text += kUriListLineEnd;
  }
  return text;
}
