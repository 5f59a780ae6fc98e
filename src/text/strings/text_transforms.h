#pragma once
// Routines that turn one text into another or measure it. They work on bytes
// unless they say characters (UTF-8 characters as DecodeUtf8Char walks them).
#include <cstdint>
#include <string>
#include <string_view>

#include "text/strings/case_insensitive_search.h"
#include "text/text_types.h"

// What SqueezeWhitespace writes for a run of spaces and for a run of tabs.
inline constexpr std::string_view kSpaceRunText = " ";
inline constexpr std::string_view kTabRunText = "\t";

// Widest padding PadUtf8 makes; a wider request pads to this many characters.
inline constexpr int32_t kMaxPadWidth = 10'000;

// The text without bytes of `chars` at both ends (at its end).
std::string TrimChars(std::string_view text, const TCharSet& chars);
std::string TrimRightChars(std::string_view text, const TCharSet& chars);

// Every run of spaces made one space; other bytes unchanged.
std::string SqueezeSpaces(std::string_view text);

// Runs of the switched-on blanks become one kSpaceRunText or kTabRunText (the kind
// of the run's first byte), runs of CR and LF one line break (CRLF when the text
// holds one, else CR when it holds one, else LF); blanks at the start and after a
// break, and breaks before the first other byte, vanish.
std::string SqueezeWhitespace(std::string_view text, bool breaks, bool spaces, bool tabs);

// fill_char put in front until the text is `width` characters long; never cut.
std::string PadUtf8(std::string_view text, char fill_char, int32_t width);

// The first occurrence of old_text, or every one with rfReplaceAll, replaced;
// rfIgnoreCase compares upper-case forms (see case_insensitive_search.h).
std::string ReplaceUtf8(std::string_view text, std::string_view old_text, std::string_view new_text,
                        TReplaceFlags flags);

// Runs of bytes other than LF, CR, space, '!', '.' and '?'.
int32_t CountWords(std::string_view text);

// The first run of ASCII digits, empty when none.
std::string ExtractFirstNumber(std::string_view text);

// Keeps ASCII digits, A to Z and a to z as switched on; upper_case_result upper-cases the result.
std::string FilterChars(std::string_view text, bool digits, bool upper, bool lower, bool upper_case_result);

// The text cut into pieces of at most `width` characters, after the last character of
// `chars` within the width where there is one; each piece trimmed, joined by line_break.
// A width below 1 leaves the text unchanged.
std::string WrapLine(std::string_view text, int32_t width, const TCharSet& chars, std::string_view line_break);

// The lines, each one longer than `width` characters or holding CRLF replaced by its
// wrapped pieces. A width below 1 leaves the lines unchanged.
TStringArray WrapToWidth(int32_t width, const TCharSet& chars, const TStringArray& lines);
