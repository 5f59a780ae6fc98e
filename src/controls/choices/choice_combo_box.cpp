#include "controls/choices/choice_combo_box.h"
#include "controls/support/qt_text.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// Styles that open the list over the box ignore the number of visible items; the list drops
// below the box instead, so that long lists show the count each box sets.
constexpr const char* kListBelowTheBox = "QComboBox { combobox-popup: 0; }";

}  // namespace

TChoiceComboBox::TChoiceComboBox(QWidget* parent) : QComboBox(parent) {
  setStyleSheet(QString::fromLatin1(kListBelowTheBox));
  // Not from the wheel: a box that a passing turn focuses would take that turn.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, [this](int) { Change(); });
}

std::string TChoiceComboBox::Text() const { return FromQString(currentText()); }

void TChoiceComboBox::SetText(const std::string& text) {
  if (!isEditable()) return;
  const QSignalBlocker blocker(this);
  setEditText(ToQString(text));
}

std::string TChoiceComboBox::ItemCaption(int index) const { return FromQString(itemText(index)); }

void TChoiceComboBox::SetItemCaption(int index, const std::string& caption) {
  const QSignalBlocker blocker(this);
  setItemText(index, ToQString(caption));
}

void TChoiceComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TChoiceComboBox::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
    return;
  }
  // Ignored, the turn goes on to the parents, where a scrolling one takes it.
  event->ignore();
}

void TChoiceComboBox::TextEdited() { Change(); }

void TChoiceComboBox::EditingFinished() {}

void TChoiceComboBox::SetEditableStyle(bool editable) {
  if (editable == isEditable()) return;
  const QSignalBlocker blocker(this);
  setEditable(editable);
  if (!editable) return;
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // The line edit is new with every switch to editable, and its connections go with it.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { TextEdited(); });
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { EditingFinished(); });
}

void TChoiceComboBox::SelectIndex(int index) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
}

void TChoiceComboBox::AddItemText(const std::string& text) {
  const QSignalBlocker blocker(this);
  const int selected = currentIndex();
  addItem(ToQString(text));
  // Qt selects the first item added to an empty box.
  if (currentIndex() != selected) setCurrentIndex(selected);
}
