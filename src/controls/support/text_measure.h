#pragma once
// Measuring a text in a font and wrapping it greedily to a pixel width, at single spaces.
// The wrap takes its width function as a parameter, so that tests can measure with a
// fixed width per character and widgets with their own font.
#include <QFont>
#include <QFontMetrics>

#include <functional>
#include <string>
#include <string_view>

#include "text/text_types.h"

using TTextWidthFunction = std::function<int(const std::string& text)>;

// The width in pixels of `text` (UTF-8) drawn in `font`.
int MeasureTextWidth(const QFont& font, std::string_view text);

// Lines of at most `max_width` pixels; a word wider than that stands alone on its line,
// never broken. An empty text gives no lines.
TStringArray WrapTextToWidth(std::string_view text, int max_width, const TTextWidthFunction& width_of);
TStringArray WrapTextToWidth(std::string_view text, int max_width, const QFontMetrics& metrics);
