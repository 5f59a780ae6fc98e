#pragma once
// A masked edit for one date and time in the user's locale layout (short date, a blank,
// long time, every field at its full width). Its value is a TDateTime, kept in the
// settings as the compact digit text.
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/date_format.h"

class TDateTimeEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Mode 0 is the only one that takes the layout from the locale settings.
  static constexpr int32_t kLocaleMaskMode = 0;

  explicit TDateTimeEdit(QWidget* parent = nullptr);

  int32_t MaskMode() const { return mask_mode_; }
  // Mode 0 takes the format and mask from DefaultFormatSettings() and shows the value in
  // them; other modes keep the layout as it is.
  void SetMaskMode(int32_t mode);

  TDateTime Value() const { return value_; }
  // Shows `value` when it differs from the current one (two NaNs differ).
  void SetValue(TDateTime value);
  const std::string& DisplayFormat() const { return display_format_; }

  // The compact digit text the settings keep.
  std::string GetValueText() const;
  // A text that is no compact date-time keeps the value.
  void SetValueText(std::string_view text);

  // Reads the edit's text in mode 0; true when the value changed. A text that is no date
  // keeps the value.
  bool ReadValueFromText();

  // A user's edit, after the value was read from it; the row then takes GetValueText().
  std::function<void(TDateTimeEdit& sender)> OnChange;
  // The end of an edit whose text gave a value other than the one read at the last change.
  std::function<void(TDateTimeEdit& sender, TDateTime value)> OnValueChange;

 private:
  void Change();
  void EditingDone();
  void ShowValue();

  int32_t mask_mode_ = kLocaleMaskMode;
  TDateTime value_ = 0;
  std::string display_format_;
};
