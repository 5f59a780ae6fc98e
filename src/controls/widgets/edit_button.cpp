/*
 * Keeps text_, the path's bytes, beside the edit that shows it, and reports edits and button
 * clicks through handlers.
 */
#include "controls/widgets/edit_button.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "controls/support/qt_text.h"

namespace {

constexpr int kButtonSpacing = 4;
constexpr int kDefaultWidth = 100;
const QString kButtonCaption = QStringLiteral("\u2026");

}  // namespace

TEditButton::TEditButton(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
  button_->setText(kButtonCaption);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kButtonSpacing);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Follows the filling of the layout, from which sizeHint takes its height.
  resize(kDefaultWidth, sizeHint().height());
  connect(edit_, &QLineEdit::textEdited, this, [this] { TakeEditedText(); });
  connect(button_, &QToolButton::clicked, this, [this] {
    if (OnButtonClick) OnButtonClick(*this);
  });
}

void TEditButton::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // Shows the text without a textEdited signal, so OnChange stays quiet.
  edit_->setText(PathToQString(text_));
  edit_->setToolTip(edit_->text());
}

void TEditButton::TakeEditedText() {
  // Converted back and stored before OnChange, so a handler calling Text() gets the new text.
  text_ = PathFromQString(edit_->text());
  edit_->setToolTip(edit_->text());
  if (OnChange) OnChange(*this);
}
