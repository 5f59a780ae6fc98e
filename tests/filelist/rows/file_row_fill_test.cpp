/*
 * Checks how MakeFileItem turns a path, a TFileEntry and the fill settings into a row, and which
 * metadata records it makes on the way. Each slot of the row ends up as no record, as pending, or
 * as the index of a record just appended to TMetadataResults. A table of paths and switched-on
 * kinds covers the extension, category and slots; a separate test covers sizes, times, path
 * measures and extras.
 */
#include "filelist/rows/file_row_fill.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t N = kNoRecord;
// Pending differs from no record: in the table it marks a row that the metadata applies to while
// its kind is switched off.
constexpr int32_t P = kRecordPending;
constexpr int32_t R = 0;  // the first record of its kind

struct RowCase {
  const char* path;
  bool is_folder;
  TMetadataKinds kinds;
  const char* ext;
  TFileCategory category;
  // Slots: audio, video, image, categories 5/7, text statistics, pair, folder information, folder statistics.
  std::array<int32_t, 8> slots;
};

// Takes a pointer to the flag, so a table line can name the one kind it adds to the defaults.
TMetadataKinds With(bool TMetadataKinds::*flag) {
  TMetadataKinds kinds;
  kinds.*flag = true;
  return kinds;
}

const TMetadataKinds kDefaults;

class RowFillTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowFillTest, FillsExtensionCategoryAndSlots) {
  const RowCase& c = GetParam();
  TFileEntry entry;
  entry.Size = 1234;
  // Fresh results for each case, so a record made here has index 0, the value R stands for.
  TMetadataResults results;
  const TFileItem item = MakeFileItem(c.path, entry, c.is_folder, TRowFillSettings{.Kinds = c.kinds}, results);
  EXPECT_EQ(item.Ext(), c.ext);
  EXPECT_EQ(item.Category, c.category);
  // The slots are gathered in the order of the table's column, and one comparison covers all
  // eight. Change both orders together, or the values will be checked against the wrong kind.
  EXPECT_EQ((std::array<int32_t, 8>{item.AudioSlot, item.VideoSlot, item.ImageSlot, item.Cat57Slot, item.TextStatsSlot,
                                    item.PairSlot, item.FolderInfoSlot, item.FolderStatsSlot}),
            c.slots);
  EXPECT_EQ(item.FilePropsSlot, N);
  EXPECT_EQ(item.IsFolder, c.is_folder);
  EXPECT_EQ(item.FullPath(), c.path);
  // Every record made is the one its slot points to, and no other is made.
  const std::array<std::pair<int32_t, size_t>, 7> slots_and_records{{{item.AudioSlot, results.Audio.size()},
                                                                     {item.VideoSlot, results.Video.size()},
                                                                     {item.ImageSlot, results.Image.size()},
                                                                     {item.Cat57Slot, results.Cat57.size()},
                                                                     {item.TextStatsSlot, results.TextStats.size()},
                                                                     {item.PairSlot, results.Pair.size()},
                                                                     {item.FolderInfoSlot, results.FolderInfo.size()}}};
  // Catches a record appended without a slot pointing to it, as well as a slot without its record.
  for (const auto& [slot, records] : slots_and_records) EXPECT_EQ(records, slot >= 0 ? 1u : 0u);
}

