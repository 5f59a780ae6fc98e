/*
 * Checks the plain text PlainCellText gives for a cell, using a list with one audio file row and
 * one folder row. The fixture fills both rows, and the test runs a table of columns through the
 * Text helper. Literal texts cover most columns; status, date and size are compared with what the
 * display and FormatDateTime return.
 */
#include "filelist/rows/plain_cell_text.h"

#include <gtest/gtest.h>

#include "filelist/file_entries.h"
#include "filelist/rows/cell_fixed_texts.h"
#include "filelist/rows/file_list.h"
#include "platform/date_format.h"
#include "support/base_language.h"

namespace {

class PlainCellTextTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  PlainCellTextTest() {
    // Must be on before the rows are appended, so that the mp3 row has an audio record to fill
    // below.
    list.Settings.RowFill.Kinds.Audio = true;
    TFileEntry entry = FileEntryOfSize(1023);
    entry.Modified = 45000.5;
    list.AppendRow("/d/song.mp3", entry, false);
    list.AppendRow("/d/sub", FileEntryOfSize(4096), true);
    list.SetExtraTextCount(1);
    list.SetExtraValueCount(1);
    TFileItem& song = list.EditItem(0);
    song.Status = jsWritten;
    song.ExtraTexts()[0] = "extra";
    // Beyond 32 bits, so a narrowed value would change the text.
    song.ExtraValues()[0] = -5000000000;
    TAudioRecord& audio = list.Results.Audio[static_cast<size_t>(song.AudioSlot)];
    // Zero-based here, one-based in the column ids: Texts[3] is what fcAudioText4 shows.
    audio.Texts[3] = "genre as stored";
    audio.Texts[4] = "fifth";
  }

  std::string Text(int32_t index, TFileColumnId id, int32_t sub_key = 0) const {
    return PlainCellText(list.Item(index), index, list.Results, id, sub_key, display);
  }

  TFileList list;
  TFileListDisplay display;
};

TEST_F(PlainCellTextTest, TheRowsOwnValuesAsPlainTexts) {
  struct Case {
    TFileColumnId id;
    int32_t index;
    std::string expected;
  };
  const std::vector<Case> cases{
      {fcName, 0, "song.mp3"},
      {fcFullPath, 0, "/d/song.mp3"},
      {fcPathLength, 0, "11"},
      {fcRowNumber, 1, "2"},
      {fcExtension, 0, "MP3"},
      {fcFolder, 0, "/"},
      {fcStatus, 0, display.GetStatusText(jsWritten)},
      {fcModified, 0, FormatDateTime("c", 45000.5)},
      {fcSize, 0, display.SizeText(1023)},
      {fcSize, 1, std::string(kBlankText)},  // a folder row
      {fcAudioText4, 0, "genre as stored"},
      {fcAudioText5, 0, "fifth"},
      {fcAudioText1, 1, ""},  // no record
      {fcFolderInfo, 0, ""},
      {fcExtraText, 0, "extra"},
      {fcExtraValue, 0, "-5000000000"},
      {fcEncoding, 0, kNotAvailableText},
      {fcTargetName, 0, kNotAvailableText},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.index, c.id), c.expected) << "kind " << c.id << " row " << c.index;
  // With one extra text and one extra value, sub-key 1 is past the end and -1 before the start;
  // both give an empty text.
  EXPECT_EQ(Text(0, fcExtraText, 1), "");
  EXPECT_EQ(Text(0, fcExtraValue, -1), "");
}

}  // namespace
