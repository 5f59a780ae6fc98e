#pragma once
// A colour as the settings keep it, RRGGBB: typed into an edit, or picked with the colour
// dialog behind the button beside it. Whatever is typed stays as typed; the value is read
// from it only when it is six hexadecimal digits.
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "controls/support/color_helpers.h"

class TColorEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TColorEdit(QWidget* parent = nullptr);

  // After a user typed or picked a colour.
  std::function<void(TColorEdit* sender)> OnChange;
  // Asks for a colour starting at the current one; none when the user cancels. The
  // desktop's colour dialog unless replaced.
  std::function<std::optional<TColor>(TColor current)> ChooseColor;

  std::string Text() const;
  // In code: no event.
  void SetText(const std::string& text);
  // The colour the text stands for; clNone when it is no colour text.
  TColor ColorValue() const;

  // The button's click: the chooser, then the picked colour as the text.
  void PickColor();

 private:
  void Changed();

  QLineEdit* edit_;
  QToolButton* button_;
};
