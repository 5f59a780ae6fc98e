/*
 * Keeps the captions in the box and their numbers in entry_values_ in step, so that an index in
 * one is valid in the other. A derived Rebuild calls ClearEntries, then AddEntry for each value,
 * and FinishRebuild last.
 */
#include "controls/choices/selector_combo_box.h"

#include <QSignalBlocker>

#include <algorithm>

TSelectorComboBox::TSelectorComboBox(QWidget* parent) : TChoiceComboBox(parent) { SetEditableStyle(false); }

void TSelectorComboBox::Refresh() {
  const int selected = currentIndex();
  Rebuild();
  // The flags have not changed, so the position still means the same entry; this also brings back
  // a flagged entry that FinishRebuild passes over.
  SelectIndex(selected);
}

void TSelectorComboBox::SetFlag(bool& flag, bool value) {
  if (value == flag) return;
  // Stored first, because Rebuild reads the flag.
  flag = value;
  Rebuild();
}

void TSelectorComboBox::ClearEntries() {
  // Keeps the box's signals from going out while it is empty and entry_values_ still holds the old
  // numbers.
  const QSignalBlocker blocker(this);
  clear();
  entry_values_.clear();
}

void TSelectorComboBox::AddEntry(int32_t value, const std::string& caption) {
  AddItemText(caption);
  entry_values_.push_back(value);
}

void TSelectorComboBox::SelectOtherValue(int32_t value, int32_t& current) {
  if (value == current) return;
  const auto found = std::find(entry_values_.begin(), entry_values_.end(), value);
  if (found == entry_values_.end()) return;
  SelectIndex(static_cast<int>(found - entry_values_.begin()));
  current = value;
}

bool TSelectorComboBox::SelectedValue(int32_t& value) const {
  const int index = currentIndex();
  if (index < 0 || index >= static_cast<int>(entry_values_.size())) return false;
  value = entry_values_[index];
  return true;
}

void TSelectorComboBox::FinishRebuild(int32_t value, int first_selectable) {
  setMaxVisibleItems(count());
  // The search starts at the clamped position, but the index is counted from the beginning of the
  // list.
  const auto first = entry_values_.begin() + std::min<size_t>(first_selectable, entry_values_.size());
  const auto found = std::find(first, entry_values_.end(), value);
  SelectIndex(found == entry_values_.end() ? -1 : static_cast<int>(found - entry_values_.begin()));
}
