#pragma once
// What an in-place editor of a typed list shows and what it stores back, and where Tab,
// Shift+Tab and Enter take it: plain rules, apart from the editor widgets.
#include <cstdint>
#include <optional>
#include <string>

#include "controls/widgets/typed_rows.h"
#include "text/text_types.h"

// The editor's first text for a cell whose raw text is `raw`: with a value list, the value
// the cell shows (a number outside the list: the number itself).
std::string EditorStartText(const TTypedColumnDef& def, const std::string& raw);

// The raw text an edit stores; none when nothing is to be stored. With a value list a
// number column takes only a listed value; a text column stores a listed value's name and
// any other typed text as it is, except that a pick-list stores only a listed choice.
std::optional<std::string> StoredTextOfEdit(const TTypedColumnDef& def, const std::string& typed);

struct TCellPosition {
  int32_t Row = -1;
  int32_t Column = -1;
  bool Exists() const { return Row >= 0 && Column >= 0; }
  bool operator==(const TCellPosition&) const = default;
};

// The editable cell Tab (forward) or Shift+Tab reaches from `from`: the next editable column
// of the row, else the first (last) editable one of the following (preceding) rows; none
// past the last (before the first) row. `editable[c]` says whether view column c is.
TCellPosition TabTarget(const std::vector<bool>& editable, int32_t row_count, TCellPosition from, bool forward);
// The same column one row down; none at the last row.
TCellPosition EnterTarget(int32_t row_count, TCellPosition from);

// A cell of a typed list as the edit events see it; an empty cell has -1 everywhere.
struct TTypedCell {
  int32_t RowId = -1;
  int32_t Tag = -1;
  int32_t RowId2 = -1;
  int32_t RowIndex = -1;
  int32_t ViewColumn = -1;
  int32_t DefIndex = -1;
  TTypedColumnKind Kind = ckNone;
  TCellEditorKind EditorKind = ekNone;
  int32_t Format = 0;
  std::string Text;  // the raw text
  bool Exists() const { return RowIndex >= 0 && ViewColumn >= 0; }
};

// The cell at a row index and view column; empty outside the rows or columns.
TTypedCell MakeCell(const TTypedRows& rows, int32_t row_index, int32_t column);
