/*
 * A combo box with three fixed choices that keeps its value as a number and gives it out as a
 * text.
 */
#include "app/settings/three_value_combo_box.h"

#include "app/settings/option_item_values.h"

TThreeValueComboBox::TThreeValueComboBox(QWidget* parent) : TFixedChoiceComboBox(parent) {
  setMaxVisibleItems(3);
  for (std::string_view text : kThreeValueTexts) AddChoice(std::string(text));
  SelectChoice(0);
}

void TThreeValueComboBox::SetValue(int32_t value) {
  if (!IsChoice(value)) {
    SelectIndex(-1);
    return;
  }
  value_ = value;
  SelectChoice(value);
}

// Reads the fixed table, not the captions, so the text stays the same whatever SetDisplayTexts
// shows. The index must stay within 0 to 2.
std::string TThreeValueComboBox::GetValueText() const { return std::string(kThreeValueTexts[value_]); }

void TThreeValueComboBox::SetDisplayTexts(const std::string& first, const std::string& second,
                                          const std::string& third) {
  SetChoiceCaption(0, first);
  SetChoiceCaption(1, second);
  SetChoiceCaption(2, third);
}
