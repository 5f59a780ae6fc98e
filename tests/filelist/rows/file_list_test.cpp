/*
 * Checks a TFileList as the owner of its rows: the defaults, what a row derives from its path,
 * removal, indexes outside the rows and refreshing from disk. AppendRow builds a row from a path
 * and a TFileEntry, while measured data lives in list.Results and is reached through the row's
 * slots. Removal takes two steps: RemoveRows takes the rows out, and AfterRemove hands over their
 * paths and, once the list is empty, clears what was kept about them.
 */
#include "filelist/rows/file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/file_entries.h"
#include "support/base_language.h"
#include "support/temp_folder.h"

namespace {

class FileListTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TFileList list;
};

TEST_F(FileListTest, ANewListHasTheDefaultSettings) {
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.Settings.AllowDuplicates);
  EXPECT_TRUE(list.Settings.AcceptFiles);
  EXPECT_TRUE(list.Settings.ScanFolders);
  EXPECT_FALSE(list.Settings.AcceptFolders);
  EXPECT_TRUE(list.Settings.ScanRecursive);
  EXPECT_FALSE(list.Settings.IncludeHidden);
  EXPECT_FALSE(list.Settings.SkipBinary);
  EXPECT_EQ(list.DuplicateFilter().BitCount(), 4027);
  EXPECT_EQ(list.DuplicateThreshold(), 3500);
  EXPECT_EQ(list.Settings.AfterFilterChange, 2);
}

// Expected parts of one path: ext is the upper-case form the row shows, or <DIR> for a folder, and
// path_ext is the extension as the path spells it.
struct RowPathCase {
  const char* path;
  bool is_folder;
  const char* name;
  const char* ext;
  const char* path_ext;
};

TEST_F(FileListTest, ARowReadsItsNameAndExtensionFromItsOnePath) {
  // Only the last dot of the last path part counts: archive.tar.gz gives gz, and the dot in b.c
  // gives README no extension. A folder has no path extension even with a dot in its name. Upper
  // case has to work beyond ASCII as well.
  const std::vector<RowPathCase> cases{
      {"/d/Notes.Txt", false, "Notes.Txt", "TXT", "Txt"},
      {"/d/archive.tar.gz", false, "archive.tar.gz", "GZ", "gz"},
      {"/d/b.c/README", false, "README", "", ""},
      {"/d/sub.dir", true, "sub.dir", "<DIR>", ""},
      {"/d/ünï.çödé", false, "ünï.çödé", "ÇÖDÉ", "çödé"},
  };
  for (const RowPathCase& c : cases) {
    list.AppendRow(c.path, FileEntryOfSize(1), c.is_folder);
    const TFileItem& row = list.Item(list.GetCount() - 1);
    EXPECT_EQ(row.FullPath(), c.path);
    EXPECT_EQ(row.Name(), c.name) << c.path;
    EXPECT_EQ(row.Ext(), c.ext) << c.path;
    EXPECT_EQ(row.PathExt(), c.path_ext) << c.path;
  }
  // A copy owns its path and extras.
  list.Settings.RowFill.ExtraTextCount = 1;
  list.AppendRow("/d/extra.txt", FileEntryOfSize(1), false);
  // Copied by value on purpose: the change below must reach the copy's extras and not those of the
  // row in the list.
  TFileItem copy = list.Item(list.GetCount() - 1);
  copy.ExtraTexts()[0] = "changed";
  EXPECT_EQ(copy.Name(), "extra.txt");
  EXPECT_EQ(list.Item(list.GetCount() - 1).ExtraTexts(), (TStringArray{""}));
}

