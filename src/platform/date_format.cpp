/*
 * Converts between calendar parts and day-count date-times, and formats such values by pattern.
 * Encoding goes through DaysFromCivil, decoding through SplitDateTime and CivilFromDays, with
 * kUnixEpochDay shifting between the two day origins. FormatDateTime builds a formatter that
 * decodes the value once, then walks the pattern token by token; tokens that name another format
 * from the settings re-enter the same walk one nesting level deeper.
 */
#include "platform/date_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Day number of 1970-01-01 counted from 1899-12-30.
constexpr int64_t kUnixEpochDay = 25569;
// Formats that name other formats (ddddd, c, t) may nest this deep, no deeper.
constexpr int kMaxFormatNesting = 3;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, as it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Civil-calendar conversions (proleptic Gregorian), counted from 1970-01-01.
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  int64_t y = month <= 2 ? year - 1 : year;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t year_of_era = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61 and
  // so on.
  int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // A 400-year era has 146097 days. For 1970-01-01 the era is 4 and the day of era 135080, so
  // 584388 + 135080 - 719468 gives 0.
  return era * 146097 + day_of_era - 719468;
}

TDateParts CivilFromDays(int64_t days) {
  days += 719468;
  // Subtracting 146096 first makes the division round down for negative day counts, which keeps
  // day_of_era within 0..146096.
  int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  int64_t day_of_era = days - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the right year even on
  // the last day of a leap year.
  int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  int64_t mp = (5 * day_of_year + 2) / 153;
  int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted with the preceding March-based year, so they get one year
  // added back.
  int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// The day number and the milliseconds of the day, rounded to the millisecond.
struct TDayAndTime {
  int64_t day;
  int64_t ms;
};

// Day numbers of 0001-01-01 and of the day after 9999-12-31.
constexpr double kFirstDay = -693593;
constexpr double kEndDay = 2958466;

TDayAndTime SplitDateTime(TDateTime value) {
  // NaN cannot be bounded by the clamp, and casting it to an integer is undefined; such values
  // read as day 0, midnight.
  if (!std::isfinite(value)) return {0, 0};
  // The first day's time of day lies below its day number.
  value = std::clamp(value, kFirstDay - 1 + 1.0 / kMsPerDay, kEndDay - 1.0 / kMsPerDay);
  double whole = std::trunc(value);
  // The fraction counts as time of day whatever the sign: -1.25 is day -1 at 06:00, not 18:00.
  TDayAndTime result{static_cast<int64_t>(whole), std::llround(std::fabs(value - whole) * kMsPerDay)};
  // Rounding can reach a full day: 1.9999999999 gives 86400000 ms, which becomes day 2 at 0 ms.
  // Callers rely on ms staying below one day.
  if (result.ms >= kMsPerDay) {
    result.ms -= kMsPerDay;
    result.day += value < 0 ? -1 : 1;
  }
  return result;
}

// Pads but never cuts, so a caller wanting two digits of a year must reduce it first.
std::string Padded(int number, size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The prefix must be lower case, since only the text is folded, and pos must not exceed the text's
// size or the subtraction wraps.
bool StartsWithIgnoringCase(std::string_view text, size_t pos, std::string_view prefix) {
  if (text.size() - pos < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[pos + i]) != prefix[i]) return false;
  return true;
}

class TDateTimeFormatter {
 public:
  // Keeps a reference to the settings, so they must outlive the formatter.
  TDateTimeFormatter(TDateTime value, const TFormatSettings& settings)
      : date_(DecodeDate(value)), time_(DecodeTime(value)), day_of_week_(DayOfWeek(value)), settings_(settings) {}

  std::string Format(std::string_view format) {
    Append(format, 0);
    // Moves the result out, so a formatter serves for one call.
    return std::move(out_);
  }

 private:
  void Append(std::string_view format, int nesting) {
    // Stops settings whose formats name each other from recursing forever; text at the limit is
    // dropped silently. The caller's format is level 0, so two levels of named formats are
    // expanded.
    if (nesting >= kMaxFormatNesting) return;
    char last_letter = 0;
    size_t pos = 0;
    while (pos < format.size()) {
      char token = AsciiLower(format[pos]);
      size_t count = RunLength(format, pos);
      if (token >= 'a' && token <= 'z') {
        // Separators and quoted texts leave last_letter alone, so in "hh:mm" the mm means minutes.
        // It is then remembered as 'n', so a second mm in "hh:mm mm" is the month again.
        if (token == 'm' && last_letter == 'h') token = 'n';
        last_letter = token;
      }
      // Each branch takes at least one character, so the loop ends.
      pos += AppendToken(format, pos, token, count, nesting);
    }
  }

  // Number of equal letters (ignoring case) starting at pos.
  static size_t RunLength(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && AsciiLower(format[end]) == AsciiLower(format[pos])) ++end;
    return end - pos;
  }

  // Appends the token at pos and returns how many characters of the format it took.
  size_t AppendToken(std::string_view format, size_t pos, char token, size_t count, int nesting) {
    switch (token) {
      // For 2024, y and yy give "24", longer runs "2024".
      case 'y': out_ += count <= 2 ? Padded(date_.Year % 100, 2) : Padded(date_.Year, 4); return count;
      case 'm': AppendMonth(count); return count;
      case 'd': AppendDay(count, nesting); return count;
      case 'h': AppendNumber(HourToShow(format, pos + count), count); return count;
      case 'n': AppendNumber(time_.Minute, count); return count;
      case 's': AppendNumber(time_.Second, count); return count;
      case 'z': out_ += count >= 3 ? Padded(time_.Millisecond, 3) : std::to_string(time_.Millisecond); return count;
      case 't':
        Append(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, nesting + 1);
        return count;
      case 'c': AppendDateAndTime(nesting); return count;
      case 'a': return AppendAmPm(format, pos);
      case '/': out_ += settings_.DateSeparator; return 1;
      case ':': out_ += settings_.TimeSeparator; return 1;
      case '\'':
      case '"': return AppendQuoted(format, pos);
      default: out_ += format[pos]; return 1;
    }
  }

  void AppendNumber(int number, size_t count) { out_ += count == 1 ? std::to_string(number) : Padded(number, 2); }

  void AppendMonth(size_t count) {
    if (count <= 2) AppendNumber(date_.Month, count);
    else if (count == 3) out_ += settings_.ShortMonthNames[date_.Month - 1];
    else out_ += settings_.LongMonthNames[date_.Month - 1];
  }

  void AppendDay(size_t count, int nesting) {
    switch (count) {
      case 1:
      case 2: AppendNumber(date_.Day, count); break;
      case 3: out_ += settings_.ShortDayNames[day_of_week_ - 1]; break;
      case 4: out_ += settings_.LongDayNames[day_of_week_ - 1]; break;
      case 5: Append(settings_.ShortDateFormat, nesting + 1); break;
      default: Append(settings_.LongDateFormat, nesting + 1); break;
    }
  }

  void AppendDateAndTime(int nesting) {
    Append(settings_.ShortDateFormat, nesting + 1);
    // Milliseconds are not looked at, so half a second past midnight still shows the date alone.
    if (time_.Hour != 0 || time_.Minute != 0 || time_.Second != 0) {
      out_ += ' ';
      Append(settings_.LongTimeFormat, nesting + 1);
    }
  }

  // The hour on a 12-hour clock when an am/pm marker follows before the next hour.
  int HourToShow(std::string_view format, size_t from) const {
    if (!TwelveHourMarkerFollows(format, from)) return time_.Hour;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour = time_.Hour % 12;
    return hour == 0 ? 12 : hour;
  }

  // The first h or a outside quotes decides. In "h:nn am/pm" the hour is a 12-hour one; in "h h
  // a/p" only the second is.
  static bool TwelveHourMarkerFollows(std::string_view format, size_t from) {
    bool quoted = false;
    for (size_t pos = from; pos < format.size(); ++pos) {
      char c = AsciiLower(format[pos]);
      if (c == '\'' || c == '"') quoted = !quoted;
      else if (quoted) continue;
      else if (c == 'h') return false;
      else if (c == 'a') return AmPmLength(format, pos) != 0;
    }
    return false;
  }

  // The three lengths 5, 3 and 4 differ, so AppendAmPm uses them to tell which marker it met; a
  // new marker needs a length of its own. 0 means a plain letter.
  static size_t AmPmLength(std::string_view format, size_t pos) {
    for (std::string_view marker : {"am/pm", "a/p", "ampm"})
      if (StartsWithIgnoringCase(format, pos, marker)) return marker.size();
    return 0;
  }

  size_t AppendAmPm(std::string_view format, size_t pos) {
    size_t length = AmPmLength(format, pos);
    bool pm = time_.Hour >= 12;
    switch (length) {
      // Copies from the pattern itself, which keeps its case: "AM/PM" at 13:00 skips three
      // characters and gives "PM".
      case 5: out_ += format.substr(pos + (pm ? 3 : 0), 2); break;
      case 3: out_ += format[pos + (pm ? 2 : 0)]; break;
      case 4: out_ += pm ? settings_.TimePMString : settings_.TimeAMString; break;
      default: out_ += format[pos]; return 1;
    }
    return length;
  }

  // A quoted literal runs to the matching quote or to the end of the format.
  size_t AppendQuoted(std::string_view format, size_t pos) {
    size_t close = format.find(format[pos], pos + 1);
    if (close == std::string_view::npos) close = format.size();
    out_ += format.substr(pos + 1, close - pos - 1);
    // Without a closing quote, close is already the format's size, and the minimum keeps the count
    // from running past the end.
    return std::min(close + 1, format.size()) - pos;
  }

  TDateParts date_;
  TTimeParts time_;
  int day_of_week_;
  const TFormatSettings& settings_;
  std::string out_;
};

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
  // The month is checked before DaysInMonth is called, which the table index there depends on.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  value = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
  return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& value) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  // Noon is 43200000 ms and gives 0.5; the largest valid time stays below 1.
  value = static_cast<double>(ms) / kMsPerDay;
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime value;
  if (!TryEncodeDate(year, month, day, value))
    throw EConvertError("Invalid date: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day));
  return value;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime value;
  if (!TryEncodeTime(hour, minute, second, millisecond, value))
    throw EConvertError("Invalid time: " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + "." + std::to_string(millisecond));
  return value;
}

