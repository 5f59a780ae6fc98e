/*
 * Shows records in a QListWidget whose items are empty: the records are the data, and the delegate
 * draws row n from record n. A change goes to records_ first, then SyncItems matches the number of
 * items or a repaint shows the new order. A drag of rows ends in dropEvent, which passes the
 * target row to DropSelectionOn; that works out the order, asks OnBeforeReorder, applies it and
 * reports OnOrderChanged.
 */
#include "controls/widgets/record_list_box.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

#include "controls/support/qt_text.h"
#include "controls/widgets/record_drop_order.h"
#include "lang/ui_strings.h"

namespace {

// The drag carries nothing: a drop is taken only from the list itself, which knows its rows.
constexpr auto kRowsDragFormat = "application/x-textconv-record-rows";

// Draws each item from its record in the palette's colours, the caption a quarter of the
// row height in and centred in height.
class TRecordDelegate : public QStyledItemDelegate {
 public:
  TRecordDelegate(const TRecordList& records, TRecordListBox& box)
      : QStyledItemDelegate(&box), records_(records), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    // The items may outnumber the records until SyncItems has run, hence the test.
    if (index.row() < records_.Count()) DrawCaption(*painter, option, records_.Records()[index.row()], selected);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.backgroundColor = palette.color(selected ? QPalette::Highlight : QPalette::Base);
      box_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &box_);
    }
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, box_.RowHeight()}; }

 private:
  static void DrawCaption(QPainter& painter, const QStyleOptionViewItem& option, const TListRecord& record,
                          bool selected) {
    const QPalette& palette = option.palette;
    const QColor color = !record.Enabled ? palette.color(QPalette::Disabled, QPalette::Text)
                         : selected      ? palette.color(QPalette::HighlightedText)
                                         : palette.color(QPalette::Text);
    const QFontMetrics metrics(option.font);
    const int row_height = option.rect.height();
    const int top = option.rect.top() + (row_height - metrics.height()) / 2;
    painter.setPen(color);
    painter.setFont(option.font);
    // drawText takes the baseline: a row 20 high with a font 16 high starts the text 5 pixels in
    // and its top 2 pixels down.
    painter.drawText(QPoint(option.rect.left() + row_height / 4, top + metrics.ascent()), ToQString(record.Text));
  }

  const TRecordList& records_;
  const TRecordListBox& box_;
};

}  // namespace

TRecordListBox::TRecordListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TRecordDelegate(records_, *this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragEnabled(allow_reorder_);
}

void TRecordListBox::SetAllowReorder(bool allow) {
  allow_reorder_ = allow;
  setDragEnabled(allow);
}

int TRecordListBox::AddRecord(std::string text, int32_t value, std::string data, bool enabled, int32_t slot) {
  const int index = records_.AddRecord({slot, std::move(data), value, std::move(text), enabled});
  SyncItems();
  return index;
}

bool TRecordListBox::SetOrder(TIntegerArray& values) {
  // values may come back completed or trimmed even when the result is false.
  const std::optional<TIntegerArray> order = records_.StoredOrderPermutation(values);
  return order && ApplyPermutation(*order);
}

bool TRecordListBox::ApplyPermutation(const TIntegerArray& order) {
  // Taken before the records move, since both are row numbers in the old order.
  const std::vector<bool> selected = SelectedRows();
  const int current = currentRow();
  if (!records_.ApplyPermutation(order)) return false;
  // The selection and the current row stay with their records.
  QItemSelection moved;
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    // With order {2, 0, 1}, a selected row 2 becomes row 0.
    if (selected[order[row]]) moved.select(model()->index(row, 0), model()->index(row, 0));
    // NoUpdate moves the current row without touching the selection, which is set in one step
    // below.
    if (order[row] == current) selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
  }
  selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
  viewport()->update();
  return true;
}

