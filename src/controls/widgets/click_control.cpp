/*
 * Hands every mouse press to OnClick, when set, and stops it there.
 */
#include "controls/widgets/click_control.h"

#include <QMouseEvent>

namespace {

constexpr QSize kDefaultSize(100, 100);

}  // namespace

TClickControl::TClickControl(QWidget* parent) : QWidget(parent) {
  resize(kDefaultSize);
  setFocusPolicy(Qt::NoFocus);
}

void TClickControl::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  // Must follow the base call, which ignores the event.
  event->accept();
  if (OnClick) OnClick(*this);
}
