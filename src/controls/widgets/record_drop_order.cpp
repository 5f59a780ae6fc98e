/*
 * Splits the rows into those before the drop point, the selected ones and the rest, then joins the
 * three.
 */
#include "controls/widgets/record_drop_order.h"

#include <utility>

std::optional<TIntegerArray> DropOrder(const std::vector<bool>& selected, int target) {
  const int count = static_cast<int>(selected.size());
  const bool onto_a_row = target >= 0 && target < count;
  if (onto_a_row && selected[target]) return std::nullopt;
  const int split = onto_a_row ? target : count;
  TIntegerArray before, moved, after;
  // With five rows, 0 and 3 selected and target 2, the parts are {1}, {0, 3} and {2, 4}, so the
  // order is 1, 0, 3, 2, 4.
  for (int row = 0; row < count; ++row) (selected[row] ? moved : row < split ? before : after).push_back(row);
  if (moved.empty()) return std::nullopt;
  TIntegerArray order = std::move(before);
  order.insert(order.end(), moved.begin(), moved.end());
  order.insert(order.end(), after.begin(), after.end());
  for (int row = 0; row < count; ++row)
    if (order[row] != row) return order;
  return std::nullopt;
}
