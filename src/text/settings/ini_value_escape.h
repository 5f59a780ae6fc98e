#pragma once
// How settings values with line breaks are stored on one line.
//
// A value without CR, LF and the two tokens is stored unchanged. Any other value
// has its backslashes doubled first, then CR and LF become the tokens; so a
// literal token comes out as its escaped form, and every value reads back as it
// was written (a backslash just before a line break included).
#include <string>
#include <string_view>

inline constexpr std::string_view IniCrToken = "\\r";
inline constexpr std::string_view IniLfToken = "\\n";
inline constexpr std::string_view IniCrTokenEscaped = "\\\\r";
inline constexpr std::string_view IniLfTokenEscaped = "\\\\n";

// The stored form of a value.
std::string EscapeIniValue(std::string_view value);
// The value of a stored form; texts without a token are returned unchanged.
std::string UnescapeIniValue(std::string_view value);
