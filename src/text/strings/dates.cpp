/*
 * Converts date-times and second counts to texts, and texts to date-times. The readers cut a text
 * into integers, by fixed positions or by runs of digits, and leave it to the platform's encoding
 * calls to decide whether these form a date and time. Unreadable input gives the caller's default,
 * or 0 in the ISO reader. The duration writers split seconds into fields, pad them and join them
 * with the separator. No state is kept between calls.
 */
#include "text/strings/dates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "platform/utf8.h"
#include "text/strings/fixed_tokens.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

// Here mm is the month and nn the minute. The field order and widths must agree with
// kCompactFields.
constexpr std::string_view kFixedFormat = "yyyymmddhhnnss";
constexpr size_t kCompactLength = 14;
constexpr std::string_view kCompactDateTimeSeparator = " ";
constexpr std::string_view kCompactTimeSeparator = ":";
// Milliseconds per second, written in three digits.
constexpr int kSubSecondFactor = 1000;
constexpr size_t kSubSecondWidth = 3;
constexpr size_t kDurationFieldWidth = 2;

// Position (0-based) and length of each field in the compact form.
struct TCompactField {
  size_t start, length;
};
// Year, month, day, hour, minute, second, in the order ParseCompactDateTime passes them on. The
// last field ends at byte 14, the length CompleteCompactDigits guarantees, so slicing never runs
// past the end.
constexpr std::array<TCompactField, 6> kCompactFields{{{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fourteen digits a compact text stands for, or nothing when it is none.
std::optional<std::string> CompleteCompactDigits(std::string_view text) {
  // An empty text passes both tests and becomes fourteen zeros. "20240131" becomes
  // "20240131000000", which is midnight of that day.
  if (text.size() > kCompactLength || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  std::string digits(text);
  digits.resize(kCompactLength, '0');
  return digits;
}

// Expects digits only and does not check for overflow; the compact fields have at most four
// digits.
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Date plus time when both are valid.
std::optional<TDateTime> TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  TDateTime date = 0, time = 0;
  if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, 0, time)) return std::nullopt;
  return ComposeDateTime(date, time);
}

// Characters `start` (1-based) to `start + count - 1` read as an integer.
std::optional<int> IntegerAt(std::string_view text, size_t start, size_t count) {
  // Positions count characters, not bytes, so a multi-byte separator does not shift the fields
  // after it.
  int32_t value = 0;
  if (!IsIntegerText(Utf8Copy(text, start, count), &value)) return std::nullopt;
  return value;
}

// A group that is refused as an integer counts as 0 and does not end the parse by itself.
int IntegerOrZero(std::string_view text) {
  int32_t value = 0;
  return IsIntegerText(text, &value) ? value : 0;
}

// The field letters of a pattern in order, a run of one letter counting once.
std::string PatternFieldOrder(std::string_view pattern) {
  std::string order;
  for (char c : pattern) {
    bool is_field = c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's';
    // "dd.mm.yyyy hh:nn" gives "dmyhn". Capital letters are not field letters. Separators are not
    // stored, so one letter on both sides of a separator also counts once.
    if (is_field && (order.empty() || order.back() != c)) order += c;
  }
  return order;
}

// The groups are views into `text` and must not outlive it.
std::vector<std::string_view> DigitGroups(std::string_view text) {
  std::vector<std::string_view> groups;
  for (size_t pos = 0; pos < text.size();) {
    if (!IsDigit(text[pos])) {
      ++pos;
      continue;
    }
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    groups.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return groups;
}

std::string DurationField(int64_t value, size_t width = kDurationFieldWidth) {
  std::string text = std::to_string(value);
  // The width is a minimum: 5 becomes "05", while 123 hours keep all three digits.
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string JoinFields(std::initializer_list<std::string> fields, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) text += separator;
    text += field;
    first = false;
  }
  return text;
}

// Hours, minutes and seconds, truncating toward zero.
struct THms {
  int64_t hours, minutes, seconds;
};
// 3725 seconds give 1 hour, 2 minutes and 5 seconds.
THms SplitSeconds(int64_t seconds) { return {seconds / 3600, seconds % 3600 / 60, seconds % 60}; }

// A double brought into a range an integer of type T holds; NaN counts as 0.
template <class T>
T ClampedInteger(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double high = static_cast<double>(std::numeric_limits<T>::max());
  // Converting a double outside the range of T is undefined, so the limits are tested first. The
  // largest int64_t rounds up to 2^63 as a double, which no longer fits, hence >= and not >.
  return value <= low ? std::numeric_limits<T>::min() : value >= high ? std::numeric_limits<T>::max() : static_cast<T>(value);
}

}  // namespace

std::string FormatDateTimeFixed(TDateTime date_time) { return FormatDateTime(kFixedFormat, date_time); }

TDateTime ParseCompactDateTime(std::string_view text, TDateTime default_value) {
  std::optional<std::string> digits = CompleteCompactDigits(text);
  if (!digits) return default_value;
  // "2024013112" is completed with zeros and read as 2024, 1, 31, 12, 0, 0.
  std::array<int, kCompactFields.size()> v{};
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = DigitsValue(std::string_view(*digits).substr(kCompactFields[i].start, kCompactFields[i].length));
  // Digits that form no date or time are as unreadable as any other bad text.
  return TryEncodeDateTime(v[0], v[1], v[2], v[3], v[4], v[5]).value_or(default_value);
}

