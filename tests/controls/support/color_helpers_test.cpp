/*
 * Pins the colour helpers to fixed values for parsing, printing, contrast, shading and conversion
 * to QColor. The tests share no state; their numbers rest on one layout, with red in the lowest
 * byte and blue in the third, while texts put red first.
 */
#include "controls/support/color_helpers.h"

#include <gtest/gtest.h>

#include "platform/date_format.h"

TEST(ColorHelpers, HexColorTexts) {
  struct Case {
    const char* text;
    bool is_color;
  };
  // A # is skipped wherever it stands, so 1a#2B3#c still counts as six digits.
  for (const Case& c : {Case{"#1a2B3c", true}, Case{"1a2B3c", true}, Case{"1a#2B3#c", true}, Case{"#12345", false},
                        Case{"#12345G", false}, Case{"", false}, Case{"1234567", false}}) {
    EXPECT_EQ(IsHexColorText(c.text), c.is_color) << c.text;
  }
}

TEST(ColorHelpers, TextsAreRedGreenBlueWhileValuesHoldRedLowest) {
  EXPECT_EQ(ColorToHexText(0x0000FF), "FF0000");
  // The top byte is dropped: red 56, green 34 and blue 12 remain.
  EXPECT_EQ(ColorToHexText(0x7F123456), "563412");
  EXPECT_EQ(HexTextToColor("#FF0000"), 0x0000FF);
  EXPECT_EQ(HexTextToColor("1a2B3c"), 0x3C2B1A);
  EXPECT_THROW(HexTextToColor("#12G456"), EConvertError);
  EXPECT_THROW(HexTextToColor("12"), EConvertError);
  EXPECT_EQ(ColorFromHexText("red", 5), 5);
  EXPECT_EQ(ColorFromHexText("#00FF00", 5), 0x00FF00);
}

TEST(ColorHelpers, ContrastTextColorChoosesBlackOnlyAboveTheThreshold) {
  EXPECT_EQ(ContrastTextColor(clWhite), clBlack);
  EXPECT_EQ(ContrastTextColor(clBlack), clWhite);
  EXPECT_EQ(ContrastTextColor(0x00FFFF), clBlack);  // yellow
  EXPECT_EQ(ContrastTextColor(0xFF0000), clWhite);  // blue
  EXPECT_EQ(ContrastTextColor(0x818181), clBlack);
  EXPECT_EQ(ContrastTextColor(0x808080), clWhite);  // exactly at the threshold

}

TEST(ColorHelpers, ShadeColorMovesEachChannelBy50) {
  // 0 becomes 50 (0x32) and 255 becomes 205 (0xCD).
  EXPECT_EQ(ShadeColor(clBlack), 0x323232);
  EXPECT_EQ(ShadeColor(clWhite), 0xCDCDCD);
  EXPECT_EQ(ShadeColor(0x333232), 0x016464);  // 50 becomes 100, 51 becomes 1
}

TEST(ColorHelpers, QtColoursTakeTheChannelsFromTheirBytes) {
  EXPECT_EQ(colorFromTColor(0xB57254), QColor(0x54, 0x72, 0xB5));
}
