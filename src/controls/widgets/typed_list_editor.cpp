/*
 * Opens, watches and closes the one editor widget a list can have over a cell, and passes its text
 * back to the view. Begin creates the widget and installs this object as its event filter; from
 * then on keys and focus changes decide whether the text is stored (Commit) or dropped (End).
 * Enter and Tab store, close and then open the next cell. The order matters throughout: the text
 * must be read before End lets go of the widget, and End also resets the remembered cell.
 */
#include "controls/widgets/typed_list_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/dialogs/dialog_results.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/typed_list_view.h"

namespace {

Qt::Alignment EditAlignment(int32_t alignment) {
  if (alignment == 1) return Qt::AlignRight | Qt::AlignVCenter;
  if (alignment == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

std::vector<bool> EditableColumns(const TTypedRows& rows) {
  std::vector<bool> editable;
  for (int32_t c = 0; c < rows.ColumnCount(); ++c) editable.push_back(rows.ColumnDef(c)->EditorKind != ekNone);
  return editable;
}

}  // namespace

TTypedListEditor::TTypedListEditor(TTypedListView& view) : view_(view) {}

TTypedListEditor::~TTypedListEditor() { End(); }

// Closes an editor that is still open without storing it, so a caller that wants its text kept
// commits first. A cell that cannot be edited is turned down without any event.
void TTypedListEditor::Begin(const TTypedCell& cell) {
  End();
  const TTypedRows& rows = view_.Data();
  const TTypedColumnDef* def = rows.ColumnDef(cell.ViewColumn);
  if (!cell.Exists() || def == nullptr || def->EditorKind == ekNone || cell.RowIndex >= rows.RowCount()) return;
  if (!rows.Rows[static_cast<size_t>(cell.RowIndex)].Checkable) return;
  // Read again from the rows, so the handler sees the present text and not the one the caller's
  // copy holds.
  const TTypedCell current = MakeCell(rows, cell.RowIndex, cell.ViewColumn);
  std::string text = current.Text;
  bool use_editor = true;
  bool accept = true;
  if (view_.OnBeforeEdit) view_.OnBeforeEdit(&view_, current, use_editor, accept, text);
  // The handler can call the edit off in two ways: by clearing accept or by handing back
  // DialogNoValue as the text.
  if (!accept || text == dialogs::DialogNoValue) return;
  if (!use_editor) {
    // The handler gave the new value itself.
    if (text != current.Text) StoreText(current, text);
    return;
  }
  // Must come before the editor exists: scrolling the cell into view moves the scroll bars, and
  // the view answers that by committing and closing whatever editor is open.
  const QRect place = view_.CellRect(cell.RowIndex, cell.ViewColumn, true);
  cell_ = current;
  committed_ = false;
  editor_ = NewEditor(*def, EditorStartText(*def, text));
  editor_->setGeometry(place);
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
}

QWidget* TTypedListEditor::NewEditor(const TTypedColumnDef& def, const std::string& text) {
  QWidget* parent = view_.viewport();
  if (def.EditorKind == ekEdit) {
    auto* edit = new QLineEdit(ToQString(text), parent);
    edit->setAlignment(EditAlignment(def.Alignment));
    edit->setFrame(false);
    Watch(edit);
    return edit;
  }
  auto* box = new QComboBox(parent);
  box->setMaxVisibleItems(kComboVisibleItems);
  box->setEditable(def.EditorKind == ekCombo);
  if (box->isEditable()) box->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& value : def.Values) box->addItem(ToQString(value));
  // A pick-list shows no choice for a text it does not list.
  const int listed = box->findText(ToQString(text), Qt::MatchExactly);
  box->setCurrentIndex(listed);
  // Set after the index, because choosing an index also replaces the edit text. A typed value
  // outside the list would otherwise start out blank.
  if (box->isEditable()) box->setEditText(ToQString(text));
  Watch(box);
  // In an editable box the inner line edit holds the focus and receives the keys, so watching the
  // box alone would miss them.
  if (box->lineEdit()) Watch(box->lineEdit());
  return box;
}

void TTypedListEditor::Watch(QWidget* widget) { widget->installEventFilter(this); }

std::string TTypedListEditor::EditorText() const {
  if (auto* edit = qobject_cast<QLineEdit*>(editor_.data())) return FromQString(edit->text());
  if (auto* box = qobject_cast<QComboBox*>(editor_.data())) return FromQString(box->currentText());
  return std::string();
}

void TTypedListEditor::Commit() {
  if (!editor_ || committed_) return;
  // Set before anything is stored, so a handler that takes the focus away, and so leads back here,
  // cannot store the text a second time.
  committed_ = true;
  const TTypedColumnDef* def = view_.Data().ColumnDef(cell_.ViewColumn);
  // The columns or rows may have shrunk since the editor opened; then there is no cell left to
  // store into.
  if (def == nullptr || cell_.RowIndex >= view_.RowCount()) return;
  const std::optional<std::string> stored = StoredTextOfEdit(*def, EditorText());
  if (stored) StoreText(cell_, *stored);
}

// Asks OnCellChanging first, and a refusal ends here without OnCellEdited. A text equal to the old
// one skips both the question and the write but still raises OnCellEdited.
void TTypedListEditor::StoreText(const TTypedCell& cell, const std::string& text) {
  const std::string old_text = view_.GetCellText(cell.RowIndex, cell.ViewColumn);
  if (text != old_text) {
    bool accept = true;
    if (view_.OnCellChanging) view_.OnCellChanging(&view_, cell, accept, text, old_text);
    if (!accept) return;
    view_.SetCellText(cell.RowIndex, cell.ViewColumn, text);
  }
  if (view_.OnCellEdited) view_.OnCellEdited(&view_, MakeCell(view_.Data(), cell.RowIndex, cell.ViewColumn));
}

void TTypedListEditor::End() {
  if (!editor_) return;
  QWidget* editor = editor_;
  // Cleared before the widget is hidden, so any call that comes back here while it closes finds no
  // editor and returns.
  editor_ = nullptr;
  // Detached first: the focus the editor loses as it goes stores nothing.
  editor->removeEventFilter(this);
  if (auto* box = qobject_cast<QComboBox*>(editor); box && box->lineEdit()) box->lineEdit()->removeEventFilter(this);
  // Has to be asked before hide, which takes the focus away. If the user has already clicked into
  // another control, this is false and the view does not pull the focus back.
  const bool had_focus = editor->isAncestorOf(QApplication::focusWidget()) || editor->hasFocus();
  editor->hide();
  // Not deleted at once, since End may be running inside the event filter for an event of this
  // very widget.
  editor->deleteLater();
  cell_ = TTypedCell();
  if (had_focus) view_.setFocus(Qt::OtherFocusReason);
  view_.viewport()->update();
}

void TTypedListEditor::Leave() {
  Commit();
  End();
}

void TTypedListEditor::MoveByTab(bool forward) {
  // Copied first because Leave resets cell_: from row 2, column 1 the search would otherwise start
  // at -1, -1.
  const TCellPosition from{cell_.RowIndex, cell_.ViewColumn};
  Leave();
  const TTypedRows& rows = view_.Data();
  const TCellPosition target = TabTarget(EditableColumns(rows), rows.RowCount(), from, forward);
  // Begin makes its own checks on the target, so the move ends with no editor open if that row is
  // not checkable.
  if (target.Exists()) Begin(MakeCell(rows, target.Row, target.Column));
}

void TTypedListEditor::MoveByEnter() {
  const TCellPosition from{cell_.RowIndex, cell_.ViewColumn};
  Leave();
  const TTypedRows& rows = view_.Data();
  const TCellPosition target = EnterTarget(rows.RowCount(), from);
  if (target.Exists()) Begin(MakeCell(rows, target.Row, target.Column));
}

// Returning true swallows a key, so neither the edit box nor Qt's own Tab handling sees it; other
// events pass on untouched.
bool TTypedListEditor::eventFilter(QObject* watched, QEvent* event) {
  if (!editor_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The combo box's own drop-down, or another window, takes the focus for a while; focus
    // moving between the box and its edit stays inside the editor.
    const QWidget* gaining = QApplication::focusWidget();
    const bool for_a_while = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
    if (!for_a_while && !(gaining && (gaining == editor_ || editor_->isAncestorOf(gaining)))) {
      Leave();
    }
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Escape:
      End();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveByEnter();
      return true;
    case Qt::Key_Tab:
      // Shift+Tab can arrive as Key_Tab with the Shift modifier or as Key_Backtab, so both forms
      // are taken.
      MoveByTab(!(key->modifiers() & Qt::ShiftModifier));
      return true;
    case Qt::Key_Backtab:
      MoveByTab(false);
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}
