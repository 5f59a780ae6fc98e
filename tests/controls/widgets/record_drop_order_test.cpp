#include "controls/widgets/record_drop_order.h"

#include <gtest/gtest.h>

TEST(RecordDropOrder, SelectedRowsLandAboveTheTargetInTheirOrder) {
  struct Case {
    std::vector<bool> selected;
    int target;
    std::optional<TIntegerArray> order;
  };
  const std::vector<bool> second_and_fourth = {false, true, false, true, false};
  for (const Case& c : {
           Case{second_and_fourth, 0, TIntegerArray{1, 3, 0, 2, 4}},
           Case{second_and_fourth, 2, TIntegerArray{0, 1, 3, 2, 4}},
           Case{second_and_fourth, 4, TIntegerArray{0, 2, 1, 3, 4}},
           // Below the last row, or no row at all: to the end.
           Case{second_and_fourth, -1, TIntegerArray{0, 2, 4, 1, 3}},
           Case{second_and_fourth, 5, TIntegerArray{0, 2, 4, 1, 3}},
           // Onto a selected row, without a selection, or where the rows already are.
           Case{second_and_fourth, 1, std::nullopt},
           Case{second_and_fourth, 3, std::nullopt},
           Case{{false, false, false}, 0, std::nullopt},
           Case{{true, true, false}, 2, std::nullopt},
           Case{{false, true}, -1, std::nullopt},
           Case{{}, -1, std::nullopt},
       }) {
    EXPECT_EQ(DropOrder(c.selected, c.target), c.order) << "target " << c.target;
  }
}
