/*
 * Checks the geometry that TLayoutCursor gives to controls on a form, and the free layout helpers
 * beside it. The cursor keeps a position and the size of the last placement; the next one starts
 * from them with a gap of 7 pixels, so the order of calls in a test decides the expected numbers.
 * The fixture replaces the caption measure, which keeps fitted widths independent of fonts.
 */
#include "controls/support/layout_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace {

// Captions in these tests are their own width in pixels: "40" measures 40.
int CaptionIsItsWidth(const QWidget&, const std::string& caption) { return caption.empty() ? 0 : std::stoi(caption); }

// The parent owns the control, so the tests delete nothing. Captions reach buttons and labels
// only, since QWidget and QComboBox have no setText.
template <class Control>
Control* Sized(QWidget& parent, int width, int height, const char* caption = "") {
  auto* control = new Control(&parent);
  if constexpr (std::is_base_of_v<QAbstractButton, Control> || std::is_same_v<Control, QLabel>) {
    control->setText(QString::fromUtf8(caption));
  }
  control->resize(width, height);
  return control;
}

class LayoutCursorTest : public ::testing::Test {
 protected:
  LayoutCursorTest() { cursor.CaptionWidth = CaptionIsItsWidth; }

  QWidget form;
  TLayoutCursor cursor;
};

}  // namespace

TEST_F(LayoutCursorTest, PlaceBelowStartsAtTheCursorAndLeavesAGapAfterwards) {
  auto* first = Sized<QWidget>(form, 50, 20);
  auto* second = Sized<QWidget>(form, 60, 30);
  cursor.PlaceBelow(first);
  cursor.PlaceBelow(second);
  EXPECT_EQ(first->pos(), QPoint(0, 0));
  EXPECT_EQ(second->pos(), QPoint(0, 27));
  EXPECT_EQ(cursor.LastWidth, 60);
  EXPECT_EQ(cursor.LastHeight, 30);
  EXPECT_EQ(cursor.NextRowTop(), 27 + 30 + 7);
}

TEST_F(LayoutCursorTest, PlaceBelowManySkipsMissingControls) {
  auto* first = Sized<QWidget>(form, 50, 20);
  auto* second = Sized<QWidget>(form, 60, 30);
  cursor.SetPosition(4, 5);
  // The null entry adds no gap: 5 + 20 + 7 = 32.
  cursor.PlaceBelowMany({first, nullptr, second});
  EXPECT_EQ(first->pos(), QPoint(4, 5));
  EXPECT_EQ(second->pos(), QPoint(4, 32));
}

TEST_F(LayoutCursorTest, PlaceRightAfterReturnToLeftStaysOnTheCurrentRow) {
  cursor.SetOrigin(3, 0);
  cursor.SetPosition(40, 10);
  cursor.PlaceBelow(Sized<QWidget>(form, 30, 20));
  // Goes back to the origin's X of 3 and leaves no width to step over, but keeps the row.
  // PlaceRight therefore starts at (3, 10) without a gap, and the second control lands at 40.
  cursor.ReturnToLeft();
  auto* left = Sized<QWidget>(form, 30, 20);
  auto* right = Sized<QWidget>(form, 30, 20);
  cursor.PlaceRight(left);
  cursor.PlaceRight(right);
  EXPECT_EQ(left->pos(), QPoint(3, 10));
  EXPECT_EQ(right->pos(), QPoint(3 + 30 + 7, 10));
  // The row height stayed: a PlaceBelow now goes below the row.
  auto* below = Sized<QWidget>(form, 30, 20);
  cursor.ReturnToLeft();
  cursor.PlaceBelow(below);
  EXPECT_EQ(below->pos(), QPoint(3, 37));
}

TEST_F(LayoutCursorTest, ARowCentresItsControlsAndAnAppendedRowContinuesIt) {
  auto* label = Sized<QLabel>(form, 75, 21);
  auto* combo = Sized<QComboBox>(form, 100, 25);
  cursor.SetPosition(10, 30);
  // The row is as high as its tallest control, 25, so the label sits at 30 + (25 - 21) / 2 = 32.
  // The total width is 75 + 7 + 100 = 182.
  cursor.PlaceRowOfControls({label, combo});
  EXPECT_EQ(label->pos(), QPoint(10, 32));
  EXPECT_EQ(combo->pos(), QPoint(92, 30));
  EXPECT_EQ(cursor.LastHeight, 25);
  EXPECT_EQ(cursor.LastWidth, 182);

  auto* more = Sized<QWidget>(form, 20, 10);
  auto* last = Sized<QWidget>(form, 20, 15);
  // Continues at 10 + 182 + 7 = 199 from the same top. The new controls are centred among
  // themselves: height 15 puts the first at 30 + 5 / 2 = 32, rounded down.
  cursor.AppendControlsToRow({more, last});
  EXPECT_EQ(more->pos(), QPoint(199, 32));
  EXPECT_EQ(last->pos(), QPoint(226, 30));
  EXPECT_EQ(cursor.LastWidth, 47);

  auto* next = Sized<QWidget>(form, 20, 10);
  auto* next2 = Sized<QWidget>(form, 20, 10);
  cursor.ReturnToLeft();
  cursor.PlaceRowOfControls({next, next2, nullptr});
  EXPECT_EQ(next->pos(), QPoint(0, 30 + 15 + 7));
}

