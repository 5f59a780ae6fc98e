#pragma once
// Unicode case mapping of UTF-8 texts (root locale, no language rules), on ICU.
// Bytes that are not well-formed UTF-8 pass through unchanged.
#include <string>
#include <string_view>

std::string UTF8UpperCase(std::string_view text);
std::string UTF8LowerCase(std::string_view text);

// ASCII-only mappings: only a..z (A..Z) change.
inline char AsciiUpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);
