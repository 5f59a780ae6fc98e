/*
 * Checks the helpers that append to, fill, search, edit and deduplicate arrays of strings and
 * 32-bit integers. A test builds a small array, calls a helper and compares the outcome with
 * literal values. The distinct-values test adds seeded random input and leans on IndexOfInt to
 * tell where a value first occurs.
 */
#include "text/strings/array_helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using ::testing::ElementsAre;

TEST(Append, ReturnsTheNewIndexAndKeepsWhatWasThere) {
  TStringArray strings;
  EXPECT_EQ(AppendString(strings, "a"), 0);
  EXPECT_EQ(AppendString(strings, "b"), 1);
  AppendStrings(strings, {"c", "d"});
  EXPECT_THAT(strings, ElementsAre("a", "b", "c", "d"));

  TIntegerArray ints{5};
  EXPECT_EQ(AppendInt(ints, 6), 1);
  AppendInts(ints, {7, 8});
  EXPECT_THAT(ints, ElementsAre(5, 6, 7, 8));

  TStringRows rows{{"x"}};
  TStringArray row{"y", "z"};
  AppendRow(rows, row);
  // Changing the source row after the append shows that rows holds a copy: a shared row would make
  // its entry read "changed".
  row[0] = "changed";
  EXPECT_THAT(rows, ElementsAre(ElementsAre("x"), ElementsAre("y", "z")));
}

TEST(FillBoolArray, GivesCountCopies) {
  EXPECT_TRUE(FillBoolArray(0, true).empty());
  EXPECT_TRUE(FillBoolArray(-3, true).empty());
  EXPECT_THAT(FillBoolArray(3, true), ElementsAre(true, true, true));
}

TEST(IntArithmetic, WrapsAt32Bits) {
  TIntegerArray values{INT32_MAX, -1, INT32_MIN};
  // Overflow in plain int32_t addition is undefined in C++, so the wrap is a promise of the
  // helper: INT32_MAX + 1 must give INT32_MIN.
  OffsetInts(values, 1);
  EXPECT_THAT(values, ElementsAre(INT32_MIN, 0, INT32_MIN + 1));
  EXPECT_EQ(SumInts({}), 0);
  EXPECT_EQ(SumInts({INT32_MAX, 1}), INT32_MIN);
  EXPECT_EQ(SumInts({3, -5, 4}), 2);
}

TEST(IndexOfInt, FindsTheFirstHolder) {
  EXPECT_EQ(IndexOfInt(2, {1, 2, 2}), 1);
  EXPECT_EQ(IndexOfInt(9, {1, 2}), -1);
  EXPECT_EQ(IndexOfInt(0, {}), -1);
}

TEST(IndexOfText, MatchesWholeItemsSubstringsAndTheFallback) {
  struct Case {
    const char* text;
    bool whole_item, ignore_case, fallback;
    TStringArray items;
    int32_t expected;
  };
  // With fallback set, an item lying inside the text is accepted too: "ab" is part of "abc",
  // giving 1. Empty texts and empty items match nothing in substring search, yet whole-item search
  // finds an empty item.
  const Case cases[] = {
      {"bc", false, false, false, {"abcd", "b"}, 0},
      {"abc", false, false, false, {"x", "ab"}, -1},
      {"abc", false, false, true, {"x", "ab"}, 1},
      {"b", true, false, false, {"abc", "b"}, 1},
      {"B", true, false, false, {"b"}, -1},
      {"B", true, true, false, {"a", "b"}, 1},
      {"\xc3\xa4", false, true, false, {"X\xc3\x84Y"}, 0},  // ä inside XÄY
      {"", false, false, true, {"a", ""}, -1},
      {"abc", false, false, true, {""}, -1},
      {"", true, false, false, {"a", ""}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IndexOfText(c.text, c.whole_item, c.ignore_case, c.items, c.fallback), c.expected) << c.text;
}

TEST(DistinctInts, KeepsFirstOccurrencesBelow75AndSortsFrom75On) {
  EXPECT_THAT(DistinctInts({3, 1, 3, 2}), ElementsAre(3, 1, 2));
  EXPECT_TRUE(DistinctInts({}).empty());

  for (size_t count : {74u, 75u, 300u}) {
    std::mt19937 random(static_cast<unsigned>(count));
    TIntegerArray values;
    // Values run from -20 to 19, just 40 of them, so even 74 draws must hold duplicates.
    for (size_t i = 0; i < count; ++i) values.push_back(static_cast<int32_t>(random() % 40) - 20);
    const TIntegerArray distinct = DistinctInts(values);
    // A count of exactly one shows that nothing was lost or repeated; the next loop shows that
    // nothing was invented.
    for (int32_t value : values) EXPECT_EQ(std::count(distinct.begin(), distinct.end(), value), 1);
    for (int32_t value : distinct) EXPECT_NE(IndexOfInt(value, values), -1);
    if (count >= 75) {
      EXPECT_TRUE(std::is_sorted(distinct.begin(), distinct.end())) << count;
    } else {
      for (size_t i = 1; i < distinct.size(); ++i)
        EXPECT_LT(IndexOfInt(distinct[i - 1], values), IndexOfInt(distinct[i], values));
    }
  }
}

TEST(ReplaceInAll, ReplacesEveryOccurrenceWithoutRescanningTheReplacement) {
  TStringArray arr{"aaa", "xay", "", "none"};
  // Searching the inserted "aa" again would never end, since it holds "a"; three letters become
  // six.
  ReplaceInAll(arr, "a", "aa");
  EXPECT_THAT(arr, ElementsAre("aaaaaa", "xaay", "", "none"));
  ReplaceInAll(arr, "aa", "");
  EXPECT_THAT(arr, ElementsAre("", "xy", "", "none"));
  ReplaceInAll(arr, "", "z");
  EXPECT_THAT(arr, ElementsAre("", "xy", "", "none"));
}

TEST(TrimAll, TrimsEveryElement) {
  TStringArray arr{" a ", "\tb", "c"};
  TrimAll(arr);
  EXPECT_THAT(arr, ElementsAre("a", "b", "c"));
}

}  // namespace