TEST_F(FileListTest, RemovingKeepsPathsWhenAskedAndAnEmptyListForgetsItsRecords) {
  list.Settings.KeepRemovedPaths = true;
  list.Settings.RowFill.Kinds.Image = true;
  for (const char* path : {"/d/a.png", "/d/b.png", "/d/c.png"}) list.AppendRow(path, FileEntryOfSize(1), false);
  list.RemoveRows(0, 1);
  // Two rows are left, and the rows still waiting are renumbered to 0 and 1.
  EXPECT_EQ(list.NewIndices(), (TIntegerArray{0, 1}));
  EXPECT_EQ(list.AfterRemove(), (TStringArray{"/d/a.png"}));
  // The paths are handed over once; a second call has nothing left to give.
  EXPECT_TRUE(list.AfterRemove().empty());
  // The removed row's record stays, because the other rows find theirs by index and erasing one
  // would shift them. The path also stays in the duplicate filter while the list has rows.
  EXPECT_EQ(list.Results.Image.size(), 3u);
  EXPECT_TRUE(list.DuplicateFilter().MayContain("/d/a.png"));
  EXPECT_EQ(list.GetFileName(0), "/d/b.png");

  list.RemoveRows(0, 2);
  list.AfterRemove();
  EXPECT_TRUE(list.Results.Image.empty());
  EXPECT_FALSE(list.DuplicateFilter().MayContain("/d/b.png"));
  EXPECT_TRUE(list.NewIndices().empty());
}

TEST_F(FileListTest, RowAccessorsStayInsideTheRows) {
  TempFolder folder;
  const std::string file = folder / "a.txt";
  WriteBytes(file, "one\r\ntwo\r\n");
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(file, entry));
  list.AppendRow(file, entry, false);
  EXPECT_TRUE(list.IsValidIndex(0));
  EXPECT_FALSE(list.IsValidIndex(1));
  EXPECT_FALSE(list.IsValidIndex(-1));
  // Indexes outside the rows get an empty name or false from these methods, so a caller may pass
  // one without checking first.
  EXPECT_EQ(list.GetFileName(1), "");
  EXPECT_FALSE(list.SetItemStatus(1, jsWritten));
  EXPECT_TRUE(list.SetItemStatus(0, jsWritten));
  EXPECT_EQ(list.Item(0).Status, jsWritten);

  WriteBytes(file, "one\ntwo\nthree\n");
  // The row holds the size read when it was added and does not follow the file until asked to. The
  // new content is 4 + 4 + 6 = 14 bytes.
  EXPECT_TRUE(list.RefreshFileSize(0));
  EXPECT_EQ(list.Item(0).Size, 14);
  EXPECT_FALSE(list.RefreshFileSize(3));
  EXPECT_FALSE(list.RefreshTextStats(3));
}

TEST_F(FileListTest, ARefreshMeasuresTheFileAgainAndKeepsTheRecordOfAFileGone) {
  TempFolder folder;
  const std::string file = folder / "a.txt";
  WriteBytes(file, "one\r\ntwo\r\n");
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(file, entry));
  list.AppendRow(file, entry, false);
  EXPECT_FALSE(list.RefreshTextStats(0));  // the kind is off: no record to refresh
  list.Settings.RowFill.Kinds.TextStats = true;
  // The row was added while the kind was off and has no record, so the first refresh has to make
  // one as well as measure the file.
  ASSERT_TRUE(list.RefreshTextStats(0));
  // Looks the record up through the slot on every call and returns a copy, so no pointer is held
  // while a refresh may change the records.
  const auto stats = [&] { return *RecordAt(list.Results.TextStats, list.Item(0).TextStatsSlot); };
  EXPECT_TRUE(stats().Done);
  EXPECT_EQ(stats().LineBreak, lbCRLF);
  WriteBytes(file, "one\ntwo\nthree\n");
  EXPECT_TRUE(list.RefreshTextStats(0));
  EXPECT_EQ(stats().LineBreak, lbLF);
  EXPECT_EQ(stats().Words, 3);
  // The length is given because the text contains zero bytes; built from the literal alone, the
  // string would end at the first and be empty.
  WriteBytes(file, std::string("\0\1\2bin\0", 7));
  EXPECT_TRUE(list.RefreshTextStats(0));
  EXPECT_EQ(stats().CodePage, cpBinary);
  std::filesystem::remove(file);
  // The file can no longer be measured, so the refresh fails and the last result is kept instead
  // of being cleared.
  EXPECT_FALSE(list.RefreshTextStats(0));
  EXPECT_EQ(stats().CodePage, cpBinary);
  // Repeated refreshes reuse the row's one record and do not append another each time.
  EXPECT_EQ(list.Results.TextStats.size(), 1u);
}

}  // namespace
