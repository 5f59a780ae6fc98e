/*
 * Tests an index order: with the length right, no repeat and no index out of range, none can be
 * missing.
 */
#include "controls/widgets/permutation.h"

#include <vector>

bool IsPermutation(const TIntegerArray& order, size_t count) {
  if (order.size() != count) return false;
  std::vector<bool> seen(count, false);
  for (int32_t index : order) {
    if (index < 0 || static_cast<size_t>(index) >= count || seen[index]) return false;
    seen[index] = true;
  }
  return true;
}
