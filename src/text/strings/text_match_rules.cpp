/*
 * Decides whether a text meets a pattern, and replaces a pattern's occurrences, under one shared
 * rule. Both entry points pick the kind of comparison in the same order: regular expression first,
 * then byte-exact, then ignoring case. Each matching helper then applies the place, with Anywhere
 * leaving the switch for the final return.
 */
#include "text/strings/text_match_rules.h"

#include "text/strings/case_insensitive_search.h"
#include "text/strings/regex_helpers.h"
#include "text/strings/replace_all.h"

namespace {

bool RegexMatches(std::string_view text, std::string_view expression, TMatchPlace place) {
  switch (place) {
    case TMatchPlace::WholeText: return RegexFullMatch(text, expression);
    case TMatchPlace::AtStart: return RegexMatchPos(text, expression) == 1;
    case TMatchPlace::Anywhere: break;
  }
  return RegexContains(text, expression);
}

bool ExactMatches(std::string_view text, std::string_view pattern, TMatchPlace place) {
  switch (place) {
    case TMatchPlace::WholeText: return text == pattern;
    // starts_with and find both accept an empty pattern, so the emptiness checks here and below
    // keep it from matching everything.
    case TMatchPlace::AtStart: return !pattern.empty() && text.starts_with(pattern);
    case TMatchPlace::Anywhere: break;
  }
  return !pattern.empty() && text.find(pattern) != std::string_view::npos;
}

bool MatchesIgnoringCase(std::string_view text, std::string_view pattern, TMatchPlace place) {
  // Settled before the search, so FindIgnoreCase is only asked about patterns with at least one
  // byte.
  if (pattern.empty()) return place == TMatchPlace::WholeText && text.empty();
  const TTextMatch match = FindIgnoreCase(text, pattern);
  switch (place) {
    // The first match starts at 0 and covers the text exactly when the whole text
    // maps to the pattern: no character maps to nothing.
    case TMatchPlace::WholeText: return match.position == 0 && match.length == text.size();
    case TMatchPlace::AtStart: return match.position == 0;
    case TMatchPlace::Anywhere: break;
  }
  return match.Found();
}

}  // namespace

bool MatchesRule(std::string_view text, std::string_view pattern, const TMatchRule& rule) {
  if (rule.is_regex) return RegexMatches(text, pattern, rule.place);
  if (rule.case_sensitive) return ExactMatches(text, pattern, rule.place);
  return MatchesIgnoringCase(text, pattern, rule.place);
}

// The rule's place plays no part here: even with AtStart, occurrences further on are replaced too.
std::string ReplaceByRule(std::string_view text, std::string_view find, std::string_view replacement,
                          const TMatchRule& rule) {
  if (rule.is_regex) return RegexReplaceAll(text, find, replacement);
  if (rule.case_sensitive) return ReplaceAll(text, find, replacement);
  return StringReplace(text, find, replacement, rfReplaceAll | rfIgnoreCase);
}
