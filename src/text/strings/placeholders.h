#pragma once
// Expansion of the date-time, file-name and counter tokens of text/fixed_tokens.h.
// Each returns its input unchanged when it finds nothing to do.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_format.h"

// A token counts when it occurs in the ASCII upper-cased pattern as passed in, so
// a token in any case is found, and a token that only an earlier replacement put
// into the text stays. Occurrences are replaced ignoring case.
std::string ExpandDateTimePlaceholders(std::string_view pattern, TDateTime date_time);

// The file-name tokens, then the folder tokens (P n S for folder n of the path,
// P M n S for the n-th folder counted back from the file's own, n from 1 to 51);
// a folder past the ends gives the empty text. All found ignoring case. A template
// without "%" is returned unchanged.
std::string ExpandFileNamePlaceholders(std::string_view template_text, std::string_view file_name);

// The plain counter token becomes the counter's decimal text, a padded one that
// text with '0' put in front up to the token's width. Tokens are found only in the
// case of their definition, then replaced ignoring case.
std::string ExpandCounterPlaceholders(std::string_view template_text, int32_t counter);
