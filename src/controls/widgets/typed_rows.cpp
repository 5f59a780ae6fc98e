/*
 * Keeps the rows and column definitions of a typed list in plain memory. A view column holds an
 * index into the definitions, and a definition names its field by kind and data index; the cell
 * methods follow that path to the value. Adding a column widens the rows to the largest field
 * used, which lets the cell methods index fields without a check of their own. Nothing here
 * announces a change; that is left to the caller.
 */
#include "controls/widgets/typed_rows.h"

#include <algorithm>
#include <charconv>

#include "controls/dialogs/dialog_results.h"
#include "controls/widgets/typed_cell_format.h"
#include "platform/case_mapping.h"
#include "text/strings/trim.h"

namespace {

bool IsTextKind(TTypedColumnKind kind) { return kind == ckText || kind == ckCustom; }

// A text column's list: "name=value" entries give a shown value for a stored name.
void StoreValues(TTypedColumnDef& def, const TStringArray& values) {
  def.Values.clear();
  def.ValueMap.Clear();
  if (def.Kind == ckNumber) {
    def.Values = values;
    return;
  }
  for (const std::string& entry : values) {
    // Only the first separator splits: "a = b=c" stores "a" and shows "b=c". An entry without one
    // is both name and value.
    const size_t split = entry.find(kValueListSeparator);
    const std::string name = Trim(split == std::string::npos ? entry : entry.substr(0, split));
    const std::string value = split == std::string::npos ? name : Trim(entry.substr(split + 1));
    def.Values.push_back(value);
    def.ValueMap.Add(name, value);
  }
}

}  // namespace

