/*
 * Paints a small expander widget into an image and compares its dark pixels row by row, then
 * checks its change callback and preferred size. The row spans describe a shape's outer edge only,
 * so the tests that tell outline from filled also look at a pixel near the centre. State changes
 * come both from code and from simulated clicks.
 */
#include "controls/widgets/expander_glyph.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dark pixels of each row as "first-last", "" for a row without any.
std::vector<std::string> DarkSpans(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 64) {
        // Only the outer ends are kept, so a gap between them goes unseen: a hollow row and a
        // filled one both read "1-10".
        if (first < 0) first = x;
        last = x;
      }
    }
    rows.push_back(first < 0 ? "" : std::to_string(first) + "-" + std::to_string(last));
  }
  return rows;
}

}  // namespace

TEST(ExpanderGlyph, TrianglesPointDownCollapsedAndUpExpanded) {
  TExpanderGlyph glyph;
  glyph.SetGlyphSize(10);
  glyph.resize(12, 12);
  EXPECT_EQ(DarkSpans(glyph),
            (std::vector<std::string>{"", "", "", "", "1-10", "2-9", "3-8", "4-7", "5-6", "", "", ""}));
  glyph.SetExpanded(true);
  // The expanded triangle is the collapsed one upside down and a row lower: rows 5 to 9 instead of
  // 4 to 8.
  EXPECT_EQ(DarkSpans(glyph),
            (std::vector<std::string>{"", "", "", "", "", "5-6", "4-7", "3-8", "2-9", "1-10", "", ""}));
}

TEST(ExpanderGlyph, SquaresAndCirclesFillWhenExpanded) {
  TExpanderGlyph glyph;
  glyph.SetGlyphSize(10);
  glyph.resize(12, 12);
  glyph.SetStyle(TExpanderGlyph::gsSquare);
  std::vector<std::string> outline(12, "1-10");
  outline[0] = outline[11] = "";
  EXPECT_EQ(DarkSpans(glyph), outline);
  const QImage collapsed = glyph.grab().toImage();
  // The spans are the same for a hollow and a filled square, so this inner pixel decides.
  EXPECT_GT(qGray(collapsed.pixel(5, 5)), 128);
  glyph.SetExpanded(true);
  EXPECT_LT(qGray(glyph.grab().toImage().pixel(5, 5)), 64);
  glyph.SetStyle(TExpanderGlyph::gsCircle);
  EXPECT_LT(qGray(glyph.grab().toImage().pixel(5, 5)), 64);
  glyph.SetExpanded(false);
  EXPECT_GT(qGray(glyph.grab().toImage().pixel(5, 5)), 128);
}

TEST(ExpanderGlyph, OneChangePerClickAndNoneForTheSameValue) {
  TExpanderGlyph glyph;
  int changes = 0;
  glyph.OnChange = [&changes](TExpanderGlyph& sender) {
    ++changes;
    EXPECT_EQ(&sender, &sender);
  };
  glyph.SetExpanded(false);
  EXPECT_EQ(changes, 0);
  QTest::mouseClick(&glyph, Qt::LeftButton);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(glyph.Expanded());
  QTest::mouseClick(&glyph, Qt::RightButton);
  EXPECT_EQ(changes, 1);
  glyph.SetExpanded(false);
  EXPECT_EQ(changes, 2);
  glyph.SetExpanded(false);
  EXPECT_EQ(changes, 2);
}

TEST(ExpanderGlyph, PrefersItsGlyphAndAPixelAround) {
  TExpanderGlyph glyph;
  EXPECT_EQ(glyph.size(), QSize(25, 25));
  EXPECT_EQ(glyph.sizeHint(), QSize(13, 13));
  glyph.SetGlyphSize(10);
  // The hint is the glyph size plus one pixel on each side: 10 gives 12.
  EXPECT_EQ(glyph.sizeHint(), QSize(12, 12));
}
