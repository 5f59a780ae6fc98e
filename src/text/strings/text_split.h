#pragma once
// Cutting texts into pieces: at a separator, at line breaks, at a set of bytes,
// into tokens, into integers and integer lists, into rows of fields.
// The routines work on bytes unless they say characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

// The pieces between byte-exact, non-overlapping occurrences of `separator`
// (searched from the start): n occurrences give n + 1 pieces, empty ones
// included; the empty text gives one empty piece. The separator must not be
// empty (an empty one gives the whole text as one piece).
TStringArray SplitText(std::string_view separator, std::string_view text);

// The text cut at CRLF when it holds one, else at LF, else at CR; else one line.
TStringArray SplitLines(std::string_view text);

// Appends the pieces between bytes in `chars`; with keep_delimiter each piece
// ends with the delimiter that closes it. Returns the new length of `result`.
int32_t SplitAtChars(TStringArray& result, const TCharSet& chars, std::string_view text, bool keep_delimiter);

// Appends every trimmed piece that is an integer text; returns how many were appended.
int32_t SplitToIntArray(TIntegerArray& result, std::string_view separator, std::string_view text);

// Appends one row per piece at row_separator, its fields cut at field_separator.
void SplitTable(TStringRows& rows, std::string_view text, std::string_view row_separator,
                std::string_view field_separator);

// The tokens between bytes in `chars`; trim_text trims the text first (a blank
// text gives no tokens), trim_tokens trims each token, skip_empty drops empty ones.
TStringArray SplitTokens(std::string_view text, bool trim_text, bool trim_tokens, bool skip_empty,
                         const TCharSet& chars);

// Marks a range in ParseIntList: "2-5".
inline constexpr std::string_view kIntRangeMark = "-";
// Most values ParseIntList takes from one range and from the whole list; more
// than any line or column number needs. Values beyond it are ignored.
inline constexpr size_t kMaxIntListValues = 1'000'000;

// Numbers and ranges ("3; 1, 2-4, 9-7") separated by commas or semicolons;
// unusable items are ignored. Then optionally sorted, made distinct and offset.
TIntegerArray ParseIntList(std::string_view text, bool sort, bool unique, int32_t offset);

// Two integer texts on either side of the first `separator`; false (and a = b = 0) otherwise.
bool SplitIntPair(std::string_view text, std::string_view separator, int32_t& a, int32_t& b);

// The first (last) UTF-8 character of s; a byte that starts no well-formed
// sequence is a character of its own.
std::string FirstUtf8Char(std::string_view s);
std::string LastUtf8Char(std::string_view s);

// The scans behind SplitText, each for its kind of separator; all give the same
// pieces. Exposed so that they can be compared with one another.
namespace split_scans {
TStringArray AtByte(char separator, std::string_view text);
TStringArray AtBytePair(std::string_view separator, std::string_view text);  // two bytes
// Separator of one or two well-formed UTF-8 characters.
TStringArray AtCharacters(std::string_view separator, std::string_view text);
TStringArray BySearch(std::string_view separator, std::string_view text);
}  // namespace split_scans
