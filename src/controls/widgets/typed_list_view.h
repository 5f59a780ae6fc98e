#pragma once
// An editable table of typed rows: sorting by header click (stable), a row filter, check
// states, row colours and styles, reordering the selected rows by dragging, deleting with
// Del, Ctrl+C and Ctrl+V hooks, and in-place editing (typed_list_editor.h). The rows live in
// the model; the view forwards to it and takes the user's input.
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/widgets/typed_cell_edit.h"
#include "controls/widgets/typed_list_model.h"
#include "controls/widgets/typed_row_table.h"

class TTypedListEditor;

class TTypedListView : public QTreeView {
  Q_OBJECT

 public:
  explicit TTypedListView(QWidget* parent = nullptr);
  ~TTypedListView() override;

  TTypedListModel& Model() const { return *model_; }
  const TTypedRows& Data() const { return model_->Data(); }
  int32_t RowCount() const { return Data().RowCount(); }

  bool ProportionalWidths = false;  // widths are weights shared out over the control's width
  bool DeleteKeyEnabled = true;
  bool SortOnHeaderClick = true;
  bool CheckOnRowClick = false;  // a click anywhere on a row toggles its check
  bool NextSortAscending = true;
  int32_t SelectedRowId = -1;
  int32_t SelectedItemIndex = -1;

  std::function<void(TTypedListView* sender, int32_t id, int32_t row_index, bool selected)> OnRowSelected;
  std::function<void(TTypedListView* sender, int32_t id, int32_t row_index, bool checked)> OnCheckToggled;
  std::function<void(TTypedListView* sender)> OnCopyKey;
  std::function<void(TTypedListView* sender)> OnPasteKey;
  // May veto one row's removal; with apply_to_all set its answer holds for the rows after.
  std::function<void(TTypedListView* sender, int32_t id, int32_t row_index, bool& apply_to_all, bool& remove)>
      OnDeleteQuery;
  std::function<void(TTypedListView* sender)> OnRowsDeleted;
  std::function<void(TTypedListView* sender)> OnRowsMoved;
  std::function<void(TTypedListView* sender)> OnSorted;
  std::function<void(TTypedListView* sender, const TTypedCell& cell, bool& use_editor, bool& accept,
                     std::string& text)>
      OnBeforeEdit;
  std::function<void(TTypedListView* sender, const TTypedCell& cell, bool& accept, const std::string& new_text,
                     const std::string& old_text)>
      OnCellChanging;
  std::function<void(TTypedListView* sender, const TTypedCell& cell)> OnCellEdited;

  // Columns: see TTypedRows::AddColumn; the header takes the caption, width and alignment.
  int32_t AddColumn(TTypedColumnKind kind, int32_t data_index, const std::string& caption, int32_t width,
                    int32_t tag = 0, int32_t alignment = 0, TCellEditorKind editor_kind = ekNone, int32_t format = 0,
                    const TStringArray& values = {});
  void SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption);
  // Widths from the definitions, shared out over the width when ProportionalWidths.
  void ApplyColumnWidths();

  int32_t AddRow(int32_t id, bool at_top = false);
  int32_t AddTextRow(bool checked, int32_t id, const TStringArray& texts);
  // Changes any row's fields, colours or states.
  void ChangeRows(const std::function<void(TTypedRows&)>& change);
  std::string GetCellText(int32_t row_index, int32_t column) const { return Data().CellText(row_index, column); }
  void SetCellText(int32_t row_index, int32_t column, const std::string& text);

  // Row indices of the selected rows, ascending.
  TIntegerArray SelectedRows() const;
  void DeleteRows(bool unselected);
  void DeleteSelected() { DeleteRows(false); }
  void ClearRows(bool notify = true);
  // Rows, filter result, definitions and columns; the field counts stay.
  void Clear();

  TStringRows ExportRows(bool with_ids, bool with_check, bool with_header = false) const;
  void ImportRows(bool with_ids, bool with_check, const TStringRows& table, bool clear_first);

  void Sort(TTypedColumnKind kind, int32_t data_index, bool descending);
  void SetFiltered(bool value) { model_->SetFiltered(value); }
  void ApplyFilter() { model_->ApplyFilter(); }
  void SetCheckBoxes(bool value) { model_->SetCheckBoxes(value); }
  bool AllowDragReorder() const { return allow_drag_reorder_; }
  void SetAllowDragReorder(bool value);
  int32_t RowLimit() const { return row_limit_; }
  // 0 or below: no limit; else rows past the limit are cut.
  void SetRowLimit(int32_t limit);
  // Moves the selected rows as a drop on the shown row `target` does (-1: the end).
  void DropSelectedRows(int32_t target);

  // In-place editing.
  TTypedCell CellAt(int x, int y) const;
  void BeginEdit(const TTypedCell& cell);
  void CommitEdit();
  void EndEdit();
  bool Editing() const;
  QWidget* EditorWidget() const;
  // The cell's rectangle in the viewport, its column scrolled into view first.
  QRect CellRect(int32_t row_index, int32_t column, bool scroll);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void startDrag(Qt::DropActions supported_actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  void HeaderClicked(int section);
  void LeaveEdit();
  bool AcceptsDrag(const QDropEvent& event) const;
  void ToggleCheck(int32_t row_index);

  TTypedListModel* model_;
  std::unique_ptr<TTypedListEditor> editor_;
  bool allow_drag_reorder_ = true;
  int32_t row_limit_ = 0;
};
