#include "filelist/scan/regex_name_filter.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
  std::string_view expression;
  bool use_regex;
  bool case_sensitive;
  std::string_view file_name;
  bool matches;
};

}  // namespace

TEST(RegexNameFilter, WhatMatchesTheBaseName) {
  const MatchCase cases[] = {
      {"", true, true, "anything.txt", true},
      {"abc", true, true, "xabc.txt", false},  // an expression covers the whole base name
      {"abc", false, true, "xabc.txt", true},  // plain text is searched
      {"ab", true, false, "AB.txt", true},
      {"ab", false, false, "AB.txt", true},
      {"ab", true, true, "AB.txt", false},
      {"ab", false, true, "AB.txt", false},
      {"a|ab", true, true, "ab.txt", true},  // not only the first alternative that matches
      {"report|report_old", true, true, "report_old.txt", true},
      {"report|report_old", true, true, "report_older.txt", false},
      {"stra\xC3\x9F" "e", true, false, "Stra\xC3\x9F" "e.txt", true},  // not upper-cased to STRASSE first
      {"\xC3\xA9t\xC3\xA9", true, false, "\xC3\x89T\xC3\x89.md", true},
      {"a\\.txt", true, true, "a.txt", false},  // the extension is never seen
      {"txt", false, true, "a.txt", false},
      {"notes", true, true, "/home/u/x/notes.tar.gz", false},  // the base name is notes.tar
      {"notes\\.tar", true, true, "/home/u/notes/notes.tar.gz", true},
      {"notes", true, true, "/home/u/notes/n.txt", false},  // nor the folder
      {"a.b", true, true, "a\xFF" "b.txt", true},  // an invalid byte is one character, U+FFFD
      {"", false, true, ".profile", true},
      {"x*", true, true, ".profile", true},  // an empty base name
  };
  for (const MatchCase& c : cases) {
    TRegexNameFilter filter(c.expression, c.use_regex, c.case_sensitive);
    EXPECT_EQ(filter.Matches(c.file_name), c.matches)
        << c.expression << (c.use_regex ? " regex" : " text") << (c.case_sensitive ? " case" : " nocase") << " on "
        << c.file_name;
  }
}

TEST(RegexNameFilter, AnExpressionThatDoesNotCompileRaisesAndLeavesPlainText) {
  TRegexNameFilter filter;
  try {
    filter.SetExpression("([a", true, true);
    FAIL() << "compiled";
  } catch (const ERegexError& error) {
    EXPECT_NE(std::string(error.what()).find("position"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(filter.UseRegex);
  EXPECT_EQ(filter.Expression, "([a");
  EXPECT_TRUE(filter.HasExpression());
  EXPECT_TRUE(filter.Matches("x([ay.txt"));
  EXPECT_FALSE(filter.Matches("abc.txt"));
  EXPECT_THROW(TRegexNameFilter("a{2,1}", true, false), ERegexError);
}

TEST(RegexNameFilter, AnExpressionOverTheLimitsRaisesWhileMatching) {
  TRegexNameFilter filter("(a+)+", true, true);
  EXPECT_THROW(filter.Matches(std::string(40, 'a') + "!.txt"), ERegexError);
  EXPECT_TRUE(filter.Matches("aaa.txt"));
}

TEST(RegexNameFilter, DirectWritesCountAfterTheNextSetOrInACopy) {
  TRegexNameFilter filter("abc", false, true);
  filter.Expression = "x+";
  filter.UseRegex = true;
  filter.CaseSensitive = false;
  EXPECT_TRUE(filter.Matches("1abc2.txt"));  // still the plain text "abc"
  EXPECT_FALSE(filter.Matches("XX.txt"));
  TRegexNameFilter copy;
  copy.Assign(filter);
  EXPECT_TRUE(copy.Matches("XX.txt"));
  EXPECT_FALSE(copy.Matches("1abc2.txt"));
  filter.SetExpression(filter.Expression, filter.UseRegex, filter.CaseSensitive);
  EXPECT_TRUE(filter.Matches("XX.txt"));
}

TEST(RegexNameFilter, RefreshReturnsToTheFirstExpressionKeepingTheCase) {
  TRegexNameFilter filter("ab", true, true);
  filter.SetExpression("zz", false, false);
  filter.Refresh();
  EXPECT_EQ(filter.Expression, "ab");
  EXPECT_TRUE(filter.UseRegex);
  EXPECT_FALSE(filter.CaseSensitive);
  EXPECT_TRUE(filter.Matches("AB.txt"));
  EXPECT_FALSE(filter.Matches("xab.txt"));
}

TEST(RegexNameFilter, AnEmptyExpressionPassesEveryName) {
  TRegexNameFilter filter("ab", true, true);
  filter.SetExpression("", true, true);
  EXPECT_FALSE(filter.HasExpression());
  EXPECT_TRUE(filter.Matches("zz.txt"));
}
