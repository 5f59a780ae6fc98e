/*
 * Draws a small toggle and turns it on a left click or an activation key. Both ways of input end
 * in SetExpanded, which stores the state, tells OnChange and asks for a repaint. Painting reads
 * state, size and style afresh, so the setters only store a value and schedule an update.
 */
#include "controls/widgets/expander_glyph.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/support/keyboard_activation.h"

namespace {

constexpr QSize kDefaultSize(25, 25);
constexpr int kSizeHintRoom = 2;

}  // namespace

TExpanderGlyph::TExpanderGlyph(QWidget* parent) : QWidget(parent) {
  resize(kDefaultSize);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
}

void TExpanderGlyph::SetExpanded(bool expanded) {
  if (expanded == expanded_) return;
  // Stored before OnChange runs, so a handler reads the new state and may set the same value again
  // without a loop.
  expanded_ = expanded;
  if (OnChange) OnChange(*this);
  update();
}

void TExpanderGlyph::SetGlyphSize(int size) {
  if (size == glyph_size_) return;
  glyph_size_ = size;
  updateGeometry();
  update();
}

void TExpanderGlyph::SetStyle(int style) {
  if (style == style_) return;
  style_ = style;
  update();
}

QSize TExpanderGlyph::sizeHint() const { return {glyph_size_ + kSizeHintRoom, glyph_size_ + kSizeHintRoom}; }

void TExpanderGlyph::paintEvent(QPaintEvent*) {
  PaintGlyph();
  PaintFocusFrame(*this);
}

void TExpanderGlyph::PaintGlyph() {
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::WindowText);
  const QRect square((width() - glyph_size_) / 2, (height() - glyph_size_) / 2, glyph_size_, glyph_size_);
  switch (style_) {
    case gsTriangle:
      PaintTriangle(painter, square);
      break;
    case gsSquare:
      if (expanded_) {
        painter.fillRect(square, ink);
      } else {
        painter.setPen(ink);
        // A one-pixel outline reaches one pixel past its rectangle's width and height; shrinking
        // the rectangle keeps it as large as the filled form.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
      }
      break;
    case gsCircle:
      painter.setPen(ink);
      if (expanded_) painter.setBrush(ink);
      painter.drawEllipse(square.adjusted(0, 0, -1, -1));
      break;
    default:
      break;
  }
}

// Rows of falling length: the widest at the bottom when expanded (pointing up), at the
// top when collapsed (pointing down).
void TExpanderGlyph::PaintTriangle(QPainter& painter, const QRect& square) const {
  const QColor ink = palette().color(QPalette::WindowText);
  const int top = height() / 2 - glyph_size_ / 4;
  const int first_row = expanded_ ? top + glyph_size_ / 2 : top;
  const int direction = expanded_ ? -1 : 1;
  // Each row starts one pixel further in and is two shorter, which keeps it centred: size 11 gives
  // lengths 11, 9, 7, 5, 3, 1. In a control 25 high, top is 12 - 2 = 10, so the rows run from 10
  // to 15, or from 15 back to 10 when expanded.
  for (int row = 0, length = glyph_size_; length > 0; ++row, length -= 2) {
    painter.fillRect(square.left() + row, first_row + direction * row, length, 1, ink);
  }
}

void TExpanderGlyph::keyPressEvent(QKeyEvent* event) {
  if (!IsActivationKey(*event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  SetExpanded(!expanded_);
}

void TExpanderGlyph::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QWidget::mousePressEvent(event);
  }
}

void TExpanderGlyph::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  // A press dragged off and released outside toggles nothing; the whole control counts, not just
  // the glyph's square.
  if (rect().contains(event->position().toPoint())) SetExpanded(!expanded_);
}
