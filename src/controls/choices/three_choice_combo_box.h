#pragma once
// A pick-only box of three choices with the value 0..2; the settings file keeps one of three
// fixed texts for it. The row that uses it decides what the choices stand for.
#include <array>
#include <cstdint>
#include <string>

#include "controls/choices/fixed_choice_combo_box.h"

class TThreeChoiceComboBox : public TFixedChoiceComboBox {
  Q_OBJECT

 public:
  explicit TThreeChoiceComboBox(QWidget* parent = nullptr);

  // A value outside 0..2 is kept without changing the selection.
  void SetValue(int32_t value);
  // Empty for a value outside 0..2.
  std::string GetValueText() const;
  // A text that is none of the three stored texts changes nothing.
  void SetValueText(const std::string& text);

  // Each replaces its choice's caption when the text differs from the one it stored last.
  void SetFirstText(const std::string& text);
  void SetSecondText(const std::string& text);
  void SetThirdText(const std::string& text);
  // Re-captions the three items for a new language without storing the texts, so a later
  // SetFirstText with the old text still finds it unchanged.
  void SetChoiceTexts(const std::string& first, const std::string& second, const std::string& third);

 private:
  void SetStoredChoiceText(int32_t choice, const std::string& text);

  std::array<std::string, 3> choice_texts_;
};
