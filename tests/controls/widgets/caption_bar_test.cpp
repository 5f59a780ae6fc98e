/*
 * Checks where the caption bar draws its texts by painting it into an image and looking for dark
 * columns. Painted fixes the colours and grabs the bar, and InkSpan reduces the image to its first
 * and last inked column.
 */
#include "controls/widgets/caption_bar.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The first and last columns of the image that hold ink.
std::pair<int, int> InkSpan(const QImage& image) {
  // Both stay -1 when the image holds no ink.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 160) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

QImage Painted(TCaptionBar& bar) {
  // Black on white keeps the text below InkSpan's grey limit and the background above it.
  bar.setPalette(QPalette(Qt::black, Qt::white));
  bar.setAutoFillBackground(true);
  return bar.grab().toImage();
}

}  // namespace

TEST(CaptionBar, LeftRightAndCentredTexts) {
  TCaptionBar bar;
  EXPECT_EQ(bar.size(), QSize(200, 25));
  EXPECT_EQ(bar.sizeHint().height(), bar.fontMetrics().height());
  bar.resize(300, bar.fontMetrics().height());
  bar.SetLeftText("Left");
  bar.SetRightText("Right");
  auto [first, last] = InkSpan(Painted(bar));
  EXPECT_LE(first, 2);
  EXPECT_GE(last, 296);

  TCaptionBar centred;
  centred.resize(300, centred.fontMetrics().height());
  centred.SetCenterText("Middle");
  std::tie(first, last) = InkSpan(Painted(centred));
  EXPECT_NEAR((first + last) / 2, 150, 3);
}

TEST(CaptionBar, ACentreTextWiderThanTheBarStartsLeftOfIt) {
  TCaptionBar bar;
  bar.resize(40, bar.fontMetrics().height());
  bar.SetCenterText("A centre text far wider than the bar");
  const auto [first, last] = InkSpan(Painted(bar));
  // Ink in both edge columns, 0 and 39, shows that the text overflows on both sides.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 39);
}
