#pragma once
// The text of freedesktop desktop entries. Two escapings stack in an Exec value: the
// command line's quoting of each argument, then the escapes of every string value
// (backslash, line breaks, tabs), which a reader undoes first.
#include <string>
#include <string_view>

#include "text/containers/name_value_map.h"

// One argument of an Exec command line: in double quotes when it holds a reserved
// character, with '"', '`', '$' and '\' escaped inside them; every '%' doubled so that
// no field code is read into it.
std::string QuoteExecArgument(std::string_view argument);

// A string value with its escapes: "\\" for '\', "\n", "\t", "\r", and "\s" for a
// leading blank, which a reader would otherwise drop.
std::string EscapeDesktopValue(std::string_view value);

// Valid UTF-8 without control characters other than those EscapeDesktopValue escapes;
// nothing else can be written into an entry and read back the same.
bool CanBeWrittenInDesktopEntry(std::string_view text);

// "[Desktop Entry]" and one key=value line per pair in order, each value escaped.
std::string DesktopEntryText(const TNameValueMap& keys);
