/*
 * Checks a panel whose header folds its content away. The panel and its glyph each hold an
 * expanded state that must stay equal whichever of them is changed. Clicks are sent to the glyph,
 * caption, header, content and panel in turn, since they are handled differently.
 */
#include "controls/widgets/collapsible_panel.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/widgets/expander_glyph.h"

TEST(CollapsiblePanel, HasItsContentAtOnceAndFreesIt) {
  // A QPointer turns null when its object is deleted, so it can tell after the block whether the
  // panel took its content with it.
  QPointer<QWidget> content;
  {
    TCollapsiblePanel panel;
    EXPECT_EQ(panel.size(), QSize(150, 100));
    content = panel.Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->parentWidget(), &panel);
    EXPECT_TRUE(panel.Expanded());
    EXPECT_TRUE(panel.Glyph()->Expanded());
    EXPECT_TRUE(panel.BoldCaption());
    EXPECT_FALSE(panel.Caption().empty());
  }
  EXPECT_TRUE(content.isNull());
}

TEST(CollapsiblePanel, CollapsingHidesTheContentAndTurnsTheGlyph) {
  TCollapsiblePanel panel;
  panel.show();
  panel.SetExpanded(false);
  EXPECT_FALSE(panel.Content()->isVisible());
  EXPECT_FALSE(panel.Glyph()->Expanded());
  // The change now starts at the glyph and must reach the panel and its content.
  panel.Glyph()->SetExpanded(true);
  EXPECT_TRUE(panel.Expanded());
  EXPECT_TRUE(panel.Content()->isVisible());
}

TEST(CollapsiblePanel, HeaderCaptionAndGlyphEachToggleOncePerClick) {
  TCollapsiblePanel panel;
  panel.SetCaption("Options & more");
  panel.resize(400, 100);
  panel.show();
  auto* label = panel.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Options & more"));
  QWidget* header = label->parentWidget();

  QTest::mouseClick(panel.Glyph(), Qt::LeftButton);
  EXPECT_FALSE(panel.Expanded());
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_TRUE(panel.Expanded());
  // The caption toggles on the right button too, unlike the bare header below.
  QTest::mouseClick(label, Qt::RightButton);
  EXPECT_FALSE(panel.Expanded());
  // The header itself, right of the caption: a left click only.
  const QPoint empty_spot(header->width() / 2, 1);
  // A child at this spot would mean that the clicks below do not test the header's own area.
  ASSERT_EQ(header->childAt(empty_spot), nullptr);
  QTest::mouseClick(header, Qt::RightButton, {}, empty_spot);
  EXPECT_FALSE(panel.Expanded());
  QTest::mouseClick(header, Qt::LeftButton, {}, empty_spot);
  EXPECT_TRUE(panel.Expanded());
}

TEST(CollapsiblePanel, APressOnTheContentIsNoClickOfThePanel) {
  TCollapsiblePanel panel;
  int clicks = 0;
  panel.OnClick = [&clicks](TCollapsiblePanel&) { ++clicks; };
  panel.show();
  QTest::mouseClick(panel.Content(), Qt::LeftButton);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(panel.Expanded());
  // A press on the panel itself counts without a release, and with the right button.
  QTest::mousePress(&panel, Qt::RightButton);
  EXPECT_EQ(clicks, 1);
}

TEST(CollapsiblePanel, SpacingsMoveCaptionAndGlyph) {
  TCollapsiblePanel panel;
  panel.show();
  auto* label = panel.findChild<QLabel*>();
  // The starting positions are kept so that the checks below measure only the shift, not the
  // style's own margins.
  const int label_left = label->x();
  const int glyph_right = panel.Glyph()->geometry().right();
  panel.SetCaptionLeftSpacing(9);
  panel.SetGlyphRightSpacing(5);
  panel.SetHeaderTopSpacing(4);
  QApplication::processEvents();
  // Both the panel's and the header's layout must be applied before the positions are read, or
  // they could still be the old ones.
  panel.layout()->activate();
  label->parentWidget()->layout()->activate();
  EXPECT_EQ(label->x(), label_left + 9);
  EXPECT_EQ(panel.Glyph()->geometry().right(), glyph_right - 5);
  EXPECT_GE(label->y(), 4);
}
