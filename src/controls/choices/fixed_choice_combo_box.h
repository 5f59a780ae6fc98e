#pragma once
// What the three-choice and six-choice boxes share: a pick-only list of a fixed number of
// choices, each remembered by the index its item got, and the value of the chosen one.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/choices/choice_combo_box.h"

class TFixedChoiceComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  // After a user's pick, before OnChange.
  TValueChangeEvent OnValueChange;

  int32_t Value() const { return value_; }

 protected:
  explicit TFixedChoiceComboBox(QWidget* parent);

  void AddChoice(const std::string& caption);
  bool IsChoice(int32_t value) const;
  // Selects the choice's item; a value that is no choice changes nothing.
  void SelectChoice(int32_t value);
  void SetChoiceCaption(int32_t choice, const std::string& caption);
  void Change() override;

  int32_t value_ = 0;

 private:
  std::vector<int> item_indexes_;
};
