/*
 * Tests for a check box and a radio button that wrap their caption and derive their height from
 * their width. Expected line counts are computed with the widget's own font and style, so the
 * tests hold for different fonts. Clicks and painting are tried on real widgets, with attention to
 * the lines below the first.
 */
#include "controls/widgets/wrap_buttons.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/support/text_measure.h"

namespace {

const QString kCaption = QStringLiteral("Delete the source file after writing it elsewhere");

// The width taken by the indicator and the gap after it; the caption starts at this x.
int MarkRoom(const QWidget& button) {
  return button.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
         button.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
}

int LineCount(const QWidget& button, int width) {
  return static_cast<int>(
      WrapTextToWidth(kCaption.toStdString(), width - MarkRoom(button), button.fontMetrics()).size());
}

// Rows of the image that hold a pixel much darker than the background, from x on.
int InkRows(const QImage& image, int from_x) {
  // The break leaves only the inner loop, so a row counts once however much ink it holds.
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = from_x; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        ++rows;
        break;
      }
  return rows;
}

}  // namespace

TEST(WrapCheckBox, HeightFollowsTheWrappedLines) {
  TWrapCheckBox box;
  box.setText(kCaption);
  ASSERT_TRUE(box.hasHeightForWidth());
  const int one_line = QCheckBox(kCaption).sizeHint().height();
  // Ten pixels more than the caption needs, so it cannot wrap.
  const int wide = MarkRoom(box) + box.fontMetrics().horizontalAdvance(kCaption) + 10;
  EXPECT_EQ(box.heightForWidth(wide), one_line);  // fits: the plain box's height
  for (int width : {250, 160, 90}) {
    const int lines = LineCount(box, width);
    EXPECT_GT(lines, 1) << width;
    EXPECT_EQ(box.heightForWidth(width), lines * box.fontMetrics().height()) << width;
  }
  EXPECT_GT(LineCount(box, 90), LineCount(box, 250));
  // The narrowest width still has to hold the longest word unbroken.
  const int widest_word = box.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("elsewhere")).width();
  EXPECT_EQ(box.minimumSizeHint().width(), MarkRoom(box) + widest_word);
}

TEST(WrapCheckBox, AClickOnTheSecondLineTogglesIt) {
  TWrapCheckBox box;
  box.setText(kCaption);
  // No layout manages the box, so the test must apply the height for this width itself.
  box.resize(160, box.heightForWidth(160));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  int clicks = 0;
  QObject::connect(&box, &QCheckBox::clicked, [&clicks] { ++clicks; });
  // Three pixels above the bottom edge lies in the last line, just inside the caption.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(MarkRoom(box) + 4, box.height() - 3));
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(clicks, 1);
  // A click at the right edge must count too, and it toggles the box back.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 2, box.height() / 2));
  EXPECT_FALSE(box.isChecked());
}

TEST(WrapCheckBox, PaintsEveryLine) {
  TWrapCheckBox box;
  box.setText(kCaption);
  // Fixed black on white keeps the darkness threshold of InkRows independent of the desktop theme.
  box.setPalette(QPalette(Qt::black, Qt::white));
  box.setAutoFillBackground(true);
  const int width = 160;
  box.resize(width, box.heightForWidth(width));
  const QImage image = box.grab().toImage();
  const int line_height = box.fontMetrics().height();
  // Glyphs leave blank rows between lines, so only half of the text height has to show ink.
  EXPECT_GE(InkRows(image, MarkRoom(box)), LineCount(box, width) * line_height / 2);
  // The last line's glyphs reach into the last line's band.
  const QImage last_line = image.copy(MarkRoom(box), box.height() - line_height, width - MarkRoom(box), line_height);
  EXPECT_GT(InkRows(last_line, 0), 0);
}

TEST(WrapCheckBox, CaptionLineBreaksBecomeSpaces) {
  TWrapCheckBox box;
  box.setText(QStringLiteral("one\r\ntwo\rthree\nfour"));
  // "\r\n" becomes one space, not two.
  EXPECT_EQ(box.text(), QStringLiteral("one two three four"));
}

TEST(WrapCheckBox, WithoutWordWrapItIsAPlainCheckBox) {
  TWrapCheckBox box;
  box.setText(kCaption);
  box.SetWordWrap(false);
  EXPECT_FALSE(box.hasHeightForWidth());
  EXPECT_EQ(box.minimumSizeHint(), QCheckBox(kCaption).minimumSizeHint());
  TWrapCheckBox empty;
  EXPECT_EQ(empty.heightForWidth(100), QCheckBox().heightForWidth(100));  // an empty caption keeps its size
}

TEST(WrapRadioButton, WrapsAndChecksOverItsWholeArea) {
  QWidget parent;
  TWrapRadioButton first(&parent), second(&parent);
  first.setText(kCaption);
  second.setText(QStringLiteral("Write to another file"));
  // Radio buttons with the same parent exclude each other, so checking the first must clear this
  // one.
  second.setChecked(true);
  first.resize(120, first.heightForWidth(120));
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  EXPECT_GT(first.height(), 2 * first.fontMetrics().height());
  QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(first.width() - 2, first.height() - 2));
  EXPECT_TRUE(first.isChecked());
  EXPECT_FALSE(second.isChecked());
}
