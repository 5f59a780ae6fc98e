#pragma once
// A box of the whole numbers from Min to Max in steps of Step; an editable one also takes
// any typed integer. Users hook OnChange and read Value.
#include <cstdint>
#include <string>

#include "controls/choices/choice_combo_box.h"
#include "controls/options_panel/number_range.h"

class TNumberComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  explicit TNumberComboBox(QWidget* parent = nullptr);

  int32_t Value() const { return value_; }
  int32_t Min() const { return range_.Min; }
  int32_t Max() const { return range_.Max; }
  int32_t Step() const { return range_.Step; }
  const TNumberRange& Range() const { return range_; }
  bool Editable() const { return editable_; }

  // Each refuses a value that would leave Min above Max or a step below 1; a new range
  // rebuilds the list, which then shows no selection.
  void SetMin(int32_t value);
  void SetMax(int32_t value);
  void SetStep(int32_t value);
  // All three at once, whatever the current range; an invalid range changes nothing.
  void SetRange(const TNumberRange& range);
  void SetEditable(bool editable);

  // Selects the listed number; one outside Min..Max or not listed changes nothing.
  void SetValue(int32_t value);
  std::string GetValueText() const;
  // A text that is no integer changes nothing.
  void SetValueText(const std::string& text);

 protected:
  void Change() override;

 private:
  void Rebuild();

  int32_t value_ = 0;
  TNumberRange range_;
  bool editable_ = false;
};
