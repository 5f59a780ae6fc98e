/*
 * Runs MatchesRule and ReplaceByRule over small fixed inputs. Three base rules stand for exact,
 * case-insensitive and regular-expression matching, and At derives the anchored variants, so a
 * table row spells out only where the match must sit. Expected values are written by hand, and a
 * failing row prints its text and pattern.
 */
#include "text/strings/text_match_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr TMatchRule kExact{false, true, TMatchPlace::Anywhere};
constexpr TMatchRule kNoCase{false, false, TMatchPlace::Anywhere};
constexpr TMatchRule kRegex{true, true, TMatchPlace::Anywhere};

// Changes its own by-value copy, so the shared constants keep Anywhere.
TMatchRule At(TMatchRule rule, TMatchPlace place) {
  rule.place = place;
  return rule;
}

struct MatchCase {
  const char* text;
  const char* pattern;
  TMatchRule rule;
  bool expected;
};

TEST(TextMatchRulesTest, MatchesByKindAndPlace) {
  using enum TMatchPlace;
  const MatchCase cases[] = {
      {"xabcx", "abc", kExact, true},
      {"xABCx", "abc", kExact, false},
      {"xABCx", "abc", kNoCase, true},
      {"xABCx", "abc", At(kNoCase, AtStart), false},
      {"ABCx", "abc", At(kNoCase, AtStart), true},
      {"Abc", "abc", At(kNoCase, WholeText), true},
      {"Abcd", "abc", At(kNoCase, WholeText), false},
      {"STRASSE", "straße", At(kNoCase, WholeText), true},
      {"ÄRGER x", "ärger", At(kNoCase, AtStart), true},
      {"abc", "abc", At(kExact, WholeText), true},
      {"abc", "ab", At(kExact, WholeText), false},
      {"abc", "ab", At(kExact, AtStart), true},
      {"abc", "bc", At(kExact, AtStart), false},
      {"abc", "", kExact, false},
      {"abc", "", kNoCase, false},
      {"", "", At(kExact, WholeText), true},
      {"", "", At(kNoCase, WholeText), true},
      {"a12", "[0-9]+", kRegex, true},
      {"a12", "[0-9]+", At(kRegex, AtStart), false},
      {"12a", "[0-9]+", At(kRegex, AtStart), true},
      {"12a", "[0-9]+", At(kRegex, WholeText), false},
      {"12", "[0-9]+", At(kRegex, WholeText), true},
      {"ABC", "abc", TMatchRule{true, false, Anywhere}, false},
  };
  // The last row pairs a regular expression with the case flag off and still expects no match:
  // that flag counts for plain patterns only.
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchesRule(c.text, c.pattern, c.rule), c.expected) << c.text << " / " << c.pattern;
}

TEST(TextMatchRulesTest, ReplacesByKind) {
  EXPECT_EQ(ReplaceByRule("ABC abc Abc", "abc", "x", kExact), "ABC x Abc");
  EXPECT_EQ(ReplaceByRule("ABC abc Abc", "abc", "x", kNoCase), "x x x");
  // Both words upper-case to STRASSE, so a match may differ in length from the pattern.
  EXPECT_EQ(ReplaceByRule("straße STRASSE", "strasse", "x", kNoCase), "x x");
  // A repeated group holds its last repetition: for "22" that is the second 2, giving "<2>".
  EXPECT_EQ(ReplaceByRule("a1b22", "([0-9])+", "<$1>", kRegex), "a<1>b<2>");
  EXPECT_EQ(ReplaceByRule("abc", "", "x", kExact), "abc");
}

}  // namespace
