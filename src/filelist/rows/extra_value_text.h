#pragma once
// The text of an owner's extra value in its column's number format: decimal, one of the
// column's value texts, a duration, a size, a file date stamp, a zero-padded or a unit
// number.
#include <cstdint>
#include <string>

#include "filelist/rows/file_list_display.h"
#include "text/text_types.h"

// Formats 0 to 9; the date stamp of format 5 is the packed 32-bit file date (date in the
// high word, time in the low word), "n/a" when its fields form no date. Other formats give
// the empty text.
std::string ExtraValueText(int64_t value, int32_t number_format, const TStringArray& value_texts,
                           const TFileListDisplay& display);
