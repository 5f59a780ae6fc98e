#pragma once
// How a typed list shows a field: number formats (value lists, durations, sizes, dates,
// zero-padded numbers) and the value lists of text columns.
#include <cstdint>
#include <string>

#include "controls/widgets/typed_rows.h"

enum TCellFormat : int32_t {
  cfPlain = 0,
  cfValueList = 1,     // numbers: Values[n]; texts: the ValueMap's value of the stored name
  cfDuration = 2,      // seconds as h:mm:ss
  cfDurationShort = 3, // seconds as m:ss while under an hour
  cfSizeDigits = 4,
  cfUnixDateTime = 5,  // seconds since 1970, in local time; 0 is no date
  cfKilobytes = 6,     // n / 1024 with one decimal and " KB"
  cfPad2 = 7,
  cfPad3 = 8,
  cfPad4 = 9,
};

inline constexpr const char* kDurationSeparator = ":";

std::string FormatNumberCell(const TTypedColumnDef& def, int64_t value);
std::string FormatTextCell(const TTypedColumnDef& def, const std::string& text);
