/*
 * Tests the plain record list without any widget: fitting a stored order to the records, applying
 * permutations, lookup and removal. A stored order lists record values, and the list turns it into
 * row numbers that ApplyPermutation can take. Whatever fails the permutation check leaves the
 * records as they were.
 */
#include "controls/widgets/record_list.h"

#include <gtest/gtest.h>

namespace {

TRecordList TenTwentyThirty() {
  TRecordList list;
  // The fields are slot, data, value, text and enabled, in that order.
  for (int32_t value : {10, 20, 30}) list.AddRecord({-1, {}, value, std::to_string(value), true});
  return list;
}

}  // namespace

TEST(RecordList, StoredOrdersAreFittedToTheRecordsThenMustNameEachOnce) {
  struct Case {
    TIntegerArray stored;
    TIntegerArray fitted;  // what `stored` becomes
    std::optional<TIntegerArray> permutation;
  };
  // Once fitted, each value is replaced by its row: 30, 10, 20 becomes 2, 0, 1.
  for (const Case& c : {
           Case{{30, 99, 10, 20}, {30, 10, 20}, TIntegerArray{2, 0, 1}},
           Case{{30, 10}, {30, 10, 20}, TIntegerArray{2, 0, 1}},
           Case{{20}, {20, 10, 30}, TIntegerArray{1, 0, 2}},
           Case{{}, {10, 20, 30}, TIntegerArray{0, 1, 2}},
           // As many values as records: taken as they are.
           Case{{30, 99, 10}, {30, 99, 10}, std::nullopt},
           Case{{30, 10, 10}, {30, 10, 10}, std::nullopt},
           // Repeats that no fitting makes right.
           Case{{30, 30}, {30, 30, 10, 20}, std::nullopt},
           Case{{30, 30, 10, 20}, {30, 30, 10, 20}, std::nullopt},
       }) {
    // The call rewrites its argument, so it gets a copy and the fitted values can be checked
    // afterwards, even when no permutation results.
    TIntegerArray values = c.stored;
    EXPECT_EQ(TenTwentyThirty().StoredOrderPermutation(values), c.permutation) << ::testing::PrintToString(c.stored);
    EXPECT_EQ(values, c.fitted) << ::testing::PrintToString(c.stored);
  }
}

TEST(RecordList, PermutationsMoveWholeRecordsAndOthersChangeNothing) {
  TRecordList list = TenTwentyThirty();
  list.AddRecord({7, "data", 40, "forty", false});
  EXPECT_TRUE(list.ApplyPermutation({3, 0, 1, 2}));
  EXPECT_EQ(list.GetOrder(), (TIntegerArray{40, 10, 20, 30}));
  const TListRecord& moved = list.Records()[0];
  EXPECT_EQ(moved.Slot, 7);
  EXPECT_EQ(moved.Data, "data");
  EXPECT_EQ(moved.Text, "forty");
  EXPECT_FALSE(moved.Enabled);
  // One repeats a row, one is too short and one names row 4 of a list that ends at row 3.
  for (const TIntegerArray& bad : {TIntegerArray{0, 0, 1, 2}, TIntegerArray{0, 1, 2}, TIntegerArray{3, 2, 1, 4}}) {
    EXPECT_FALSE(list.ApplyPermutation(bad)) << ::testing::PrintToString(bad);
    EXPECT_EQ(list.GetOrder(), (TIntegerArray{40, 10, 20, 30}));
  }
}

TEST(RecordList, LookupAndRemoval) {
  TRecordList list = TenTwentyThirty();
  list.AddRecord({-1, {}, 20, "twin", true});
  // Two records have the value 20; the first one is found.
  EXPECT_EQ(list.IndexOfValue(20), 1);
  EXPECT_EQ(list.IndexOfValue(99), -1);
  list.RemoveMarked({true, false, true});  // the last has no flag and stays
  EXPECT_EQ(list.GetOrder(), (TIntegerArray{20, 20}));
  EXPECT_EQ(list.Records()[1].Text, "twin");
  // Row 5 is past the end, so the call changes nothing.
  list.SetText(5, "nowhere");
  list.SetText(0, "first");
  EXPECT_EQ(list.Records()[0].Text, "first");
}
