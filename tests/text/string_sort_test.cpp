/*
 * Checks the sort functions for string lists, keyed lines and integers. Strings are ordered by
 * their upper-cased form, and equal forms by their own bytes, which makes the order total: each
 * input has exactly one right result and the descending sort is its exact reverse. Short lists
 * show single rules, and large random lists are compared with a plain sort of key and line pairs.
 */
#include "text/string_sort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/case_mapping.h"

namespace {

using ::testing::ElementsAre;

TEST(SortStrings, IgnoresCaseAndOrdersCaseVariantsByTheirBytes) {
  struct Case {
    TStringArray input, ascending;
  };
  const Case cases[] = {
      {{}, {}},
      {{"only"}, {"only"}},
      {{"b", "A", "c"}, {"A", "b", "c"}},
      {{"a", "A"}, {"A", "a"}},
      // Duplicates stay together though a case variant sorts among them.
      {{"x", "X", "x", "a", "X", "x"}, {"a", "X", "X", "x", "x", "x"}},
      {{"ab", "a", "", "AB"}, {"", "a", "AB", "ab"}},
      // Upper-cased UTF-8 bytes: Ä (C3 84) after Z, ä with it.
      {{"\xc3\xa4", "z", "\xc3\x84", "B"}, {"B", "z", "\xc3\x84", "\xc3\xa4"}},
      {{"\x80", "\x7f", "\xff"}, {"\x7f", "\x80", "\xff"}},  // unsigned bytes
  };
  for (const Case& c : cases) {
    TStringArray ascending = c.input;
    SortStrings(ascending);
    EXPECT_EQ(ascending, c.ascending);
    TStringArray descending = c.input;
    SortStringsDesc(descending);
    // Also among case variants the order is turned round, so "a", "A" descending gives "a" before
    // "A".
    EXPECT_EQ(descending, TStringArray(c.ascending.rbegin(), c.ascending.rend()));
  }
}

TStringArray RandomLines(size_t count, unsigned seed) {
  const std::string pieces[] = {"a", "A", "b", "\xc3\xa4", "\xc3\x84", "\xc3\x9f", "SS", "ss", "1", " ", "\0", "~"};
  std::mt19937 random(seed);
  TStringArray lines;
  for (size_t i = 0; i < count; ++i) {
    std::string line;
    // Lines have 0 to 11 pieces, so large lists hold many duplicates and lines that differ only in
    // case.
    for (int length = random() % 12; length > 0; --length) line += pieces[random() % std::size(pieces)];
    lines.push_back(line);
  }
  return lines;
}

// The plain definition: upper-cased key, then the line itself.
TStringArray SortedByPlainPairs(const TStringArray& lines) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& line : lines) pairs.emplace_back(UTF8UpperCase(line), line);
  // Pairs compare by key and then by line. Two pairs that compare equal are identical, so it does
  // not matter that std::sort may swap them.
  std::sort(pairs.begin(), pairs.end());
  TStringArray sorted;
  for (auto& pair : pairs) sorted.push_back(pair.second);
  return sorted;
}

TEST(SortStrings, MatchesThePlainComparisonOnRandomLines) {
  // The larger array is sorted in several parts that are merged.
  for (size_t count : {2000u, 200000u}) {
    const TStringArray lines = RandomLines(count, static_cast<unsigned>(count));
    const TStringArray expected = SortedByPlainPairs(lines);
    TStringArray sorted = lines;
    SortStrings(sorted);
    EXPECT_EQ(sorted, expected) << count;
    sorted = lines;
    SortStringsDesc(sorted);
    EXPECT_EQ(sorted, TStringArray(expected.rbegin(), expected.rend())) << count;
  }
}

TEST(LineSortKey, TrimsCutsAtColumnAndDelimiterAndUpperCases) {
  struct Case {
    const char* line;
    bool trim;
    int32_t column;
    const char* delimiter;
    const char* key;
  };
  // The steps run in the order trim, column, delimiter, upper case. In the last case "  a;b;c" is
  // trimmed to "a;b;c", cut from character 3 to "b;c" and then from the delimiter to ";c". Columns
  // count from 1; 1 and below keep the whole line, and one past the end gives an empty key. The
  // delimiter stays in the key, and a line without it is kept whole.
  const Case cases[] = {
      {" ab ", false, 0, "", " AB "},
      {" ab ", true, 0, "", "AB"},
      {"xxb", false, 3, "", "B"},
      {"\xc3\xa4\xc3\xa4z", false, 2, "", "\xc3\x84Z"},  // columns count characters
      {"ab", false, 3, "", ""},
      {"abc", false, 1, "", "ABC"},
      {"abc", false, -4, "", "ABC"},
      {"k=v=w", false, 0, "=", "=V=W"},
      {"no delimiter", false, 0, "=", "NO DELIMITER"},
      {"  a;b;c", true, 3, ";", ";C"},
  };
  for (const Case& c : cases) EXPECT_EQ(LineSortKey(c.line, c.trim, c.column, c.delimiter), c.key) << c.line;
}

TEST(SortLinesByKey, OrdersByTheKeyThenByTheLine) {
  // From column 3 on the keys are "B", "A" and, for the short "z", an empty one that sorts first.
  TStringArray columns{"xxb", "yya", "z"};
  SortLinesByKey(columns, false, 3, "");
  EXPECT_THAT(columns, ElementsAre("z", "yya", "xxb"));
  SortLinesByKeyDesc(columns, false, 3, "");
  EXPECT_THAT(columns, ElementsAre("xxb", "yya", "z"));

  TStringArray fields{"b=2", "a=3", "=1", "C", "c=1"};
  SortLinesByKey(fields, false, 0, "=");
  // "=1" sorts before "c=1" by the line itself; "C" by its whole text.
  EXPECT_THAT(fields, ElementsAre("=1", "c=1", "b=2", "a=3", "C"));

  // "  a" and "a" share the key "A", so the untrimmed lines decide, and a blank sorts before a
  // letter. The lines themselves keep their blanks.
  TStringArray trimmed{" b", "a", "  a"};
  SortLinesByKey(trimmed, true, 0, "");
  EXPECT_THAT(trimmed, ElementsAre("  a", "a", " b"));
}

TEST(SortInts, SortsSignedValuesAscending) {
  // With both ends of the range present, a comparison by subtraction would overflow and misplace
  // them.
  TIntegerArray values{3, -1, 2, INT32_MIN, INT32_MAX, 2};
  SortInts(values);
  EXPECT_THAT(values, ElementsAre(INT32_MIN, -1, 2, 2, 3, INT32_MAX));
}

}  // namespace
