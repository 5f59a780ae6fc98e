#include "text/strings/string_sort.h"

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
    EXPECT_EQ(descending, TStringArray(c.ascending.rbegin(), c.ascending.rend()));
  }
}

// Lines of a few pieces: case variants; characters of two bytes and more (ΐ
// grows when upper-cased; σ, ς, ǅ, a combining dot, ﬀ, a four-byte letter);
// bytes that are not UTF-8; NUL bytes. The long pieces make many keys agree on
// more than their first bytes; the short lines repeat.
TStringArray RandomLines(size_t count, unsigned seed) {
  const std::string pieces[] = {
      "a", "A", "b", "SS", "ss", "1", " ", "~", "=", std::string(1, '\0'),                        // ASCII
      "\xc3\xa4", "\xc3\x84", "\xc3\x9f", "\xce\x90", "\xcf\x83", "\xcf\x82", "\xc7\x85", "\xcc\x87",  // two bytes
      "\xef\xac\x80", "\xf0\x90\x90\xa8",                                                     // longer
      "\xff", "\xc3", "\xe0",                                                                     // not UTF-8
      "common prefix of many ", "COMMON PREFIX OF MANY "};
  std::mt19937 random(seed);
  TStringArray lines;
  for (size_t i = 0; i < count; ++i) {
    std::string line;
    for (int length = random() % 12; length > 0; --length) line += pieces[random() % std::size(pieces)];
    lines.push_back(line);
  }
  return lines;
}

// The plain definition: key, then the line itself.
template <typename KeyOf>
TStringArray SortedByPlainPairs(const TStringArray& lines, const KeyOf& key_of) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& line : lines) pairs.emplace_back(key_of(line), line);
  std::sort(pairs.begin(), pairs.end());
  TStringArray sorted;
  for (auto& pair : pairs) sorted.push_back(pair.second);
  return sorted;
}

std::string PlainUpperCase(const std::string& line) { return UTF8UpperCase(line); }

TStringArray Reversed(const TStringArray& lines) { return TStringArray(lines.rbegin(), lines.rend()); }

// Sizes reach every path: whole comparisons only, one part, several parts
// distributed among threads, odd counts.
constexpr size_t kRandomSizes[] = {2, 3, 31, 33, 1001, 70001, 131073, 200003};

TEST(SortStrings, MatchesThePlainComparisonOnRandomLines) {
  for (size_t count : kRandomSizes) {
    const TStringArray lines = RandomLines(count, static_cast<unsigned>(count));
    const TStringArray expected = SortedByPlainPairs(lines, PlainUpperCase);
    TStringArray sorted = lines;
    SortStrings(sorted);
    EXPECT_EQ(sorted, expected) << count;
    sorted = lines;
    SortStringsDesc(sorted);
    EXPECT_EQ(sorted, Reversed(expected)) << count;
  }
}

TEST(SortStrings, MatchesThePlainComparisonWhenKeysAgreeOnALongStart) {
  for (size_t count : {size_t{1001}, size_t{131073}}) {
    TStringArray lines = RandomLines(count, static_cast<unsigned>(count) + 2);
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = std::string(400, i % 3 ? 'q' : 'Q') + lines[i];
    const TStringArray expected = SortedByPlainPairs(lines, PlainUpperCase);
    TStringArray sorted = lines;
    SortStrings(sorted);
    EXPECT_EQ(sorted, expected) << count;
  }
}

TEST(SortStrings, EveryTwoByteCharacterSortsWithItsUpperCase) {
  // A wrong key for one character moves its line away from the line of its
  // upper-case form.
  TStringArray lines;
  for (char32_t code = 0x80; code < 0x800; ++code) {
    const std::string character{static_cast<char>(0xc0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3f))};
    lines.insert(lines.end(), {character, "a" + character + "b", UTF8UpperCase(character)});
  }
  const TStringArray expected = SortedByPlainPairs(lines, PlainUpperCase);
  SortStrings(lines);
  EXPECT_EQ(lines, expected);
}

TEST(SortLinesByKey, MatchesThePlainComparisonOnRandomLines) {
  struct Case {
    bool trim;
    int32_t column;
    const char* delimiter;
  };
  const Case cases[] = {{false, 0, ""}, {true, 0, ""}, {false, 4, ""}, {false, 0, "="}, {true, 2, "1"}};
  for (size_t count : {size_t{33}, size_t{131073}}) {
    const TStringArray lines = RandomLines(count, static_cast<unsigned>(count) + 1);
    for (const Case& c : cases) {
      const TStringArray expected = SortedByPlainPairs(
          lines, [&](const std::string& line) { return LineSortKey(line, c.trim, c.column, c.delimiter); });
      TStringArray sorted = lines;
      SortLinesByKey(sorted, c.trim, c.column, c.delimiter);
      EXPECT_EQ(sorted, expected) << count << " " << c.column << c.delimiter;
      sorted = lines;
      SortLinesByKeyDesc(sorted, c.trim, c.column, c.delimiter);
      EXPECT_EQ(sorted, Reversed(expected)) << count << " " << c.column << c.delimiter;
    }
  }
}

TEST(SortStrings, KeepsOrderWhenMostLinesAreEqual) {
  // One bucket takes nearly everything; the sort must still be whole and in order.
  TStringArray lines(150000, "same line");
  lines[77] = "Same line";
  lines[140000] = "a";
  SortStrings(lines);
  EXPECT_EQ(lines.front(), "a");
  EXPECT_EQ(lines[1], "Same line");
  EXPECT_TRUE(std::all_of(lines.begin() + 2, lines.end(), [](const std::string& l) { return l == "same line"; }));
}

TEST(LineSortKey, TrimsCutsAtColumnAndDelimiterAndUpperCases) {
  struct Case {
    const char* line;
    bool trim;
    int32_t column;
    const char* delimiter;
    const char* key;
  };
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
  TStringArray columns{"xxb", "yya", "z"};
  SortLinesByKey(columns, false, 3, "");
  EXPECT_THAT(columns, ElementsAre("z", "yya", "xxb"));
  SortLinesByKeyDesc(columns, false, 3, "");
  EXPECT_THAT(columns, ElementsAre("xxb", "yya", "z"));

  TStringArray fields{"b=2", "a=3", "=1", "C", "c=1"};
  SortLinesByKey(fields, false, 0, "=");
  // "=1" sorts before "c=1" by the line itself; "C" by its whole text.
  EXPECT_THAT(fields, ElementsAre("=1", "c=1", "b=2", "a=3", "C"));

  TStringArray trimmed{" b", "a", "  a"};
  SortLinesByKey(trimmed, true, 0, "");
  EXPECT_THAT(trimmed, ElementsAre("  a", "a", " b"));
}

TEST(SortInts, SortsSignedValuesAscending) {
  TIntegerArray values{3, -1, 2, INT32_MIN, INT32_MAX, 2};
  SortInts(values);
  EXPECT_THAT(values, ElementsAre(INT32_MIN, -1, 2, 2, 3, INT32_MAX));
}

}  // namespace
