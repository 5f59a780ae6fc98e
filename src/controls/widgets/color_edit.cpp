/*
 * Keeps the colour only as the edit's text and works the value out on each request. Typing and
 * picking both end in Changed, which raises OnChange.
 */
#include "controls/widgets/color_edit.h"

#include <QColorDialog>
#include <QHBoxLayout>

#include "controls/support/qt_text.h"

namespace {

std::optional<TColor> ChooseWithDialog(TColor current) {
  const QColor color = QColorDialog::getColor(colorFromTColor(current));
  // Cancelling the dialog gives an invalid colour.
  if (!color.isValid()) return std::nullopt;
  return FromQColor(color);
}

}  // namespace

TColorEdit::TColorEdit(QWidget* parent)
    : QWidget(parent), ChooseColor(ChooseWithDialog), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  button_->setText(QStringLiteral("..."));
  setFocusProxy(edit_);
  // textEdited fires for typing but not for setText, which keeps SetText silent.
  connect(edit_, &QLineEdit::textEdited, this, [this] { Changed(); });
  connect(button_, &QToolButton::clicked, this, [this] { PickColor(); });
}

std::string TColorEdit::Text() const { return FromQString(edit_->text()); }

void TColorEdit::SetText(const std::string& text) { edit_->setText(ToQString(text)); }

TColor TColorEdit::ColorValue() const { return ColorFromHexText(Text(), clNone); }

void TColorEdit::PickColor() {
  const TColor current = ColorValue();
  // Text that is no colour starts the chooser at white; an empty ChooseColor counts as cancelled.
  const std::optional<TColor> picked = ChooseColor ? ChooseColor(current == clNone ? clWhite : current) : std::nullopt;
  if (!picked) return;
  SetText(ColorToHexText(*picked));
  // SetText raises nothing, so the pick is reported here.
  Changed();
}

void TColorEdit::Changed() {
  if (OnChange) OnChange(this);
}
