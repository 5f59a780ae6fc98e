/*
 * Repaints its three texts whenever one changes, placing the right and centred ones by their
 * measured width.
 */
#include "controls/widgets/caption_bar.h"

#include <QPainter>

#include "controls/support/text_measure.h"
#include "controls/support/qt_text.h"

TCaptionBar::TCaptionBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  resize(200, 25);
}

void TCaptionBar::SetLeftText(std::string_view text) { SetText(left_text_, text); }
void TCaptionBar::SetCenterText(std::string_view text) { SetText(center_text_, text); }
void TCaptionBar::SetRightText(std::string_view text) { SetText(right_text_, text); }

void TCaptionBar::SetText(std::string& field, std::string_view text) {
  // An unchanged text costs no repaint.
  if (field == text) return;
  field = text;
  update();
}

QSize TCaptionBar::sizeHint() const { return {0, fontMetrics().height()}; }

void TCaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // drawText takes the baseline, so the ascent puts the top of the line at y 0.
  const int baseline = fontMetrics().ascent();
  const auto draw = [&](const std::string& text, int x) {
    if (!text.empty()) painter.drawText(QPoint(x, baseline), ToQString(text));
  };
  draw(left_text_, 0);
  // In a bar 200 wide, a text 60 wide starts at 140 here and at 70 when centred. A text wider than
  // the bar gets a negative x and loses its start.
  draw(right_text_, width() - MeasureTextWidth(font(), right_text_));
  draw(center_text_, (width() - MeasureTextWidth(font(), center_text_)) / 2);
}
