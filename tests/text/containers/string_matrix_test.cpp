/*
 * Checks how a string matrix grows on demand. The arguments of EnsureSize are highest indexes, not
 * counts, and filled cells survive later calls.
 */
#include "text/containers/string_matrix.h"

#include <gtest/gtest.h>

namespace {

std::vector<size_t> RowLengths(const TStringMatrix& matrix) {
  std::vector<size_t> lengths;
  for (const TStringArray& row : matrix.Cells) lengths.push_back(row.size());
  return lengths;
}

TEST(StringMatrixTest, EnsureSizeWidensAllRowsOnlyWhenRectangular) {
  TStringMatrix rectangular;
  rectangular.EnsureSize(2, 3);
  EXPECT_EQ(RowLengths(rectangular), (std::vector<size_t>{4, 4, 4}));

  TStringMatrix jagged;
  jagged.Rectangular = false;
  jagged.EnsureSize(2, 3);
  EXPECT_EQ(RowLengths(jagged), (std::vector<size_t>{0, 0, 4}));
  // Column 1 needs two cells, so row 0 alone grows to length 2, while row 1 stays empty and row 2
  // keeps its four.
  jagged.EnsureSize(0, 1);
  EXPECT_EQ(RowLengths(jagged), (std::vector<size_t>{2, 0, 4}));
}

TEST(StringMatrixTest, NeverShrinksAndCountsFilledCells) {
  TStringMatrix matrix;
  matrix.EnsureSize(2, 3);
  EXPECT_EQ(matrix.CountNonEmpty(), 0);
  matrix.Cells[1][2] = "x";
  matrix.Cells[2][0] = "y";
  matrix.EnsureSize(0, 0);
  // The negative row makes this call do nothing: widths stay 4, although column 9 would need 10.
  matrix.EnsureSize(-1, 9);
  EXPECT_EQ(RowLengths(matrix), (std::vector<size_t>{4, 4, 4}));
  EXPECT_EQ(matrix.CountNonEmpty(), 2);
  EXPECT_EQ(matrix.Cells[1][2], "x");
  matrix.Clear();
  EXPECT_EQ(matrix.RowCount(), 0);
}

}  // namespace
