/*
 * Each public function narrows a view over the text and copies just what remains, so a text of
 * nothing but blanks gives an empty string.
 */
#include "text/strings/trim.h"

namespace {

// Without the cast, UTF-8 bytes from 128 up would be negative where char is signed and count as
// blank.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view WithoutLeadingBlanks(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlankByte(text[start])) ++start;
  return text.substr(start);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlankByte(text[end - 1])) --end;
  return text.substr(0, end);
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(WithoutTrailingBlanks(WithoutLeadingBlanks(text))); }

std::string TrimLeft(std::string_view text) { return std::string(WithoutLeadingBlanks(text)); }

std::string TrimRight(std::string_view text) { return std::string(WithoutTrailingBlanks(text)); }
