#pragma once
// Texts for byte sizes and ratios in lists. Numbers use the separators of
// DefaultFormatSettings().
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// 0 chooses by value; 1 bytes; 2 units of 1024 bytes; 3 of 1024²; 4 of 1024³; 5 of 1024⁴.
using TSizeUnit = int32_t;

// Unit texts for units 1 to 5, appended to a number with nothing between.
inline constexpr std::array<std::string_view, 5> kSizeUnitTexts{" B", " KB", " MB", " GB", " TB"};

// FormatFloat format of decimal ratios, and the term on both sides of a ratio of equal values.
inline constexpr std::string_view kRatioFormat = "0.###";
inline constexpr std::string_view kRatioUnitTerm = "1";

// The unit changes by decimal length (at 10³, 10⁶, 10⁹, 10¹²) while it divides by
// powers of 1024: 1000 gives "0.977 KB". Bytes with no decimals, other units with three.
std::string FormatSizeByDigits(int64_t value);

// The value in `unit` (0 chooses: below 1024 bytes, below 1024² units of 1024, ...;
// negative values in bytes). With decimals above 0 or separators on it is a decimal
// text (bytes never show decimals), otherwise the whole quotient, rounded toward
// zero. A unit outside 0 to 5 gives the empty text.
std::string FormatByteSize(int64_t value, TSizeUnit unit, int32_t decimals, bool with_unit, bool separators);

// The ratio a : b. Mode 1: one decimal number (at least 1 with larger_first); a zero
// term gives the ratio format of 0. Other modes: the reduced fraction, the larger term
// first with larger_first; mode 2 always, other modes only when a term is below 20,
// else the decimal number. A zero term reduces to 1 and 0.
std::string FormatRatio(int32_t a, int32_t b, int32_t mode, bool larger_first, std::string_view separator);
