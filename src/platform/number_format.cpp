/*
 * Converts floating-point values to text and back by way of decimal digits held in a string. When
 * formatting, a finite value becomes a TDecimal, is rounded on its digits, and is then laid out in
 * fixed or scientific notation; NaN and infinities are answered before that step. A format text is
 * first split into sections, and the one chosen for the value is parsed into literals and digit
 * limits. Parsing goes the other way: the text is checked and rewritten into the form from_chars
 * accepts, then converted. Separators come from the settings passed in.
 */
#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// value = 0.digits x 10^exponent; no leading or trailing zeros in digits, zero has none.
struct TDecimal {
  bool negative = false;
  std::string digits;
  // 1234.5 is held as digits 12345 with exponent 4, and 0.005 as digit 5 with exponent -2.
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  int IntegerDigits() const { return std::max(exponent, 0); }
};

// Restores the TDecimal invariant after digits change. Zero gets exponent 0, so the layout code
// does not add places for a magnitude that is gone.
void StripTrailingZeros(TDecimal& dec) {
  while (!dec.digits.empty() && dec.digits.back() == '0') dec.digits.pop_back();
  if (dec.digits.empty()) dec.exponent = 0;
}

// The shortest digits that read back as the value.
TDecimal ToDecimal(double value) {
  // The shortest scientific form of a double takes at most 24 characters, so the conversion cannot
  // run out of room.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, end - buffer);  // like -1.2345e+05
  TDecimal dec;
  dec.negative = std::signbit(value);
  size_t e = text.find('e');
  for (char ch : text.substr(0, e))
    if (ch >= '0' && ch <= '9') dec.digits += ch;
  int exponent = 0;
  std::string_view exponent_text = text.substr(e + 1);
  // from_chars refuses a leading plus sign, which to_chars writes for exponents of zero and above.
  if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
  // The text has one digit before the point and TDecimal has none, so 1.2345e+03 becomes 0.12345 x
  // 10^4.
  dec.exponent = exponent + 1;
  StripTrailingZeros(dec);
  return dec;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundToDigits(TDecimal& dec, int keep) {
  if (keep >= static_cast<int>(dec.digits.size())) return;
  // The first digit lies at least one place below the rounding digit, so the value is under a
  // tenth of that unit and becomes zero.
  if (keep < 0) {
    dec.digits.clear();
    StripTrailingZeros(dec);
    return;
  }
  bool round_up = dec.digits[keep] >= '5';
  dec.digits.resize(keep);
  if (round_up) {
    // The carry runs left through nines. If it passes the first digit, a new 1 goes in front and
    // the exponent grows: 9.96 kept to 2 digits goes from 99 to 00 to 100, then is stripped to 1
    // with exponent 2, which is 10. With keep 0 the same branch turns 0.5 into 1.
    int i = keep - 1;
    for (; i >= 0 && dec.digits[i] == '9'; --i) dec.digits[i] = '0';
    if (i >= 0) {
      ++dec.digits[i];
    } else {
      dec.digits.insert(dec.digits.begin(), '1');
      ++dec.exponent;
    }
  }
  StripTrailingZeros(dec);
}

// The exponent counts the digits before the point, so adding the decimals gives the digits to
// keep: 2.345 to 2 decimals keeps 1 + 2 = 3 and gives 2.35.
void RoundToDecimals(TDecimal& dec, int decimals) { RoundToDigits(dec, dec.exponent + decimals); }

std::string GroupThousands(const std::string& integer_part, char separator) {
  std::string grouped;
  for (size_t i = 0; i < integer_part.size(); ++i) {
    // A separator goes where the number of digits still to come is a multiple of three: 1234567
    // gets one before index 1 and one before index 4.
    if (i > 0 && (integer_part.size() - i) % 3 == 0) grouped += separator;
    grouped += integer_part[i];
  }
  return grouped;
}

// These are minimums for zero padding only; the upper limit on decimals comes from rounding before
// RenderFixed is called.
struct TFixedLayout {
  int min_integer_digits = 1;
  int min_decimals = 0;
  bool thousands = false;
};

// The rounded value in fixed notation, without sign.
std::string RenderFixed(const TDecimal& dec, const TFixedLayout& layout, const TFormatSettings& settings) {
  std::string integer_part;
  for (int i = 0; i < dec.exponent; ++i)
    integer_part += i < static_cast<int>(dec.digits.size()) ? dec.digits[i] : '0';
  if (static_cast<int>(integer_part.size()) < layout.min_integer_digits)
    integer_part.insert(0, layout.min_integer_digits - integer_part.size(), '0');
  std::string fraction;
  // A negative exponent starts the loop below zero, giving the zeros after the point: 0.005 starts
  // at -2 and yields 005.
  for (int i = dec.exponent; i < static_cast<int>(dec.digits.size()); ++i) fraction += i < 0 ? '0' : dec.digits[i];
  if (static_cast<int>(fraction.size()) < layout.min_decimals) fraction.append(layout.min_decimals - fraction.size(), '0');
  std::string text = layout.thousands ? GroupThousands(integer_part, settings.ThousandSeparator) : integer_part;
  if (!fraction.empty()) text += settings.DecimalSeparator + fraction;
  return text;
}

// A negative value that was rounded to zero loses its sign, so -0.001 at two decimals shows as
// 0.00.
std::string SignOf(const TDecimal& dec) { return dec.negative && !dec.IsZero() ? "-" : ""; }

// Needs a nonzero value, since it reads the first digit; FormatGeneral returns early for zero.
std::string RenderScientific(const TDecimal& dec, int exponent_digits, const TFormatSettings& settings) {
  std::string text(1, dec.digits[0]);
  if (dec.digits.size() > 1) text += settings.DecimalSeparator + dec.digits.substr(1);
  int exponent = dec.exponent - 1;
  std::string exponent_text = std::to_string(std::abs(exponent));
  if (static_cast<int>(exponent_text.size()) < exponent_digits)
    exponent_text.insert(0, exponent_digits - exponent_text.size(), '0');
  return text + (exponent < 0 ? "E-" : "E") + exponent_text;
}

std::string FormatGeneral(TDecimal dec, int precision, int exponent_digits, const TFormatSettings& settings) {
  RoundToDigits(dec, precision);
  if (dec.IsZero()) return "0";
  // Tested after rounding, which can raise the exponent: 999.9 at precision 3 becomes 1 with
  // exponent 4 and is written 1E3.
  const bool scientific = dec.exponent > precision || dec.exponent < -4;
  return SignOf(dec) + (scientific ? RenderScientific(dec, std::clamp(exponent_digits, 0, 4), settings)
                                   : RenderFixed(dec, {}, settings));
}

std::string NonFiniteText(double value) {
  // NaN fails every comparison, so without this test it would come out as Inf.
  if (std::isnan(value)) return "Nan";
  return value < 0 ? "-Inf" : "Inf";
}

// One section of a FormatFloat format text.
struct TFormatSection {
  std::string prefix, suffix;
  TFixedLayout layout{0, 0, false};
  int max_decimals = 0;
  bool has_digits = false;
};

TFormatSection ParseSection(std::string_view section) {
  TFormatSection parsed;
  bool after_point = false;
  int decimals_seen = 0;
  auto literal = [&](std::string_view text) { (parsed.has_digits ? parsed.suffix : parsed.prefix).append(text); };
  for (size_t i = 0; i < section.size(); ++i) {
    char ch = section[i];
    if (ch == '"' || ch == '\'') {
      size_t close = section.find(ch, i + 1);
      // An unclosed quote takes the rest of the section as literal text.
      if (close == std::string_view::npos) close = section.size();
      literal(section.substr(i + 1, close - i - 1));
      i = close;
    } else if (ch == '0' || ch == '#') {
      parsed.has_digits = true;
      if (!after_point) {
        if (ch == '0') ++parsed.layout.min_integer_digits;
      } else {
        ++decimals_seen;
        // The last 0 after the point sets the minimum, so 0.0## shows one to three decimals and
        // 0.#0 exactly two.
        if (ch == '0') parsed.layout.min_decimals = decimals_seen;
      }
    } else if (ch == '.' && !after_point) {
      after_point = true;
    } else if (ch == ',' && !after_point) {
      parsed.layout.thousands = true;
    } else {
      literal(section.substr(i, 1));
    }
  }
  parsed.max_decimals = decimals_seen;
  return parsed;
}

std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '"' || ch == '\'') {
      // Semicolons inside quotes do not split. After two splits, further semicolons stay in the
      // third section as literal text.
      quote = ch;
    } else if (ch == ';' && sections.size() < 2) {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// Expects at least one section, which SplitSections guarantees. A missing or empty section falls
// back to the first, where the caller still adds the minus sign; signed_section is true only when
// the negative section supplies its own marking.
std::string_view ChooseSection(const std::vector<std::string_view>& sections, double value, bool& signed_section) {
  signed_section = false;
  if (value == 0 && sections.size() > 2 && !sections[2].empty()) return sections[2];
  if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
    signed_section = true;
    return sections[1];
  }
  return sections[0];
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A text in the C form that from_chars reads, or empty when the text is no number.
std::string CanonicalNumberText(std::string_view text, char decimal_separator) {
  std::string canonical;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canonical += '-';
    // The plus sign is dropped because from_chars does not accept one before the number.
    ++i;
  }
  bool mantissa_digit = false, point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      mantissa_digit = true;
      canonical += ch;
    } else if (ch == decimal_separator && !point) {
      point = true;
      canonical += '.';
    } else {
      return {};
    }
  }
  // Refuses a lone sign, a lone separator or a bare exponent such as e5; digits on one side of the
  // separator are enough.
  if (!mantissa_digit) return {};
  if (i == text.size()) return canonical;
  canonical += 'e';
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
  if (i == text.size()) return {};
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return {};
    canonical += text[i];
  }
  return canonical;
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  precision = std::clamp(precision, 1, 18);
  TDecimal dec = ToDecimal(value);
  if (format == ffGeneral) return FormatGeneral(dec, precision, digits, settings);
  if (dec.IntegerDigits() > precision) return FormatGeneral(dec, precision, 0, settings);
  const int decimals = std::clamp(digits, 0, 18);
  // Significant digits are limited first, then decimals, and the layout pads with zeros: 123.456
  // at precision 4 with 2 decimals becomes 123.5 and prints as 123.50.
  RoundToDigits(dec, precision);
  RoundToDecimals(dec, decimals);
  return SignOf(dec) + RenderFixed(dec, {1, decimals, format == ffNumber}, settings);
}

