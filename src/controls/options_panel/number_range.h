#pragma once
// The whole numbers a number box lists: Min to Max in steps of Step. Kept apart from the
// widget so that an options row can tell, without a control, whether its box lists a value.
#include <cstdint>

struct TNumberRange {
  int32_t Min = 0;
  int32_t Max = 10;
  int32_t Step = 1;
  bool operator==(const TNumberRange&) const = default;
};

// Min not above Max and a step of at least 1: a range that reaches Max.
bool IsValidNumberRange(const TNumberRange& range);
// Within the range and a whole number of steps above Min.
bool IsListedNumber(const TNumberRange& range, int32_t value);
