/*
 * Converts between the text stored in a cell and the text its editor shows, and finds the cell
 * that Tab or Enter moves to. Only value-list columns are converted; others pass their text
 * through. EditorStartText runs before editing and StoredTextOfEdit after it, where an empty
 * optional means the typed text is refused.
 */
#include "controls/widgets/typed_cell_edit.h"

#include <algorithm>

#include "controls/widgets/typed_cell_format.h"

std::string EditorStartText(const TTypedColumnDef& def, const std::string& raw) {
  if (def.Format != cfValueList) return raw;
  if (def.Kind == ckNumber) {
    const std::optional<int64_t> number = ParseInt64Text(raw);
    return number ? FormatNumberCell(def, *number) : raw;
  }
  return FormatTextCell(def, raw);
}

std::optional<std::string> StoredTextOfEdit(const TTypedColumnDef& def, const std::string& typed) {
  if (def.Format != cfValueList) return typed;
  if (def.Kind == ckNumber) {
    const auto listed = std::ranges::find(def.Values, typed);
    if (listed == def.Values.end()) return std::nullopt;
    // A number column stores the position in the list: with the values "Low" and "High", typing
    // "High" stores "1". The first of equal entries is found.
    return std::to_string(listed - def.Values.begin());
  }
  const int32_t listed = [&] {
    for (int32_t i = 0; i < def.ValueMap.Count(); ++i) {
      if (def.ValueMap.ValueAt(i) == typed) return i;
    }
    return -1;
  }();
  if (listed >= 0) return def.ValueMap.NameAt(listed);
  // A pick list accepts listed values only; other editors keep unlisted text as typed.
  if (def.EditorKind == ekPickList) return std::nullopt;
  return typed;
}

TCellPosition TabTarget(const std::vector<bool>& editable, int32_t row_count, TCellPosition from, bool forward) {
  const auto columns = static_cast<int32_t>(editable.size());
  // Without an editable column the scan below would go through the remaining rows for nothing.
  if (!std::ranges::any_of(editable, [](bool e) { return e; })) return {};
  const int32_t step = forward ? 1 : -1;
  int32_t row = from.Row;
  int32_t column = from.Column + step;
  while (row >= 0 && row < row_count) {
    for (; column >= 0 && column < columns; column += step) {
      if (editable[static_cast<size_t>(column)]) return {row, column};
    }
    row += step;
    // From the last of three columns, forward starts at column 3, skips the inner loop and goes on
    // at column 0 of the next row; backward enters a row at its last column.
    column = forward ? 0 : columns - 1;
  }
  return {};
}

TCellPosition EnterTarget(int32_t row_count, TCellPosition from) {
  if (from.Row + 1 >= row_count) return {};
  return {from.Row + 1, from.Column};
}

// The definition's index is its pointer's distance from the start of Defs(), so ColumnDef must
// point into that same array.
TTypedCell MakeCell(const TTypedRows& rows, int32_t row_index, int32_t column) {
  const TTypedColumnDef* def = rows.ColumnDef(column);
  if (def == nullptr || row_index < 0 || row_index >= rows.RowCount()) return {};
  const TTypedRow& row = rows.Rows[static_cast<size_t>(row_index)];
  return TTypedCell{row.Id,
                    def->Tag,
                    row.Id2,
                    row_index,
                    column,
                    static_cast<int32_t>(def - rows.Defs().data()),
                    def->Kind,
                    def->EditorKind,
                    def->Format,
                    rows.CellText(row_index, column)};
}
