#include "controls/options_panel/number_range.h"

bool IsValidNumberRange(const TNumberRange& range) { return range.Min <= range.Max && range.Step >= 1; }

bool IsListedNumber(const TNumberRange& range, int32_t value) {
  if (!IsValidNumberRange(range) || value < range.Min || value > range.Max) return false;
  // In 64 bits: Max minus Min may exceed the 32-bit range.
  return (static_cast<int64_t>(value) - range.Min) % range.Step == 0;
}
