/*
 * Moves the column order, visibility and widths between the column table and the settings store.
 * Saving turns table entries into "key:value" items; loading parses them back into table indexes,
 * drops what does not fit, and only then changes the table. The set and the widths have separate
 * keys and pass through the same item reader and writer. The results tell the caller which of the
 * two to apply again.
 */
#include "filelist/rows/column_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "filelist/rows/column_settings_key.h"
#include "filelist/rows/column_widths.h"
#include "text/settings/ini_store.h"
#include "text/strings/text_split.h"
#include "text/strings/value_text.h"

namespace {

constexpr std::string_view kItemSeparator = ",";
constexpr char kValueSeparator = ':';

// One parsed item, with its key already resolved to a position in TFileColumns::Columns.
struct TColumnItem {
  int32_t Index;  // into the table
  int32_t Value;
};

std::string ItemText(const TFileColumn& column, const std::string& value) {
  return ColumnSettingsKey(column.Id, column.SubKey) + kValueSeparator + value;
}

void WriteItems(TIniStore& store, std::string_view section, std::string_view key, const TStringArray& items) {
  if (items.empty()) return;
  std::string text = items.front();
  for (size_t i = 1; i < items.size(); ++i) text.append(kItemSeparator).append(items[i]);
  store.WriteString(section, key, text);
}

// The items of a stored list whose value is an integer and whose key names an entry.
std::vector<TColumnItem> ReadItems(const TFileColumns& columns, const TIniStore& store, std::string_view section,
                                   std::string_view key) {
  std::string text;
  if (!store.TryReadString(section, key, text) || text.empty()) return {};
  std::vector<TColumnItem> items;
  for (const std::string& item : SplitText(kItemSeparator, text)) {
    // The key ends at the first colon: "Size:120" splits into "Size" and 120.
    const size_t separator = item.find(kValueSeparator);
    int32_t value = 0;
    TFileColumnId id = 0;
    int32_t sub_key = 0;
    // The separator is tested first, since the two substr calls depend on its position. The value
    // is parsed before the key, and either failure drops only this item, so one damaged entry does
    // not cost the user the rest of the list.
    if (separator == std::string::npos || !IsIntegerText(std::string_view(item).substr(separator + 1), &value) ||
        !ColumnIdFromSettingsKey(std::string_view(item).substr(0, separator), id, sub_key))
      continue;
    // A well-formed key may still name a column this table does not hold, such as an extra text
    // with an unused sub key; the index is then negative and must not reach the vector.
    const int32_t index = columns.FindColumn(id, sub_key);
    if (index >= 0) items.push_back({index, value});
  }
  return items;
}

// Visibility is not a flag of the column: an entry is shown exactly when its index is in
// VisibleColumns.
bool IsShown(const TFileColumns& columns, int32_t index) {
  return std::find(columns.VisibleColumns.begin(), columns.VisibleColumns.end(), index) != columns.VisibleColumns.end();
}

bool LoadColumnSet(TFileColumns& columns, const TIniStore& store, std::string_view section) {
  TColumnSetEntries entries;
  // Runs parallel to Columns and marks the entries the stored list has named.
  std::vector<bool> listed(columns.Columns.size(), false);
  for (const TColumnItem& item : ReadItems(columns, store, section, kColumnSetKey)) {
    // A valid key can belong to a column outside the set; such an item is ignored here, though its
    // width can still be loaded.
    if (!columns.Columns[item.Index].InColumnSet) continue;
    // Any integer other than 1 hides the column.
    entries.push_back({item.Index, item.Value == 1});
    listed[item.Index] = true;
  }
  // A list that names nothing of the set leaves the set as it is.
  if (entries.empty()) return false;
  // Adds the entries the stored list did not name. IsShown has to be asked before ApplyColumnSet,
  // while the table still holds the visibility from before the load.
  for (size_t i = 0; i < columns.Columns.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (columns.Columns[i].InColumnSet && !listed[i]) entries.push_back({index, IsShown(columns, index)});
  }
  columns.ApplyColumnSet(entries);
  return true;
}

bool LoadColumnWidths(TFileColumns& columns, const TIniStore& store, std::string_view section) {
  const std::vector<TColumnItem> items = ReadItems(columns, store, section, kColumnWidthsKey);
  // Unlike the set, widths may name any table entry. When an entry is named twice, the last width
  // wins.
  for (const TColumnItem& item : items) columns.Columns[item.Index].Width = ClampColumnWidth(item.Value);
  return !items.empty();
}

}  // namespace

void SaveColumnSettings(const TFileColumns& columns, TIniStore& store, std::string_view section, bool custom_columns,
                        bool save_widths) {
  if (custom_columns) {
    TStringArray items;
    // Walks ColumnSet and not the table, because the order of the items is what stores the column
    // order.
    for (int32_t index : columns.ColumnSet)
      items.push_back(ItemText(columns.Columns[index], BoolToText(IsShown(columns, index))));
    WriteItems(store, section, kColumnSetKey, items);
  }
  if (save_widths) {
    TStringArray items;
    for (const TFileColumn& column : columns.Columns)
      if (column.Width != column.DefaultWidth) items.push_back(ItemText(column, std::to_string(column.Width)));
    WriteItems(store, section, kColumnWidthsKey, items);
  }
}

TColumnSettingsChange LoadColumnSettings(TFileColumns& columns, const TIniStore& store, std::string_view section,
                                         bool custom_columns) {
  TColumnSettingsChange change;
  if (custom_columns) change.Set = LoadColumnSet(columns, store, section);
  change.Widths = LoadColumnWidths(columns, store, section);
  return change;
}

TColumnSettingsChange ResetColumnSettings(TFileColumns& columns, bool custom_columns) {
  TColumnSettingsChange change;
  change.Widths = columns.ResetWidths();
  if (custom_columns) {
    // The widths are reset whether or not custom columns are on; the set is touched only with
    // them.
    columns.ApplyColumnSet(columns.GetDefaultColumnSet());
    change.Set = true;
  }
  return change;
}
