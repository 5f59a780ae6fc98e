/*
 * Presents the typed rows to Qt views as a flat table and keeps the row filter between them. Two
 * numberings run through the code: a row index is a place in data_, a shown row is a place on
 * screen, and RowIndex and ShownRow translate between them. Structural changes go through Change,
 * which resets the model around the edit, while edits of one cell or check mark announce just that
 * row. Reads arrive through data, which maps the shown row back, formats the text and adds the
 * row's style.
 */
#include "controls/widgets/typed_list_model.h"

#include <QFont>

#include <algorithm>

#include "controls/support/color_helpers.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/typed_cell_format.h"

namespace {

Qt::Alignment AlignmentOf(int32_t alignment) {
  if (alignment == 1) return Qt::AlignRight | Qt::AlignVCenter;
  if (alignment == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

TTypedListModel::TTypedListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets the whole edit, so attached views drop their indexes and read nothing until
// the rows and the filtered list agree again. It also costs them their selection, which is why
// single-cell edits take another path.
void TTypedListModel::Change(const std::function<void(TTypedRows&)>& change) {
  beginResetModel();
  change(data_);
  if (filtered_ && !FilterSuspended) filtered_rows_ = FilterRows(data_, FilterConditions);
  // Rows filtered before the change may be gone.
  std::erase_if(filtered_rows_, [this](int32_t row) { return row >= data_.RowCount(); });
  endResetModel();
}

bool TTypedListModel::SetCellText(int32_t row_index, int32_t column, std::string_view text) {
  if (!data_.SetCellText(row_index, column, text)) return false;
  RowChanged(row_index);
  return true;
}

void TTypedListModel::SetChecked(int32_t row_index, bool checked) {
  if (row_index < 0 || row_index >= data_.RowCount()) return;
  data_.Rows[static_cast<size_t>(row_index)].Checked = checked;
  RowChanged(row_index);
}

void TTypedListModel::RowChanged(int32_t row_index) {
  // A filtered-out row gives -1 and needs no signal, as no view shows it.
  const int32_t shown = ShownRow(row_index);
  if (shown >= 0) emit dataChanged(index(shown, 0), index(shown, std::max(columnCount() - 1, 0)));
}

int32_t TTypedListModel::ShownCount() const {
  return filtered_ ? static_cast<int32_t>(filtered_rows_.size()) : data_.RowCount();
}

// With filtered rows 1, 4 and 6, shown row 1 is row index 4 and shown row 3 gives -1. Without a
// filter both numbers are the same.
int32_t TTypedListModel::RowIndex(int32_t shown) const {
  if (shown < 0 || shown >= ShownCount()) return -1;
  return filtered_ ? filtered_rows_[static_cast<size_t>(shown)] : shown;
}

int32_t TTypedListModel::ShownRow(int32_t row_index) const {
  if (row_index < 0 || row_index >= data_.RowCount()) return -1;
  if (!filtered_) return row_index;
  // A linear search, as the filtered list is not assumed to be in ascending order.
  const auto found = std::ranges::find(filtered_rows_, row_index);
  return found == filtered_rows_.end() ? -1 : static_cast<int32_t>(found - filtered_rows_.begin());
}

// Turning the filter on always runs it, even while FilterSuspended is set. Turning it off leaves
// the old list in place, but the row mapping no longer reads it.
void TTypedListModel::SetFiltered(bool value) {
  if (value == filtered_) return;
  beginResetModel();
  filtered_ = value;
  if (value) filtered_rows_ = FilterRows(data_, FilterConditions);
  endResetModel();
}

void TTypedListModel::ApplyFilter() {
  // Conditions changed while suspended take effect at the next call after the suspension ends.
  if (FilterSuspended) return;
  beginResetModel();
  filtered_rows_ = FilterRows(data_, FilterConditions);
  endResetModel();
}

void TTypedListModel::SetCheckBoxes(bool value) {
  check_boxes_ = value;
  // Check marks appear in column 0 alone, so no other column needs repainting.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void TTypedListModel::SetDefaultDrawing(bool value) {
  default_drawing_ = value;
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool TTypedListModel::SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption) {
  if (!data_.SetColumnCaption(kind, data_index, caption)) return false;
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  return true;
}

// Rows have no children; a tree view asks for them by passing a valid parent, and 0 keeps the
// table flat.
int TTypedListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ShownCount(); }

int TTypedListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : data_.ColumnCount();
}

// An empty answer leaves the choice to the view's own palette and font. A colour or style of 0
// counts as not set, and default drawing switches both off for all rows.
QVariant TTypedListModel::RowStyle(const TTypedRow& row, int role) const {
  if (default_drawing_) return {};
  if (role == Qt::ForegroundRole && row.FontColor != 0) return colorFromTColor(static_cast<TColor>(row.FontColor));
  if (role == Qt::FontRole && row.FontStyle != 0) {
    QFont font;
    font.setBold(row.FontStyle & rsBold);
    font.setItalic(row.FontStyle & rsItalic);
    font.setUnderline(row.FontStyle & rsUnderline);
    font.setStrikeOut(row.FontStyle & rsStrikeOut);
    return font;
  }
  return {};
}

std::string TTypedListModel::CellShown(int32_t row_index, int32_t column, const TTypedColumnDef& def) const {
  if (def.Kind != ckCustom || !CustomText) return data_.ShownText(row_index, column);
  const TTypedRow& row = data_.Rows[static_cast<size_t>(row_index)];
  // A copy, so what the handler writes changes the display and not the stored text. The result
  // still passes through the column's value list.
  std::string text = row.Texts[static_cast<size_t>(def.DataIndex)];
  CustomText(row_index, text, row.Id, def.DataIndex);
  return FormatTextCell(def, text);
}

QVariant TTypedListModel::data(const QModelIndex& index, int role) const {
  const int32_t row_index = RowIndex(index.row());
  const TTypedColumnDef* def = data_.ColumnDef(index.column());
  // Qt may ask with an index outside the table; both lookups must succeed before the row is read,
  // since the access below has no check of its own.
  if (row_index < 0 || def == nullptr) return {};
  const TTypedRow& row = data_.Rows[static_cast<size_t>(row_index)];
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(CellShown(row_index, index.column(), *def));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(def->Alignment));
    case Qt::CheckStateRole:
      if (check_boxes_ && index.column() == 0) return row.Checked ? Qt::Checked : Qt::Unchecked;
      return {};
    default:
      return RowStyle(row, role);
  }
}

QVariant TTypedListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const TTypedColumnDef* def = data_.ColumnDef(section);
  // Vertical headers get nothing, so rows carry no numbers.
  if (orientation != Qt::Horizontal || def == nullptr) return {};
  if (role == Qt::DisplayRole) return ToQString(def->Caption);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(def->Alignment));
  return {};
}

// Not user-checkable: the view toggles a check itself, by where the click lands.
Qt::ItemFlags TTypedListModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}
