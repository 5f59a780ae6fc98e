#include "controls/choices/number_combo_box.h"

#include <QSignalBlocker>

#include "text/strings/value_text.h"

namespace {

constexpr int kVisibleItems = 15;

}  // namespace

TNumberComboBox::TNumberComboBox(QWidget* parent) : TChoiceComboBox(parent) {
  SetEditableStyle(false);
  setMaxVisibleItems(kVisibleItems);
  Rebuild();
  SelectIndex(0);
}

void TNumberComboBox::SetMin(int32_t value) { SetRange({value, range_.Max, range_.Step}); }

void TNumberComboBox::SetMax(int32_t value) { SetRange({range_.Min, value, range_.Step}); }

// A step below 1 would never reach Max.
void TNumberComboBox::SetStep(int32_t value) { SetRange({range_.Min, range_.Max, value}); }

void TNumberComboBox::SetRange(const TNumberRange& range) {
  if (range == range_ || !IsValidNumberRange(range)) return;
  range_ = range;
  Rebuild();
}

void TNumberComboBox::SetEditable(bool editable) {
  if (editable == editable_) return;
  editable_ = editable;
  SetEditableStyle(editable);
}

void TNumberComboBox::SetValue(int32_t value) {
  if (!IsListedNumber(range_, value)) return;
  const int index = findText(QString::number(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return;
  // The equal value is selected again when a rebuild left the box showing nothing.
  if (value == value_ && index == currentIndex()) return;
  SelectIndex(index);
  value_ = value;
}

std::string TNumberComboBox::GetValueText() const { return std::to_string(value_); }

void TNumberComboBox::SetValueText(const std::string& text) {
  int32_t value = 0;
  if (IsIntegerText(text, &value)) SetValue(value);
}

void TNumberComboBox::Change() {
  // Typed or picked: any integer counts, listed or not; other text keeps the value.
  IsIntegerText(Text(), &value_);
  TChoiceComboBox::Change();
}

void TNumberComboBox::Rebuild() {
  const QSignalBlocker blocker(this);
  clear();
  // Counted in 64 bits: a Max near the top of the range would overflow the next number.
  int64_t number = range_.Min;
  do {
    AddItemText(std::to_string(number));
    number += range_.Step;
  } while (number <= range_.Max);
  SelectIndex(-1);
}
