/*
 * Exercises a list of count and name entries that is reached both by name and by index. Name
 * lookups compare case and stop at the first match, while index operations pad the list with empty
 * entries when they go past its end.
 */
#include "text/containers/name_counter.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<TNameCounterEntry>;

TEST(NameCounterTest, IncrementNumbersOccurrencesFromTheDelta) {
  TNameCounter counter;
  // An absent name yields the caller's default, here 7.
  EXPECT_EQ(counter.GetCount("k", 7), 7);
  counter.Increment("k", 1);
  counter.Increment("K", 1);
  counter.Increment("k", 1);
  EXPECT_EQ(counter.GetCount("k", 1), 2);
  EXPECT_EQ(counter.GetCount("K", 1), 1);
  // "K" has an entry of its own behind "k", since names differing in case are separate.
  EXPECT_EQ(counter.IndexOf("K"), 1);
  EXPECT_EQ(counter.CountAt(5), 0);
  EXPECT_EQ(counter.CountAt(-1), 0);
}

TEST(NameCounterTest, AddAppendsRepeatedNamesAndLookupsTakeTheFirst) {
  TNameCounter counter;
  EXPECT_EQ(counter.Add(3, "a"), 0);
  EXPECT_EQ(counter.Add(9, "a"), 1);
  EXPECT_EQ(counter.GetCount("a", 0), 3);
}

struct InsertCase {
  int32_t index;
  Entries expected;
};

class NameCounterInsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(NameCounterInsertTest, InsertAtPlacesTheEntry) {
  TNameCounter counter;
  counter.Entries = {{1, "a"}, {2, "b"}};
  counter.InsertAt(GetParam().index, 5, "n");
  EXPECT_EQ(counter.Entries, GetParam().expected);
}

// Index -1 leaves the list alone and index 2, its size, appends. Index 4 first fills positions 2
// and 3 with {0, ""} so that the new entry really lands at 4.
INSTANTIATE_TEST_SUITE_P(Indexes, NameCounterInsertTest,
                         testing::Values(InsertCase{-1, {{1, "a"}, {2, "b"}}},
                                         InsertCase{0, {{5, "n"}, {1, "a"}, {2, "b"}}},
                                         InsertCase{1, {{1, "a"}, {5, "n"}, {2, "b"}}},
                                         InsertCase{2, {{1, "a"}, {2, "b"}, {5, "n"}}},
                                         InsertCase{4, {{1, "a"}, {2, "b"}, {0, ""}, {0, ""}, {5, "n"}}}));

TEST(NameCounterTest, IncrementAtGrowsTheListPastItsEnd) {
  TNameCounter counter;
  counter.Entries = {{1, "a"}};
  counter.IncrementAt(0, 4);
  // Index 2 of a one-entry list creates entries 1 and 2 with empty names, then adds 3 to the last;
  // the -1 below changes nothing.
  counter.IncrementAt(2, 3);
  counter.IncrementAt(-1, 3);
  EXPECT_EQ(counter.Entries, (Entries{{5, "a"}, {0, ""}, {3, ""}}));
}

}  // namespace
