#include "filelist/rows/column_widths.h"

#include <algorithm>

int32_t ClampColumnWidth(int32_t width) { return std::clamp(width, kMinimumColumnWidth, kMaximumColumnWidth); }

TIntegerArray AutoFitWidths(const TIntegerArray& widths, int32_t view_width) {
  const int64_t room = static_cast<int64_t>(view_width) - kScrollBarRoom;
  int64_t total = 0;
  for (int32_t width : widths) total += width;
  if (room <= 0 || total <= 0) return widths;
  TIntegerArray fitted;
  fitted.reserve(widths.size());
  // Integer arithmetic: the floor of width * room / total, without a rounded factor between.
  for (int32_t width : widths) fitted.push_back(static_cast<int32_t>(std::max<int64_t>(1, width * room / total)));
  return fitted;
}
