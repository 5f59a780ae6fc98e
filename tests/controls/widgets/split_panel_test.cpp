/*
 * Checks how a two-pane splitter turns ratios, percents, fixed sizes and drags into pane sizes. A
 * ratio marks the middle of the splitter, so the first pane gets the total times the ratio less
 * half the splitter's 5 pixels, and the second pane gets the rest. Ratios set before the first
 * layout are stored and applied later, so most tests begin with a panel that is already shown.
 */
#include "controls/widgets/split_panel.h"

#include <QSplitterHandle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A panel shown at the given size: its first layout has happened.
std::unique_ptr<TSplitPanel> ShownPanel(int width, int height = 200) {
  auto panel = std::make_unique<TSplitPanel>();
  panel->resize(width, height);
  panel->show();
  return panel;
}

int PaneWidth(const TSplitPanel& panel, int index) { return panel.Pane(index)->width(); }

}  // namespace

TEST(SplitPanel, RatioPlacesTheSplitterMiddleThere) {
  auto panel = ShownPanel(410);
  EXPECT_TRUE(panel->SetRatio(0.25));
  EXPECT_EQ(PaneWidth(*panel, 0), 100);  // 410 * 0.25 - 5 * 0.5
  // What is left after the first pane and the splitter: 410 - 100 - 5.
  EXPECT_EQ(PaneWidth(*panel, 1), 305);
  EXPECT_EQ(panel->GetPosition(), 100);
  EXPECT_DOUBLE_EQ(panel->GetRatio(), 0.25);
  EXPECT_EQ(panel->GetSplitPercent(), 25);

  panel->resize(810, 200);  // the ratio holds at any size
  // 810 * 0.25 - 2.5 is 200.
  EXPECT_EQ(PaneWidth(*panel, 0), 200);
  EXPECT_EQ(panel->GetSplitPercent(), 25);
}

TEST(SplitPanel, APercentSetBeforeTheFirstLayoutIsAppliedThen) {
  TSplitPanel panel;
  // False only says that nothing was moved yet; the percent is remembered and readable at once.
  EXPECT_FALSE(panel.SetSplitPercent(25));
  EXPECT_EQ(panel.GetSplitPercent(), 25);
  panel.resize(410, 200);
  panel.show();
  EXPECT_EQ(PaneWidth(panel, 0), 100);
  EXPECT_EQ(panel.GetSplitPercent(), 25);
}

TEST(SplitPanel, RatiosOutsideZeroToOneChangeNothing) {
  auto panel = ShownPanel(410);
  ASSERT_TRUE(panel->SetRatio(0.5));
  const int before = PaneWidth(*panel, 0);
  // NaN fails every comparison, so a test for "below 0 or above 1" alone would let it through.
  for (double ratio : {1.5, -0.1, std::nan("")}) {
    EXPECT_FALSE(panel->SetRatio(ratio)) << ratio;
    EXPECT_EQ(PaneWidth(*panel, 0), before) << ratio;
  }
  EXPECT_EQ(panel->GetSplitPercent(), 50);
}

TEST(SplitPanel, PositionsAreKeptClearOfThePaneMinimum) {
  auto panel = ShownPanel(410);
  // 410 * 0.01 - 2.5 is under 2 pixels, so the pane is held at its minimum, and the call still
  // succeeds.
  EXPECT_TRUE(panel->SetRatio(0.01));
  EXPECT_EQ(PaneWidth(*panel, 0), TSplitPane::kMinimumSize);
  EXPECT_TRUE(panel->SetRatio(1));
  EXPECT_EQ(PaneWidth(*panel, 1), TSplitPane::kMinimumSize);
}

TEST(SplitPanel, TooNarrowForBothMinimumsTheSplitterStays) {
  // As a child the panel can take a size that the platform might not allow for a window of its
  // own.
  QWidget parent;
  auto* panel = new TSplitPanel(&parent);
  // Without the splitter 85 pixels remain, too few for two minimum panes.
  panel->setGeometry(0, 0, 90, 100);
  parent.resize(200, 200);
  parent.show();
  const QList<int> before = panel->sizes();
  EXPECT_FALSE(panel->SetRatio(0.5));
  EXPECT_EQ(panel->sizes(), before);
}

TEST(SplitPanel, AtSizeZeroTheStoredRatioIsReported) {
  QWidget parent;
  auto* panel = new TSplitPanel(&parent);
  panel->setGeometry(0, 0, 410, 100);
  parent.resize(500, 200);
  parent.show();
  ASSERT_TRUE(panel->SetRatio(0.25));
  panel->setGeometry(0, 0, 0, 100);
  // At width zero the panes give no ratio to compute, so the last one set is returned.
  EXPECT_DOUBLE_EQ(panel->GetRatio(), 0.25);
  EXPECT_EQ(panel->GetSplitPercent(), 25);
}