std::string FormatFloat(std::string_view format, double value, const TFormatSettings& settings) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (format.empty()) return FloatToStrF(value, ffGeneral, 15, 0, settings);
  bool signed_section;
  TFormatSection section = ParseSection(ChooseSection(SplitSections(format), value, signed_section));
  // A section without digit placeholders shows only its literal text, with neither number nor
  // sign.
  if (!section.has_digits) return section.prefix + section.suffix;
  TDecimal dec = ToDecimal(value);
  RoundToDecimals(dec, section.max_decimals);
  std::string sign = signed_section ? "" : SignOf(dec);
  // The sign precedes the literal prefix, so -5 in $0.00 gives -$5.00.
  return sign + section.prefix + RenderFixed(dec, section.layout, settings) + section.suffix;
}

namespace {

// Converts directly to the requested type, so a double is not rounded through long double first.
// The output is assigned only on success; a number out of the type's range counts as failure.
template <typename TFloat>
bool ParseFloat(std::string_view text, TFloat& value, const TFormatSettings& settings) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::string canonical = CanonicalNumberText(text, settings.DecimalSeparator);
  if (canonical.empty()) return false;
  TFloat parsed = 0;
  auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), parsed);
  if (error != std::errc() || end != canonical.data() + canonical.size()) return false;
  value = parsed;
  return true;
}

}  // namespace

bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& settings) {
  return ParseFloat(text, value, settings);
}

bool TryStrToFloat(std::string_view text, long double& value, const TFormatSettings& settings) {
  return ParseFloat(text, value, settings);
}

double StrToFloatDef(std::string_view text, double default_value, const TFormatSettings& settings) {
  double value;
  return TryStrToFloat(text, value, settings) ? value : default_value;
}
