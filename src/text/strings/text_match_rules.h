#pragma once
// The matching and replacing rules that the job's line, cell and filter operations
// share: a pattern is a regular expression, a byte-exact text, or a text compared
// without letter case (the engine's one case-insensitive search).
#include <string>
#include <string_view>

// Where a pattern has to meet the text.
enum class TMatchPlace { Anywhere, AtStart, WholeText };

struct TMatchRule {
  bool is_regex = false;
  bool case_sensitive = true;  // not consulted for regular expressions
  TMatchPlace place = TMatchPlace::Anywhere;
};

// An empty pattern is contained in no text; as a whole text it equals only the empty text.
bool MatchesRule(std::string_view text, std::string_view pattern, const TMatchRule& rule);

// Every occurrence of `find` replaced by `replacement`, by the rule's kind of pattern.
std::string ReplaceByRule(std::string_view text, std::string_view find, std::string_view replacement,
                          const TMatchRule& rule);
