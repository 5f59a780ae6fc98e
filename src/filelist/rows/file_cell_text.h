#pragma once
// The texts the file list shows for a row: per column kind, from the row record, the
// metadata records its slots point to and the list's display settings. A metadata cell
// shows a placeholder while its record is missing or not filled yet.
#include <cstdint>
#include <string>

#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_list_display.h"
#include "filelist/rows/file_metadata.h"

// The folder column's text: the path component at `level`; the root's "/" at level 0.
std::string FolderText(const std::string& full_path, int32_t level);

// The cell text of `item`, the list's item number `index`, in `column`. The target name is
// the owner's answer, not made here: it gives the empty text.
std::string FileCellText(const TFileItem& item, int32_t index, const TMetadataResults& results,
                         const TFileColumn& column, const TFileListDisplay& display);