// A row needs its first two controls, and a later one cannot stand in for a missing second.
TEST_F(LayoutCursorTest, ARowWithoutItsFirstTwoControlsIsRefused) {
  auto* one = Sized<QWidget>(form, 20, 10);
  EXPECT_THROW(cursor.PlaceRowOfControls({one}), std::invalid_argument);
  EXPECT_THROW(cursor.PlaceRowOfControls({nullptr, one}), std::invalid_argument);
  EXPECT_THROW(cursor.AppendControlsToRow({one, nullptr, one}), std::invalid_argument);
  EXPECT_THROW(cursor.PlaceBelow(nullptr), std::invalid_argument);
  EXPECT_THROW(cursor.FitToCaption(nullptr), std::invalid_argument);
}

// Fitting has to come before placing, because an X depends on the widths to its left: the label
// grows to 75 and so puts the button at 82.
TEST_F(LayoutCursorTest, PlaceRowFitsEveryControlFirst) {
  auto* label = Sized<QLabel>(form, 10, 21, "40");
  auto* button = Sized<QPushButton>(form, 10, 25, "60");
  cursor.PlaceRow({label, button});
  EXPECT_EQ(label->geometry(), QRect(0, 2, 75, 21));
  EXPECT_EQ(button->geometry(), QRect(82, 0, 86, 25));
}

TEST_F(LayoutCursorTest, FitToCaptionWidensButtonsAndOtherControlsButNotCheckBoxes) {
  struct Case {
    const char* caption;
    int button_width;
    int check_box_needs;
  };
  // 75 is the least width. A caption of 60 gives a button 86 and a check box 85, while 40 stays
  // below the minimum. For a check box the needed width is only returned; its own stays at 33.
  for (const Case& c : {Case{"40", 75, 75}, Case{"60", 86, 85}, Case{"", 75, 75}}) {
    auto* button = Sized<QPushButton>(form, 10, 25, c.caption);
    auto* label = Sized<QLabel>(form, 10, 25, c.caption);
    auto* check = Sized<QCheckBox>(form, 33, 25, c.caption);
    auto* radio = Sized<QRadioButton>(form, 33, 25, c.caption);
    EXPECT_EQ(cursor.FitToCaption(button), c.button_width) << c.caption;
    EXPECT_EQ(button->width(), c.button_width);
    EXPECT_EQ(cursor.FitToCaption(label), c.button_width);
    EXPECT_EQ(cursor.FitToCaption(check), c.check_box_needs);
    EXPECT_EQ(check->width(), 33);
    // A radio button is any other control.
    EXPECT_EQ(cursor.FitToCaption(radio), c.button_width);
  }
}

TEST_F(LayoutCursorTest, FitAndPlaceBelowSizesThenPlaces) {
  auto* button = Sized<QPushButton>(form, 10, 25, "60");
  cursor.SetPosition(5, 6);
  // LastWidth is taken after fitting: 86, not the initial 10.
  cursor.FitAndPlaceBelow(button);
  EXPECT_EQ(button->geometry(), QRect(5, 6, 86, 25));
  EXPECT_EQ(cursor.LastWidth, 86);
}

TEST_F(LayoutCursorTest, PlaceLabeledRowLinesUpFromTheFirstLeftWithoutMovingTheCursor) {
  auto* first = Sized<QLabel>(form, 10, 20, "40");
  auto* second = Sized<QPushButton>(form, 10, 20, "60");
  auto* third = Sized<QLabel>(form, 10, 20, "10");
  first->move(5, 11);
  second->move(400, 12);
  third->move(0, 13);
  cursor.SetPosition(50, 60);
  // The first control fixes the left edge; the others follow at 5 + 75 + 7 = 87 and 87 + 86 + 7 =
  // 180. The tops stay as they were, and null adds no gap.
  cursor.PlaceLabeledRow({first, nullptr, second, third});
  EXPECT_EQ(first->geometry(), QRect(5, 11, 75, 20));
  EXPECT_EQ(second->geometry(), QRect(87, 12, 86, 20));
  EXPECT_EQ(third->geometry(), QRect(180, 13, 75, 20));
  EXPECT_EQ(cursor.X, 50);
  EXPECT_EQ(cursor.Y, 60);
  EXPECT_EQ(cursor.LastWidth, 0);
}

TEST_F(LayoutCursorTest, CursorMovesKeepOrDropTheLastPlacementAsTheyShould) {
  cursor.LineHeight = 19;
  cursor.SkipLine();
  cursor.SkipHalfLine();
  cursor.SkipThirdLine();
  // Integer division: 19 / 2 gives 9 and 19 / 3 gives 6.
  EXPECT_EQ(cursor.Y, 19 + 9 + 6);
  cursor.PlaceBelow(Sized<QWidget>(form, 10, 10));
  // Sets the origin without moving the cursor, but forgets the last height; Reset makes the move.
  cursor.SetOrigin(2, 3);
  EXPECT_EQ(cursor.X, 0);
  EXPECT_EQ(cursor.LastHeight, 0);
  cursor.Reset();
  EXPECT_EQ(cursor.X, 2);
  EXPECT_EQ(cursor.Y, 3);
}

