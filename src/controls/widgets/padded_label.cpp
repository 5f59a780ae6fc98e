/*
 * Sizes a label from its caption and padding and turns left clicks and activation keys into
 * OnClick. The padding serves twice, as contents margins for the drawing and in sizeHint for the
 * layout, so both setters go through ApplyPadding.
 */
#include "controls/widgets/padded_label.h"

#include <QMouseEvent>

#include "controls/support/keyboard_activation.h"
#include "controls/support/qt_text.h"
#include "controls/support/text_measure.h"

TPaddedLabel::TPaddedLabel(QWidget* parent) : QLabel(parent) { ApplyPadding(); }

void TPaddedLabel::SetPaddingX(int value) {
  if (value == padding_x_) return;
  padding_x_ = value;
  ApplyPadding();
}

void TPaddedLabel::SetPaddingY(int value) {
  if (value == padding_y_) return;
  padding_y_ = value;
  ApplyPadding();
}

QSize TPaddedLabel::sizeHint() const {
  // The height is one line of text: with the default padding, a caption 80 wide in a font 16 high
  // asks for 104 x 22.
  return {MeasureTextWidth(font(), FromQString(text())) + 2 * padding_x_, fontMetrics().height() + 2 * padding_y_};
}

void TPaddedLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
}

void TPaddedLabel::keyPressEvent(QKeyEvent* event) {
  // Without a handler the key goes on to QLabel.
  if (OnClick && IsActivationKey(*event)) {
    event->accept();
    OnClick(this);
    return;
  }
  QLabel::keyPressEvent(event);
}

void TPaddedLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  PaintFocusFrame(*this);
}

void TPaddedLabel::ApplyPadding() {
  setContentsMargins(padding_x_, padding_y_, padding_x_, padding_y_);
  updateGeometry();
}
