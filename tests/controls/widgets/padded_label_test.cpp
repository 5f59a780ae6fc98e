/*
 * Checks that a label's size hint is its measured caption plus padding on both sides, and that
 * left clicks alone are reported.
 */
#include "controls/widgets/padded_label.h"

#include <QTest>

#include <gtest/gtest.h>

#include "controls/support/text_measure.h"

TEST(PaddedLabel, AsksForItsCaptionPlusThePadding) {
  TPaddedLabel label;
  label.setText(QStringLiteral("Output options"));
  const int text_width = MeasureTextWidth(label.font(), "Output options");
  const int text_height = label.fontMetrics().height();
  // The expected 24 and 6 are twice the default paddings, 12 across and 3 down.
  EXPECT_EQ(label.sizeHint(), QSize(text_width + 24, text_height + 6));
  label.SetPaddingX(5);
  label.SetPaddingY(0);
  EXPECT_EQ(label.sizeHint(), QSize(text_width + 10, text_height));
  // The padding is kept as the widget's contents margins.
  EXPECT_EQ(label.contentsMargins(), QMargins(5, 0, 5, 0));
}

TEST(PaddedLabel, ReportsClicks) {
  TPaddedLabel label;
  label.setText(QStringLiteral("Click"));
  label.resize(label.sizeHint());
  int clicks = 0;
  label.OnClick = [&](TPaddedLabel* sender) {
    EXPECT_EQ(sender, &label);
    ++clicks;
  };
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));  // on the padding too
  QTest::mouseClick(&label, Qt::RightButton);
  EXPECT_EQ(clicks, 1);
}
