/*
 * Formats one 64-bit value in the way a format number chooses, from plain digits over list texts,
 * durations and sizes to packed dates, and gives empty text for the unknown number 10.
 */
#include "filelist/rows/extra_value_text.h"

#include <gtest/gtest.h>

#include "platform/format_settings.h"

namespace {

// 2024-01-31 12:34:56 as a packed file date: years since 1980, month, day; hours, minutes,
// two-second steps.
constexpr int64_t kStamp = (int64_t{44 << 9 | 1 << 5 | 31} << 16) | (12 << 11 | 34 << 5 | 28);

TEST(ExtraValueText, EveryNumberFormat) {
  DefaultFormatSettings() = TFormatSettings{};
  TFileListDisplay display;
  const TStringArray value_texts{"zero", "one", "two"};
  struct Case {
    int64_t value;
    int32_t format;
    const char* expected;
  };
  // Format 1 uses the value as an index into the three texts and falls back to digits for 3 and
  // -1. In the row for month 15, 15 << 21 sets all four month bits of the stamp.
  const Case cases[] = {
      {(int64_t{1} << 40) + 5, 0, "1099511627781"},
      {2, 1, "two"},
      {3, 1, "3"},
      {-1, 1, "-1"},
      {(int64_t{1} << 32) + 1, 1, "one"},  // the low 32 bits
      {3725, 2, "01:02:05"},
      {125, 3, "02:05"},
      {1536, 4, "1.500 KiB"},
      {kStamp, 5, "2024-01-31 12:34:56"},
      {0, 5, "n/a"},
      {kStamp | (15 << 21), 5, "n/a"},  // month 15
      {7, 6, "07"},
      {7, 7, "007"},
      {12345, 8, "12345"},
      {42, 9, "42 bytes"},
      {42, 10, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtraValueText(c.value, c.format, value_texts, display), c.expected)
        << c.value << " in format " << c.format;
}

}  // namespace
