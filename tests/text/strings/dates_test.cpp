/*
 * Checks the conversions between TDateTime values, compact digit strings, ISO-like texts,
 * pattern-driven texts and durations. Expected dates are built with At and compared through
 * ExpectSameSecond, because a date-time is a double counting days. The parsers differ in how they
 * report failure: the compact and pattern parsers return the caller's default, while the ISO
 * parser falls back to whichever half it could read, or to 0.
 */
#include "text/strings/dates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "text/strings/fixed_tokens.h"

namespace {

// Differs from 0 and from the dates in the tables, so a returned default cannot be mistaken for a
// parsed result.
constexpr TDateTime kDefault = -12345;

// Day 0 is 1899-12-30 in the TDateTime convention, and before it the time fraction counts away
// from zero: 06:00 on 1899-12-29 is -1.25, not -0.75. That is why the parts go through
// ComposeDateTime instead of being added.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
}

// Equal to the second: date-times are sums of doubles.
void ExpectSameSecond(TDateTime actual, TDateTime expected, const std::string& what) {
  // There are 86400 seconds in a day, so the tolerance is half a second.
  EXPECT_NEAR(actual, expected, 0.5 / 86400) << what;
}

}  // namespace

TEST(CompactDateTime, FixedFormatReadsBackToTheSameSecond) {
  for (TDateTime value : {At(2024, 1, 31, 12, 0, 0), At(1999, 12, 31, 23, 59, 59), At(1, 1, 1, 12, 0, 0),
                          At(1899, 12, 29, 6, 0, 0), At(9999, 12, 31, 1, 2, 3)}) {
    std::string text = FormatDateTimeFixed(value);
    EXPECT_EQ(text.size(), 14u);
    ExpectSameSecond(ParseCompactDateTime(text, kDefault), value, text);
  }
  EXPECT_EQ(FormatDateTimeFixed(At(2024, 1, 5, 6, 7, 8)), "20240105060708");
  EXPECT_EQ(FormatDateTimeFixed(At(1899, 12, 29, 6, 0, 0)), "18991229060000");
  // A fraction of 0.4 seconds must not move the text to the next second.
  EXPECT_EQ(FormatDateTimeFixed(At(2024, 1, 5, 6, 7, 8) + 0.4 / 86400), "20240105060708");
}

TEST(CompactDateTime, ParseCompletesShortTextsAndFallsBackToDefault) {
  // Missing time digits count as zero, so eight digits mean midnight and ten a full hour. Missing
  // month and day digits cannot be completed that way, so "2024" gives the default.
  struct Case {
    const char* text;
    TDateTime expected;
  } cases[] = {
      {"20240131", At(2024, 1, 31)},
      {"2024013112", At(2024, 1, 31, 12)},
      {"20240131123456", At(2024, 1, 31, 12, 34, 56)},
      {"202401311234567", kDefault},  // fifteen digits
      {"2024013a", kDefault},
      {"2024-01-31", kDefault},
      {"\xD9\xA1\xD9\xA2", kDefault},  // digits of another script
      // Digits that form no date or time give the default instead of raising.
      {"", kDefault},
      {"2024", kDefault},
      {"20241301", kDefault},
      {"20240230", kDefault},
      {"20240131240000", kDefault},
      {"20240131006000", kDefault},
  };
  for (const Case& c : cases) ExpectSameSecond(ParseCompactDateTime(c.text, kDefault), c.expected, c.text);
}

// Up to fourteen digits are padded with zeros and punctuated as they come: "202413" keeps month 13
// and gets day 00. A longer text or one with a non-digit gives an empty result.
TEST(CompactDateTime, ToTextWritesTheDigitsWithoutChecking) {
  EXPECT_EQ(CompactDateTimeToText("20240131123456"), "2024-01-31 12:34:56");
  EXPECT_EQ(CompactDateTimeToText("202413"), "2024-13-00 00:00:00");
  EXPECT_EQ(CompactDateTimeToText(""), "0000-00-00 00:00:00");
  EXPECT_EQ(CompactDateTimeToText("202401311234567"), "");
  EXPECT_EQ(CompactDateTimeToText("2024x"), "");
}

TEST(CompactDateTime, DateSeparatorIsTheFolderTokensNegativeMarker) {
  std::string text = CompactDateTimeToText("20240131");
  // Offset 4 is the first byte after the four-digit year.
  EXPECT_EQ(text.substr(4, kFolderNegativeMarker.size()), kFolderNegativeMarker);
}

