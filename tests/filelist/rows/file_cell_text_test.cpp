/*
 * Checks the texts of a file row's cells. A display object takes its status texts from the shared
 * UI strings when it is constructed, and ApplyLanguage brings it in line after a change of
 * language. Sizes and folders follow display fields that can be changed between calls, and
 * FileCellText picks the text by column id and sub key.
 */
#include "filelist/rows/file_cell_text.h"

#include <gtest/gtest.h>

#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "platform/date_format.h"
#include "platform/format_settings.h"

namespace {

class CellTextTest : public testing::Test {
 protected:
  // The language is shared state, so it is set here and set back in the destructor for the tests
  // that follow.
  CellTextTest() {
    InstallLanguageExtension();
    SetLanguage(0);
  }
  ~CellTextTest() override { SetLanguage(0); }
};

TEST_F(CellTextTest, StatusTextsFollowTheStatusSlots) {
  TFileListDisplay display;
  const std::string attention = UIStrings[7] + lang::kJoinText;
  // The order is that of the status numbers, which index StatusTexts. Twelve texts make 0 to 11
  // valid; 12 and -1 lie just outside.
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
  // Set before the display is constructed, which is when it makes its texts. Both %s are removed,
  // not just the first.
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
  struct Case {
    int64_t size;
    TSizeUnit unit;
    bool with_unit;
    const char* expected;
  };
  // Unit 0 picks the unit by size and stops at TiB, so 3 << 50 gives 3,072 TiB. Unit 3 is MiB:
  // 1024 bytes are 0.00098 of it, shown as 0.001.
  const Case cases[] = {
      {1023, 0, true, "1,023 B"},
      {1024, 0, true, "1.000 KiB"},
      {1536, 0, true, "1.500 KiB"},
      {int64_t{1} << 40, 0, true, "1.000 TiB"},
      {int64_t{3} << 50, 0, true, "3,072.000 TiB"},
      {-5, 0, true, "-5 B"},
      {1024 * 1024, 3, true, "1.000 MiB"},
      {1024, 3, true, "0.001 MiB"},
      {0, 2, false, "0.000"},
      {1024, 6, true, ""},
  };
  TFileListDisplay display;
  for (const Case& c : cases) {
    display.SizeUnit = c.unit;
    display.ShowSizeUnit = c.with_unit;
    EXPECT_EQ(display.SizeText(c.size), c.expected) << c.size << " in unit " << c.unit;
  }
}

TEST_F(CellTextTest, RowFieldsShowInTheirFormats) {
  DefaultFormatSettings() = TFormatSettings{};
  TFileListDisplay display;
  TFileItem item;
  item.SetFullPath("/home/ann/notes.txt", false);
  item.Modified = EncodeDate(2024, 1, 31) + EncodeTime(12, 34, 56, 0);
  item.Hidden = true;
  // One text and one value slot, so sub key 1 lies past the end and gives empty text.
  item.SizeExtras(1, 1);
  item.ExtraTexts()[0] = "extra";
  item.ExtraValues()[0] = 2;
  // The row index 41 is zero-based and shows as 42. NumberFormat 7 pads the extra value 2 to 002.
  const auto text = [&](TFileColumnId id, int32_t sub_key = 0) {
    TFileColumn column;
    column.Id = id;
    column.SubKey = sub_key;
    column.NumberFormat = 7;
    return FileCellText(item, 41, TMetadataResults{}, column, display);
  };
  EXPECT_EQ(text(fcModified), "2024-01-31 12:34:56");
  // A time the entry did not give, such as a birth time, is blank.
  EXPECT_EQ(text(fcCreated), " ");
  EXPECT_EQ(text(fcRowNumber), "42");
  EXPECT_EQ(text(fcHidden), UIStrings[147]);
  EXPECT_EQ(text(fcReadOnly), UIStrings[148]);
  EXPECT_EQ(text(fcExtraText), "extra");
  EXPECT_EQ(text(fcExtraText, 1), "");
  EXPECT_EQ(text(fcExtraValue), "002");
  EXPECT_EQ(text(fcExtraValue, 1), "");
  EXPECT_EQ(text(fcTargetName), "");
  EXPECT_EQ(text(fcFolder), "/");
  // Level 2 counts from the root and -1 from the file; in /home/ann both name ann.
  display.FolderLevel = 2;
  EXPECT_EQ(text(fcFolder), "ann");
  display.FolderLevel = -1;
  EXPECT_EQ(text(fcFolder), "ann");
}

}  // namespace
