/*
 * Checks that an order counts as a permutation only if it holds each index from 0 to count - 1
 * exactly once, which an empty order does for a count of zero.
 */
#include "controls/widgets/permutation.h"

#include <gtest/gtest.h>

TEST(Permutation, OnlyEachIndexOnceIsAPermutation) {
  struct Case {
    TIntegerArray order;
    size_t count;
    bool is_permutation;
  };
  for (const Case& c : {
           Case{{2, 0, 1}, 3, true},
           Case{{}, 0, true},
           Case{{0, 1}, 3, false},        // too short
           Case{{0, 1, 2, 0}, 3, false},  // too long
           Case{{0, 0, 2}, 3, false},     // repeated, the count right
           Case{{0, 1, 3}, 3, false},     // past the end
           Case{{-1, 0, 1}, 3, false},
       }) {
    EXPECT_EQ(IsPermutation(c.order, c.count), c.is_permutation) << ::testing::PrintToString(c.order);
  }
}
