/*
 * Rates a face by measurement: a sample is drawn with hard edges, two probe lines count its ink,
 * and fixed limits turn the counts into classes. ClassifyFace runs these steps in order, with one
 * set of metrics for drawing, probing and the pitch test. The limits include the ink of the black
 * border, so they fit only the sample, size and strip set here.
 */
#include "controls/support/font_probe.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <array>

#include "controls/support/qt_text.h"

namespace {

// 50 points on a 96-dpi screen, in pixels: the classes must not follow the screen's density.
constexpr int kSamplePixelSize = 67;
constexpr int kSampleOffset = 5;
// Less the offset of 5, this leaves 5 black pixels at the right and bottom; with the point beyond
// the image, the border adds 6 to InkPixels.
constexpr int kBorderStrip = 10;

constexpr int kFewestSerifRuns = 3;
constexpr int kMostPlainHorizontalRuns = 3;
// Border included: two stems of 6 pixels give 12 + 6 = 18, regular; two of 4 give 14, light.
constexpr int kLeastRegularInk = 15;
constexpr int kMostRegularInk = 26;

// Two stems with whatever serifs the face has: the ink of two stems of a regular face lies
// between the weight classes' borders.
const QString kStrokeSample = QStringLiteral("II");
// Equally wide in a fixed-pitch face only.
const std::array<QString, 3> kPitchSamples = {QStringLiteral("iiii"), QStringLiteral("WWWW"), QStringLiteral("mmmm")};

bool IsInk(const QImage& image, int x, int y) {
  if (!image.rect().contains(x, y)) return true;
  return (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
}

bool HasFixedPitch(const QFontMetrics& metrics) {
  const int width = metrics.horizontalAdvance(kPitchSamples[0]);
  for (const QString& sample : kPitchSamples)
    if (metrics.horizontalAdvance(sample) != width) return false;
  return true;
}

QImage DrawSample(const QFont& font, const QFontMetrics& metrics) {
  const int width = metrics.horizontalAdvance(kStrokeSample);
  const int height = metrics.height();
  QImage image(width + kBorderStrip, height + kBorderStrip, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.fillRect(0, 0, width, height, Qt::white);
  // The sample is drawn on a white background of its own size.
  painter.fillRect(kSampleOffset, kSampleOffset, width, height, Qt::white);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(kSampleOffset, kSampleOffset + metrics.ascent(), kStrokeSample);
  return image;
}

}  // namespace

TProbeLines ReadProbeLines(const QImage& image, int middle_y) {
  TProbeLines lines;
  int probe_x = -1;
  bool in_ink = false;
  for (int x = 0; x <= image.width(); ++x) {
    const bool ink = IsInk(image, x, middle_y);
    if (ink && !in_ink) {
      // This column misses a straight stem but meets serifs that stick out to its left. Ink at x =
      // 0 gives -1, a column outside the image, which reads as one single run.
      if (lines.HorizontalRuns == 0) probe_x = x - 1;
      ++lines.HorizontalRuns;
    }
    lines.InkPixels += ink ? 1 : 0;
    in_ink = ink;
  }
  in_ink = false;
  for (int y = 0; y <= image.height(); ++y) {
    const bool ink = IsInk(image, probe_x, y);
    if (ink && !in_ink) ++lines.VerticalRuns;
    in_ink = ink;
  }
  return lines;
}

TFontStrokeClass StrokeClassOf(const TProbeLines& lines) {
  if (lines.HorizontalRuns > kMostPlainHorizontalRuns || lines.VerticalRuns > kFewestSerifRuns) return fsOther;
  return lines.VerticalRuns < kFewestSerifRuns ? fsSans : fsSerif;
}

TFontWeightClass WeightClassOf(int ink_pixels) {
  if (ink_pixels < kLeastRegularInk) return fwLight;
  return ink_pixels > kMostRegularInk ? fwBold : fwRegular;
}

TFontProbe ClassifyFace(const std::string& face) {
  QFont font(ToQString(face));
  // The size must be set before the metrics are taken, as they do not follow later changes of the
  // font.
  font.setPixelSize(kSamplePixelSize);
  // Smoothed edges would be grey, which IsInk counts as ink.
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  const QImage image = DrawSample(font, metrics);
  const TProbeLines lines = ReadProbeLines(image, metrics.height() / 2);
  return {.FixedPitch = HasFixedPitch(metrics),
          .StrokeClass = StrokeClassOf(lines),
          .WeightClass = WeightClassOf(lines.InkPixels),
          .InkPixels = lines.InkPixels};
}
