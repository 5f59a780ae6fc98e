#pragma once
// Number formatting and parsing after the run-time library's routines, on a
// TFormatSettings record; never the C library's locale.
#include <string>
#include <string_view>

#include "platform/format_settings.h"

enum TFloatFormat { ffGeneral, ffFixed, ffNumber };

// ffFixed: Digits decimals; ffNumber: the same with thousand separators; both switch
// to ffGeneral when the integer part has more than Precision digits. ffGeneral: at
// most Precision significant digits, trailing zeros dropped, scientific ("1.5E20",
// exponent at least Digits digits) for large values and for those below 0.00001.
// Decimal rounding is half away from zero on the shortest text of the value.
// Infinities and NaN give "Inf", "-Inf" and "Nan".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings = DefaultFormatSettings());

// Format texts of up to three sections "positive;negative;zero". In a section '0' is a
// digit always shown, '#' a digit shown when significant, '.' the decimal separator,
// ',' anywhere in the integer part turns on thousand separators, and text in single
// or double quotes is literal; other characters go before the number when they come
// before the first digit, else after it (no exponent forms). An empty format gives
// ffGeneral with 15 digits.
std::string FormatFloat(std::string_view format, double value,
                        const TFormatSettings& settings = DefaultFormatSettings());

// Decimal text with the settings' decimal separator, optional sign and exponent,
// blanks allowed around it; no thousand separators, no infinities.
bool TryStrToFloat(std::string_view text, double& value, const TFormatSettings& settings = DefaultFormatSettings());
// The same in extended precision.
bool TryStrToFloat(std::string_view text, long double& value,
                   const TFormatSettings& settings = DefaultFormatSettings());
double StrToFloatDef(std::string_view text, double default_value,
                     const TFormatSettings& settings = DefaultFormatSettings());
