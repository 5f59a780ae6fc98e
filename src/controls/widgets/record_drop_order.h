#pragma once
// Where a drop of a list's selected rows puts them: just above the row under the drop
// point, in their old relative order, or at the end when dropped below the last row.
#include <optional>
#include <vector>

#include "text/text_types.h"

// The new order of the rows as indices of the old ones, `target` the row under the drop
// point (outside the rows: below the last). Nothing when nothing would move: no row
// selected, a drop onto a selected row, or the selection already in that place.
std::optional<TIntegerArray> DropOrder(const std::vector<bool>& selected, int target);
