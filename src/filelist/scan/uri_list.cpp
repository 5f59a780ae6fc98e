/*
 * Reads a URI list line by line and keeps the decoded absolute paths of local file URIs, silently
 * skipping other lines.
 */
#include "filelist/scan/uri_list.h"

#include <algorithm>
#include <string>

#include "platform/case_mapping.h"
#include "text/markup/text_converters.h"

namespace {

constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kLocalHost = "localhost";

// The percent-encoded path of a local file URI, or nothing for any other URI.
std::string_view EncodedLocalPath(std::string_view uri) {
  if (AsciiLowerCase(uri.substr(0, kFileScheme.size())) != kFileScheme) return {};
  uri.remove_prefix(kFileScheme.size());
  // Cut before decoding, so a "?" or "#" belonging to the name, written %3F or %23, survives.
  uri = uri.substr(0, uri.find_first_of("?#"));
  if (uri.starts_with("//")) {
    uri.remove_prefix(2);
    const size_t path_start = uri.find('/');
    if (path_start == std::string_view::npos) return {};
    const std::string_view host = uri.substr(0, path_start);
    if (!host.empty() && AsciiLowerCase(host) != kLocalHost) return {};
    uri.remove_prefix(path_start);
  }
  return uri.starts_with('/') ? uri : std::string_view();
}

}  // namespace

TStringArray LocalPathsOfUriList(std::string_view uri_list) {
  TStringArray paths;
  while (!uri_list.empty()) {
    const size_t end = std::min(uri_list.find('\n'), uri_list.size());
    std::string_view line = uri_list.substr(0, end);
    // Steps over the newline too; a last line without one has end at the size, and the clamp keeps
    // the removal in range.
    uri_list.remove_prefix(std::min(end + 1, uri_list.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.starts_with('#')) continue;
    const std::string_view encoded = EncodedLocalPath(line);
    if (encoded.empty()) continue;
    std::string path = ConvertTextC(encoded);
    // A NUL would cut the name short and point at another file.
    if (path.find('\0') == std::string::npos) paths.push_back(std::move(path));
  }
  return paths;
}
