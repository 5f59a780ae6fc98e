#pragma once
// A pick-only box of six choices with the value 0..5, stored as the engine's six-choice
// texts. Only the first choice's caption is translated; the other five are fixed.
#include <cstdint>
#include <string>

#include "controls/choices/fixed_choice_combo_box.h"

class TSixChoiceComboBox : public TFixedChoiceComboBox {
  Q_OBJECT

 public:
  explicit TSixChoiceComboBox(QWidget* parent = nullptr);

  // Always stores the value; one outside 0..5 leaves the selection as it is.
  void SetValue(int32_t value);
  // Empty for a value outside 0..5.
  std::string GetValueText() const;
  // A text that is none of the six stored texts selects choice 0.
  void SetValueText(const std::string& text);
  // Replaces the first choice's caption when the text differs from the one it stored last.
  void SetFirstText(const std::string& text);

 private:
  std::string first_text_;
};
