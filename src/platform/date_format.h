#pragma once
// Date-time values and their formatting, in place of the run-time library's.
// A TDateTime counts days from 1899-12-30; its fraction is the time of day.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/format_settings.h"

using TDateTime = double;

// Raised when numbers form no valid date or time.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TDateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct TTimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// Year 1..9999, month 1..12, day within the month; false leaves `value` untouched.
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
// Hour 0..23, minute and second 0..59, millisecond 0..999.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value);
// As the Try forms, raising EConvertError on values that form no date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

// A date plus a time of day. Before day 0 the time counts away from zero, as
// DecodeDate and DecodeTime read it, so that the sum decodes to the same parts.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);
// 1 for Sunday .. 7 for Saturday.
int DayOfWeek(TDateTime value);

// The current local date and time.
TDateTime Now();
// A moment of the system clock (seconds and nanoseconds since 1970) as a local date-time.
TDateTime LocalDateTimeFromUnix(int64_t seconds, int64_t nanoseconds);

// Formats with the run-time library's pattern letters (case-insensitive):
//   d dd ddd dddd ddddd dddddd   day, short/long day name, short/long date format
//   m mm mmm mmmm                month, short/long month name (minutes right after h or hh)
//   yy yyyy  h hh  n nn  s ss  z zzz
//   t tt                         short / long time format
//   c                            short date format, then the long time format unless midnight
//   am/pm a/p ampm               12-hour clock; the first two keep the pattern's letter case
//   / :                          the settings' date and time separators
//   '...' "..."                  literal text
// Every other character is copied.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const TFormatSettings& settings = DefaultFormatSettings());
