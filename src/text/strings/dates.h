#pragma once
// Date-times to texts and back, and seconds to duration texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_format.h"

// The compact form: yyyymmddhhnnss, fourteen digits with nothing between them.
std::string FormatDateTimeFixed(TDateTime date_time);

// Reads the compact form; fewer digits stand for the form completed with '0' on the
// right. A text longer than fourteen bytes, one that is not all digits, or digits
// that form no valid date and time give `default_value`.
TDateTime ParseCompactDateTime(std::string_view text, TDateTime default_value);

// The compact form written with separators ("2024-01-31 12:00:00"); the values are
// not checked. Empty when the text is no compact form.
std::string CompactDateTimeToText(std::string_view compact);

// "yyyy-mm-dd" or "yyyy-mm-dd hh:nn:ss" with any separators; 0 when no date is read.
TDateTime ParseIsoDateTime(std::string_view text);

// Reads the digit groups of `text` in the order the letters y, m, d, h, n, s take in
// `pattern`; `default_value` when the groups do not fit or form no valid date-time.
TDateTime ParseDateTimeByFormat(std::string_view text, std::string_view pattern, TDateTime default_value);

// hh:mm:ss with `separator`; hours are not limited.
std::string FormatDurationHMS(int32_t seconds, std::string_view separator);
// As FormatDurationHMS, but mm:ss while there are no hours.
std::string FormatDurationShort(int32_t seconds, std::string_view separator);
// As FormatDurationShort, with milliseconds as a fourth field of three digits.
std::string FormatDurationMs(double seconds, std::string_view separator);
// FormatDurationMs, or FormatDurationShort of the seconds rounded half to even.
std::string FormatDuration(bool with_fraction, double seconds, std::string_view separator);
