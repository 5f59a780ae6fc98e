/*
 * Keeps a value next to the box's selection and turns it into stored text and back through the
 * shared six-choice helpers. The constructor adds the items in value order, so a value is also the
 * index of its item.
 */
#include "controls/choices/six_choice_combo_box.h"

#include <array>
#include <string_view>

#include "text/strings/value_text.h"

namespace {

// Before the first language pass.
constexpr std::string_view kDefaultFirstText = "Unchanged";
// The other choices are counts and need no translation.
constexpr std::array<std::string_view, 5> kFixedChoiceTexts = {"1", "2", "3", "4", "5"};

}  // namespace

TSixChoiceComboBox::TSixChoiceComboBox(QWidget* parent) : TFixedChoiceComboBox(parent), first_text_(kDefaultFirstText) {
  AddChoice(first_text_);
  for (std::string_view text : kFixedChoiceTexts) AddChoice(std::string(text));
  // Comes after the items are added, since it selects one of them.
  SetValue(0);
}

void TSixChoiceComboBox::SetValue(int32_t value) {
  value_ = value;
  SelectChoice(value);
}

std::string TSixChoiceComboBox::GetValueText() const {
  std::string text;
  SixChoiceText(value_, text);
  return text;
}

void TSixChoiceComboBox::SetValueText(const std::string& text) { SetValue(SixChoiceFromText(text, 0)); }

void TSixChoiceComboBox::SetFirstText(const std::string& text) {
  // A repeated language pass ends here.
  if (text == first_text_) return;
  first_text_ = text;
  SetChoiceCaption(0, text);
}
