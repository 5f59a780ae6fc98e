/*
 * Checks the texts FileCellText gives for metadata columns. The fixture fills one record of each
 * kind and points three rows at them by slot, then Text asks for one cell with a column that has
 * nothing but its id set. The tests differ in what they change first: nothing, the slots, the
 * display options or a record. Each test gets its own fixture, so such changes do not carry over.
 */
#include <gtest/gtest.h>

#include "filelist/rows/file_cell_text.h"
#include "platform/format_settings.h"

namespace {

// Three rows over one set of records: one whose records are filled, one without records
// (audio pending), one whose records are appended but not filled yet.
class MetadataCellTextTest : public testing::Test {
 protected:
  MetadataCellTextTest() {
    // Durations, fractions and rates are compared as exact text, so the shared format settings are
    // put back to their defaults first.
    DefaultFormatSettings() = TFormatSettings{};
    TTextStatsRecord& stats = results.TextStats.emplace_back();
    stats = {.Done = true, .CodePage = cpUtf8, .LineBreak = lbCRLF, .Lines = 12, .Chars = 345, .Words = 67, .HasBom = true};
    TImageRecord& image = results.Image.emplace_back();
    image = {.Done = true, .Width = 640, .Height = 480, .Aspect = 4.0 / 3, .Bits = 24, .Value = 7,
             .ResolutionX = 72, .ResolutionY = 96, .ResolutionUnit = kResolutionPerInch};
    TAudioRecord& audio = results.Audio.emplace_back();
    audio.Done = true;
    audio.Texts = {"Title", "Artist", "Album", "Rock; Pop", "1999", "4", "Comment"};
    audio.Bitrate = 128;
    audio.SampleRate = 44100;
    audio.Channels = 2;
    audio.Duration = 125.4;
    results.Video.push_back({.Done = true, .Width = 1920, .Height = 1080, .Duration = 3600, .Aspect = 16.0 / 9,
                             .FrameRate = 29.97});
    results.Cat57.push_back({.Done = true, .PageCount = 12, .Subject = "Subject", .Author = "Author"});
    results.Pair.push_back({.Done = true, .First = "/a/first.txt", .Group = 3});
    // Just the first property is given a text; the next one stays empty and shows as an empty cell
    // even in the filled row.
    results.FileProps.emplace_back().Texts[0] = "property";
    results.FolderInfo.push_back({.Done = true, .Text = "/ ext4"});
    // Done is not set here, yet the filled row shows these values: for folder statistics a slot
    // that points to a record is enough.
    results.FolderStats.push_back({.TotalFiles = 5, .DirectFiles = 2, .TotalFolders = 4, .DirectFolders = 1,
                                   .TotalSize = 0, .Depth = 3});
    // These calls append a second record of each kind, at index 1, and leave it unfilled. They
    // must follow the filled ones, as SetSlots relies on 0 being filled and 1 not.
    results.AddTextStatsRecord();
    results.AddImageRecord();
    results.AddAudioRecord();
    results.AddVideoRecord();
    results.AddCat57Record();
    results.AddPairRecord();
    results.AddFilePropsRecord();
    results.AddFolderInfoRecord();
    SetSlots(filled, 0);
    SetSlots(missing, kNoRecord);
    // A pending slot must read just like a missing one, so the audio columns of this row cover
    // that case.
    missing.AudioSlot = kRecordPending;
    SetSlots(unfilled, 1);
    // No second folder statistics record was added, so slot 1 would point past the end of that
    // vector.
    unfilled.FolderStatsSlot = kNoRecord;
  }

  // One index serves every kind because the constructor appends the records of all kinds in step.
  static void SetSlots(TFileItem& item, int32_t slot) {
    item.TextStatsSlot = item.ImageSlot = item.AudioSlot = item.VideoSlot = item.Cat57Slot = item.PairSlot =
        item.FilePropsSlot = item.FolderInfoSlot = item.FolderStatsSlot = slot;
  }

  std::string Text(const TFileItem& item, TFileColumnId id) const {
    TFileColumn column;
    column.Id = id;
    return FileCellText(item, 0, results, column, display);
  }