TEST(SplitPanel, FixedSizeModesKeepTheirPaneWhenResized) {
  auto panel = ShownPanel(400);
  panel->SetPosition(400 - 100 - TSplitPanel::kSplitterSize);
  ASSERT_EQ(PaneWidth(*panel, 1), 100);
  panel->SetPositionMode(TSplitPanel::pmFixedSecond);
  // Switching the mode takes the pane's present size as the fixed one.
  EXPECT_EQ(panel->FixedSize(), 100);
  panel->resize(600, 200);
  EXPECT_EQ(PaneWidth(*panel, 1), 100);
  // 600 - 100 - 5.
  EXPECT_EQ(PaneWidth(*panel, 0), 495);

  panel->SetPositionMode(TSplitPanel::pmFixedFirst);
  EXPECT_EQ(panel->FixedSize(), 495);
  panel->resize(700, 200);
  EXPECT_EQ(PaneWidth(*panel, 0), 495);
  // The first pane now holds its 495, so the second gets 700 - 495 - 5.
  EXPECT_EQ(PaneWidth(*panel, 1), 200);
}

TEST(SplitPanel, FractionModes) {
  struct Case {
    int mode, width, first;
  } cases[] = {
      {TSplitPanel::pmHalf, 400, 198},       // 197.5 rounds to even
      {TSplitPanel::pmHalf, 402, 198},       // 198.5 too
      {TSplitPanel::pmThird, 400, 131},      // 133.3 - 2.5
      {TSplitPanel::pmTwoThirds, 400, 264},  // 266.7 - 2.5
  };
  for (const Case& c : cases) {
    auto panel = ShownPanel(c.width);
    panel->SetPositionMode(c.mode);
    // The thirds round to the nearest pixel: 130.8 gives 131 and 264.2 gives 264.
    EXPECT_EQ(PaneWidth(*panel, 0), c.first) << c.mode << " at " << c.width;
  }
}

TEST(SplitPanel, StackedPanelsSplitTheirHeight) {
  auto panel = ShownPanel(200, 410);
  panel->SetOrientation(TSplitPanel::orStacked);
  EXPECT_EQ(panel->Orientation(), TSplitPanel::orStacked);
  EXPECT_TRUE(panel->SetRatio(0.25));
  // The same sums as side by side, taken over the height of 410.
  EXPECT_EQ(panel->Pane(0)->height(), 100);
  EXPECT_EQ(panel->Pane(1)->height(), 305);
}

TEST(SplitPanel, ADraggedSplitterGivesTheNewRatioAndFixedSize) {
  auto panel = ShownPanel(410);
  ASSERT_TRUE(panel->SetRatio(0.25));
  panel->SetPositionMode(TSplitPanel::pmFixedSecond);
  QSplitterHandle* handle = panel->handle(1);
  const QPoint grip(2, handle->height() / 2);
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  // The splitter follows the pointer from where it was pressed, so moving by 100 takes the first
  // pane from 100 to 200.
  QTest::mouseMove(handle, grip + QPoint(100, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(100, 0));
  EXPECT_EQ(PaneWidth(*panel, 0), 200);
  EXPECT_EQ(panel->GetSplitPercent(), 49);  // (200 + 2.5) / 410
  // The drag replaces the 305 taken when the mode was set: 410 - 200 - 5.
  EXPECT_EQ(panel->FixedSize(), 205);
  EXPECT_EQ(panel->GetPosition(), 200);
}

TEST(SplitPanel, PanesTakeTheFirstFreePlace) {
  TSplitPanel first;
  // The false makes a panel without panes, so both of its places are free.
  TSplitPanel second(nullptr, false);
  auto* pane = qobject_cast<TSplitPane*>(first.Pane(1));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->SplitPanel(), &first);
  EXPECT_EQ(first.Pane(2), nullptr);
  EXPECT_EQ(second.Pane(0), nullptr);
  EXPECT_FALSE(first.AddPane(new QWidget));  // both places taken: not added

  // Adding a pane that sits in another panel moves it, which frees place 1 there.
  ASSERT_TRUE(second.AddPane(pane));
  EXPECT_EQ(second.Pane(0), pane);
  EXPECT_EQ(pane->SplitPanel(), &second);
  EXPECT_EQ(first.Pane(1), nullptr);
  auto* replacement = new QWidget;
  EXPECT_TRUE(first.AddPane(replacement));
  EXPECT_EQ(first.Pane(1), replacement);
  // The new widget fills the gap that the moved pane left.
  EXPECT_EQ(first.indexOf(replacement), 1);
}
