#include "platform/regex_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using TSpans = std::vector<std::pair<size_t, size_t>>;

template <class CharT>
TSpans AllMatches(std::basic_string_view<CharT> expression, std::basic_string_view<CharT> subject) {
  TRegexMatcher<CharT> matcher(expression);
  TSpans spans;
  for (bool found = matcher.FindFirst(subject); found; found = matcher.FindNext())
    spans.emplace_back(matcher.MatchStart(), matcher.MatchEnd());
  return spans;
}

TSpans Narrow(std::string_view expression, std::string_view subject) { return AllMatches(expression, subject); }
TSpans Wide(std::u16string_view expression, std::u16string_view subject) { return AllMatches(expression, subject); }

}  // namespace

TEST(RegexEngine, AfterAnEmptyMatchTheSearchMovesOnOneCharacter) {
  EXPECT_EQ(Narrow("x*", "axb"), (TSpans{{0, 0}, {1, 2}, {2, 2}, {3, 3}}));
  // "é" is two bytes and the emoji four: an empty match never lands inside them.
  EXPECT_EQ(Narrow("", "a\xC3\xA9\xF0\x9F\x98\x80"), (TSpans{{0, 0}, {1, 1}, {3, 3}, {7, 7}}));
  EXPECT_EQ(Wide(u"", u"a\U0001F600b"), (TSpans{{0, 0}, {1, 1}, {3, 3}, {4, 4}}));
}

TEST(RegexEngine, DotAndClassesTakeWholeCharacters) {
  EXPECT_EQ(Narrow(".", "\xC3\xA9\xE2\x82\xAC"), (TSpans{{0, 2}, {2, 5}}));
  EXPECT_EQ(Narrow("[^a]", "a\xC3\xA9"), (TSpans{{1, 3}}));
  EXPECT_EQ(Wide(u".", u"\U0001F600x"), (TSpans{{0, 2}, {2, 3}}));
}

TEST(RegexEngine, InvalidUtf8InTheSubjectMatchesNothingAndNeverSplits) {
  // A stray continuation byte, a cut-off sequence, an overlong form and 0xFF.
  const std::string subject = "a\x80" "b\xE2\x82" "c\xC0\xAF" "d\xFF" "\xC3\xA9";
  EXPECT_EQ(Narrow(".", subject), (TSpans{{0, 1}, {2, 3}, {5, 6}, {8, 9}, {10, 12}}));
  EXPECT_EQ(Narrow("[a-d]+", subject).size(), 4u);
  EXPECT_TRUE(Narrow("\\x{80}", subject).empty());
  // Every empty match lies at a character boundary or inside an invalid run.
  for (auto [start, end] : Narrow("", subject)) EXPECT_NE(start, 11u);
}

TEST(RegexEngine, GroupSpans) {
  TRegexMatcher<char> matcher("(a)|(b)");
  ASSERT_TRUE(matcher.FindFirst("xb"));
  size_t start = 0, end = 0;
  EXPECT_FALSE(matcher.GroupSpan(1, start, end));  // took no part
  ASSERT_TRUE(matcher.GroupSpan(2, start, end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 2u);
  EXPECT_TRUE(matcher.GroupSpan(0, start, end));
  EXPECT_FALSE(matcher.GroupSpan(3, start, end));  // no such group
  EXPECT_FALSE(matcher.GroupSpan(-1, start, end));
  EXPECT_FALSE(matcher.FindNext());
  EXPECT_FALSE(matcher.FindNext());  // stays ended
}

TEST(RegexEngine, AnExpressionThatDoesNotCompileRaisesWithItsReason) {
  for (std::string_view bad : {"(ab", "a[", "*a", "a{2,1}", "\\"}) {
    try {
      TRegexMatcher<char> matcher(bad);
      ADD_FAILURE() << bad << " compiled";
    } catch (const ERegexError& error) {
      EXPECT_NE(std::string(error.what()).find("position"), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(TRegexMatcher<char16_t>(u"(ab"), ERegexError);
}

TEST(RegexEngine, CatastrophicBacktrackingEndsWithAnError) {
  // Each of these takes exponential time in a naive backtracker.
  const std::string as = std::string(40, 'a') + "!";
  for (std::string_view expression : {"(a+)+$", "^(a|a)*$", "(a|aa)+$", "^(\\w+\\s?)*$"}) {
    TRegexMatcher<char> matcher(expression);
    EXPECT_THROW(matcher.FindFirst(as), ERegexError) << expression;
  }
  TRegexMatcher<char16_t> wide(u"(a+)+$");
  EXPECT_THROW(wide.FindFirst(std::u16string(40, u'a') + u"!"), ERegexError);
}

TEST(RegexEngine, ThreadsShareNoMatchState) {
  auto count_in_thread = [](size_t& count) {
    std::string subject;
    for (int i = 0; i < 2000; ++i) subject += "k" + std::to_string(i) + "=v;";
    for (int round = 0; round < 50; ++round) count = Narrow("(\\w+)=(\\w+)", subject).size();
  };
  std::vector<size_t> counts(4);
  std::vector<std::thread> threads;
  for (size_t& count : counts) threads.emplace_back(count_in_thread, std::ref(count));
  for (std::thread& thread : threads) thread.join();
  for (size_t count : counts) EXPECT_EQ(count, 2000u);
}

TEST(RegexEngine, CompileOptionsForCaselessAndFullMatches) {
  struct Case {
    std::u16string_view expression;
    TRegexOptions options;
    std::u16string_view subject;
    bool found;
  };
  const Case cases[] = {
      {u"a|ab", {.FullMatch = true}, u"ab", true},  // the longer alternative once the shorter one falls short
      {u"report|report_old", {.FullMatch = true}, u"report_old", true},
      {u"abc", {.FullMatch = true}, u"xabc", false},
      {u"abc", {.FullMatch = true}, u"abcx", false},
      {u"abc", {}, u"xabcx", true},
      {u"stra\u00DFe", {.Caseless = true}, u"Stra\u00DFe", true},  // no upper-casing to STRASSE on the way
      {u"\u00E9t\u00E9", {.Caseless = true, .FullMatch = true}, u"\u00C9T\u00C9", true},
      {u"ab", {}, u"AB", false},
  };
  for (const Case& c : cases) {
    TRegexMatcher<char16_t> matcher(c.expression, c.options);
    EXPECT_EQ(matcher.FindFirst(c.subject), c.found) << std::string(c.expression.begin(), c.expression.end());
  }
}

TEST(RegexEngine, TheSameExpressionWithOtherOptionsIsCompiledApart) {
  TRegexMatcher<char> plain("ab");
  TRegexMatcher<char> caseless("ab", {.Caseless = true});
  TRegexMatcher<char> plain_again("ab");
  EXPECT_FALSE(plain.FindFirst("AB"));
  EXPECT_TRUE(caseless.FindFirst("AB"));
  EXPECT_FALSE(plain_again.FindFirst("AB"));
}
