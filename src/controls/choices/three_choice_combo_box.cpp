/*
 * Uses one number both as the index of an item and as the index into the table of stored texts.
 * The three single setters remember their text and skip a repeat, while SetChoiceTexts goes
 * straight to the captions.
 */
#include "controls/choices/three_choice_combo_box.h"

#include <string_view>

#include "controls/choices/choice_stored_texts.h"

namespace {

// Captions before the first language pass.
constexpr std::array<std::string_view, 3> kDefaultChoiceTexts = {"On", "Off", "Auto"};

}  // namespace

TThreeChoiceComboBox::TThreeChoiceComboBox(QWidget* parent) : TFixedChoiceComboBox(parent) {
  setMaxVisibleItems(3);
  for (int32_t choice = 0; choice < 3; ++choice) {
    choice_texts_[choice] = kDefaultChoiceTexts[choice];
    AddChoice(choice_texts_[choice]);
  }
  // SetValue(0) would return early if value_ already held 0, so the first item is selected
  // directly.
  SelectChoice(0);
}

void TThreeChoiceComboBox::SetValue(int32_t value) {
  if (value == value_) return;
  value_ = value;
  SelectChoice(value);
}

std::string TThreeChoiceComboBox::GetValueText() const {
  // The check must come before the lookup, because SetValue keeps whatever it is given, such as 7.
  return IsChoice(value_) ? std::string(kThreeChoiceStoredTexts[value_]) : std::string();
}

void TThreeChoiceComboBox::SetValueText(const std::string& text) {
  // An unknown text gives no value, and the current choice stays.
  if (const std::optional<int32_t> value = ThreeChoiceFromText(text)) SetValue(*value);
}

void TThreeChoiceComboBox::SetFirstText(const std::string& text) { SetStoredChoiceText(0, text); }
void TThreeChoiceComboBox::SetSecondText(const std::string& text) { SetStoredChoiceText(1, text); }
void TThreeChoiceComboBox::SetThirdText(const std::string& text) { SetStoredChoiceText(2, text); }

void TThreeChoiceComboBox::SetStoredChoiceText(int32_t choice, const std::string& text) {
  if (text == choice_texts_[choice]) return;
  choice_texts_[choice] = text;
  SetChoiceCaption(choice, text);
}

void TThreeChoiceComboBox::SetChoiceTexts(const std::string& first, const std::string& second,
                                          const std::string& third) {
  SetChoiceCaption(0, first);
  SetChoiceCaption(1, second);
  SetChoiceCaption(2, third);
}
