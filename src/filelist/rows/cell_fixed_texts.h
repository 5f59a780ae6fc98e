#pragma once
// The file list's fixed texts: placeholders for values not known yet, unit suffixes and the
// names the cells show. They are not translated: units and symbols read the same in every
// language the program offers.
#include <array>
#include <string_view>

// A metadata cell whose row has no result yet; also between the date and the time.
inline constexpr std::string_view kBlankText = " ";
inline constexpr std::string_view kEncodingPlaceholder = "?";
inline constexpr std::string_view kLineBreakPlaceholder = "?";
inline constexpr std::string_view kCountPlaceholder = "-";
// Between the terms of a ratio and the fields of a duration.
inline constexpr std::string_view kRatioSeparator = ":";

// Sizes in units 1 to 5: bytes and powers of 1024.
inline constexpr std::array<std::string_view, 5> kFileSizeSuffixes{" B", " KiB", " MiB", " GiB", " TiB"};

inline constexpr std::string_view kBitSuffix = " bit";
inline constexpr std::string_view kMonochromeText = "Monochrome";
inline constexpr std::string_view kHighColourText = "High colour";
inline constexpr std::string_view kTrueColourText = "True colour";
inline constexpr std::string_view kDeepColourText = "Deep colour";

inline constexpr std::string_view kPerInchSuffix = " dpi";
inline constexpr std::string_view kPerCentimetreSuffix = " dpcm";
inline constexpr std::string_view kInchSuffix = " in";
inline constexpr std::string_view kCentimetreSuffix = " cm";
// Print sizes and the video column's value.
inline constexpr std::string_view kPrintSizeFormat = "0.##";
inline constexpr std::string_view kVideoValueFormat = "0.##";

inline constexpr std::string_view kBitrateSuffix = " kbit/s";
inline constexpr std::string_view kHertzSuffix = " Hz";
inline constexpr std::string_view kKilohertzSuffix = " kHz";

// After an extra value in its unit format.
inline constexpr std::string_view kExtraValueUnit = " bytes";

// Shown while no interface texts are loaded.
inline constexpr std::string_view kDefaultYesText = "Yes";
inline constexpr std::string_view kDefaultNoText = "No";
inline constexpr std::string_view kDefaultColoursText = "colours";
