#pragma once
// Whole-text converters for markup and URL texts. All texts are UTF-8.
#include <string>
#include <string_view>

#include "text/text_types.h"

// A: decodes numeric character references (&#233; &#xE9;) and named entities (&eacute;)
// into UTF-8 when code_page is UTF-8 (65001); any other code page leaves the text as it
// is. A reference that names no character stays as written.
std::string ConvertTextA(std::string_view text, TCodePageId code_page);
// B: writes every non-ASCII character as a decimal character reference; bytes that are
// no valid UTF-8 stay as they are.
std::string ConvertTextB(std::string_view text);
// C: percent-decoding: every "%" with two hex digits becomes that byte.
std::string ConvertTextC(std::string_view text);
// D: percent-encoding of every byte but the unreserved ASCII letters, digits and "-._~".
std::string ConvertTextD(std::string_view text);
// E: removes markup: tags, comments, declarations and script and style content go, the
// character data stays (CDATA without its brackets).
std::string ConvertTextE(std::string_view text);
