/*
 * Draws the style's check box indicator into pixmaps of its own size, once unchecked and once
 * checked.
 */
#include "controls/widgets/check_box_images.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QPixmap CheckBoxImage(const QStyle& style, QSize size, QStyle::State check_state) {
  QPixmap image(size);
  // A new pixmap's content is undefined, and the indicator may not cover every pixel.
  image.fill(Qt::white);
  QStyleOptionButton option;
  option.rect = QRect(QPoint(0, 0), size);
  option.state = QStyle::State_Enabled | check_state;
  option.palette = QApplication::palette();
  QPainter painter(&image);
  style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
  return image;
}

}  // namespace

void FillCheckBoxImageList(TImageList& images) {
  const QStyle& style = *QApplication::style();
  const QSize size(style.pixelMetric(QStyle::PM_IndicatorWidth), style.pixelMetric(QStyle::PM_IndicatorHeight));
  // Replaces whatever the list held, so a repeated call leaves two images again.
  images = {CheckBoxImage(style, size, QStyle::State_Off), CheckBoxImage(style, size, QStyle::State_On)};
}
