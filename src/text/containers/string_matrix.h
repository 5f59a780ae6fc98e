#pragma once
// A two-dimensional array of strings that grows on demand and never shrinks.
#include <cstdint>

#include "text/text_types.h"

class TStringMatrix {
 public:
  // Rows of cells; rows may differ in length. Write cells after EnsureSize.
  TStringRows Cells;
  // When set, EnsureSize widens every row, not only the addressed one.
  bool Rectangular = true;

  void Clear();
  // Makes cell (row, column) exist; negative coordinates change nothing.
  void EnsureSize(int32_t row, int32_t column);
  int32_t RowCount() const;
  int32_t CountNonEmpty() const;
};