std::string CompactDateTimeToText(std::string_view compact) {
  std::optional<std::string> digits = CompleteCompactDigits(compact);
  if (!digits) return {};
  // One separator for each gap between the six fields; separators[i - 1] stands before field i.
  const std::string_view separators[] = {kCompactDateSeparator, kCompactDateSeparator, kCompactDateTimeSeparator,
                                         kCompactTimeSeparator, kCompactTimeSeparator};
  std::string text;
  for (size_t i = 0; i < kCompactFields.size(); ++i) {
    if (i > 0) text += separators[i - 1];
    text += std::string_view(*digits).substr(kCompactFields[i].start, kCompactFields[i].length);
  }
  return text;
}

TDateTime ParseIsoDateTime(std::string_view text) {
  const std::string trimmed = Trim(text);
  const size_t length = Utf8Length(trimmed);
  TDateTime result = 0;
  // Ten characters are enough for a date, and what follows them is ignored unless the length is
  // exactly 19.
  if (length >= 10) {
    std::optional<int> year = IntegerAt(trimmed, 1, 4), month = IntegerAt(trimmed, 6, 2), day = IntegerAt(trimmed, 9, 2);
    if (!year || !month || !day) return 0;
    TryEncodeDate(*year, *month, *day, result);
  }
  // A time is read only from the full form: "2024-01-31 12:00" has 16 characters and gives the
  // date alone. An invalid time likewise leaves the date without one.
  if (length == 19) {
    std::optional<int> hour = IntegerAt(trimmed, 12, 2), minute = IntegerAt(trimmed, 15, 2),
                       second = IntegerAt(trimmed, 18, 2);
    TDateTime time = 0;
    if (hour && minute && second && TryEncodeTime(*hour, *minute, *second, 0, time)) result = ComposeDateTime(result, time);
  }
  return result;
}

TDateTime ParseDateTimeByFormat(std::string_view text, std::string_view pattern, TDateTime default_value) {
  if (text.empty() || pattern.empty()) return default_value;
  const std::string order = PatternFieldOrder(pattern);
  const std::vector<std::string_view> groups = DigitGroups(text);
  // Each field letter needs its own digit group. "31.01.2024" fits "dd.mm.yyyy", but "20240131" is
  // a single group and does not fit "yyyymmdd".
  if (groups.size() != order.size()) return default_value;
  // Fields the pattern does not name stay 0, so a pattern of only y, m and d gives midnight.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    int value = IntegerOrZero(groups[i]);
    switch (order[i]) {
      case 'y': year = value; break;
      case 'm': month = value; break;
      case 'd': day = value; break;
      case 'h': hour = value; break;
      case 'n': minute = value; break;
      // PatternFieldOrder yields six letters at most, so what is left here is 's'.
      default: second = value; break;
    }
  }
  return TryEncodeDateTime(year, month, day, hour, minute, second).value_or(default_value);
}

std::string FormatDurationHMS(int32_t seconds, std::string_view separator) {
  THms t = SplitSeconds(seconds);
  return JoinFields({DurationField(t.hours), DurationField(t.minutes), DurationField(t.seconds)}, separator);
}

std::string FormatDurationShort(int32_t seconds, std::string_view separator) {
  THms t = SplitSeconds(seconds);
  // With ":" as separator, 75 seconds give "01:15" and 3725 give "01:02:05".
  if (t.hours > 0) return FormatDurationHMS(seconds, separator);
  return JoinFields({DurationField(t.minutes), DurationField(t.seconds)}, separator);
}

std::string FormatDurationMs(double seconds, std::string_view separator) {
  // NaN and infinity are written as zero; subtracting infinity from itself below would give NaN.
  const double whole = std::isfinite(seconds) ? std::trunc(seconds) : 0;
  const double fraction = std::isfinite(seconds) ? seconds - whole : 0;
  // The seconds are truncated, not rounded, because the fraction gets its own field: 75.25 gives
  // 01, 15 and 250.
  THms t = SplitSeconds(ClampedInteger<int64_t>(whole));
  // A fraction that rounds up to a whole second is written as it is, not carried.
  std::string sub_second = DurationField(static_cast<int64_t>(std::nearbyint(fraction * kSubSecondFactor)), kSubSecondWidth);
  if (t.hours > 0)
    return JoinFields({DurationField(t.hours), DurationField(t.minutes), DurationField(t.seconds), sub_second},
                      separator);
  return JoinFields({DurationField(t.minutes), DurationField(t.seconds), sub_second}, separator);
}

std::string FormatDuration(bool with_fraction, double seconds, std::string_view separator) {
  if (with_fraction) return FormatDurationMs(seconds, separator);
  // Rounding comes before the split, so 59.6 seconds carry into the minutes as "01:00". The clamp
  // then keeps huge values and NaN within int32_t.
  return FormatDurationShort(ClampedInteger<int32_t>(std::nearbyint(seconds)), separator);
}
