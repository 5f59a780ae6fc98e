/*
 * Turns byte counts and pairs of numbers into short display texts. Sizes go through a unit from 1
 * to 5: it is chosen or checked first, then sets both the divisor and the text appended. Ratios go
 * either to a decimal quotient or to a reduced fraction, and FormatRatio settles equal values
 * before either path runs.
 */
#include "text/strings/size_text.h"

#include <numeric>
#include <utility>

#include "platform/number_format.h"

namespace {

constexpr TSizeUnit kBytes = 1;
constexpr TSizeUnit kLargestUnit = 5;

// Unit 3 shifts by 20 and gives 1048576. The unit must be at least 1, since a negative shift is
// undefined.
int64_t UnitDivisor(TSizeUnit unit) { return int64_t{1} << (10 * (unit - 1)); }

double InUnit(int64_t value, TSizeUnit unit) { return static_cast<double>(value) / static_cast<double>(UnitDivisor(unit)); }

std::string UnitText(TSizeUnit unit) { return std::string(kSizeUnitTexts[unit - 1]); }

// Four to six digits give unit 2 and seven give unit 3; from thirteen digits on it stays at unit
// 5.
TSizeUnit UnitByDecimalLength(int64_t value) {
  const size_t digits = std::to_string(value).size();
  if (digits < 4) return kBytes;
  return std::min<TSizeUnit>(static_cast<TSizeUnit>((digits - 1) / 3 + 1), kLargestUnit);
}

TSizeUnit UnitByValue(int64_t value) {
  TSizeUnit unit = kBytes;
  while (unit < kLargestUnit && value >= UnitDivisor(unit + 1)) ++unit;
  return unit;
}

std::string RatioText(double ratio) { return FormatFloat(kRatioFormat, ratio); }

std::string DecimalRatio(int64_t a, int64_t b, bool larger_first) {
  if (a == 0 || b == 0) return RatioText(0);
  if (larger_first && a <= b) std::swap(a, b);
  return RatioText(static_cast<double>(a) / static_cast<double>(b));
}

std::string FractionRatio(int64_t a, int64_t b, int32_t mode, bool larger_first, std::string_view separator) {
  const int64_t divisor = std::gcd(a, b);  // both zero cannot reach here
  a /= divisor;
  b /= divisor;
  if (larger_first && a <= b) std::swap(a, b);
  // 1920 and 1080 reduce to 16 and 9 and stay a fraction; 1920 and 1081 share no divisor and,
  // outside mode 2, become about 1.776. A zero term is below 20, so the division never meets it.
  if (mode == 2 || a < 20 || b < 20) return std::to_string(a) + std::string(separator) + std::to_string(b);
  return RatioText(static_cast<double>(a) / static_cast<double>(b));
}

}  // namespace

std::string FormatSizeByDigits(int64_t value) {
  const TSizeUnit unit = UnitByDecimalLength(value);
  const int decimals = unit == kBytes ? 0 : 3;
  return FloatToStrF(InUnit(value, unit), ffNumber, 19, decimals) + UnitText(unit);
}

std::string FormatByteSize(int64_t value, TSizeUnit unit, int32_t decimals, bool with_unit, bool separators) {
  if (unit < 0 || unit > kLargestUnit) return {};
  if (unit == 0) unit = value < 0 ? kBytes : UnitByValue(value);
  std::string text;
  if (decimals > 0 || separators)
    text = FloatToStrF(InUnit(value, unit), separators ? ffNumber : ffFixed, 19, unit == kBytes ? 0 : decimals);
  else
    text = std::to_string(value / UnitDivisor(unit));
  return with_unit ? text + UnitText(unit) : text;
}

std::string FormatRatio(int32_t a, int32_t b, int32_t mode, bool larger_first, std::string_view separator) {
  // Also catches two zeros, whose greatest common divisor of 0 would otherwise be divided by.
  if (a == b) {
    if (mode == 1) return RatioText(1.0);
    return std::string(kRatioUnitTerm) + std::string(separator) + std::string(kRatioUnitTerm);
  }
  if (mode == 1) return DecimalRatio(a, b, larger_first);
  return FractionRatio(a, b, mode, larger_first, separator);
}
