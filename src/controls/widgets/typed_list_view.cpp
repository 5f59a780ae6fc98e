/*
 * Shows a typed list as a flat tree view and turns keys, clicks and drags into changes of its
 * rows. The model holds the rows, and the editor object handles editing in place; this class joins
 * them and raises the events the owner listens to. Operations that move or remove rows follow one
 * pattern: close the editor, change the rows through the model's Change, then report. Where the
 * selection decides which rows are meant, it is read before the change, because the model reset
 * clears it. Events and row operations speak in row indices, while Qt's indexes are shown rows, so
 * positions are translated at the border.
 */
#include "controls/widgets/typed_list_view.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "controls/widgets/typed_list_editor.h"
#include "text/containers/row_reorder.h"

namespace {

// A press this near the row's left edge lands on its check glyph.
constexpr int kCheckGlyphWidth = 18;
// Room the proportional widths leave for the frame and a scroll bar.
constexpr int kProportionalSpare = 25;
// Only ever read by the view that wrote it.
constexpr const char* kRowDragType = "application/x-textconv-typed-rows";

// The process id is part of the tag because a view in another process could have the same address.
QByteArray DragTag(const TTypedListView* view) {
  return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
         QByteArray::number(reinterpret_cast<quintptr>(view));
}

}  // namespace

TTypedListView::TTypedListView(QWidget* parent)
    : QTreeView(parent), model_(new TTypedListModel(this)), editor_(std::make_unique<TTypedListEditor>(*this)) {
  setModel(model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Qt's own item editors stay off; editing starts through BeginEdit.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setDragDropMode(QAbstractItemView::DragDrop);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  SetAllowDragReorder(true);
  header()->setSectionsClickable(true);
  // A stretched last column would override the widths set in ApplyColumnWidths.
  header()->setStretchLastSection(false);
  connect(header(), &QHeaderView::sectionClicked, this, &TTypedListView::HeaderClicked);
  // Scrolling or resizing a column moves the cell away from an open editor.
  connect(header(), &QHeaderView::sectionPressed, this, &TTypedListView::LeaveEdit);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TTypedListView::LeaveEdit);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TTypedListView::LeaveEdit);
}

TTypedListView::~TTypedListView() = default;

int32_t TTypedListView::AddColumn(TTypedColumnKind kind, int32_t data_index, const std::string& caption,
                                  int32_t width, int32_t tag, int32_t alignment, TCellEditorKind editor_kind,
                                  int32_t format, const TStringArray& values) {
  int32_t column = -1;
  model_->Change([&](TTypedRows& rows) {
    column = rows.AddColumn(kind, data_index, caption, width, tag, alignment, editor_kind, format, values);
  });
  // Done after the reset, when the header has a section for the new column.
  ApplyColumnWidths();
  return column;
}

void TTypedListView::SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption) {
  model_->SetColumnCaption(kind, data_index, caption);
}

// Treats each width as pixels, or as a weight when widths are proportional. Weights 1, 1 and 2 in
// a view 425 wide share 400 pixels as 100, 100 and 200. Division rounds down, so a few pixels can
// stay unused but the sum never exceeds the room.
void TTypedListView::ApplyColumnWidths() {
  const TTypedRows& rows = Data();
  int64_t sum = 0;
  for (int32_t c = 0; c < rows.ColumnCount(); ++c) sum += rows.ColumnDef(c)->Width;
  // Weights that add up to nothing share nothing out: the plain widths stand.
  const bool proportional = ProportionalWidths && sum > 0;
  const int64_t room = std::max(width() - kProportionalSpare, 0);
  for (int32_t c = 0; c < rows.ColumnCount(); ++c) {
    const int64_t weight = rows.ColumnDef(c)->Width;
    setColumnWidth(c, static_cast<int>(proportional ? weight * room / sum : weight));
  }
}

void TTypedListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  // Plain widths are left alone here, so columns the user has dragged keep their size.
  if (ProportionalWidths) ApplyColumnWidths();
}

// Each call resets the model and with it the selection; adding many rows in one ChangeRows call
// does that once.
int32_t TTypedListView::AddRow(int32_t id, bool at_top) {
  int32_t index = -1;
  model_->Change([&](TTypedRows& rows) { index = rows.AddRow(id, at_top); });
  return index;
}

