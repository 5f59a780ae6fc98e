#pragma once
// How the date-time edit lays out one date and time: a format FormatDateTime writes and an
// input mask with one digit place per character the format writes for a field. Only
// formats of digit fields fit a mask of digits, so a locale's date or time format with
// names, a 12-hour clock, a zone or quoted text gives way to a plain numeric one.
#include <string>
#include <string_view>

#include "platform/format_settings.h"

// The short date format, a blank and the long time format, every field at its full width
// (two digits, four for the year) and its letter in lower case.
std::string DateTimeDisplayFormat(const TFormatSettings& settings);

// The input mask of a display format: '9' for each field letter, the settings' separators
// for '/' and ':', every other character literal.
std::string DateTimeInputMask(std::string_view display_format, const TFormatSettings& settings);
