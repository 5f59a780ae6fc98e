/*
 * Checks that the list gets an unchecked and a checked image in the size of the current style's
 * indicator, telling them apart by their dark pixels.
 */
#include "controls/widgets/check_box_images.h"

#include <QApplication>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

int DarkPixels(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
  }
  return dark;
}

}  // namespace

TEST(CheckBoxImages, TwoImagesOfTheIndicatorSizeUncheckedFirst) {
  TImageList images(3);
  FillCheckBoxImageList(images);
  ASSERT_EQ(images.size(), 2u);
  const QSize size(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth),
                   QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight));
  EXPECT_EQ(images[0].size(), size);
  EXPECT_EQ(images[1].size(), size);
  // The check mark adds dark pixels; the margin of 5 keeps a trivial difference from passing.
  EXPECT_GT(DarkPixels(images[1]), DarkPixels(images[0]) + 5);
}