int32_t TTypedListView::AddTextRow(bool checked, int32_t id, const TStringArray& texts) {
  int32_t index = -1;
  model_->Change([&](TTypedRows& rows) { index = rows.AddTextRow(checked, id, texts); });
  return index;
}

void TTypedListView::ChangeRows(const std::function<void(TTypedRows&)>& change) { model_->Change(change); }

void TTypedListView::SetCellText(int32_t row_index, int32_t column, const std::string& text) {
  model_->SetCellText(row_index, column, text);
}

TIntegerArray TTypedListView::SelectedRows() const {
  TIntegerArray rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    const int32_t row_index = model_->RowIndex(index.row());
    if (row_index >= 0) rows.push_back(row_index);
  }
  // Selection order follows the user's clicks; DeleteRows needs ascending order for its binary
  // search.
  std::ranges::sort(rows);
  return rows;
}

// Removes the selected rows, or with `unselected` the shown rows that are not selected. An empty
// selection does nothing in either mode, so inverting it never empties the list.
void TTypedListView::DeleteRows(bool unselected) {
  const TIntegerArray selected = SelectedRows();
  if (selected.empty()) return;
  EndEdit();
  TIntegerArray removed;
  // Filtered, rows not shown are neither selected nor meant: only shown rows are candidates.
  if (!unselected && !model_->Filtered() && !OnDeleteQuery &&
      static_cast<int32_t>(selected.size()) == RowCount()) {
    removed = selected;
  } else {
    bool asked_for_all = false;
    bool answer_for_all = true;
    for (int32_t shown = 0; shown < model_->ShownCount(); ++shown) {
      const int32_t row_index = model_->RowIndex(shown);
      // Skips the rows that are not meant. With rows 1 and 3 of 0 to 3 selected, `unselected`
      // skips 1 and 3 and considers 0 and 2.
      if (std::ranges::binary_search(selected, row_index) == unselected) continue;
      bool remove = true;
      if (asked_for_all) {
        remove = answer_for_all;
      } else if (OnDeleteQuery) {
        // The handler may set asked_for_all; its answer for this row then holds for all later ones
        // without another call.
        OnDeleteQuery(this, Data().Rows[static_cast<size_t>(row_index)].Id, row_index, asked_for_all, remove);
        answer_for_all = remove;
      }
      if (remove) removed.push_back(row_index);
    }
    // Candidates were gathered in shown order, which need not be ascending under a filter.
    std::ranges::sort(removed);
  }
  // Comes before the removal because the deselection reports look up each row's id, and the rows
  // must still be there.
  clearSelection();
  model_->Change([&](TTypedRows& rows) { rows.RemoveRows(removed); });
  if (OnRowsDeleted) OnRowsDeleted(this);
}

void TTypedListView::ClearRows(bool notify) {
  EndEdit();
  clearSelection();
  model_->Change([](TTypedRows& rows) { rows.Rows.clear(); });
  if (notify && OnRowsDeleted) OnRowsDeleted(this);
}

void TTypedListView::Clear() {
  EndEdit();
  // Rows and columns go in one change, so no view sees rows without their columns. Unlike
  // ClearRows, this raises no OnRowsDeleted.
  model_->Change([](TTypedRows& rows) {
    rows.Rows.clear();
    rows.ClearColumns();
  });
}

TStringRows TTypedListView::ExportRows(bool with_ids, bool with_check, bool with_header) const {
  return ExportRowTable(Data(), with_ids, with_check, with_header);
}

void TTypedListView::ImportRows(bool with_ids, bool with_check, const TStringRows& table, bool clear_first) {
  // An open editor belongs to a row that may be about to go, so it closes without storing.
  EndEdit();
  model_->Change([&](TTypedRows& rows) {
    if (clear_first) rows.Rows.clear();
    ImportRowTable(rows, with_ids, with_check, table);
  });
}

void TTypedListView::Sort(TTypedColumnKind kind, int32_t data_index, bool descending) {
  EndEdit();
  bool sorted = false;
  model_->Change([&](TTypedRows& rows) { sorted = rows.Sort(kind, data_index, descending); });
  // The event is raised only if the rows report that they sorted.
  if (sorted && OnSorted) OnSorted(this);
}

