/*
 * Checks line wrapping and text width measuring. Wrapping is tried first with a fake measure of
 * fixed width, so the limits can be worked out by hand, and then with real font metrics.
 */
#include "controls/support/text_measure.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Ten pixels per byte: the cases below are ASCII.
int TenPixelsPerCharacter(const std::string& text) { return 10 * static_cast<int>(text.size()); }

}  // namespace

TEST(WrapTextToWidth, BreaksGreedilyAtSpaces) {
  struct Case {
    const char* text;
    int width;
    TStringArray lines;
  };
  // "aa bb" measures 50, so it just fits at 50 and breaks at 49.
  for (const Case& c : {
           Case{"aa bb cc", 50, {"aa bb", "cc"}},
           Case{"aa bb cc", 49, {"aa", "bb", "cc"}},
           Case{"aa bb cc", 80, {"aa bb cc"}},
           Case{"aa bb cc", 5, {"aa", "bb", "cc"}},          // narrower than every word
           Case{"unbreakable", 20, {"unbreakable"}},          // never broken
           Case{"", 100, {}},
           Case{"a  b", 40, {"a  b"}},                        // an empty word between two spaces stays
       }) {
    EXPECT_EQ(WrapTextToWidth(c.text, c.width, TenPixelsPerCharacter), c.lines) << c.text << " at " << c.width;
  }
}

TEST(MeasureTextWidth, MeasuresInTheGivenFont) {
  QFont font = QApplication::font();
  const int normal = MeasureTextWidth(font, "Convert all files");
  font.setPixelSize(font.pixelSize() * 2);
  EXPECT_GT(normal, 0);
  // Half as wide again is asked, not double, since glyph widths need not scale exactly with the
  // pixel size.
  EXPECT_GT(MeasureTextWidth(font, "Convert all files"), normal * 3 / 2);
  EXPECT_EQ(MeasureTextWidth(font, ""), 0);
}

TEST(WrapTextToWidth, FontMetricsWrapAsTheirWidthsSay) {
  const QFontMetrics metrics(QApplication::font());
  // The limit is exactly the width of the first two words, so an exact fit must stay on one line.
  const int two_words = metrics.horizontalAdvance(QStringLiteral("Wörter zwei"));
  EXPECT_EQ(WrapTextToWidth("Wörter zwei drei", two_words, metrics), (TStringArray{"Wörter zwei", "drei"}));
}
