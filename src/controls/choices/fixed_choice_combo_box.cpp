/*
 * Maps choice numbers, given by the order of the AddChoice calls, to item indexes. Only a user's
 * pick sets value_ here; SelectChoice moves the shown item and leaves value_ to its caller.
 */
#include "controls/choices/fixed_choice_combo_box.h"

TFixedChoiceComboBox::TFixedChoiceComboBox(QWidget* parent) : TChoiceComboBox(parent) { SetEditableStyle(false); }

void TFixedChoiceComboBox::AddChoice(const std::string& caption) {
  // Must come before the item is added: the count is then the index the new item gets.
  item_indexes_.push_back(count());
  AddItemText(caption);
}

bool TFixedChoiceComboBox::IsChoice(int32_t value) const {
  return value >= 0 && value < static_cast<int32_t>(item_indexes_.size());
}

void TFixedChoiceComboBox::SelectChoice(int32_t value) {
  if (IsChoice(value)) SelectIndex(item_indexes_[value]);
}

void TFixedChoiceComboBox::SetChoiceCaption(int32_t choice, const std::string& caption) {
  // `choice` must already have been added; unlike in SelectChoice, the range is not checked.
  SetItemCaption(item_indexes_[choice], caption);
}

void TFixedChoiceComboBox::Change() {
  const int index = currentIndex();
  if (index < 0) return;
  // Every choice whose item it is; the last one wins, and none keeps the old value.
  for (size_t choice = 0; choice < item_indexes_.size(); ++choice) {
    if (item_indexes_[choice] == index) value_ = static_cast<int32_t>(choice);
  }
  if (OnValueChange) OnValueChange(this, value_);
  TChoiceComboBox::Change();
}
