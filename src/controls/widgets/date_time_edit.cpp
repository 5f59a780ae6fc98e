/*
 * Keeps value_ and the shown text in step: setting a value writes the text through ShowValue, and
 * a user's edit is parsed back before the handlers run.
 */
#include "controls/widgets/date_time_edit.h"

#include "controls/support/qt_text.h"
#include "controls/widgets/date_time_layout.h"
#include "text/strings/dates.h"

TDateTimeEdit::TDateTimeEdit(QWidget* parent) : QLineEdit(parent) {
  SetMaskMode(kLocaleMaskMode);
  SetValue(Now());
  connect(this, &QLineEdit::textEdited, this, [this] { Change(); });
  connect(this, &QLineEdit::editingFinished, this, [this] { EditingDone(); });
}

void TDateTimeEdit::SetMaskMode(int32_t mode) {
  mask_mode_ = mode;
  // Other modes only record the mode, and ReadValueFromText then reads nothing.
  if (mode != kLocaleMaskMode) return;
  const TFormatSettings& settings = DefaultFormatSettings();
  // The mask is built from the format, so the format comes first.
  display_format_ = DateTimeDisplayFormat(settings);
  setInputMask(ToQString(DateTimeInputMask(display_format_, settings)));
  // The old text does not fit a new mask.
  ShowValue();
}

void TDateTimeEdit::SetValue(TDateTime value) {
  if (value == value_) return;
  value_ = value;
  ShowValue();
}

std::string TDateTimeEdit::GetValueText() const { return FormatDateTimeFixed(value_); }

void TDateTimeEdit::SetValueText(std::string_view text) { SetValue(ParseCompactDateTime(text, value_)); }

bool TDateTimeEdit::ReadValueFromText() {
  if (mask_mode_ != kLocaleMaskMode) return false;
  const TDateTime before = value_;
  // value_ is also the fallback for text that does not parse, which then compares as unchanged.
  value_ = ParseDateTimeByFormat(FromQString(text()), display_format_, value_);
  return value_ != before;
}

void TDateTimeEdit::Change() {
  ReadValueFromText();
  if (OnChange) OnChange(*this);
}

void TDateTimeEdit::EditingDone() {
  if (ReadValueFromText() && OnValueChange) OnValueChange(*this, value_);
}

// setText raises no textEdited, so showing a value never runs Change.
void TDateTimeEdit::ShowValue() { setText(ToQString(FormatDateTime(display_format_, value_))); }