void TRecordListBox::DeleteRecords(bool invert) {
  const std::vector<bool> selected = SelectedRows();
  // This also holds with invert, so an empty selection does not delete the whole list.
  if (std::none_of(selected.begin(), selected.end(), [](bool s) { return s; })) return;
  std::vector<bool> doomed(selected.size(), false);
  // The owner's answers may change the records; it is asked only about records still there.
  for (int row = 0; row < static_cast<int>(selected.size()) && row < records_.Count(); ++row) {
    bool del = selected[row] != invert;
    if (del && OnDeleteRecord) {
      // A copy, because a handler that changes the records could leave a reference into them
      // dangling.
      const TListRecord record = records_.Records()[row];
      OnDeleteRecord(*this, row, record.Value, record.Data, del);
    }
    doomed[row] = del;
  }
  // SyncItems leaves the items and their selection alone when the count is unchanged, so the
  // selection is dropped here.
  clearSelection();
  records_.RemoveMarked(doomed);
  SyncItems();
  if (OnRecordsChanged) OnRecordsChanged(*this);
}

void TRecordListBox::ClearRecords() {
  records_.Clear();
  SyncItems();
  if (OnRecordsChanged) OnRecordsChanged(*this);
}

void TRecordListBox::ApplyLanguage() {
  for (int row = 0; row < records_.Count(); ++row) {
    const int32_t slot = records_.Records()[row].Slot;
    if (slot >= 0) records_.SetText(row, UIText(slot));
  }
  viewport()->update();
}

void TRecordListBox::DropSelectionOn(int row) {
  const std::optional<TIntegerArray> order = DropOrder(SelectedRows(), row);
  if (!order) return;
  bool allow = true;
  // The handler sees the new order before anything moves. If it changes the number of records, the
  // order no longer fits and ApplyPermutation refuses it.
  if (OnBeforeReorder) OnBeforeReorder(*this, allow, *order);
  if (!allow || !ApplyPermutation(*order)) return;
  if (OnOrderChanged) OnOrderChanged(*this);
}

int TRecordListBox::RowHeight() const {
  return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this);
}

QSize TRecordListBox::sizeHint() const {
  // One row more than there are records leaves space below the last, where a drop means the end: 3
  // records at 20 pixels in a frame of 1 give 82.
  return {QListWidget::sizeHint().width(), RowHeight() * (records_.Count() + 1) + 2 * frameWidth()};
}

void TRecordListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && allow_delete_) DeleteSelected();
  QListWidget::keyPressEvent(event);
}

void TRecordListBox::startDrag(Qt::DropActions) {
  // The list's own drag would move its empty items; the drop reorders the records instead.
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData();
  mime->setData(kRowsDragFormat, {});
  drag->setMimeData(mime);
  // dropEvent runs inside exec, so after a drop on the list the records are already reordered when
  // exec returns.
  drag->exec(Qt::MoveAction);
}

void TRecordListBox::dragEnterEvent(QDragEnterEvent* event) {
  QListWidget::dragEnterEvent(event);
  if (AcceptsDrag(*event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TRecordListBox::dragMoveEvent(QDragMoveEvent* event) {
  QListWidget::dragMoveEvent(event);  // scrolls near the edges
  if (AcceptsDrag(*event))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TRecordListBox::dropEvent(QDropEvent* event) {
  // QListWidget's own dropEvent is not called, as it would move the empty items, so the scrolling
  // and the drag state are ended here.
  stopAutoScroll();
  setState(NoState);
  if (!AcceptsDrag(*event)) return event->ignore();
  event->acceptProposedAction();
  // Below the last row indexAt gives an invalid index with row -1, which DropOrder takes as the
  // end.
  DropSelectionOn(indexAt(event->position().toPoint()).row());
}

void TRecordListBox::SyncItems() {
  if (count() != records_.Count()) {
    // Too many items: all are dropped and added anew, as they are empty and alike; selection and
    // current row go with them.
    if (count() > records_.Count()) clear();
    while (count() < records_.Count()) addItem(new QListWidgetItem());
  }
  updateGeometry();
  viewport()->update();
}

std::vector<bool> TRecordListBox::SelectedRows() const {
  std::vector<bool> selected(count(), false);
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    if (index.row() < count()) selected[index.row()] = true;
  return selected;
}

// A drag from another application has a null source and is refused.
bool TRecordListBox::AcceptsDrag(const QDropEvent& event) const { return allow_reorder_ && event.source() == this; }