// Switching a kind on does not give every matching category a record. An .mp3 goes from pending to
// a record, but .mid gets none, and .ts goes from pending to none. Text statistics, pairs and
// folder information stay without a record even when switched on. The folder pics.png is not
// treated as an image despite its name; just its folder statistics are pending.
INSTANTIATE_TEST_SUITE_P(
    RowFill, RowFillTest,
    testing::Values(
        RowCase{"/d/a.txt", false, kDefaults, "TXT", ctText, {N, N, N, N, N, N, N, N}},
        RowCase{"/d/a.txt", false, With(&TMetadataKinds::TextStats), "TXT", ctText, {N, N, N, N, N, N, N, N}},
        RowCase{"/d/a.txt", false, With(&TMetadataKinds::Pair), "TXT", ctText, {N, N, N, N, N, N, N, N}},
        RowCase{"/d/a.txt", false, With(&TMetadataKinds::FolderInfo), "TXT", ctText, {N, N, N, N, N, N, N, N}},
        RowCase{"/m/song.Mp3", false, kDefaults, "MP3", ctAudio, {P, N, N, N, N, N, N, N}},
        RowCase{"/m/song.mp3", false, With(&TMetadataKinds::Audio), "MP3", ctAudio, {R, N, N, N, N, N, N, N}},
        RowCase{"/m/tune.mid", false, With(&TMetadataKinds::Audio), "MID", ctAudio, {N, N, N, N, N, N, N, N}},
        RowCase{"/v/clip.webm", false, With(&TMetadataKinds::Video), "WEBM", ctVideo, {N, R, N, N, N, N, N, N}},
        RowCase{"/v/clip.ts", false, With(&TMetadataKinds::Video), "TS", ctVideo, {N, N, N, N, N, N, N, N}},
        RowCase{"/v/clip.ts", false, kDefaults, "TS", ctVideo, {N, P, N, N, N, N, N, N}},
        RowCase{"/i/p.png", false, kDefaults, "PNG", ctImage, {N, N, P, N, N, N, N, N}},
        RowCase{"/i/p.png", false, With(&TMetadataKinds::Image), "PNG", ctImage, {N, N, R, N, N, N, N, N}},
        RowCase{"/o/r.docx", false, With(&TMetadataKinds::Cat57), "DOCX", ctDocument, {N, N, N, R, N, N, N, N}},
        RowCase{"/o/r.zip", false, kDefaults, "ZIP", ctArchive, {N, N, N, P, N, N, N, N}},
        RowCase{"/d/README", false, kDefaults, "", ctUnknown, {N, N, N, N, N, N, N, N}},
        RowCase{"/d/caf\xC3\xA9.\xC3\xA9t", false, kDefaults, "\xC3\x89T", ctUnknown, {N, N, N, N, N, N, N, N}},
        RowCase{"/d/pics.png", true, With(&TMetadataKinds::Image), "<DIR>", ctFolder, {N, N, N, N, N, N, N, P}}));

TEST(RowFill, TakesNameSizeAndTimesFromTheEntry) {
  TFileEntry entry;
  entry.Size = 77;
  entry.Modified = 45000.5;
  entry.Accessed = 45001.5;
  entry.Created = 44000.25;
  entry.Hidden = true;
  entry.ReadOnly = true;
  TMetadataResults results;
  const std::string path = "/home/u/\xC3\xA9t\xC3\xA9/.notes.txt";
  TFileItem item = MakeFileItem(path, entry, false, {}, results);
  // The leading dot belongs to the name and is not cut off.
  EXPECT_EQ(item.Name(), ".notes.txt");
  // Counted in characters, not bytes: each accented letter takes two bytes in UTF-8, so the byte
  // length would be 24.
  EXPECT_EQ(item.PathLength, 22);
  // Three folders lie above the file: home, u and the accented one.
  EXPECT_EQ(item.Depth, 3);
  EXPECT_EQ(item.Size, 77);
  EXPECT_EQ(item.Modified, 45000.5);
  EXPECT_TRUE(item.Hidden);
  EXPECT_TRUE(item.ReadOnly);
  EXPECT_EQ(item.Status, 0);
  EXPECT_EQ(item.State, 0);
  EXPECT_FALSE(item.Checked);
  // The times the entry read are the row's own.
  EXPECT_EQ(item.Created, 44000.25);
  // The counts alone decide how many extras a row gets; values start at 0.
  TRowFillSettings settings{.ExtraTextCount = 2, .ExtraValueCount = 1};
  item = MakeFileItem(path, entry, false, settings, results);
  EXPECT_EQ(item.Accessed, 45001.5);
  // Written takes the entry's Modified time, as the entry sets no separate one here.
  EXPECT_EQ(item.Written, 45000.5);
  EXPECT_EQ(item.ExtraTexts().size(), 2u);
  EXPECT_EQ(item.ExtraValues(), (std::vector<int64_t>{0}));
  // Rows wait for the text statistics without a record: their worker makes it.
  EXPECT_EQ(item.TextStatsSlot, kNoRecord);
  EXPECT_TRUE(results.TextStats.empty());
}

}  // namespace
