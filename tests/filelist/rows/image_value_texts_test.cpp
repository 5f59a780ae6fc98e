/*
 * Checks two formatters for image columns with tables of inputs and expected texts.
 * ColourDepthText gives a depth as bits, as a number of colours or as a name. ResolutionText gives
 * a resolution as stored, converted to another unit, or as the print size that the pixels result
 * in. The mode selects the form, and one the function does not know gives an empty text.
 */
#include "filelist/rows/image_value_texts.h"

#include <gtest/gtest.h>

#include "filelist/rows/file_metadata.h"
#include "platform/format_settings.h"

namespace {

TEST(ColourDepthText, EachModeNamesTheDepth) {
  struct Case {
    int32_t bits;
    int32_t mode;
    bool suffix;
    const char* expected;
  };
  // Mode 1 shows two to the power of the bits: 8 gives 256, and 62 gives the largest power of two
  // that a signed 64-bit number holds. Mode 2 names just certain depths and falls back to the
  // bits, as for 8.
  const Case cases[] = {
      {24, 0, false, "24"},
      {24, 0, true, "24 bit"},
      {8, 1, false, "256"},
      {8, 1, true, "256 colours"},
      {62, 1, false, "4611686018427387904"},
      // 2^63 and beyond do not fit the count: the bits stand in for it.
      {63, 1, true, "63 bit"},
      {64, 1, false, "64 bit"},
      {-1, 1, false, "-1 bit"},
      {1, 2, false, "Monochrome"},
      {15, 2, false, "High colour"},
      {16, 2, false, "High colour"},
      {24, 2, false, "True colour"},
      {48, 2, false, "Deep colour"},
      {8, 2, false, "8 bit"},
      {24, 3, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColourDepthText(c.bits, c.mode, c.suffix, "colours"), c.expected) << c.bits << " bits, mode " << c.mode;
}

TEST(ResolutionText, ModesConvertBetweenUnitsAndPrintSizes) {
  // Resets the shared settings, so that an earlier change to them cannot alter how a fraction such
  // as 5.08 is printed.
  DefaultFormatSettings() = TFormatSettings{};
  struct Case {
    int32_t resolution;
    int32_t unit;
    int32_t pixels;
    int32_t mode;
    bool show_unit;
    const char* expected;
  };
  // An inch is 2.54 cm: 118 per cm is 299.72, shown as 300 dpi, and 300 dpi is 118.11, shown as
  // 118. Modes 3 and 4 divide pixels by resolution: 600 / 300 is 2 in or 5.08 cm, and 254 pixels
  // at 100 per cm are 1 in. A size that is not positive becomes a dash. With unit 7 the number is
  // left out, though modes 1, 2 and 4 can still add their own unit.
  const Case cases[] = {
      {0, kResolutionPerInch, 100, 0, true, " "},
      {300, kResolutionPerInch, 100, 0, false, "300"},
      {300, kResolutionPerInch, 100, 0, true, "300 dpi"},
      {118, kResolutionPerCentimetre, 100, 0, true, "118 dpcm"},
      {300, kResolutionUnknown, 100, 0, true, "300"},
      {300, 7, 100, 0, true, ""},
      {118, kResolutionPerCentimetre, 100, 1, true, "300 dpi"},
      {300, kResolutionUnknown, 100, 1, false, "300"},
      {300, kResolutionPerInch, 100, 2, true, "118 dpcm"},
      {300, 7, 100, 1, true, " dpi"},
      {300, 7, 100, 2, false, ""},
      {300, kResolutionPerInch, 600, 3, true, "2 in"},
      {100, kResolutionPerCentimetre, 254, 3, false, "1"},
      {300, kResolutionPerInch, 600, 4, true, "5.08 cm"},
      {300, kResolutionPerInch, 0, 3, true, "- in"},
      {-300, kResolutionPerInch, 600, 4, false, "-"},
      {300, 7, 600, 4, true, " cm"},
      {300, kResolutionPerInch, 600, 5, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolutionText(c.resolution, c.unit, c.pixels, c.mode, c.show_unit), c.expected)
        << c.resolution << " in unit " << c.unit << ", mode " << c.mode;
}

}  // namespace
