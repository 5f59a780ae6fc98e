#include "text/containers/row_reorder.h"

#include <algorithm>

TIntegerArray DragReorder(int32_t count, const TIntegerArray& moved, int32_t target) {
  if (moved.empty() || std::ranges::find(moved, target) != moved.end()) return {};
  const bool at_end = target < 0 || target >= count;
  TIntegerArray packed;
  TIntegerArray block;
  int32_t moved_before = 0;
  size_t next_moved = 0;
  for (int32_t row = 0; row < count; ++row) {
    if (next_moved < moved.size() && moved[next_moved] == row) {
      block.push_back(row);
      ++next_moved;
      if (row < target) ++moved_before;
    } else {
      packed.push_back(row);
    }
  }
  if (block.empty()) return {};
  // The target is a packed row: moved_before of the rows before it went into the block, so
  // the insertion point stays within the packed rows.
  const int32_t position = at_end ? static_cast<int32_t>(packed.size())
                           : moved_before == 0 ? target
                                               : target - moved_before + 1;
  packed.insert(packed.begin() + position, block.begin(), block.end());
  return packed;
}
