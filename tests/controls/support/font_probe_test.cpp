#include "controls/support/font_probe.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A drawn sample as the probe sees it: black, a white area 10 pixels short of the right and
// bottom borders, and black bars on it.
QImage Sample(int width, int height, const std::vector<QRect>& bars) {
  QImage image(width + 10, height + 10, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.fillRect(0, 0, width, height, Qt::white);
  for (const QRect& bar : bars) painter.fillRect(bar, Qt::black);
  return image;
}

}  // namespace

TEST(FontProbe, ProbeLinesCountRunsUpToOnePastTheImage) {
  struct Case {
    const char* name;
    std::vector<QRect> bars;
    TProbeLines lines;
    TFontStrokeClass stroke;
  };
  // 30 x 40 white; the horizontal probe runs at y = 20 over 41 points, of which the right
  // strip and the point beyond give 11 ink.
  for (const Case& c : {
           Case{"stem", {QRect(10, 5, 6, 30)}, {2, 1, 6 + 11}, fsSans},
           Case{"stem with serifs", {QRect(10, 5, 6, 30), QRect(6, 5, 14, 3), QRect(6, 32, 14, 3)}, {2, 3, 17}, fsSerif},
           Case{"ink at the left border", {QRect(0, 5, 6, 30)}, {2, 1, 17}, fsSans},
           Case{"three stems", {QRect(4, 5, 3, 30), QRect(12, 5, 3, 30), QRect(20, 5, 3, 30)}, {4, 1, 9 + 11}, fsOther},
           Case{"ring beside the stem", {QRect(10, 5, 6, 30), QRect(7, 2, 3, 2), QRect(7, 12, 3, 2), QRect(7, 26, 3, 2)},
                {2, 4, 17}, fsOther},
       }) {
    const TProbeLines lines = ReadProbeLines(Sample(30, 40, c.bars), 20);
    EXPECT_EQ(lines.HorizontalRuns, c.lines.HorizontalRuns) << c.name;
    EXPECT_EQ(lines.VerticalRuns, c.lines.VerticalRuns) << c.name;
    EXPECT_EQ(lines.InkPixels, c.lines.InkPixels) << c.name;
    EXPECT_EQ(StrokeClassOf(lines), c.stroke) << c.name;
  }
}

TEST(FontProbe, WeightClassesBorderAt15And26InkPixels) {
  struct Case {
    int ink;
    TFontWeightClass weight;
  };
  for (const Case& c : {Case{0, fwLight}, Case{14, fwLight}, Case{15, fwRegular}, Case{26, fwRegular},
                        Case{27, fwBold}}) {
    EXPECT_EQ(WeightClassOf(c.ink), c.weight) << c.ink;
  }
}

TEST(FontProbe, TheBundledFaceIsARegularProportionalSans) {
  const TFontProbe probe = ClassifyFace("DejaVu Sans");
  EXPECT_FALSE(probe.FixedPitch);
  EXPECT_EQ(probe.StrokeClass, fsSans);
  EXPECT_EQ(probe.WeightClass, fwRegular);
  EXPECT_EQ(probe.WeightClass, WeightClassOf(probe.InkPixels));
}