  TMetadataResults results;
  TFileListDisplay display;
  TFileItem filled;
  TFileItem missing;
  TFileItem unfilled;
};

TEST_F(MetadataCellTextTest, EveryKindShowsItsRecordOrAPlaceholder) {
  struct Case {
    TFileColumnId id;
    const char* filled;
    const char* without;  // no record, and a record not filled yet
  };
  // The placeholder depends on the column: a question mark for encoding and line break, a dash for
  // the byte order mark and the counts, a blank for most others and nothing for properties. The
  // media columns show 640 and 02:05 here, so the image and audio records come before the video
  // record.
  const Case cases[] = {
      {fcTotalFiles, "5", " "},        {fcTotalFolders, "4", " "},      {fcDirectFiles, "2", " "},
      {fcDirectFolders, "1", " "},     {fcFolderDepth, "3", " "},       {fcFolderInfo, "/ ext4", " "},
      {fcEncoding, "UTF-8", "?"},      {fcEncodingBom, "UTF-8 with BOM", "?"},
      {fcBom, "Yes", "-"},             {fcLineBreak, "CRLF", "?"},      {fcLines, "12", "-"},
      {fcChars, "345", "-"},           {fcWords, "67", "-"},            {fcImageWidth, "640", " "},
      {fcImageHeight, "480", " "},     {fcImageAspect, "4:3", " "},     {fcImageBits, "24", " "},
      {fcImageResX, "72", " "},        {fcImageResY, "96", " "},        {fcImageValue, "7", " "},
      {fcAudioText1, "Title", " "},    {fcAudioText2, "Artist", " "},   {fcAudioText3, "Album", " "},
      {fcAudioText4, "Rock; Pop", " "}, {fcAudioText5, "1999", " "},    {fcAudioText6, "4", " "},
      {fcAudioText7, "Comment", " "},  {fcAudioDuration, "02:05", " "}, {fcAudioValue1, "128 kbit/s", " "},
      {fcAudioValue2, "44100 Hz", " "}, {fcAudioValue3, "2", " "},      {fcVideoWidth, "1920", " "},
      {fcVideoHeight, "1080", " "},    {fcVideoAspect, "16:9", " "},    {fcVideoDuration, "01:00:00", " "},
      {fcVideoValue, "29.97", " "},    {fcCat57Text1, "Subject", " "},  {fcCat57Text2, "Author", " "},
      {fcCat57Number, "12", " "},      {fcPairNumber, "3", " "},        {fcPairText, "/a/first.txt", " "},
      {fcProperty1, "property", ""},   {fcProperty1 + 1, "", ""},       {fcMediaWidth, "640", " "},
      {fcMediaHeight, "480", " "},     {fcMediaAspect, "4:3", " "},     {fcMediaDuration, "02:05", " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(filled, c.id), c.filled) << "kind " << c.id;
    // An unfilled record holds default values, so it must show the placeholder too; otherwise a
    // width of 0 would look like a measured one.
    EXPECT_EQ(Text(missing, c.id), c.without) << "kind " << c.id << " without a record";
    EXPECT_EQ(Text(unfilled, c.id), c.without) << "kind " << c.id << " not filled yet";
  }
}

TEST_F(MetadataCellTextTest, MediaColumnsFallBackToTheVideoRecord) {
  // Without image and audio records the media columns have just the video record left to read.
  filled.ImageSlot = kNoRecord;
  filled.AudioSlot = kNoRecord;
  EXPECT_EQ(Text(filled, fcMediaWidth), "1920");
  EXPECT_EQ(Text(filled, fcMediaAspect), "16:9");
  EXPECT_EQ(Text(filled, fcMediaDuration), "01:00:00");
  // An image record that is not filled yet does not give way to the video record.
  filled.ImageSlot = 1;
  // The cell stays blank and does not show the video's 1080, so the choice depends on whether an
  // image record exists and not on whether it is done.
  EXPECT_EQ(Text(filled, fcMediaHeight), " ");
}

TEST_F(MetadataCellTextTest, DisplayOptionsReachTheirColumns) {
  // The same records as before, so each difference comes from an option. 72 dpi / 2.54 is 28.35,
  // shown as 28 dpcm; 480 pixels / 96 dpi is 5 in; 125.4 seconds gains its 400 milliseconds. The
  // fourth audio text is cut at the semicolon, leaving Rock.
  display.EncodingShowsBom = true;
  display.AudioText4Option = true;
  display.AudioValue1Option = true;
  display.AudioValue2Option = true;
  display.AudioDurationMillis = true;
  display.ImageBitsMode = 2;
  display.ResolutionXMode = 2;
  display.ResolutionXShowUnit = true;
  display.ResolutionYMode = 3;
  display.ResolutionYShowUnit = true;
  EXPECT_EQ(Text(filled, fcEncoding), "UTF-8 with BOM");
  EXPECT_EQ(Text(filled, fcAudioText4), "Rock");
  EXPECT_EQ(Text(filled, fcAudioValue1), "128");
  EXPECT_EQ(Text(filled, fcAudioValue2), "44.1 kHz");
  EXPECT_EQ(Text(filled, fcAudioDuration), "02:05:400");
  EXPECT_EQ(Text(filled, fcImageBits), "True colour");
  EXPECT_EQ(Text(filled, fcImageResX), "28 dpcm");
  EXPECT_EQ(Text(filled, fcImageResY), "5 in");
}

TEST_F(MetadataCellTextTest, AnEmptyPairTextIsBlank) {
  // The record is still marked as done, so the blank comes from the empty text itself and not from
  // a missing record.
  results.Pair[0].First.clear();
  EXPECT_EQ(Text(filled, fcPairText), " ");
}

}  // namespace
