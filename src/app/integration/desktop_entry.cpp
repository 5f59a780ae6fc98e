/*
 * Turns arguments, values and key lists into the text of a desktop entry. An Exec argument goes
 * through QuoteExecArgument first and DesktopEntryText then escapes the whole value, so a$b
 * becomes "a\$b" in quotes and is written as "a\\$b".
 */
#include "app/integration/desktop_entry.h"

#include <algorithm>

#include "platform/utf8.h"

namespace {

constexpr std::string_view kExecReservedCharacters = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInsideQuotes = "\"`$\\";

bool NeedsQuotes(std::string_view argument) {
  // An empty argument needs its quotes, or it would vanish from the command line.
  return argument.empty() || argument.find_first_of(kExecReservedCharacters) != std::string_view::npos;
}

void AppendExecCharacter(std::string& out, char c, bool quoted) {
  // The percent sign is doubled with or without quotes, since quoting does not stop field codes.
  if (c == '%') out += '%';
  else if (quoted && kEscapedInsideQuotes.find(c) != std::string_view::npos) out += '\\';
  out += c;
}

}  // namespace

std::string QuoteExecArgument(std::string_view argument) {
  const bool quoted = NeedsQuotes(argument);
  std::string out;
  if (quoted) out += '"';
  for (char c : argument) AppendExecCharacter(out, c, quoted);
  if (quoted) out += '"';
  return out;
}

std::string EscapeDesktopValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    switch (value[i]) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case ' ': out += i == 0 ? "\\s" : " "; break;
      default: out += value[i];
    }
  }
  return out;
}

bool CanBeWrittenInDesktopEntry(std::string_view text) {
  return IsValidUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
           // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
           // control characters without this cast.
           const auto byte = static_cast<unsigned char>(c);
           return (byte < 0x20 && c != '\n' && c != '\t' && c != '\r') || byte == 0x7F;
         });
}

std::string DesktopEntryText(const TNameValueMap& keys) {
  std::string text = "[Desktop Entry]\n";
  for (const TNameValuePair& pair : keys.Pairs) text += pair.Name + "=" + EscapeDesktopValue(pair.Value) + "\n";
  return text;
}