// Positions count characters, not bytes, after blanks at both ends are trimmed, which is why the
// three-byte separators work. Date and time can fail separately: an hour of 25 leaves the date,
// and 30 February leaves the time on day 0. Non-digits in the date give 0 even though a readable
// time follows.
TEST(ParseIsoDateTime, FixedPositionsAnySeparators) {
  struct Case {
    const char* text;
    TDateTime expected;
  } cases[] = {
      {"2024-01-31", At(2024, 1, 31)},
      {"2024-01-31 12:30:45", At(2024, 1, 31, 12, 30, 45)},
      {"2024-01-31T12:30:45", At(2024, 1, 31, 12, 30, 45)},
      {"  2024/01/31 12.30.45 \t", At(2024, 1, 31, 12, 30, 45)},
      {"2024-01-31 12:30", At(2024, 1, 31)},          // sixteen characters: the date alone
      {"2024-02-30 12:30:45", EncodeTime(12, 30, 45, 0)},  // invalid date: the time on day 0
      {"2024-01-31 25:30:45", At(2024, 1, 31)},
      {"2024-01-31 xx:30:45", At(2024, 1, 31)},
      {"2024-xx-31 12:30:45", 0},
      {"2024\xE5\xB9\xB4" "01\xE6\x9C\x88" "31", At(2024, 1, 31)},  // separators of more than one byte
      {"2024-01-3", 0},
      {"", 0},
  };
  for (const Case& c : cases) ExpectSameSecond(ParseIsoDateTime(c.text), c.expected, c.text);
}

// Digit groups of the text are paired in order with the fields of the pattern, and their numbers
// must agree. With "hh:mm" the last group, 30, is taken as a month and is out of range. Minutes
// therefore need "nn".
TEST(ParseDateTimeByFormat, DigitGroupsInPatternOrder) {
  struct Case {
    const char* text;
    const char* pattern;
    TDateTime expected;
  } cases[] = {
      {"31.01.2024 12:30", "dd.mm.yyyy hh:nn", At(2024, 1, 31, 12, 30)},
      {"31.01.2024 12:30", "dd.mm.yyyy hh:mm", kDefault},  // the fifth group becomes the month
      {"2024-1-5", "yyyy-mm-dd", At(2024, 1, 5)},
      {"5.5.1.2024", "d.d.m.yyyy", kDefault},              // "d.d" is one field: four groups, three fields
      {"5.1.2024", "d.d.m.yyyy", At(2024, 1, 5)},
      {"12:30", "hh:nn", kDefault},                        // no date fields: never valid
      {"31.01.2024", "dd.mm.yyyy hh:nn", kDefault},
      {"2024/01/31 1:2:3", "yyyy/mm/dd h:n:s", At(2024, 1, 31, 1, 2, 3)},
      {"31.01.2024", "DD.MM.YYYY", kDefault},              // upper case letters are separators
      {"99999999999.01.2024", "dd.mm.yyyy", kDefault},
      {"", "dd", kDefault},
      {"1", "", kDefault},
  };
  for (const Case& c : cases)
    ExpectSameSecond(ParseDateTimeByFormat(c.text, c.pattern, kDefault), c.expected, std::string(c.text) + " / " + c.pattern);
}

// Division and remainder truncate toward zero, so -61 splits into 0 hours, -1 minutes and -1
// seconds. The short form shows hours just when they are above zero, so -3661 loses its -1 hour
// there.
TEST(FormatDuration, WholeSeconds) {
  struct Case {
    int32_t seconds;
    const char* hms;
    const char* short_form;
  } cases[] = {
      {0, "00:00:00", "00:00"},
      {59, "00:00:59", "00:59"},
      {3600, "01:00:00", "01:00:00"},
      {3661, "01:01:01", "01:01:01"},
      {360000, "100:00:00", "100:00:00"},
      {-61, "00:-1:-1", "-1:-1"},
      {-3661, "-1:-1:-1", "-1:-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDurationHMS(c.seconds, ":"), c.hms) << c.seconds;
    EXPECT_EQ(FormatDurationShort(c.seconds, ":"), c.short_form) << c.seconds;
  }
  EXPECT_EQ(FormatDurationHMS(3661, " h "), "01 h 01 h 01");
}

// Without a fraction the seconds are rounded before they are split, so 3599.6 becomes a full hour.
// With one, milliseconds are rounded by themselves: 1.9996 leaves 999.6, which prints as 1000
// beside second 1. The .0625 and .1875 inputs are exact in binary, giving true halves of 62.5 and
// 187.5. Out-of-range input is held at INT32_MAX, and 2147483647 seconds are 596523:14:07; NaN
// counts as 0.
TEST(FormatDuration, WithAndWithoutFraction) {
  struct Case {
    bool with_fraction;
    double seconds;
    const char* expected;
  } cases[] = {
      {false, 2.5, "00:02"},  // halves to even
      {false, 3.5, "00:04"},
      {false, 3599.6, "01:00:00"},
      {true, 61.25, "01:01:250"},
      {true, 3661.007, "01:01:01:007"},
      {true, 1.9996, "00:01:1000"},  // not carried into the seconds
      {true, 2.0625, "00:02:062"},   // halves to even
      {true, 2.1875, "00:02:188"},
      {true, 0, "00:00:000"},
      {false, 1e30, "596523:14:07"},
      {false, std::nan(""), "00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDuration(c.with_fraction, c.seconds, ":"), c.expected) << c.seconds;
}
