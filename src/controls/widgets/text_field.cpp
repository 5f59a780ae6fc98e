/*
 * Joins QLineEdit to std::string text and passes textEdited, which setText does not emit, on to
 * OnChange.
 */
#include "controls/widgets/text_field.h"

#include "controls/support/qt_text.h"

TTextField::TTextField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (OnChange) OnChange(this);
  });
}

std::string TTextField::Text() const { return FromQString(text()); }

void TTextField::SetText(const std::string& text) { setText(ToQString(text)); }
