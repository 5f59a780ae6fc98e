// Reordering the file list's rows by dragging them within the view.
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include <memory>

#include "filelist/widgets/file_list_view.h"
#include "text/containers/row_reorder.h"

namespace {

// Only ever read by the view that wrote it: a drop elsewhere finds no files in it.
constexpr const char* kRowDragType = "application/x-textconv-list-rows";

}  // namespace

void TFileListView::SetAllowDragReorder(bool value) {
  allow_drag_reorder_ = value;
  setDragEnabled(value);
}

// The process and the view: another list, or another instance, refuses the drop.
QMimeData* TFileListView::NewRowDragData() const {
  auto* data = new QMimeData;
  data->setData(kRowDragType, QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                                  QByteArray::number(reinterpret_cast<quintptr>(this)));
  return data;
}

bool TFileListView::IsOwnRowDrag(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kRowDragType)) return false;
  const std::unique_ptr<QMimeData> own(NewRowDragData());
  return data->data(kRowDragType) == own->data(kRowDragType);
}

bool TFileListView::AcceptsDrag(const QDropEvent& event) const {
  return allow_drag_reorder_ && !Scanning() && !List().Filtered() && IsOwnRowDrag(event.mimeData());
}

// Carries no rows: the drop moves the selection, which the view holds.
void TFileListView::startDrag(Qt::DropActions) {
  if (!allow_drag_reorder_ || !selectionModel()->hasSelection()) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(NewRowDragData());
  drag->exec(Qt::MoveAction);
}

// A drag it does not take goes on to the window, which takes files dropped on it.
void TFileListView::dragEnterEvent(QDragEnterEvent* event) {
  if (!AcceptsDrag(*event)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  setState(DraggingState);
}

void TFileListView::dragMoveEvent(QDragMoveEvent* event) {
  if (!AcceptsDrag(*event)) {
    event->ignore();
    return;
  }
  // For its scrolling near the edges.
  QTreeView::dragMoveEvent(event);
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TFileListView::dropEvent(QDropEvent* event) {
  stopAutoScroll();
  setState(NoState);
  if (!AcceptsDrag(*event)) {
    event->ignore();
    return;
  }
  DropSelectedRows(RowAt(event->position().toPoint().y()));
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

// With the filter on, shown rows are not the items' places; such a drop moves nothing.
void TFileListView::DropSelectedRows(int32_t target) {
  if (Scanning() || List().Filtered()) return;
  const TIntegerArray order = DragReorder(GetCount(), SelectedItems(), target);
  if (!order.empty()) model_->ReorderRows(order);
  clearSelection();
  if (!order.empty() && OnRowsMoved) OnRowsMoved(this);
}
