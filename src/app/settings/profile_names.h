#pragma once
// Named profiles are settings files beside the default file, listed by their names. The
// rules here take names only: which file names are profiles, the list of names the user
// picks from, and which typed names may become a file at all.
#include <optional>
#include <string>
#include <string_view>

#include "text/text_types.h"

// Any file whose extension is the settings extension in any case, except the default file
// itself (compared exactly: "Textconv.tcsettings" is another file).
bool IsProfileFileName(std::string_view file_name, std::string_view extension, std::string_view default_file);

// The names without folder and extension, sorted ignoring case; a name found twice (in
// both folders) is listed once, while names that differ in case are two files and stay two.
TStringArray ProfileNamesOf(const TStringArray& files);

// The typed name trimmed, when it names a file in the settings folder that is not the
// default file: none for an empty name, "." and "..", a "/" or a control character, and
// the default file's base name.
std::optional<std::string> AcceptedProfileName(std::string_view typed, std::string_view default_base_name);
