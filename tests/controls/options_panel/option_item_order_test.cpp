#include "controls/options_panel/option_item_order.h"

#include <gtest/gtest.h>

namespace {

const std::vector<TOrderItem> kItems = {{10, "ten"}, {20, "twenty"}, {30, "thirty"}};

}  // namespace

TEST(OptionItemOrder, ReadsTextsAndIdsAndKeepsOnlyTheItemsEachOnce) {
  struct Case {
    std::string text;
    TIntegerArray order;
  };
  for (const Case& c : {
           Case{"thirty,ten,twenty", {30, 10, 20}},
           Case{"20, 10", {20, 10}},           // ids, blanks around them allowed
           Case{"thirty,99,30,ten,ten", {30, 10}},  // unknown and repeated parts dropped
           Case{"-1,2147483647,99999999999", {}},
           Case{"", {}},
           Case{"Ten", {}},  // texts match exactly
       }) {
    EXPECT_EQ(ParseItemOrder(c.text, kItems), c.order) << c.text;
  }
}

TEST(OptionItemOrder, TextsComeBeforeIdsAndRepeatedTextsGoToTheNextItem) {
  // An item whose text is another item's id: the text wins.
  const std::vector<TOrderItem> numbered = {{5, "7"}, {7, "5"}};
  EXPECT_EQ(ParseItemOrder("7,5", numbered), (TIntegerArray{5, 7}));
  const std::vector<TOrderItem> twins = {{1, "same"}, {2, "same"}, {3, "other"}};
  EXPECT_EQ(ParseItemOrder("other,same,same,same", twins), (TIntegerArray{3, 1, 2}));
}

TEST(OptionItemOrder, JoinWritesTheItemsTextsAndSkipsOtherIds) {
  EXPECT_EQ(JoinItemOrder({30, 99, 10}, kItems), "thirty,ten");
  EXPECT_EQ(JoinItemOrder({}, kItems), "");
  EXPECT_EQ(ParseItemOrder(JoinItemOrder({20, 30, 10}, kItems), kItems), (TIntegerArray{20, 30, 10}));
}

TEST(OptionItemOrder, CompleteAppendsTheMissingItemsInTheirOrder) {
  EXPECT_EQ(CompleteItemOrder({30, 99, 30}, kItems), (TIntegerArray{30, 10, 20}));
  EXPECT_EQ(CompleteItemOrder({}, kItems), (TIntegerArray{10, 20, 30}));
  // An item listed twice among the children is still shown once.
  EXPECT_EQ(CompleteItemOrder({20}, {{10, "a"}, {20, "b"}, {10, "a"}}), (TIntegerArray{20, 10}));
}