std::optional<int64_t> ParseInt64Text(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  // std::from_chars takes a minus but no plus, so a plus is removed here; the digit test then
  // keeps "+-5" from passing as -5.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test refuses trailing characters, as in "12x"; an empty text and a number out of range
  // come back as errors.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The pointer leads into defs_, so it holds only until a column is added or the columns are
// cleared.
const TTypedColumnDef* TTypedRows::ColumnDef(int32_t column) const {
  if (column < 0 || column >= ColumnCount()) return nullptr;
  return &defs_[static_cast<size_t>(view_columns_[static_cast<size_t>(column)])];
}

int32_t TTypedRows::FindDef(TTypedColumnKind kind, int32_t data_index) const {
  for (size_t i = 0; i < defs_.size(); ++i) {
    if (defs_[i].Kind == kind && defs_[i].DataIndex == data_index) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t TTypedRows::AddColumn(TTypedColumnKind kind, int32_t data_index, const std::string& caption, int32_t width,
                              int32_t tag, int32_t alignment, TCellEditorKind editor_kind, int32_t format,
                              const TStringArray& values) {
  if (kind == ckNone || data_index < 0) return -1;
  int32_t index = FindDef(kind, data_index);
  // A known key is redefined in its old slot, so the indices in view_columns_ stay right. It still
  // gets another view column below, and both then show the new definition.
  if (index < 0) {
    defs_.emplace_back();
    index = static_cast<int32_t>(defs_.size()) - 1;
  }
  TTypedColumnDef& def = defs_[static_cast<size_t>(index)];
  def = TTypedColumnDef{tag, kind, caption, data_index, width, alignment, format, editor_kind, {}, {}};
  StoreValues(def, values);
  view_columns_.push_back(index);
  GrowFields(kind, data_index);
  return ColumnCount() - 1;
}

bool TTypedRows::SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption) {
  const int32_t index = FindDef(kind, data_index);
  if (index < 0) return false;
  defs_[static_cast<size_t>(index)].Caption = caption;
  return true;
}

void TTypedRows::ClearColumns() {
  defs_.clear();
  view_columns_.clear();
}

void TTypedRows::GrowFields(TTypedColumnKind kind, int32_t data_index) {
  int32_t& count = IsTextKind(kind) ? text_fields_ : number_fields_;
  // Counts only grow: data index 4 gives five fields even if 0 to 3 have no column. ckCustom
  // shares the text fields.
  count = std::max(count, data_index + 1);
  for (TTypedRow& row : Rows) ShapeRow(row);
}

void TTypedRows::ShapeRow(TTypedRow& row) const {
  row.Texts.resize(static_cast<size_t>(text_fields_));
  row.Numbers.resize(static_cast<size_t>(number_fields_), 0);
}

int32_t TTypedRows::AddRow(int32_t id, bool at_top) {
  TTypedRow row;
  row.Id = id;
  ShapeRow(row);
  if (at_top && !Rows.empty()) {
    Rows.insert(Rows.begin(), std::move(row));
    return 0;
  }
  Rows.push_back(std::move(row));
  return RowCount() - 1;
}

int32_t TTypedRows::AddTextRow(bool checked, int32_t id, const TStringArray& texts) {
  const int32_t index = AddRow(id, false);
  TTypedRow& row = Rows[static_cast<size_t>(index)];
  row.Checked = checked;
  const auto given = [&](size_t field) { return field < texts.size() && texts[field] != dialogs::DialogNoValue; };
  const bool fourth_given = given(3);
  // The first text is stored as it comes, even if it equals DialogNoValue. Without a fourth text
  // the fields after it stay empty: of six texts with DialogNoValue at index 3, only 0 to 2 can be
  // filled.
  for (size_t field = 0; field < texts.size() && field < row.Texts.size(); ++field) {
    if (field > 0 && !given(field)) continue;
    if (field > 3 && !fourth_given) continue;
    row.Texts[field] = texts[field];
  }
  return index;
}

std::string TTypedRows::CellText(int32_t row, int32_t column) const {
  const TTypedColumnDef* def = ColumnDef(column);
  if (!def || row < 0 || row >= RowCount()) return std::string();
  const TTypedRow& data = Rows[static_cast<size_t>(row)];
  const auto field = static_cast<size_t>(def->DataIndex);
  if (def->Kind == ckNumber) return std::to_string(data.Numbers[field]);
  return data.Texts[field];
}

bool TTypedRows::SetCellText(int32_t row, int32_t column, std::string_view text) {
  const TTypedColumnDef* def = ColumnDef(column);
  if (!def || row < 0 || row >= RowCount()) return false;
  TTypedRow& data = Rows[static_cast<size_t>(row)];
  const auto field = static_cast<size_t>(def->DataIndex);
  if (def->Kind == ckNumber) {
    const std::optional<int64_t> number = ParseInt64Text(text);
    // Refused and unchanged look alike to the caller: " +7 " on a 7 gives false just as "x" does.
    if (!number || *number == data.Numbers[field]) return false;
    data.Numbers[field] = *number;
    return true;
  }
  if (data.Texts[field] == text) return false;
  data.Texts[field] = std::string(text);
  return true;
}

std::string TTypedRows::ShownText(int32_t row, int32_t column) const {
  const TTypedColumnDef* def = ColumnDef(column);
  if (!def || row < 0 || row >= RowCount()) return std::string();
  const TTypedRow& data = Rows[static_cast<size_t>(row)];
  const auto field = static_cast<size_t>(def->DataIndex);
  if (def->Kind == ckNumber) return FormatNumberCell(*def, data.Numbers[field]);
  return FormatTextCell(*def, data.Texts[field]);
}

bool TTypedRows::Sort(TTypedColumnKind kind, int32_t data_index, bool descending) {
  if (RowCount() < 2 || data_index < 0) return false;
  const auto field = static_cast<size_t>(data_index);
  if (kind == ckText && data_index < text_fields_) {
    std::vector<std::pair<std::string, TTypedRow>> keyed;
    keyed.reserve(Rows.size());
    // The upper-case key is built once per row, not at each comparison. It is read before the row
    // is moved, since std::move is only a cast and the move happens inside the new pair.
    for (TTypedRow& row : Rows) keyed.emplace_back(UTF8UpperCase(row.Texts[field]), std::move(row));
    std::ranges::stable_sort(keyed, [descending](const auto& a, const auto& b) {
      // Swapping the operands, rather than reversing the sorted rows, keeps equal keys in their
      // order when descending.
      return descending ? b.first < a.first : a.first < b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) Rows[i] = std::move(keyed[i].second);
    return true;
  }
  if (kind == ckNumber && data_index < number_fields_) {
    std::ranges::stable_sort(Rows, [field, descending](const TTypedRow& a, const TTypedRow& b) {
      return descending ? b.Numbers[field] < a.Numbers[field] : a.Numbers[field] < b.Numbers[field];
    });
    return true;
  }
  return false;
}

// The order must name each row exactly once: an index left out loses its row, and a repeated one
// yields a row already moved from. {2, 0, 1} puts old row 2 first.
void TTypedRows::Reorder(const TIntegerArray& order) {
  std::vector<TTypedRow> reordered;
  reordered.reserve(order.size());
  for (int32_t old_index : order) reordered.push_back(std::move(Rows[static_cast<size_t>(old_index)]));
  Rows = std::move(reordered);
}

void TTypedRows::RemoveRows(const TIntegerArray& rows) {
  std::vector<TTypedRow> kept;
  size_t next = 0;
  for (size_t i = 0; i < Rows.size(); ++i) {
    // Both lists are walked once, so the indices must ascend without repeats; one that is already
    // passed would block those behind it. {1, 3} of five rows keeps 0, 2 and 4.
    if (next < rows.size() && static_cast<size_t>(rows[next]) == i) {
      ++next;
      continue;
    }
    kept.push_back(std::move(Rows[i]));
  }
  Rows = std::move(kept);
}

void TTypedRows::CutToLimit(int32_t limit) {
  if (limit > 0 && limit < RowCount()) Rows.resize(static_cast<size_t>(limit));
}
