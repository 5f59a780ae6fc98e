// The file list's keys, clicks, double-clicks, selection events and hit test.
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "filelist/rows/plain_cell_text.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/list_key_command.h"

namespace {

// A click this near the row's left edge lands on its check mark.
constexpr int kCheckMarkWidth = 18;
// A change of more rows is one a program made (select all, a removal), not a user's picks.
constexpr int kRowsReportedOneByOne = 1000;

// Each row once: a selection of whole rows has one range per span, starting at column 0.
int RowsIn(const QItemSelection& selection) {
  int rows = 0;
  for (const QItemSelectionRange& range : selection)
    if (range.left() == 0) rows += range.height();
  return rows;
}

template <class Visit>
void ForEachRow(const QItemSelection& selection, Visit visit) {
  for (const QItemSelectionRange& range : selection)
    if (range.left() == 0)
      for (int row = range.top(); row <= range.bottom(); ++row) visit(row);
}

}  // namespace

void TFileListView::FinishSetup() { model_->SetBaseKinds(Settings().RowFill.Kinds); }

void TFileListView::keyPressEvent(QKeyEvent* event) {
  const TListCommand command = ListKeyCommand(event->key(), event->modifiers(), DeleteKeyRemoves);
  if (command != lcNone) RunCommand(command);
  QTreeView::keyPressEvent(event);
}

void TFileListView::mousePressEvent(QMouseEvent* event) {
  QTreeView::mousePressEvent(event);
  if (!ShowCheckMarks() || event->button() != Qt::LeftButton) return;
  // Measured from the row's edge, which scrolls with the columns.
  const QPoint at = event->position().toPoint();
  if (at.x() + horizontalOffset() >= kCheckMarkWidth) return;
  const int32_t row = RowAt(at.y());
  const int32_t item = List().ItemIndex(row);
  if (item < 0) return;
  const bool checked = !List().Item(item).Checked;
  model_->SetItemChecked(item, checked);
  if (OnCheckToggled) OnCheckToggled(this, row, List().Item(item).FullPath(), List().Item(item).State, item, checked);
}

void TFileListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const TListHitInfo hit = HitTest(at.x(), at.y());
  const int32_t item = SelectedItem();
  if (item >= 0) {
    // Read first: opening may show a message, and the list may change meanwhile.
    const std::string full_path = List().Item(item).FullPath();
    const int32_t state = List().Item(item).State;
    const int32_t row = List().RowOfItem(item);
    if (OpenOnDoubleClick && !(hit.Row >= 0 && hit.ClickTag != 0)) OpenItem(item);
    if (OnItemDblClick) OnItemDblClick(this, row, state, full_path);
  }
  QTreeView::mouseDoubleClickEvent(event);
}

int32_t TFileListView::SelectedItem() const {
  int top = -1;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    if (top < 0 || range.top() < top) top = range.top();
  return List().ItemIndex(top);
}

void TFileListView::SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (RowsIn(selected) + RowsIn(deselected) > kRowsReportedOneByOne) {
    const int row = currentIndex().row();
    SelectItem(row, row >= 0 && IsRowSelected(row));
    return;
  }
  ForEachRow(deselected, [this](int row) { SelectItem(row, false); });
  ForEachRow(selected, [this](int row) { SelectItem(row, true); });
}

void TFileListView::SelectItem(int32_t row, bool selected) {
  const int32_t item = row < model_->rowCount() ? List().ItemIndex(row) : -1;
  if (item >= 0 && OnSelectionChanged) {
    const TFileItem& entry = List().Item(item);
    OnSelectionChanged(this, row, selected, item, entry.State, entry.FullPath());
  }
  LastSelectedIndex = item;
}

int32_t TFileListView::RowAt(int y) const {
  // Any point of the row will do; the first column's left edge is one, or the view's own
  // while that column is scrolled away.
  const int x = std::max(0, header()->sectionViewportPosition(0));
  const QModelIndex index = indexAt(QPoint(x, y));
  return index.isValid() ? index.row() : -1;
}

TListHitInfo TFileListView::HitTest(int x, int y) const {
  TListHitInfo info;
  const int32_t row = RowAt(y);
  const int32_t item = List().ItemIndex(row);
  if (item < 0) return info;
  info.ListRow = row;
  info.Row = item;
  info.State = List().Item(item).State;
  const int position = header()->logicalIndexAt(x);
  const TFileColumn* column = model_->Columns().VisibleColumn(position);
  if (column == nullptr) return info;
  info.Position = position;
  info.ColumnIndex = model_->Columns().VisibleColumns[static_cast<size_t>(position)];
  info.Tag = column->Tag;
  info.Id = column->Id;
  info.ClickTag = column->ClickTag;
  info.NumberFormat = column->NumberFormat;
  info.Text = CellTextAt(item, position);
  return info;
}

std::string TFileListView::GetCellText(int32_t item, TFileColumnId id, int32_t sub_key) const {
  if (!IsValidIndex(item)) return {};
  return PlainCellText(List().Item(item), item, List().Results, id, sub_key, model_->Display());
}

std::string TFileListView::CellTextAt(int32_t item, int32_t position) const {
  TFileColumnId id = 0;
  int32_t sub_key = 0;
  return GetVisibleColumn(position, id, sub_key) ? GetCellText(item, id, sub_key) : std::string();
}
