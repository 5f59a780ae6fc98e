/*
 * Checks that OnClick fires on the press, for the left and the right button.
 */
#include "controls/widgets/click_control.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(ClickControl, EveryPressIsAClickAndAReleaseNothing) {
  QWidget parent;
  auto* control = new TClickControl(&parent);
  int clicks = 0;
  control->OnClick = [&clicks, control](TClickControl& sender) {
    EXPECT_EQ(&sender, control);
    ++clicks;
  };
  parent.show();
  QTest::mousePress(control, Qt::RightButton);
  QTest::mouseRelease(control, Qt::RightButton);
  QTest::mouseClick(control, Qt::LeftButton);
  // The right press and the press within the left click count; the two releases add nothing.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(control->size(), QSize(100, 100));
  EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
}
