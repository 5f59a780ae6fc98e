#pragma once
// The options window's three-value box (yes, automatic, no): a pick-only list of three
// choices captioned in the user's language, its value 0..2 kept in the settings file as
// one of the three stored texts.
#include <cstdint>
#include <string>

#include "controls/choices/fixed_choice_combo_box.h"

class TThreeValueComboBox : public TFixedChoiceComboBox {
  Q_OBJECT

 public:
  explicit TThreeValueComboBox(QWidget* parent = nullptr);

  // A value outside 0..2 selects nothing and is not kept.
  void SetValue(int32_t value);
  // The stored text of the value.
  std::string GetValueText() const;
  void SetDisplayTexts(const std::string& first, const std::string& second, const std::string& third);
};
