/*
 * Converts integers, floats, flags and six-choice values to and from text, reporting failure by a
 * result or a fallback value. IsIntegerText is the strict core that takes no blanks; IntegerOr
 * trims before calling it. Floats go through the locale's format settings after their separator
 * has been adapted.
 */
#include "text/strings/value_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/format_settings.h"
#include "platform/number_format.h"
#include "text/strings/trim.h"

namespace {

// The position is the value, so reordering these texts would change what stored ones mean.
constexpr std::array<std::string_view, 6> kSixChoiceTexts{"none", "one", "two", "three", "four", "five"};

// from_chars takes no '+'; a second sign after it must still fail.
std::string_view WithoutPlusSign(std::string_view text) {
  // Stripping the plus of "+-5" would let it pass as -5; a lone "+" is kept and fails in
  // from_chars.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
  return text;
}

// A number may be typed with the other decimal separator: the first one of the other
// kind is taken as the locale's.
void ExchangeFirstForeignSeparator(std::string& text, char decimal_separator) {
  const bool comma_locale = decimal_separator == ',';
  if (size_t pos = text.find(comma_locale ? '.' : ','); pos != std::string::npos) text[pos] = comma_locale ? ',' : '.';
}

}  // namespace

bool IsIntegerText(std::string_view text, int32_t* value) {
  text = WithoutPlusSign(text);
  if (text.empty()) return false;
  int32_t parsed = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, parsed);
  // The error covers missing digits and overflow such as 2147483648; the end check rejects
  // trailing bytes, as in "12a".
  if (error != std::errc() || stop != end) return false;
  if (value) *value = parsed;
  return true;
}

int32_t IntegerOr(std::string_view text, int32_t fallback) {
  int32_t value = 0;
  return IsIntegerText(Trim(text), &value) ? value : fallback;
}

bool TryTextToFloat(std::string_view text, long double& value) {
  value = 0;
  const TFormatSettings& settings = DefaultFormatSettings();
  std::string number = Trim(text);
  ExchangeFirstForeignSeparator(number, settings.DecimalSeparator);
  long double parsed = 0;
  // Infinity and NaN are refused here, while value still holds the 0 set at the start.
  if (!TryStrToFloat(number, parsed, settings) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

int32_t BoolToInt(bool b) { return b ? 1 : 0; }

std::string BoolToText(bool b) { return b ? "1" : "0"; }

void SixChoiceText(int32_t value, std::string& text) {
  if (value >= 0 && value < static_cast<int32_t>(kSixChoiceTexts.size())) text = kSixChoiceTexts[value];
}

int32_t SixChoiceFromText(std::string_view text, int32_t default_value) {
  for (size_t i = 0; i < kSixChoiceTexts.size(); ++i)
    if (kSixChoiceTexts[i] == text) return static_cast<int32_t>(i);
  return default_value;
}
