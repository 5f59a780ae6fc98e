#pragma once
// Local paths as file URIs for the desktop (the clipboard, the file manager, openers):
// every byte of a name but the unreserved ASCII ones percent-encoded, so that a name that
// is not UTF-8, or holds a blank, "%", "#" or a line break, reaches the other side as
// exactly its bytes. LocalPathsOfUriList (uri_list.h) reads them back.
#include <string>
#include <string_view>

#include "text/text_types.h"

// "file://" and the encoded path; the delimiters stay.
std::string FileUri(std::string_view path);
// One URI per line, each line ended by CR LF as text/uri-list asks.
std::string UriListText(const TStringArray& paths);
