/*
 * Grows rows and cells with empty strings until a requested cell exists, leaving present cells
 * untouched.
 */
#include "text/containers/string_matrix.h"

#include <algorithm>

void TStringMatrix::Clear() { Cells.clear(); }

void TStringMatrix::EnsureSize(int32_t row, int32_t column) {
  if (row < 0 || column < 0) return;
  const size_t rows = static_cast<size_t>(row) + 1;
  const size_t columns = static_cast<size_t>(column) + 1;
  if (Cells.size() < rows) Cells.resize(rows);
  auto widen = [columns](TStringArray& cells) {
    if (cells.size() < columns) cells.resize(columns);
  };
  // On an empty matrix, EnsureSize(2, 3) gives three rows of four cells when Rectangular is set;
  // otherwise only row 2 gets cells.
  if (Rectangular)
    std::for_each(Cells.begin(), Cells.end(), widen);
  else
    widen(Cells[row]);
}

int32_t TStringMatrix::RowCount() const { return static_cast<int32_t>(Cells.size()); }

int32_t TStringMatrix::CountNonEmpty() const {
  size_t count = 0;
  for (const TStringArray& cells : Cells)
    count += std::count_if(cells.begin(), cells.end(), [](const std::string& s) { return !s.empty(); });
  return static_cast<int32_t>(count);
}
