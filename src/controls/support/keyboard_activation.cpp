#include "controls/support/keyboard_activation.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

bool IsActivationKey(const QKeyEvent& event) {
  // Enter comes with the keypad modifier; a key with Ctrl or Alt is a shortcut of another.
  if (event.modifiers() != Qt::NoModifier && event.modifiers() != Qt::KeypadModifier) return false;
  const int key = event.key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void PaintFocusFrame(QWidget& widget) {
  if (!widget.hasFocus()) return;
  QStylePainter painter(&widget);
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.backgroundColor = widget.palette().color(QPalette::Window);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