void TTypedListView::HeaderClicked(int section) {
  const TTypedColumnDef* def = Data().ColumnDef(section);
  if (!SortOnHeaderClick || def == nullptr || def->Kind == ckNone) return;
  // The direction alternates from click to click, whichever column is clicked. It flips before
  // Sort runs, so an OnSorted handler already sees the direction of the next click.
  const bool descending = !NextSortAscending;
  NextSortAscending = !NextSortAscending;
  Sort(def->Kind, def->DataIndex, descending);
}

void TTypedListView::SetRowLimit(int32_t limit) {
  row_limit_ = limit;
  // A limit of 0 or less cuts nothing, and neither does one the list has not passed: 100 cuts a
  // list of 250 rows and leaves one of 80 alone.
  if (limit > 0 && limit < RowCount()) model_->Change([limit](TTypedRows& rows) { rows.CutToLimit(limit); });
}

void TTypedListView::keyPressEvent(QKeyEvent* event) {
  const bool ctrl_only = event->modifiers() == Qt::ControlModifier;
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    // The key is consumed even when deleting is disabled. Delete with a modifier goes on to the
    // base class.
    if (DeleteKeyEnabled) DeleteSelected();
    return;
  }
  if (ctrl_only && event->key() == Qt::Key_C) {
    if (OnCopyKey) OnCopyKey(this);
    return;
  }
  if (ctrl_only && event->key() == Qt::Key_V) {
    if (OnPasteKey) OnPasteKey(this);
    return;
  }
  if (ctrl_only && event->key() == Qt::Key_A) {
    selectAll();
    return;
  }
  QTreeView::keyPressEvent(event);
}

// Expects a valid row index, as nothing here checks it. Rows that are not checkable ignore the
// click and raise no event.
void TTypedListView::ToggleCheck(int32_t row_index) {
  const TTypedRow& row = Data().Rows[static_cast<size_t>(row_index)];
  if (!row.Checkable) return;
  const bool checked = !row.Checked;
  model_->SetChecked(row_index, checked);
  if (OnCheckToggled) OnCheckToggled(this, row.Id, row_index, checked);
}

void TTypedListView::mousePressEvent(QMouseEvent* event) {
  // Stores and closes an open edit first, before the base class changes the selection.
  LeaveEdit();
  QTreeView::mousePressEvent(event);
  if (!model_->CheckBoxes() || event->button() != Qt::LeftButton) return;
  // Measured from the row's edge, which scrolls with the columns.
  const QPoint at = event->position().toPoint();
  // Scrolled right by 50 pixels, a click at x = 5 is 55 from the row's edge and misses the glyph;
  // unscrolled, it hits.
  if (!CheckOnRowClick && at.x() + horizontalOffset() >= kCheckGlyphWidth) return;
  // A click below the last row has no index, so its row is -1 and RowIndex passes that on.
  const int32_t row_index = model_->RowIndex(indexAt(at).row());
  if (row_index >= 0) ToggleCheck(row_index);
}

void TTypedListView::mouseDoubleClickEvent(QMouseEvent* event) {
  EndEdit();
  const QPoint at = event->position().toPoint();
  const TTypedCell cell = CellAt(at.x(), at.y());
  // An editable cell keeps the double click to itself; the base class sees it for other cells.
  if (cell.Exists() && cell.EditorKind != ekNone) {
    BeginEdit(cell);
    return;
  }
  QTreeView::mouseDoubleClickEvent(event);
}

void TTypedListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTreeView::selectionChanged(selected, deselected);
  const auto report = [this](const QItemSelection& rows, bool now_selected) {
    // The selection lists every cell of a row, so only column 0 is reported to give one event per
    // row.
    for (const QModelIndex& index : rows.indexes()) {
      const int32_t row_index = model_->RowIndex(index.row());
      if (index.column() != 0 || row_index < 0) continue;
      const int32_t id = Data().Rows[static_cast<size_t>(row_index)].Id;
      if (now_selected) {
        SelectedRowId = id;
        // This is the shown row, whereas the event carries the row index; the two differ under a
        // filter.
        SelectedItemIndex = index.row();
      }
      if (OnRowSelected) OnRowSelected(this, id, row_index, now_selected);
    }
  };
  // Old rows are reported before new ones: moving from row 2 to row 5 reports 2 as left, then 5 as
  // selected. Deselecting alone leaves SelectedRowId as it was.
  report(deselected, false);
  report(selected, true);
}

