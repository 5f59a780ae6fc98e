#pragma once
// Line-break kinds: their characters, the kind of a text, and cutting a text at its own kind.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

// The first kind present, in the order CRLF, LF, CR, 0x15, FF, NEL, U+2028,
// U+2029, VT; lbNone when none is. Only whole characters count for FF to VT.
TLineBreakKind DetectLineBreakKind(std::string_view text);

// The kind's characters as UTF-8; CR LF for kinds without characters of their own.
std::string LineBreakText(TLineBreakKind kind);

std::string LineBreakOfText(std::string_view text);

// The text cut at its detected kind only; other breaks stay inside the lines.
TStringArray SplitByLineBreak(std::string_view text);

// How often the kind's characters occur in the text.
int32_t CountLineBreaks(std::string_view text, TLineBreakKind kind);
