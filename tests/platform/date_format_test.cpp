/*
 * Checks the conversion between calendar dates and day numbers, and the formatter that turns such
 * a number into text by a pattern. The whole part of a value counts days from 1899-12-30 and the
 * fraction is the time of day. Formatting tests build values with At and pass the settings from
 * TestSettings, while the encoding tests compare with std::chrono or with known dates.
 */
#include "platform/date_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

// Fixed settings so that no test depends on the machine's locale.
TFormatSettings TestSettings() {
  TFormatSettings s;
  // Differs from the slash in the patterns, so the results show that a slash is replaced by this
  // separator.
  s.DateSeparator = '.';
  s.TimeSeparator = ':';
  s.ShortDateFormat = "dd/mm/yyyy";
  s.LongDateFormat = "dddd d mmmm yyyy";
  s.ShortTimeFormat = "hh:nn";
  s.LongTimeFormat = "hh:nn:ss";
  // Unlike the literal "am/pm" markers, so the results show which pattern takes its text from the
  // settings.
  s.TimeAMString = "vorm";
  s.TimePMString = "nachm";
  return s;
}

// Adding the time is right from day 0 on; for earlier dates the time of day counts away from zero
// and would have to be subtracted.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
  return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, ms);
}

}  // namespace

TEST(DateEncoding, DayNumbersAgreeWithTheStandardCalendar) {
  using namespace std::chrono;
  const int epoch_offset = 25569;  // 1970-01-01 counted from 1899-12-30
  struct Case {
    int y, m, d;
  } cases[] = {{1899, 12, 30}, {1900, 1, 1}, {1900, 3, 1}, {1970, 1, 1}, {2000, 2, 29},
               {2024, 1, 31},  {1, 1, 1},    {9999, 12, 31}, {1600, 2, 29}};
  for (const Case& c : cases) {
    // sys_days counts from 1970-01-01, so the offset moves it to this day count: 1970-01-01 itself
    // becomes 0 + 25569.
    auto expected = sys_days{year{c.y} / c.m / c.d}.time_since_epoch().count() + epoch_offset;
    TDateTime value = EncodeDate(c.y, c.m, c.d);
    EXPECT_EQ(value, expected) << c.y << "-" << c.m << "-" << c.d;
    // Before day 0 the time of day counts away from zero.
    TDateParts back = DecodeDate(value < 0 ? value - 0.75 : value + 0.75);
    EXPECT_EQ(back.Year, c.y);
    EXPECT_EQ(back.Month, c.m);
    EXPECT_EQ(back.Day, c.d);
  }
}

TEST(DateEncoding, TimeOfDayBeforeDayZeroCountsAwayFromZero) {
  // Day -1 is 1899-12-29, and the fraction 0.25 is a quarter of a day, 06:00, not 18:00 of the day
  // before.
  TDateParts d = DecodeDate(-1.25);
  TTimeParts t = DecodeTime(-1.25);
  EXPECT_EQ(d.Year, 1899);
  EXPECT_EQ(d.Month, 12);
  EXPECT_EQ(d.Day, 29);
  EXPECT_EQ(t.Hour, 6);
}

TEST(DateEncoding, RejectsValuesThatFormNoDateOrTime) {
  struct Case {
    int y, m, d;
  } bad_dates[] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 1, 0}, {0, 1, 1}, {10000, 1, 1},
                   {2024, 4, 31}};
  for (const Case& c : bad_dates) {
    // The 42 shows that a failed attempt leaves the output value alone.
    TDateTime value = 42;
    EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, value));
    EXPECT_EQ(value, 42);
    EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
  }
  struct TimeCase {
    int h, n, s, ms;
  } bad_times[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
  for (const TimeCase& c : bad_times) {
    TDateTime value = 0;
    EXPECT_FALSE(TryEncodeTime(c.h, c.n, c.s, c.ms, value));
    EXPECT_THROW(EncodeTime(c.h, c.n, c.s, c.ms), EConvertError);
  }
}

TEST(DateEncoding, TimeRoundTripsToTheMillisecond) {
  // 45296789 is 12:34:56.789. Most of these fractions have no exact binary form, so decoding must
  // round to the nearest millisecond; cutting off could lose one.
  for (int ms_of_day : {0, 1, 999, 43200000, 45296789, 86399999}) {
    TDateTime value = EncodeDate(2024, 6, 1) + ms_of_day / 86400000.0;
    TTimeParts t = DecodeTime(value);
    EXPECT_EQ(((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond, ms_of_day);
  }
}

TEST(DateEncoding, RoundingUpToMidnightMovesToTheNextDay) {
  // This is 0.2 ms before midnight and rounds up to a full day. Date and time must round alike, or
  // the result would be 31 December at 00:00, a day too early.
  TDateTime almost_midnight = EncodeDate(2024, 12, 31) + (86400000 - 0.2) / 86400000.0;
  TDateParts d = DecodeDate(almost_midnight);
  TTimeParts t = DecodeTime(almost_midnight);
  EXPECT_EQ(d.Year, 2025);
  EXPECT_EQ(d.Month, 1);
  EXPECT_EQ(d.Day, 1);
  EXPECT_EQ(t.Hour, 0);
  EXPECT_EQ(t.Millisecond, 0);
}

TEST(DateEncoding, DayOfWeekCountsFromSunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 31)), 4);   // a Wednesday
  // Day -6: the weekday calculation must not produce a negative remainder for days before 0.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);  // a Sunday before day 0
}

