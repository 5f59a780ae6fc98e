#pragma once
// Where rows dragged within the list land. The dragged rows keep their order; dragged
// downwards they land after the row they were dropped on, upwards before it, and dropped
// below the last row they go to the end.
#include <cstdint>

#include "text/text_types.h"

// The new order of `count` rows (entry k the old index of the row that goes to k) when the
// rows `moved` (ascending indices) are dropped on row `target`; a target outside the rows
// drops them at the end. Empty when nothing moves: no rows moved, or a drop onto one of
// the moved rows, which names no place outside the block.
TIntegerArray DragReorder(int32_t count, const TIntegerArray& moved, int32_t target);
