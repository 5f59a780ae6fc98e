/*
 * Checks the row order that results from dragging some of six rows onto a target row. An order
 * lists the old row numbers in their new sequence, and an empty one says that nothing moves.
 */
#include "text/containers/row_reorder.h"

#include <gtest/gtest.h>

namespace {

struct ReorderCase {
  const char* name;
  TIntegerArray moved;
  int32_t target;
  TIntegerArray expected;  // empty: nothing moves
};

TEST(DragReorderTest, DraggedRowsLandAfterTheTargetGoingDownAndBeforeItGoingUp) {
  // Dragging 0 and 1 onto 4 leaves 2, 3, 4 in front and puts the block behind them, giving 2, 3,
  // 4, 0, 1, 5. With rows 1 and 4 on target 3, the block also goes behind the target. Targets -1
  // and 6 lie outside rows 0 to 5 and mean the end.
  const std::vector<ReorderCase> cases{
      {"two rows down onto a row", {0, 1}, 4, {2, 3, 4, 0, 1, 5}},
      {"one row up onto a row", {4}, 1, {0, 4, 1, 2, 3, 5}},
      {"one row down onto the next", {0}, 1, {1, 0, 2, 3, 4, 5}},
      {"one row down onto the last", {2}, 5, {0, 1, 3, 4, 5, 2}},
      {"rows from both sides of the target", {1, 4}, 3, {0, 2, 3, 1, 4, 5}},
      {"below the last row: to the end", {1, 3}, -1, {0, 2, 4, 5, 1, 3}},
      {"past the rows: to the end", {0}, 6, {1, 2, 3, 4, 5, 0}},
      {"the last rows to the end stay", {4, 5}, -1, {0, 1, 2, 3, 4, 5}},
  };
  for (const ReorderCase& c : cases) EXPECT_EQ(DragReorder(6, c.moved, c.target), c.expected) << c.name;
}

// Counting only the moved rows before the target would write the block past the end (rows
// 4 and 5 on 5) or move a row that was not dragged (rows 1 and 2 on 2).
TEST(DragReorderTest, ADropOntoADraggedRowOrWithoutRowsMovesNothing) {
  const std::vector<ReorderCase> cases{
      {"rows 4 and 5 onto 5", {4, 5}, 5, {}},
      {"rows 1 and 2 onto 2", {1, 2}, 2, {}},
      {"rows 3, 4 and 5 onto 5", {3, 4, 5}, 5, {}},
      {"a row onto itself", {2}, 2, {}},
      {"no rows dragged", {}, 3, {}},
  };
  for (const ReorderCase& c : cases) EXPECT_EQ(DragReorder(6, c.moved, c.target), c.expected) << c.name;
}

TEST(DragReorderTest, EveryOrderHoldsEachRowOnce) {
  // The range takes in one target beyond each end as well as every row.
  for (int32_t target = -1; target <= 6; ++target) {
    for (const TIntegerArray& moved : {TIntegerArray{0}, TIntegerArray{0, 5}, TIntegerArray{1, 2, 4}}) {
      TIntegerArray order = DragReorder(6, moved, target);
      // Targets that are themselves dragged, such as 0 with row 0, give an empty order, which has
      // no rows to compare.
      if (order.empty()) continue;
      // Once sorted, a complete order must read 0 to 5, so a lost or doubled row shows up.
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order, (TIntegerArray{0, 1, 2, 3, 4, 5})) << "target " << target;
    }
  }
}

}  // namespace