TEST(DateEncoding, NowIsAPlausibleLocalTime) {
  TDateTime now = Now();
  EXPECT_GT(now, EncodeDate(2020, 1, 1));
  EXPECT_LT(now, EncodeDate(2200, 1, 1));
}

TEST(FormatDateTime, PatternLetters) {
  const TFormatSettings settings = TestSettings();
  // Single-digit parts show whether a pattern pads with zeros, and hour 14 tells the 24-hour clock
  // from the 12-hour clock.
  const TDateTime value = At(2024, 1, 5, 14, 7, 9, 45);  // a Friday afternoon
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"d", "5"},
      {"dd", "05"},
      {"ddd", "Fri"},
      {"dddd", "Friday"},
      {"ddddd", "05.01.2024"},
      {"dddddd", "Friday 5 January 2024"},
      {"m", "1"},
      {"mm", "01"},
      {"mmm", "Jan"},
      {"mmmm", "January"},
      {"yy", "24"},
      {"yyyy", "2024"},
      {"h", "14"},
      {"hh", "14"},
      {"n", "7"},
      {"nn", "07"},
      {"s", "9"},
      {"ss", "09"},
      {"z", "45"},
      {"zzz", "045"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"c", "05.01.2024 14:07:09"},
      {"yyyy-mm-dd", "2024-01-05"},
      {"YYYY/MM/DD", "2024.01.05"},
      {"hh:mm", "14:07"},    // m right after h means minutes
      {"h mm", "14 07"},     // also with a separator between
      {"mm hh", "01 14"},    // but not before the hour
      {"yyyymmddhhnnss", "20240105140709"},
      {"hh:nn am/pm", "02:07 pm"},
      {"h AM/PM", "2 PM"},
      {"h a/p", "2 p"},
      {"h A/P", "2 P"},
      {"h ampm", "2 nachm"},
      {"'dd' \"mm\" dd", "dd mm 05"},
      {"'unclosed", "unclosed"},
      {"x@#", "x@#"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, value, settings), c.expected) << c.format;
}

TEST(FormatDateTime, TwelveHourClockAroundNoonAndMidnight) {
  const TFormatSettings settings = TestSettings();
  struct Case {
    // Hours 0 and 12 both show as 12, told apart only by the marker.
    int hour;
    const char* expected;
  } cases[] = {{0, "12 am"}, {1, "1 am"}, {11, "11 am"}, {12, "12 pm"}, {13, "1 pm"}, {23, "11 pm"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime("h am/pm", At(2024, 1, 5, c.hour), settings), c.expected);
  // A marker in quotes, or one after the next hour, does not switch the clock.
  EXPECT_EQ(FormatDateTime("h 'am/pm'", At(2024, 1, 5, 13), settings), "13 am/pm");
  // A marker affects only the nearest hour before it, so the first hour stays 13 and the second
  // becomes 1.
  EXPECT_EQ(FormatDateTime("hh h am/pm", At(2024, 1, 5, 13), settings), "13 1 pm");
}

TEST(FormatDateTime, MidnightOmitsTheTimeFromC) {
  // A value without a fraction makes "c" write the date alone, with no 00:00:00.
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 1, 5), TestSettings()), "05.01.2024");
}

TEST(FormatDateTime, SelfReferringSettingsFormatsEnd) {
  TFormatSettings settings = TestSettings();
  settings.ShortDateFormat = "ddddd";
  settings.LongTimeFormat = "tt";
  // Both settings refer to themselves, so expansion has to stop instead of recursing forever. Each
  // pattern then yields nothing and only the two bars remain.
  EXPECT_EQ(FormatDateTime("ddddd|tt|c", At(2024, 1, 5), settings), "||");
}

TEST(FormatDateTime, ValuesOutsideTheCalendarDoNotCrash) {
  // These values fit no integer type, and converting them unchecked would be undefined. The test
  // asks only for some non-empty text, not for a particular one.
  for (double value : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(FormatDateTime("yyyy-mm-dd hh:nn:ss ddd", value, TestSettings()).empty());
}
