/*
 * Converts colours between packed TColor values, RRGGBB texts and QColor, and derives contrast and
 * shade colours from them. Red, Green, Blue and FromChannels hold the byte order for all of these
 * conversions. The text readers drop every "#" first; HexTextToColor raises on bad digits, while
 * ColorFromHexText tests the text and falls back to a default.
 */
#include "controls/support/color_helpers.h"

#include <algorithm>

#include "platform/date_format.h"

namespace {

std::string WithoutNumberSigns(std::string_view text) {
  std::string digits(text);
  digits.erase(std::remove(digits.begin(), digits.end(), '#'), digits.end());
  return digits;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  throw EConvertError("'" + std::string(1, c) + "' is not a hexadecimal digit");
}

int HexByte(std::string_view digits, size_t at) {
  // Only a text that is too short fails here; HexTextToColor never looks at digits past the sixth.
  if (at + 2 > digits.size()) throw EConvertError("a colour needs six hexadecimal digits");
  return HexDigitValue(digits[at]) * 16 + HexDigitValue(digits[at + 1]);
}

int Red(TColor color) { return color & 0xFF; }
int Green(TColor color) { return (color >> 8) & 0xFF; }
int Blue(TColor color) { return (color >> 16) & 0xFF; }
// Expects channels from 0 to 255, as a larger one would carry into the next. For example 255, 128,
// 0 gives 255 + 32768 = 33023, which is 0x0080FF.
TColor FromChannels(int red, int green, int blue) { return red + green * 256 + blue * 65536; }

}  // namespace

bool IsHexColorText(std::string_view text) {
  const std::string digits = WithoutNumberSigns(text);
  return digits.size() == 6 && std::all_of(digits.begin(), digits.end(), IsHexDigit);
}

std::string ColorToHexText(TColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const int channel : {Red(color), Green(color), Blue(color)}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 0xF];
  }
  return text;
}

TColor HexTextToColor(std::string_view text) {
  const std::string digits = WithoutNumberSigns(text);
  return FromChannels(HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4));
}

TColor ColorFromHexText(std::string_view text, TColor default_color) {
  return IsHexColorText(text) ? HexTextToColor(text) : default_color;
}

TColor ContrastTextColor(TColor background) {
  // Weighted by how bright each channel looks: pure green gives about 150 and so black text, pure
  // red about 76 and so white.
  const float luminance = 0.299f * static_cast<float>(Red(background)) +
                          0.587f * static_cast<float>(Green(background)) +
                          0.114f * static_cast<float>(Blue(background));
  return luminance > 128.0f ? clBlack : clWhite;
}

TColor ShadeColor(TColor color) {
  // No clamping is needed: 255 becomes 205, 51 becomes 1, and 50 turns upwards to 100.
  const auto shade = [](int channel) { return channel > 50 ? channel - 50 : channel + 50; };
  return FromChannels(shade(Red(color)), shade(Green(color)), shade(Blue(color)));
}

// Only the low 24 bits count, so clDefault would come out black and clNone white.
QColor colorFromTColor(TColor color) { return QColor(Red(color), Green(color), Blue(color)); }

TColor FromQColor(const QColor& color) { return FromChannels(color.red(), color.green(), color.blue()); }