void TTypedListView::SetAllowDragReorder(bool value) {
  allow_drag_reorder_ = value;
  setDragEnabled(value);
}

// With the filter on, shown rows are not the rows' places: such a drag is refused.
bool TTypedListView::AcceptsDrag(const QDropEvent& event) const {
  const QMimeData* data = event.mimeData();
  // The tag comparison turns away drags from other lists, whose format is the same but whose
  // selection is not the one this view would move.
  return allow_drag_reorder_ && !model_->Filtered() && data != nullptr && data->hasFormat(kRowDragType) &&
         data->data(kRowDragType) == DragTag(this);
}

// Carries no rows: the drop moves the selection, which the view holds.
void TTypedListView::startDrag(Qt::DropActions) {
  if (!allow_drag_reorder_ || !selectionModel()->hasSelection()) return;
  auto* data = new QMimeData;
  data->setData(kRowDragType, DragTag(this));
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // Returns once the drag is over. The result is not used, because dropEvent has already moved the
  // rows, and nothing is to be removed at the source.
  drag->exec(Qt::MoveAction);
}

void TTypedListView::dragEnterEvent(QDragEnterEvent* event) {
  if (!AcceptsDrag(*event)) return event->ignore();
  event->setDropAction(Qt::MoveAction);
  event->accept();
  setState(DraggingState);
}

void TTypedListView::dragMoveEvent(QDragMoveEvent* event) {
  if (!AcceptsDrag(*event)) return event->ignore();
  QTreeView::dragMoveEvent(event);  // for its scrolling near the edges
  // Set after the base call, which may have refused the event on its own judgement of the data.
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TTypedListView::dropEvent(QDropEvent* event) {
  // Scrolling and the dragging state end before the check, so a refused drop does not leave the
  // view in them.
  stopAutoScroll();
  setState(NoState);
  if (!AcceptsDrag(*event)) return event->ignore();
  // A drop below the last row passes -1 as the target.
  DropSelectedRows(indexAt(event->position().toPoint()).row());
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void TTypedListView::DropSelectedRows(int32_t target) {
  if (model_->Filtered()) return;
  EndEdit();
  // The selection must be read before it is cleared. An empty order means nothing moves, and then
  // OnRowsMoved is not raised.
  const TIntegerArray order = DragReorder(RowCount(), SelectedRows(), target);
  clearSelection();
  if (order.empty()) return;
  model_->Change([&](TTypedRows& rows) { rows.Reorder(order); });
  if (OnRowsMoved) OnRowsMoved(this);
}

TTypedCell TTypedListView::CellAt(int x, int y) const {
  const QModelIndex index = indexAt(QPoint(x, y));
  if (!index.isValid()) return {};
  return MakeCell(Data(), model_->RowIndex(index.row()), index.column());
}

QRect TTypedListView::CellRect(int32_t row_index, int32_t column, bool scroll) {
  // A filtered-out row maps to -1, which gives an invalid index and so an empty rectangle.
  const QModelIndex index = model_->index(model_->ShownRow(row_index), column);
  if (!index.isValid()) return {};
  if (scroll) scrollTo(index);
  // Measured after scrolling, since that changes where the cell lies in the viewport.
  return visualRect(index);
}

void TTypedListView::BeginEdit(const TTypedCell& cell) { editor_->Begin(cell); }
void TTypedListView::CommitEdit() { editor_->Commit(); }
// Drops what was typed; LeaveEdit is the call that keeps it.
void TTypedListView::EndEdit() { editor_->End(); }
// What the user typed is kept when the cell moves away from the editor.
void TTypedListView::LeaveEdit() {
  editor_->Commit();
  editor_->End();
}
bool TTypedListView::Editing() const { return editor_->Editing(); }
QWidget* TTypedListView::EditorWidget() const { return editor_->Widget(); }