TEST_F(LayoutCursorTest, FitToParentWidthUsesTheParentOrTheScrollAreaViewport) {
  form.resize(400, 300);
  auto* plain = Sized<QWidget>(form, 10, 20);
  plain->move(30, 40);
  cursor.X = 12;
  // With the flag set, X serves as the margin on both sides: 400 - 2 * 12 = 376. Top and height
  // stay.
  cursor.FitToParentWidth(plain, true);
  EXPECT_EQ(plain->geometry(), QRect(12, 40, 400 - 24, 20));
  cursor.FitToParentWidth(plain, false);
  EXPECT_EQ(plain->geometry(), QRect(0, 40, 400, 20));

  QScrollArea area;
  area.setFrameShape(QFrame::NoFrame);
  area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The scroll bar's width is added so that the viewport is exactly 300. The content is 600 wide,
  // so the expected 276 shows that the visible width counts, not the parent's.
  area.resize(300 + area.verticalScrollBar()->sizeHint().width(), 200);
  auto* content = new QWidget;
  content->resize(600, 900);
  area.setWidget(content);
  area.show();
  ASSERT_EQ(area.viewport()->width(), 300);
  auto* inside = Sized<QWidget>(*content, 10, 20);
  cursor.FitToParentWidth(inside, true);
  EXPECT_EQ(inside->geometry(), QRect(12, 0, 300 - 24, 20));
}

TEST(LayoutHelpers, RowHeightsTopsAndCentring) {
  QWidget form;
  auto* small = Sized<QWidget>(form, 10, 21);
  auto* tall = Sized<QWidget>(form, 10, 25);
  small->move(0, 9);
  tall->move(20, 7);
  EXPECT_EQ(RowHeight({nullptr, small, tall}), 25);
  EXPECT_EQ(RowHeight({nullptr}), 0);
  // With nothing to measure, the minimum stays at INT_MAX and the maximum at 0.
  EXPECT_EQ(MinControlTop({nullptr}), INT_MAX);
  EXPECT_EQ(MaxControlHeight({}), 0);
  // The row runs from the smallest top, 7, with the greatest height, 25, so the small control
  // belongs at 7 + 2 = 9. It is already there; the swapped tops below are brought to the same
  // places.
  CenterControlsVertically({small, nullptr, tall});
  EXPECT_EQ(small->pos(), QPoint(0, 9));
  EXPECT_EQ(tall->pos(), QPoint(20, 7));
  small->move(0, 7);
  tall->move(20, 9);
  CenterControlsVertically({small, tall});
  EXPECT_EQ(small->y(), 9);
  EXPECT_EQ(tall->y(), 7);
}

TEST(LayoutHelpers, CaptionsAreMeasuredInTheControlsOwnFont) {
  QWidget form;
  auto* normal = Sized<QPushButton>(form, 10, 25, "Convert all files");
  auto* large = Sized<QPushButton>(form, 10, 25, "Convert all files");
  QFont font = large->font();
  // pixelSize() is -1 for a font sized in points, so this needs a default font set in pixels.
  font.setPixelSize(font.pixelSize() * 2);
  large->setFont(font);
  EXPECT_GT(WidenToCaption(*large, MeasureCaptionInOwnFont, 0, 0),
            WidenToCaption(*normal, MeasureCaptionInOwnFont, 0, 0) * 3 / 2);
}

TEST(LayoutHelpers, SetCheckedSilentlyReachesNoHandler) {
  QWidget form;
  auto* check = new QCheckBox(&form);
  auto* radio = new QRadioButton(&form);
  int handler_calls = 0;
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(radio)}) {
    QObject::connect(button, &QAbstractButton::toggled, [&handler_calls] { ++handler_calls; });
    QObject::connect(button, &QAbstractButton::clicked, [&handler_calls] { ++handler_calls; });
  }
  QObject::connect(check, &QCheckBox::stateChanged, [&handler_calls] { ++handler_calls; });
  SetCheckedSilently(check, true);
  SetCheckedSilently(radio, true);
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(radio->isChecked());
  EXPECT_EQ(handler_calls, 0);
  // The handlers still answer afterwards.
  check->setChecked(false);
  // A check box answers setChecked with toggled and stateChanged but not with clicked, hence two
  // calls.
  EXPECT_EQ(handler_calls, 2);
  EXPECT_FALSE(check->signalsBlocked());

  auto* push = new QPushButton(&form);
  push->setCheckable(true);
  // A push button is left alone even when checkable, and null is accepted.
  SetCheckedSilently(push, true);
  EXPECT_FALSE(push->isChecked());
  SetCheckedSilently(nullptr, true);
}
