#include "filelist/rows/file_cell_text.h"

#include <gtest/gtest.h>

#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"

namespace {

class CellTextTest : public testing::Test {
 protected:
  CellTextTest() {
    InstallLanguageExtension();
    SetLanguage(0);
  }
  ~CellTextTest() override { SetLanguage(0); }
};

TEST_F(CellTextTest, StatusTextsFollowTheStatusSlots) {
  TFileListDisplay display;
  const std::string attention = UIStrings[7] + lang::kJoinText;
  const std::vector<std::string> expected{
      UIStrings[187],           UIStrings[266],           UIStrings[475],           UIStrings[453],
      UIStrings[7],             attention + UIStrings[116], attention + UIStrings[110], attention + UIStrings[119],
      attention + UIStrings[111], attention + UIStrings[112], attention + UIStrings[113],
      UIStrings[453] + lang::kJoinText + "BINARY"};
  EXPECT_EQ(display.StatusTexts, expected);
  EXPECT_EQ(display.GetStatusText(12), kNotAvailableText);
  EXPECT_EQ(display.GetStatusText(-1), kNotAvailableText);
}

TEST_F(CellTextTest, TheMissingSourceStatusDropsThePlaceholder) {
  UIStrings[116] = "gone %s, gone %s";
  TFileListDisplay display;
  EXPECT_EQ(display.GetStatusText(jsSourceMissing), UIStrings[7] + lang::kJoinText + "gone , gone ");
}

TEST_F(CellTextTest, TextsFollowTheLanguage) {
  TFileListDisplay display;
  SetLanguage(4);
  display.ApplyLanguage();
  EXPECT_EQ(display.GetStatusText(jsUnchanged), UIStrings[475]);
  EXPECT_EQ(display.CategoryTextOf(ctImage, false), UIStrings[498]);
  EXPECT_EQ(display.CategoryTextOf(ctImage, true), UIStrings[499]);
  EXPECT_EQ(display.CategoryTextOf(13, false), "");
}

TEST_F(CellTextTest, SizesChooseTheirUnit) {
  TFileListDisplay display;
  TFileItem item;
  const auto size_text = [&](int64_t size) {
    item.Size = size;
    return FileCellText(item, 0, TMetadataResults{}, TFileColumn{.Id = fcSize}, display);
  };
  EXPECT_EQ(size_text(1023), "1,023 B");
  EXPECT_EQ(size_text(1024), "1.000 KB");
  EXPECT_EQ(size_text(5 * 1024 * 1024 + 512 * 1024), "5.500 MB");
  display.SizeUnit = 3;
  EXPECT_EQ(size_text(1024 * 1024), "1.000 MB");
  display.ShowSizeUnit = false;
  EXPECT_EQ(size_text(0), "0.000");
}

}  // namespace
