#include "controls/choices/normalizing_combo_box.h"

#include "platform/format_settings.h"

TNormalizingComboBox::TNormalizingComboBox(QWidget* parent) : TChoiceComboBox(parent) { SetEditableStyle(true); }

void TNormalizingComboBox::SetMode(int32_t mode) {
  mode_ = mode;
  const std::string text = Normalized(Text());
  for (int index = 0; index < count(); ++index) SetItemCaption(index, Normalized(ItemCaption(index)));
  // After the items: rewriting the selected item puts its caption into the edit, over a typed text.
  SetText(text);
}

std::string TNormalizingComboBox::GetCanonicalText() const { return Canonicalize(Text(), Rules); }

void TNormalizingComboBox::Change() {
  if (OnNormalizedChange) OnNormalizedChange(this, Text(), GetCanonicalText());
  TChoiceComboBox::Change();
}

std::string TNormalizingComboBox::Normalized(const std::string& text) const {
  return NormalizeForMode(text, mode_, Rules, DefaultFormatSettings().DecimalSeparator);
}
