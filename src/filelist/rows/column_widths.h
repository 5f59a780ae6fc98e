#pragma once
// Column widths: the bounds a width is kept within, and the widths that fit the shown
// columns into a view when the columns fill it.
#include <cstdint>

#include "text/text_types.h"

// The narrowest column the header lets a user drag to; a stored width is never below it.
inline constexpr int32_t kMinimumColumnWidth = 20;
// Wider than any screen; a stored width above it is taken as this.
inline constexpr int32_t kMaximumColumnWidth = 10000;
// Room left for the vertical scroll bar when the columns fill the view.
inline constexpr int32_t kScrollBarRoom = 25;

int32_t ClampColumnWidth(int32_t width);

// The widths scaled by the room (view width less the scroll bar) over their total, each
// at least 1; unchanged when the room or the total is not positive.
TIntegerArray AutoFitWidths(const TIntegerArray& widths, int32_t view_width);
