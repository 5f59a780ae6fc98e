#pragma once
// Small controls the code-built dialogs share: wrapping labels and named check and radio
// buttons (the names let tests find them).
#include <QLabel>
#include <QString>

#include <string>

#include "controls/support/qt_text.h"

namespace dialogs {

// A plain-text label that wraps, bold for a heading.
inline QLabel* WrappedLabel(const std::string& text, bool bold, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

template <class Button>
Button* Choice(const char* name, const std::string& caption, bool checked, QWidget* parent) {
  auto* button = new Button(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(ToQString(caption));
  button->setChecked(checked);
  return button;
}

}  // namespace dialogs
