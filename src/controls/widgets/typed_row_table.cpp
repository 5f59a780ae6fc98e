/*
 * Turns rows into text cells and back by position alone, as no data cell names its field. An
 * import therefore needs the same flags as the export, and the columns defined beforehand so that
 * the field counts match. LeadingCells and TableRowWidth give the offsets and the width that the
 * header row and the import work from.
 */
#include "controls/widgets/typed_row_table.h"

#include "text/strings/value_text.h"

namespace {

int32_t LeadingCells(bool with_ids, bool with_check) { return (with_ids ? 2 : 0) + (with_check ? 1 : 0); }

int32_t IdOf(const std::string& text) {
  int32_t value = 0;
  return IsIntegerText(text, &value) ? value : 0;
}

// Each field's caption stands where the field's cells do, whatever order the columns show.
TStringArray HeaderRow(const TTypedRows& rows, int32_t leading, int32_t width) {
  TStringArray header(static_cast<size_t>(width));
  for (const TTypedColumnDef& def : rows.Defs()) {
    // With ids and check state, 2 text fields and number field 1, the place is 3 + 1 + 2 = 6.
    const int32_t place = leading + def.DataIndex + (def.Kind == ckNumber ? rows.TextFieldCount() : 0);
    if (place < width) header[static_cast<size_t>(place)] = def.Caption;
  }
  return header;
}

}  // namespace

int32_t TableRowWidth(const TTypedRows& rows, bool with_ids, bool with_check) {
  return LeadingCells(with_ids, with_check) + rows.TextFieldCount() + rows.NumberFieldCount();
}

TStringRows ExportRowTable(const TTypedRows& rows, bool with_ids, bool with_check, bool with_header) {
  TStringRows table;
  if (with_header) {
    table.push_back(HeaderRow(rows, LeadingCells(with_ids, with_check), TableRowWidth(rows, with_ids, with_check)));
  }
  for (const TTypedRow& row : rows.Rows) {
    TStringArray cells;
    if (with_ids) {
      cells.push_back(std::to_string(row.Id));
      cells.push_back(std::to_string(row.Id2));
    }
    if (with_check) cells.push_back(BoolToText(row.Checked));
    cells.insert(cells.end(), row.Texts.begin(), row.Texts.end());
    for (int64_t number : row.Numbers) cells.push_back(std::to_string(number));
    table.push_back(std::move(cells));
  }
  return table;
}

void ImportRowTable(TTypedRows& rows, bool with_ids, bool with_check, const TStringRows& table) {
  const auto width = static_cast<size_t>(TableRowWidth(rows, with_ids, with_check));
  for (const TStringArray& cells : table) {
    if (cells.size() < width) continue;
    size_t next = 0;
    const int32_t id = with_ids ? IdOf(cells[next++]) : 0;
    // The reference holds for this pass only, since the next AddRow may move the rows in memory.
    // AddRow has already sized the fields, so the loops below read just the cells that the width
    // check covered.
    TTypedRow& row = rows.Rows[static_cast<size_t>(rows.AddRow(id, false))];
    if (with_ids) row.Id2 = IdOf(cells[next++]);
    if (with_check) row.Checked = cells[next++] == BoolToText(true);
    for (std::string& text : row.Texts) text = cells[next++];
    for (int64_t& number : row.Numbers) number = ParseInt64Text(cells[next++]).value_or(0);
  }
}
