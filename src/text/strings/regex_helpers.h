#pragma once
// Regular-expression operations on UTF-8 texts. Each call picks the engine variant
// from its expression (see NeedsWideRegex): the single-byte variant works on the
// UTF-8 bytes and counts positions in bytes, the UTF-16 variant works on the text
// converted to UTF-16 and counts UTF-16 units. In both, text outside the matches
// comes back byte for byte, invalid UTF-8 included. An expression the engine cannot
// use, or whose search outruns its budget, raises ERegexError (platform/regex_engine.h).
#include <cstddef>
#include <string>
#include <string_view>

#include "text/text_types.h"

// True when a byte is 0x80 or above, or a control character other than TAB, LF,
// CR and 0x1A: such an expression runs on the UTF-16 variant.
bool NeedsWideRegex(std::string_view text);

// Every match replaced by `replacement`, in which "$0" and "$&" stand for the whole
// match, "$1".."$14" and "${1}".."${14}" for groups (a group that took no part, or a
// number above 14, gives nothing), a "$" without a number stays, and "\" takes the
// next character literally. An expression ending in "[" leaves the text unchanged.
std::string RegexReplaceAll(std::string_view text, std::string_view expression, std::string_view replacement);

// Fills `pieces` (emptied first) with the parts between matches and returns their
// number. With match_at_end a match closes the piece before it; with match_at_start
// it opens the piece after it.
size_t RegexSplit(TStringArray& pieces, std::string_view expression, std::string_view text, bool match_at_start,
                  bool match_at_end);

// The 1-based position of the first match in the variant's units, 0 when none.
size_t RegexMatchPos(std::string_view text, std::string_view expression);
bool RegexContains(std::string_view text, std::string_view expression);
// True when the first match covers the whole text.
bool RegexFullMatch(std::string_view text, std::string_view expression);
