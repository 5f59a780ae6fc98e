#pragma once
// Escaping of the five markup-special characters and its inverse.
#include <array>
#include <string>
#include <string_view>

struct TMarkupEscape {
  char character;
  std::string_view text;
};

// "&" first: escaping works in one pass, so the order only fixes which text wins.
inline constexpr std::array<TMarkupEscape, 5> kMarkupEscapes{{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'\'', "&#39;"},
    {'"', "&quot;"},
}};

// Every special character replaced by its escape text. False (text untouched) when
// the text holds none.
bool EscapeMarkupChars(std::string& text);
// Every escape text replaced by its character in one pass from the start, so the
// characters put in are never read again ("&amp;quot;" gives "&quot;"). False (text
// untouched) when the text holds none.
bool UnescapeMarkupChars(std::string& text);
