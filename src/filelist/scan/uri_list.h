#pragma once
// The local paths of a text/uri-list, as a drop brings them: each file
// URI's path percent-decoded to bytes, so that a name that is not UTF-8 keeps its bytes
// (a QUrl would turn them into replacement characters). Other schemes and hosts, and
// comment lines, are left out.
#include <string_view>

#include "text/text_types.h"

TStringArray LocalPathsOfUriList(std::string_view uri_list);
