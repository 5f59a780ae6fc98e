#pragma once
// What lies under a point of the file list: the row, its item and the column and cell
// there. Every field keeps its "nothing" value where the point meets no row or column.
#include <cstdint>
#include <string>

#include "filelist/rows/file_columns.h"

struct TListHitInfo {
  int32_t State = -1;        // the item's State
  int32_t Tag = -1;          // the column's Tag
  int32_t Row = -1;          // the item index
  int32_t Position = -1;     // among the shown columns
  int32_t ColumnIndex = -1;  // into the column table
  int32_t ListRow = -1;      // the shown row
  TFileColumnId Id = 0;
  int32_t ClickTag = 0;
  int32_t NumberFormat = 0;
  std::string Text;  // the cell's plain text
};
