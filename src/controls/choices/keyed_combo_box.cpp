/*
 * An editable list whose items keep slot, key, value and text in items_, in the same order as the
 * combo box's entries. value_ and key_ hold the item last taken, through SelectItem in code or
 * through Change for a user. Typed text counts only when editing ends: it then selects the item
 * with that caption or is discarded.
 */
#include "controls/choices/keyed_combo_box.h"
#include "controls/support/qt_text.h"

#include <QLineEdit>

TKeyedComboBox::TKeyedComboBox(QWidget* parent) : TChoiceComboBox(parent), key_(kNoKeyedItemKey) {
  SetEditableStyle(true);
}

int TKeyedComboBox::AddItemWithText(int32_t slot, const std::string& text, const std::string& key, int32_t value) {
  items_.push_back(TKeyedItem{slot, key, value, text});
  // The entry starts with an empty caption; the text is kept in items_ only.
  AddItemText(std::string());
  return Count() - 1;
}

int TKeyedComboBox::AddItem(int32_t slot, const std::string& key, int32_t value) {
  return AddItemWithText(slot, std::string(), key, value);
}

void TKeyedComboBox::SetValue(int32_t value) {
  // When two items share a value, setting the value already held keeps the selected one instead of
  // jumping to the first.
  if (value == value_) return;
  const int index = IndexOfValue(value);
  if (index >= 0) SelectItem(index);
}

void TKeyedComboBox::SetKey(const std::string& key) {
  if (key == key_) return;
  const int index = IndexOfKey(key);
  if (index >= 0) SelectItem(index);
}

int TKeyedComboBox::IndexOfValue(int32_t value) const {
  for (int index = 0; index < Count(); ++index) {
    if (items_[index].Value == value) return index;
  }
  return -1;
}

int TKeyedComboBox::IndexOfKey(const std::string& key) const {
  for (int index = 0; index < Count(); ++index) {
    if (items_[index].Key == key) return index;
  }
  return -1;
}

int32_t TKeyedComboBox::ItemSlot(int index) const { return IsItem(index) ? items_[index].Slot : -1; }

std::string TKeyedComboBox::ItemText(int index) const { return IsItem(index) ? items_[index].Text : std::string(); }

// `index` must name an item; SetValue and SetKey look it up first. No event is raised.
void TKeyedComboBox::SelectItem(int index) {
  SelectIndex(index);
  value_ = items_[index].Value;
  key_ = items_[index].Key;
}

void TKeyedComboBox::Change() {
  const int index = currentIndex();
  if (!IsItem(index)) return;
  value_ = items_[index].Value;
  key_ = items_[index].Key;
  if (OnKeyedChange) OnKeyedChange(this, key_, value_);
  TChoiceComboBox::Change();
}

// Typed text names an item only once the user is done with it.
void TKeyedComboBox::TextEdited() {}

void TKeyedComboBox::EditingFinished() {
  // Typing sets the modified mark, so leaving the box without typing does nothing, nor does a
  // second end of editing for the same text.
  if (!lineEdit()->isModified()) return;
  lineEdit()->setModified(false);
  const int index = IndexOfCaption(Text());
  if (index < 0) {
    // No item has that caption: the box shows its item again, the value it still holds.
    SelectIndex(currentIndex());
    return;
  }
  // Worked out before SelectIndex changes the current index. Retyping the caption of the item
  // already held only puts its text right and raises no event.
  const bool taken = index == currentIndex() && items_[index].Value == value_ && items_[index].Key == key_;
  SelectIndex(index);
  if (!taken) Change();
}

// An exact caption first, then one that differs only in case; empty text names no item.
int TKeyedComboBox::IndexOfCaption(const std::string& caption) const {
  // Entries are added with empty captions, which empty text would match.
  if (caption.empty()) return -1;
  const QString typed = ToQString(caption);
  // With items "Abc" and "abc", typing abc takes the second and typing ABC the first.
  for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    for (int index = 0; index < count(); ++index) {
      if (QString::compare(itemText(index), typed, sensitivity) == 0) return index;
    }
  }
  return -1;
}
