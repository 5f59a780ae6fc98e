#pragma once
// The column set and the column widths in the file list's section of the settings file.
// Both are lists of items "key:value" joined by ","; the key names the entry
// (column_settings_key.h), the value is 1 or 0 for shown or hidden in the set, a width in
// pixels in the widths. A reader takes only items whose value is an integer and whose key
// names an entry of this table; everything else is skipped without a word.
#include <string_view>

#include "filelist/rows/file_columns.h"

class TIniStore;

inline constexpr std::string_view kColumnSetKey = "Columns";
inline constexpr std::string_view kColumnWidthsKey = "ColumnWidths";

// What a load or a reset changed, so that the view re-applies only that.
struct TColumnSettingsChange {
  bool Set = false;     // the column set (order and visibility)
  bool Widths = false;  // the widths only
};

// The set is written only with custom columns and when it holds an entry; the widths only
// when asked for and when one differs from its default.
void SaveColumnSettings(const TFileColumns& columns, TIniStore& store, std::string_view section, bool custom_columns,
                        bool save_widths);
// With custom columns, a stored set orders the entries it names and sets their visibility;
// entries of the set it leaves out keep theirs and follow in table order. A stored width
// is kept within the column width bounds.
TColumnSettingsChange LoadColumnSettings(TFileColumns& columns, const TIniStore& store, std::string_view section,
                                         bool custom_columns);
// Every width back to its default; with custom columns the default set too.
TColumnSettingsChange ResetColumnSettings(TFileColumns& columns, bool custom_columns);
