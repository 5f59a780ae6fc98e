/*
 * Checks the pair of functions that make a value fit on one INI line and bring it back.
 * EscapeIniValue replaces line breaks by backslash tokens and, where the value could be misread,
 * doubles its backslashes; UnescapeIniValue undoes this. Fixed pairs show when the doubling sets
 * in, and random values check that nothing is lost and no raw line break gets through.
 */
#include "text/settings/ini_value_escape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct EscapeCase {
  std::string value;
  std::string stored;
};

class IniValueEscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(IniValueEscapeTest, StoresTheValueAndReadsItBack) {
  EXPECT_EQ(EscapeIniValue(GetParam().value), GetParam().stored);
  EXPECT_EQ(UnescapeIniValue(GetParam().stored), GetParam().value);
}

// The doubling covers the whole value once it is needed: in "C:\new\x" the "\n" looks like a
// token, so the backslash before "x" is doubled as well, while "C:\Temp\a" has no token and stays
// as it is.
INSTANTIATE_TEST_SUITE_P(
    Values, IniValueEscapeTest,
    testing::Values(EscapeCase{"", ""}, EscapeCase{"plain", "plain"},
                    // Backslashes stay as they are while nothing needs escaping.
                    EscapeCase{"C:\\Temp\\a", "C:\\Temp\\a"}, EscapeCase{"a\r\nb", "a\\r\\nb"},
                    EscapeCase{std::string(IniCrToken), std::string(IniCrTokenEscaped)},
                    EscapeCase{std::string(IniLfToken), std::string(IniLfTokenEscaped)},
                    EscapeCase{"C:\\new\\x", "C:\\\\new\\\\x"},
                    // A backslash right before a line break.
                    EscapeCase{"\\\r", "\\\\\\r"}, EscapeCase{"a\\\nb", "a\\\\\\nb"},
                    EscapeCase{"x\rx\\rx\r", "x\\rx\\\\rx\\r"}));

TEST(UnescapeIniValueTest, TurnsTokensBackAndLeavesStrayBackslashes) {
  EXPECT_EQ(UnescapeIniValue("a\\rb\\rc\\\\rd"), "a\rb\rc\\rd");
  // "\t" is no token and keeps its backslash, "\n" becomes a line feed, and the lone backslash at
  // the end has nothing to join with and stays.
  EXPECT_EQ(UnescapeIniValue("\\t\\n\\"), "\\t\n\\");
  EXPECT_EQ(UnescapeIniValue("no\\tokens\\"), "no\\tokens\\");
}

TEST(IniValueEscapeTest, StoredFormsHoldNoLineBreak) {
  EXPECT_EQ(EscapeIniValue("\r\n\r\r\n\n").find_first_of("\r\n"), std::string::npos);
}

// Every value must come back as it was: random values over the bytes that matter.
TEST(IniValueEscapeTest, EveryGeneratedValueRoundTrips) {
  // Seven bytes only, so that backslashes often land before "r", "n" or a real line break; a wide
  // alphabet would seldom hit those cases.
  const std::string alphabet = "\r\n\\rnab";
  std::mt19937 random(20261221);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  // Length 0 is included, so empty values are tried as well.
  std::uniform_int_distribution<size_t> length(0, 12);
  for (int round = 0; round < 50'000; ++round) {
    std::string value;
    for (size_t n = length(random); n > 0; --n) value += alphabet[pick(random)];
    const std::string stored = EscapeIniValue(value);
    ASSERT_EQ(stored.find_first_of("\r\n"), std::string::npos) << testing::PrintToString(value);
    ASSERT_EQ(UnescapeIniValue(stored), value) << testing::PrintToString(value);
  }
}

}  // namespace
