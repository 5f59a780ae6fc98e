/*
 * Converts values with line breaks to a one-line form and back. Both directions first look for
 * something to convert and otherwise return the text as it is. The two tests agree because every
 * text that was escaped holds a token.
 */
#include "text/settings/ini_value_escape.h"

namespace {

// The tokens share their first byte; doubling it is what keeps the escaping reversible.
constexpr char kEscapeChar = '\\';
constexpr char kCrTokenLetter = 'r';
constexpr char kLfTokenLetter = 'n';

// An ordinary path can hold a token too: C:\new contains \n and is therefore stored as C:\\new.
bool HoldsToken(std::string_view value) {
  return value.find(IniCrToken) != std::string_view::npos || value.find(IniLfToken) != std::string_view::npos;
}

bool NeedsEscaping(std::string_view value) {
  return value.find_first_of("\r\n") != std::string_view::npos || HoldsToken(value);
}

}  // namespace

std::string EscapeIniValue(std::string_view value) {
  if (!NeedsEscaping(value)) return std::string(value);
  std::string stored;
  stored.reserve(value.size() + value.size() / 4 + 2);
  for (const char c : value) {
    // Every backslash is doubled, not just those before r or n, because reading halves each pair
    // once a token is present.
    if (c == kEscapeChar) {
      stored += kEscapeChar;
      stored += kEscapeChar;
    } else if (c == '\r') {
      stored += IniCrToken;
    } else if (c == '\n') {
      stored += IniLfToken;
    } else {
      stored += c;
    }
  }
  return stored;
}

std::string UnescapeIniValue(std::string_view value) {
  if (!HoldsToken(value)) return std::string(value);
  std::string result;
  result.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (c != kEscapeChar || (next != kEscapeChar && next != kCrTokenLetter && next != kLfTokenLetter)) {
      result += c;  // a stray backslash of a hand-edited file stays as it is
      continue;
    }
    result += next == kCrTokenLetter ? '\r' : next == kLfTokenLetter ? '\n' : kEscapeChar;
    // The second byte is used up. Otherwise the stored \\n would give a backslash and a line feed
    // instead of a backslash and the letter n.
    ++i;
  }
  return result;
}
