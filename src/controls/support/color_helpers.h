#pragma once
// Colours as settings and markup texts give them: TColor values in the Windows byte order
// (red in the lowest byte: 0x00BBGGRR), their hexadecimal texts (RRGGBB, "#" allowed
// anywhere), and the one helper through which such a value becomes a Qt colour.
#include <QColor>

#include <cstdint>
#include <string>
#include <string_view>

using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
// Not colours: "the control's own text colour" and "no colour at all".
constexpr TColor clDefault = 0x20000000;
constexpr TColor clNone = 0x1FFFFFFF;

// Six hexadecimal digits once every "#" is removed.
bool IsHexColorText(std::string_view text);
// RRGGBB in upper case; bits above the lowest 24 are ignored.
std::string ColorToHexText(TColor color);
// Reads RRGGBB after removing every "#"; raises EConvertError when the digits are not
// hexadecimal (ColorFromHexText tests first).
TColor HexTextToColor(std::string_view text);
TColor ColorFromHexText(std::string_view text, TColor default_color);
// Black on a light background, white on a dark one.
TColor ContrastTextColor(TColor background);
// Each channel 50 darker, or 50 lighter when it is 50 or below.
TColor ShadeColor(TColor color);

QColor colorFromTColor(TColor color);
TColor FromQColor(const QColor& color);
