#pragma once
// Classifying a face by drawing a sample of it, for a font browser's class filters. Two
// stems are drawn at 50 points in black on a white area of a black image; two probe lines
// cross them: a horizontal one through the middle, and a vertical one just left of the first
// ink on it. Runs of ink along them tell serifs and weight apart. The black strips along the
// right and bottom borders (the white area is the sample's own size) end every probe line
// in ink, so each line counts one run more than the sample has.
#include <QImage>

#include <string>

#include "controls/support/font_system.h"

// The probe lines of a drawn sample: ink is every pixel that is not pure white, and so is
// the point one beyond the image that each line ends at.
struct TProbeLines {
  int HorizontalRuns = 0;
  int VerticalRuns = 0;
  int InkPixels = 0;  // on the horizontal line
};

TProbeLines ReadProbeLines(const QImage& image, int middle_y);

// Fewer than 3 vertical runs: sans; exactly 3 (top serif, bottom serif, border): serif;
// more, or more than 3 horizontal runs: other.
TFontStrokeClass StrokeClassOf(const TProbeLines& lines);
// Below 15 ink pixels light, above 26 bold.
TFontWeightClass WeightClassOf(int ink_pixels);

TFontProbe ClassifyFace(const std::string& face);
