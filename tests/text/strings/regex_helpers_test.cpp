/*
 * Checks the helpers that replace, split, search and match with regular expressions, each of which
 * runs in one of two variants: on the UTF-8 bytes or on a UTF-16 copy. Non-ASCII characters in the
 * expression or the replacement choose UTF-16, so many tests repeat a case with "é" added to reach
 * the other variant. Results come back as UTF-8 either way, and only RegexMatchPos lets the
 * variant show, in the units it counts. Invalid expressions and runaway matches must raise
 * ERegexError.
 */
#include "text/strings/regex_helpers.h"

#include <gtest/gtest.h>

#include "platform/regex_engine.h"
#include "platform/utf8.h"

// Tab, CR, LF and \x1A stay with the byte variant, \x01 and \x1F do not. The literal "\x01" "a" is
// in two parts because "\x01a" would be read as the single byte \x1A, which is a narrow case.
TEST(NeedsWideRegex, NonAsciiAndControlBytesChooseUtf16) {
  struct Case {
    std::string text;
    bool wide;
  } cases[] = {
      {"a+b", false},      {"a\tb\r\n\x1A", false}, {"", false},
      {"caf\xC3\xA9", true}, {"\x01" "a", true},    {"a\x01", true}, {"a\x1F", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedsWideRegex(c.text), c.wide) << c.text;
}

// $ takes up to two digits, so $11 means group 11 and ${1}1 is needed for group 1 followed by a 1.
// A backslash makes the next character literal: of three backslashes the first two give one and
// the last stands for itself. A $ that starts no valid reference is kept as text.
TEST(RegexReplaceAll, TemplateReferences) {
  struct Case {
    const char* text;
    const char* expression;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"2023-01-05", "(\\d+)-(\\d+)-(\\d+)", "$3.$2.$1", "05.01.2023"},
      {"2023-01-05", "(\\d+)-(\\d+)-(\\d+)", "\\$1", "$1"},
      {"ab", "b", "[$0|$&]", "a[b|b]"},
      {"ab", "(b)", "${1}1", "ab1"},
      {"ab", "(b)", "$11", "a"},          // group 11 does not exist
      {"ab", "(b)", "$15$1", "ab"},       // above 14: nothing
      {"ab", "(b)", "${15}", "a"},
      {"ab", "(a)|(b)", "<$2>", "<><b>"}, // a group that took no part gives nothing
      {"ab", "b", "$ $x ${ ${1 $", "a$ $x ${ ${1 $"},
      {"ab", "b", "\\\\\\", "a\\\\"},     // a lone backslash at the end stays
      {"abc", "x", "y", "abc"},
      {"", "x*", "-", "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RegexReplaceAll(c.text, c.expression, c.replacement), c.expected) << c.expression << " / " << c.replacement;
}

// The highest group number: the groups hold a to n, so $14 gives n, ${13} gives m and $1 gives a.
TEST(RegexReplaceAll, FourteenGroupsAreReachable) {
  std::string expression;
  for (char c = 'a'; c <= 'n'; ++c) expression += std::string("(") + c + ")";
  EXPECT_EQ(RegexReplaceAll("abcdefghijklmn", expression, "$14${13}$1"), "nma");
}

TEST(RegexReplaceAll, EmptyMatchesMoveOnByWholeCharacters) {
  // Matches are empty before "a", then "x", then empty before "b" and at the end: four dashes, two
  // of them side by side where the "x" was.
  EXPECT_EQ(RegexReplaceAll("axb", "x*", "-"), "-a--b-");
  // ASCII expression: the byte variant, yet "é" is never split.
  EXPECT_EQ(RegexReplaceAll("\xC3\xA9\xE2\x82\xAC", "", "|"), "|\xC3\xA9|\xE2\x82\xAC|");
  EXPECT_EQ(RegexReplaceAll("\xC3\xA9\xE2\x82\xAC", ".", "<$0>"), "<\xC3\xA9><\xE2\x82\xAC>");
}

TEST(RegexReplaceAll, InvalidUtf8IsKeptAndNeverSplit) {
  const std::string text = "a\xFF" "b\xE2\x82" "c";
  EXPECT_EQ(RegexReplaceAll(text, "[a-c]", "x"), "x\xFF" "x\xE2\x82" "x");
  // "." takes valid characters only, so removing every match leaves the invalid bytes \xFF and
  // \xE2\x82 behind.
  EXPECT_EQ(RegexReplaceAll(text, ".", ""), "\xFF\xE2\x82");
  // The UTF-16 variant matches on a converted copy, yet the bytes outside matches stay.
  EXPECT_EQ(RegexReplaceAll(text, "\xC3\xA9", "e"), text);
  // Match positions in UTF-16 units must lead back to the right source bytes: \xFF is one byte,
  // the emoji is four bytes but two units, and \xE2\x82 is a sequence cut short before the "b".
  EXPECT_EQ(RegexReplaceAll("\xFF\xC3\xA9\xF0\x9F\x98\x80\xE2\x82" "b", "\xC3\xA9|b", "[$0]"),
            "\xFF[\xC3\xA9]\xF0\x9F\x98\x80\xE2\x82[b]");
  TStringArray pieces;
  RegexSplit(pieces, "\xC3\xA9", "\xFF\xC3\xA9\xE2\x82", false, false);
  EXPECT_EQ(pieces, (TStringArray{"\xFF", "\xE2\x82"}));
  // Whatever the variant, the result of a valid replacement on valid text stays valid.
  EXPECT_TRUE(IsValidUtf8(RegexReplaceAll("\xC3\xA9t\xC3\xA9", "", "\xC3\xA9")));
}

TEST(RegexReplaceAll, VariantFollowsExpressionAndReplacement) {
  // Byte variant: "." takes one character, whatever its length.
  EXPECT_EQ(RegexReplaceAll("\xC3\xA9x", "^.", "_"), "_x");
  // "é" in the replacement or the expression switches to UTF-16; results come back as UTF-8.
  EXPECT_EQ(RegexReplaceAll("a\xF0\x9F\x98\x80" "b", ".", "\xC3\xA9"), "\xC3\xA9\xC3\xA9\xC3\xA9");
  // \w takes "é" as well, so the greedy group first covers the whole word and then gives back one
  // character for the "é" that must follow.
  EXPECT_EQ(RegexReplaceAll("caf\xC3\xA9 caf\xC3\xA9", "(\\w+)\xC3\xA9", "[$1]"), "[caf] [caf]");
}

// Both expressions leave a bracket open, but only the one whose last character is the bracket is
// let through without an error.
TEST(RegexReplaceAll, ExpressionEndingInBracketLeavesTextUnchanged) {
  EXPECT_EQ(RegexReplaceAll("a[b", "a[", "x"), "a[b");
  EXPECT_THROW(RegexReplaceAll("a[b", "a[b", "x"), ERegexError);
}

// The 40 letters can be divided among the nested repeats in 2^39 ways, and the "!" makes each of
// them fail at the $. The matcher has to give up and raise; the second call gets the UTF-16
// variant through its replacement.
TEST(RegexReplaceAll, RunawayExpressionRaises) {
  EXPECT_THROW(RegexReplaceAll(std::string(40, 'a') + "!", "(a+)+$", "x"), ERegexError);
  EXPECT_THROW(RegexReplaceAll(std::string(40, 'a') + "!", "(a+)+$", "\xC3\xA9"), ERegexError);
}

// The flags say which neighbour keeps the matched text: at_end leaves it on the piece before,
// at_start puts it on the piece after, both copy it to each side, and neither drops it.
TEST(RegexSplit, FlagsDecideWhereTheMatchGoes) {
  struct Case {
    bool at_start, at_end;
    TStringArray expected;
  } cases[] = {
      {false, false, {"a", "b", "c"}},
      {false, true, {"a1", "b2", "c"}},
      {true, false, {"a", "1b", "2c"}},
      {true, true, {"a1", "1b2", "2c"}},
  };
  for (const Case& c : cases) {
    // Old contents must be gone afterwards, not followed by the new pieces.
    TStringArray pieces{"left over"};
    EXPECT_EQ(RegexSplit(pieces, "\\d", "a1b2c", c.at_start, c.at_end), c.expected.size());
    EXPECT_EQ(pieces, c.expected) << c.at_start << c.at_end;
  }
}

TEST(RegexSplit, EdgesOfTheText) {
  TStringArray pieces;
  EXPECT_EQ(RegexSplit(pieces, "\\d", "abc", false, false), 1u);
  EXPECT_EQ(pieces, TStringArray{"abc"});
  // A match at either edge of the text leaves an empty piece there, so two matches give three
  // pieces.
  RegexSplit(pieces, "\\d", "1a2", false, false);
  EXPECT_EQ(pieces, (TStringArray{"", "a", ""}));
  RegexSplit(pieces, "\\d", "1a", false, true);
  EXPECT_EQ(pieces, (TStringArray{"1", "a"}));
  // An empty text is one empty piece, not zero pieces.
  RegexSplit(pieces, ",", "", false, false);
  EXPECT_EQ(pieces, TStringArray{""});
}

TEST(RegexSplit, WideVariantGivesUtf8Pieces) {
  TStringArray pieces;
  RegexSplit(pieces, "\xC2\xB7", "x\xC2\xB7\xF0\x9F\x98\x80\xC2\xB7z", false, false);
  EXPECT_EQ(pieces, (TStringArray{"x", "\xF0\x9F\x98\x80", "z"}));
}

// Positions start at 1 because 0 means no match; even an empty match in an empty text is at 1.
// Before the "b", "é" counts as two bytes but one UTF-16 unit, and the emoji as two units.
TEST(RegexMatchPos, CountsInTheVariantsUnits) {
  struct Case {
    std::string text, expression;
    size_t position;
  } cases[] = {
      {"abc", "b", 2},
      {"abc", "a", 1},
      {"abc", "x", 0},
      {"\xC3\xA9" "b", "b", 3},                  // bytes
      {"\xC3\xA9" "b\xC3\xA9", "b\xC3\xA9", 2},  // UTF-16 units
      {"\xF0\x9F\x98\x80" "b\xC3\xA9", "b\xC3\xA9", 3},
      {"", "", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(RegexMatchPos(c.text, c.expression), c.position) << c.expression;
}

TEST(RegexContainsAndFullMatch, FirstMatchDecides) {
  EXPECT_TRUE(RegexContains("xabcx", "b"));
  EXPECT_FALSE(RegexContains("xabcx", "d"));
  EXPECT_TRUE(RegexFullMatch("abc", "a.c"));
  EXPECT_FALSE(RegexFullMatch("abc", "b"));
  EXPECT_TRUE(RegexFullMatch("", "x*"));
  EXPECT_FALSE(RegexFullMatch("", "x"));
  // The first match "a" is shorter than the text, though "ab" would cover it.
  EXPECT_FALSE(RegexFullMatch("ab", "a|ab"));
  EXPECT_TRUE(RegexFullMatch("\xC3\xA9t\xC3\xA9", "\xC3\xA9.\xC3\xA9"));
  EXPECT_THROW(RegexContains("x", "("), ERegexError);
}

// The first two rows differ only in the "à" of the replacement, which moves the second to UTF-16,
// so both variants must agree on what \S takes. \d also takes the two Arabic-Indic digits. In the
// row with \xFF, \S+ cannot cross the invalid byte, so group 1 is just "rg" and everything before
// it stays.
TEST(RegexReplaceAll, ClassesTakeNonAsciiCharactersInBothVariants) {
  struct Case {
    std::string text, expression, replacement, expected;
  } cases[] = {
      {"j\xC3\xB6rg@h\xC3\xB6st", "(\\S+)@(\\S+)", "$2 at $1", "h\xC3\xB6st at j\xC3\xB6rg"},
      {"j\xC3\xB6rg@h\xC3\xB6st", "(\\S+)@(\\S+)", "$2 \xC3\xA0 $1", "h\xC3\xB6st \xC3\xA0 j\xC3\xB6rg"},
      {"na\xC3\xAFve", "\\w+", "[$0]", "[na\xC3\xAFve]"},
      {"\xC3\xB6" "1\xC3\xA4", "\\D", "-", "-1-"},
      {"\xC3\xB6 \xC3\xA4", "\\W", "_", "\xC3\xB6_\xC3\xA4"},
      {"caf\xC3\xA9 cr\xC3\xA8me", "\\b", "|", "|caf\xC3\xA9| |cr\xC3\xA8me|"},
      {"\xD9\xA1\xD9\xA2 12", "\\d", "#", "## ##"},
      // Invalid bytes match nothing, the characters around them still match.
      {"j\xC3\xB6\xFFrg@h\xC3\xB6st", "(\\S+)@(\\S+)", "$2 at $1", "j\xC3\xB6\xFFh\xC3\xB6st at rg"},
      {"\xFF\xC3\xB6\xC3\xA4", "\\w+", "<$0>", "\xFF<\xC3\xB6\xC3\xA4>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RegexReplaceAll(c.text, c.expression, c.replacement), c.expected) << c.expression;
}

TEST(RegexFullMatch, NonAsciiLinesMatchClassesWhole) {
  for (const std::string line : {"h\xC3\xB6st", "\xE6\x97\xA5\xE6\x9C\xAC", "\xC3\xA9t\xC3\xA9", "a\xF0\x9F\x98\x80"}) {
    EXPECT_TRUE(RegexFullMatch(line, "^\\S*$")) << line;
    EXPECT_TRUE(RegexFullMatch(line, "\\S+")) << line;
    EXPECT_FALSE(RegexContains(line, "\\s")) << line;
  }
  EXPECT_TRUE(RegexFullMatch("na\xC3\xAFve", "\\w+"));
}

TEST(RegexReplaceAll, LongLinesOfValidAndInvalidTextGiveTheSameAnswers) {
  // 8 << 20 is 8,388,608 characters, long enough to show a matcher whose memory or step limit
  // grows with the length of a match.
  const std::string line(8 << 20, 'x');
  const std::string valid = "j\xC3\xB6rg@" + line + "\xC3\xB6";
  EXPECT_EQ(RegexReplaceAll(valid, "(\\S+)@(\\S+)", "$2 at $1"), line + "\xC3\xB6 at j\xC3\xB6rg");
  // One invalid byte sends the text to the tolerant pattern; the answer around it stays.
  const std::string invalid = "\xFF j\xC3\xB6rg@" + line + "\xC3\xB6";
  EXPECT_EQ(RegexReplaceAll(invalid, "(\\S+)@(\\S+)", "$2 at $1"), "\xFF " + line + "\xC3\xB6 at j\xC3\xB6rg");
  // The text starts with a NUL byte, so its length must come from the string and not from a
  // terminator.
  EXPECT_TRUE(RegexFullMatch(std::string(1, '\0') + line, "\\x00\\w+"));
}

namespace {

// Ten lines of a million letters, then an "x": "(.)*x" tries every start position, each up
// to the end of its line, before it reaches the "x".
const std::string& TenMegabytes() {
  // Built on first use and then shared by the tests of both variants: 10 lines of 1,000,001 bytes
  // and the "x" make 10,000,011 bytes.
  static const std::string text = [] {
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += std::string(1'000'000, 'a') + "\n";
    return lines + "x";
  }();
  return text;
}

// What joined to an expression chooses the variant: nothing keeps the bytes, an alternative
// with "\xC3\xA9" (which the text never holds) chooses UTF-16.
struct TVariant {
  const char* name;
  const char* suffix;
};

class RegexHelpersOnTenMegabytes : public testing::TestWithParam<TVariant> {
 protected:
  // An alternation binds weakest, so the suffix leaves the expression before it whole: "a+"
  // becomes "a+|é", which finds the same matches in this text.
  std::string Expression(std::string_view expression) const { return std::string(expression) + GetParam().suffix; }
};

}  // namespace

// Plain backtracking would need about half a million million steps for each line, so every helper
// has to stop early and raise instead of running on or reporting no match.
TEST_P(RegexHelpersOnTenMegabytes, ARunawayExpressionRaisesInEveryHelper) {
  const std::string& text = TenMegabytes();
  const std::string runaway = Expression("(.)*x");
  TStringArray pieces;
  EXPECT_THROW(RegexContains(text, runaway), ERegexError);
  EXPECT_THROW(RegexMatchPos(text, runaway), ERegexError);
  EXPECT_THROW(RegexFullMatch(text, runaway), ERegexError);
  EXPECT_THROW(RegexReplaceAll(text, runaway, "y"), ERegexError);
  EXPECT_THROW(RegexSplit(pieces, runaway, text, false, false), ERegexError);
}

TEST_P(RegexHelpersOnTenMegabytes, ASaneExpressionWorksInEveryHelper) {
  const std::string& text = TenMegabytes();
  EXPECT_TRUE(RegexContains(text, Expression("a\\nx")));
  // The "x" is the last byte, so its position counted from 1 equals the size. The text is ASCII,
  // which makes bytes and UTF-16 units agree here.
  EXPECT_EQ(RegexMatchPos(text, Expression("x")), text.size());
  EXPECT_TRUE(RegexFullMatch(text, Expression("(?:a+\\n)+x")));
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += "b\n";
  EXPECT_EQ(RegexReplaceAll(text, Expression("a+"), "b"), expected + "x");
  TStringArray pieces;
  // Ten line ends give eleven pieces, the last of them the "x".
  EXPECT_EQ(RegexSplit(pieces, Expression("\\n"), text, false, false), 11u);
  EXPECT_EQ(pieces.front(), std::string(1'000'000, 'a'));
  EXPECT_EQ(pieces.back(), "x");
}

// The name field becomes part of the test name, where GoogleTest wants unique names of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(BothVariants, RegexHelpersOnTenMegabytes,
                         testing::Values(TVariant{"Bytes", ""}, TVariant{"Utf16", "|\xC3\xA9"}),
                         [](const testing::TestParamInfo<TVariant>& info) { return std::string(info.param.name); });
