#pragma once
// The plain text of a cell for the kinds whose value is the row's own: what a click or a
// hint reads, without the placeholders and display options the shown cells use.
#include <cstdint>
#include <string>

#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_list_display.h"
#include "filelist/rows/file_metadata.h"

// The text of `item`, the list's item number `index`, for the column kind (id, sub_key): the
// row's fields, its folder information and audio texts (empty without the record), the
// modified time in the default date and time format and extra values in decimal; the
// not-available text for every other kind.
std::string PlainCellText(const TFileItem& item, int32_t index, const TMetadataResults& results, TFileColumnId id,
                          int32_t sub_key, const TFileListDisplay& display);