// For day -1 at 06:00 this gives -1.25, which decodes back correctly; adding would give -0.75,
// read as day 0 at 18:00.
TDateTime ComposeDateTime(TDateTime date, TDateTime time) { return date < 0 ? date - time : date + time; }

TDateParts DecodeDate(TDateTime value) { return CivilFromDays(SplitDateTime(value).day - kUnixEpochDay); }

TTimeParts DecodeTime(TDateTime value) {
  int64_t ms = SplitDateTime(value).ms;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms % 1000)};
}

int DayOfWeek(TDateTime value) {
  // Day 0 (1899-12-30) was a Saturday.
  int64_t index = (SplitDateTime(value).day + 6) % 7;
  // The remainder takes the sign of the dividend, so days before the origin need the 7 added: day
  // -7 gives -1, then 6, then 7 for Saturday.
  return static_cast<int>(index < 0 ? index + 7 : index) + 1;
}

TDateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return LocalDateTimeFromUnix(now.tv_sec, now.tv_nsec);
}

// Returns 0 when the system cannot convert the moment or its year is outside 1..9999.
TDateTime LocalDateTimeFromUnix(int64_t seconds, int64_t nanoseconds) {
  const time_t moment = static_cast<time_t>(seconds);
  tm local{};
  if (localtime_r(&moment, &local) == nullptr) return 0;
  TDateTime date = 0;
  if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date)) return 0;
  // A leap second arrives as 60, which EncodeTime would reject with an exception, so it is shown
  // as 59.
  return ComposeDateTime(date, EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                                          static_cast<int>(std::clamp<int64_t>(nanoseconds / 1000000, 0, 999))));
}

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings) {
  return TDateTimeFormatter(value, settings).Format(format);
}
