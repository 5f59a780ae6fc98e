#include "filelist/widgets/file_list_view.h"

#include <QHeaderView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "support/base_language.h"
#include "support/temp_folder.h"

namespace {

TFileEntry FileEntryOfSize(int64_t size) {
  TFileEntry entry;
  entry.Kind = TFileEntryKind::File;
  entry.Size = size;
  return entry;
}

std::vector<TFileColumnId> ShownIds(const TFileListView& view) {
  std::vector<TFileColumnId> ids;
  for (int32_t index : view.ColumnTable.VisibleColumns) ids.push_back(view.ColumnTable.Columns[index].Id);
  return ids;
}

class FileListViewTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TFileListView view;
};

TEST_F(FileListViewTest, ANewViewHasTheDefaultSettings) {
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_TRUE(view.AllowDuplicates);
  EXPECT_TRUE(view.AcceptFiles);
  EXPECT_TRUE(view.ScanFolders);
  EXPECT_FALSE(view.AcceptFolders);
  EXPECT_TRUE(view.ScanRecursive);
  EXPECT_FALSE(view.IncludeHidden);
  EXPECT_FALSE(view.SkipBinary);
  EXPECT_EQ(view.DuplicateFilter.BitCount(), 4027);
  EXPECT_EQ(view.DuplicateThreshold, 3500);
  EXPECT_EQ(view.AfterFilterChange, 2);
  EXPECT_EQ(view.ColumnTable.Columns.size(), 69u);
  EXPECT_EQ(ShownIds(view), (std::vector<TFileColumnId>{fcName, fcModified, fcSize, fcFullPath}));
  EXPECT_TRUE(view.ColumnTable.ColumnSet.empty());
  EXPECT_EQ(view.model()->columnCount(), 4);
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), UIStrings[193]);
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight,
            Qt::AlignRight);
  EXPECT_TRUE(view.uniformRowHeights());
}

TEST_F(FileListViewTest, ColumnsAreAddedToTheSetAndShownWhenVisible) {
  view.Clear();
  EXPECT_EQ(view.model()->columnCount(), 0);
  EXPECT_EQ(view.AddColumn(0, true, 50), -1);
  EXPECT_EQ(view.AddColumn(fcRowNumber, false, 70), -1);
  EXPECT_EQ(view.AddColumn(fcStatus, true, 75), 0);
  EXPECT_EQ(view.AddColumn(fcTargetName, true, 150), 1);
  const int32_t target = view.ColumnTable.FindColumn(fcTargetName, 0, false);
  EXPECT_EQ(view.ColumnTable.Columns[target].Caption, "");
  view.SetColumnCaption(fcTargetName, 0, "Target");
  EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Target"));
  EXPECT_EQ(view.header()->sectionSize(1), 150);
  // The same kind twice: one entry, two places in the set.
  EXPECT_EQ(view.AddColumn(fcStatus, false, 90), -1);
  EXPECT_EQ(view.ColumnTable.FindColumn(fcStatus, 0, false), view.ColumnTable.ColumnSet[1]);
  EXPECT_EQ(view.ColumnTable.ColumnSet[3], view.ColumnTable.ColumnSet[1]);
  EXPECT_TRUE(view.IsColumnVisible(fcStatus));
  EXPECT_FALSE(view.IsColumnVisible(fcRowNumber));
}

TEST_F(FileListViewTest, RowsAppendedInsideNestedUpdatesAreAnnouncedOnce) {
  QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);
  view.BeginUpdate();
  view.BeginUpdate();
  for (int i = 0; i < 3; ++i) view.AppendRow("/d/f" + std::to_string(i) + ".txt", FileEntryOfSize(i), false);
  view.EndUpdate();
  EXPECT_EQ(inserted.count(), 0);
  EXPECT_EQ(view.model()->rowCount(), 0);
  view.EndUpdate();
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 0);
  EXPECT_EQ(inserted[0][2].toInt(), 2);
  view.AppendRow("/d/outside.txt", FileEntryOfSize(1), false);
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(view.model()->rowCount(), 4);
  view.EndUpdate();  // one end too many changes nothing
  EXPECT_EQ(inserted.count(), 2);
}

TEST_F(FileListViewTest, AddFilesListsRegularFilesOnly) {
  TempFolder folder;
  const std::string file = folder / "a.txt";
  WriteBytes(file, "abc");
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_symlink(file, folder / "link.txt");
  std::filesystem::create_symlink(folder / "nothing", folder / "dangling.txt");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::vector<TIntegerArray> added;
  view.OnFilesAdded = [&](TFileListView* sender, const TIntegerArray& rows) {
    EXPECT_EQ(sender, &view);
    added.push_back(rows);
  };
  view.AddFiles({file, folder / "sub", folder / "link.txt", folder / "dangling.txt", folder / "pipe",
                 folder / "missing.txt"},
                true);
  ASSERT_EQ(view.GetCount(), 2);
  EXPECT_EQ(view.GetFileName(0), file);
  EXPECT_EQ(view.GetFileName(1), folder / "link.txt");
  EXPECT_EQ(view.FileItems[1].Size, 3);
  EXPECT_EQ(added, (std::vector<TIntegerArray>{{0, 1}}));
  EXPECT_TRUE(view.NewIndices.empty());

  view.AddFiles({}, true);
  EXPECT_EQ(added.size(), 1u);
  view.SuspendMetadata = true;
  view.AddFiles({file}, true);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(view.NewIndices, (TIntegerArray{2}));
}

TEST_F(FileListViewTest, ClearingAndRemovingEmptyTheRecords) {
  view.AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  view.AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  view.DuplicateFilter.Add("/d/a.txt");
  view.RemovedPaths = {"/d/a.txt"};
  std::vector<TStringArray> removed_seen;
  view.OnItemsRemoved = [&](TFileListView* sender) { removed_seen.push_back(sender->RemovedPaths); };
  view.AfterRemove();
  EXPECT_EQ(removed_seen, (std::vector<TStringArray>{{"/d/a.txt"}}));
  EXPECT_TRUE(view.RemovedPaths.empty());
  EXPECT_EQ(view.Results.TextStats.size(), 2u);
  EXPECT_TRUE(view.DuplicateFilter.MayContain("/d/a.txt"));

  view.FileItems.clear();
  view.AfterRemove();
  EXPECT_TRUE(view.Results.TextStats.empty());
  EXPECT_FALSE(view.DuplicateFilter.MayContain("/d/a.txt"));

  view.AppendRow("/d/c.txt", FileEntryOfSize(1), false);
  view.Clear();
  EXPECT_EQ(view.model()->rowCount(), 0);
  EXPECT_EQ(view.model()->columnCount(), 0);
  EXPECT_TRUE(view.Results.TextStats.empty());
  EXPECT_EQ(view.ColumnTable.Columns.size(), 69u);
}

TEST_F(FileListViewTest, RowAccessorsStayInsideTheRows) {
  TempFolder folder;
  const std::string file = folder / "a.txt";
  WriteBytes(file, "one\r\ntwo\r\n");
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(file, entry));
  view.AppendRow(file, entry, false);
  EXPECT_TRUE(view.IsValidIndex(0));
  EXPECT_FALSE(view.IsValidIndex(1));
  EXPECT_FALSE(view.IsValidIndex(-1));
  EXPECT_EQ(view.GetFileName(1), "");
  EXPECT_FALSE(view.SetItemStatus(1, jsWritten));
  EXPECT_TRUE(view.SetItemStatus(0, jsWritten));
  EXPECT_EQ(view.FileItems[0].Status, jsWritten);

  WriteBytes(file, "one\ntwo\nthree\n");
  EXPECT_TRUE(view.RefreshFileSize(0));
  EXPECT_EQ(view.FileItems[0].Size, 14);
  EXPECT_TRUE(view.RefreshTextStats(0));
  const TTextStatsRecord& stats = view.Results.TextStats[view.FileItems[0].TextStatsSlot];
  EXPECT_EQ(stats.LineBreak, lbLF);
  EXPECT_EQ(stats.Words, 3);
  EXPECT_FALSE(view.RefreshFileSize(3));
  EXPECT_FALSE(view.RefreshTextStats(3));

  view.RowFill.Kinds.TextStats = true;  // rows added now wait for their worker: no record
  view.AppendRow(file, entry, false);
  EXPECT_FALSE(view.RefreshTextStats(1));
}

TEST_F(FileListViewTest, ExtraArraysAreFilledByTheOwner) {
  view.RowFill.ExtraTextCount = 1;
  view.OnFillExtra = [](TFileListView*, int32_t index, const std::string& file_name, TFileItem& item) {
    item.ExtraTexts[0] = std::to_string(index) + ":" + file_name;
  };
  view.AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  view.AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  EXPECT_EQ(view.FileItems[1].ExtraTexts, (TStringArray{"1:/d/b.txt"}));
}

TEST_F(FileListViewTest, CellsShowTheRowsFieldsAndTheOwnersTargetName) {
  view.Clear();
  for (TFileColumnId id : {fcName, fcExtension, fcCategory, fcSize, fcFullPath, fcStatus, fcTargetName, fcEncoding})
    view.AddColumn(id, true, 80);
  view.AppendRow("/d/Notes.Txt", FileEntryOfSize(1023), false);
  view.SetItemStatus(0, jsOverwriteRefused);
  EXPECT_EQ(view.CellText(0, 6), kNotAvailableText);
  view.OnGetTargetName = [](TFileListView*, int32_t index, int32_t sub_key, const std::string& path, TFileItem& item,
                            std::string& target) {
    target = path + ">" + std::to_string(index) + "/" + std::to_string(sub_key) + "/" + item.Name;
  };
  std::vector<std::string> cells;
  for (int position = 0; position < 8; ++position) cells.push_back(view.CellText(0, position));
  EXPECT_EQ(cells, (std::vector<std::string>{"Notes.Txt", "TXT", UIStrings[478], "1,023 B", "/d/Notes.Txt",
                                             UIStrings[7] + " - " + UIStrings[119], "/d/Notes.Txt>0/0/Notes.Txt", ""}));
  EXPECT_EQ(view.CellText(1, 0), "");
  EXPECT_EQ(view.model()->data(view.model()->index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("Notes.Txt"));
}

TEST_F(FileListViewTest, OnlyTheRowsOnScreenAreAskedForTheirTexts) {
  view.Clear();
  view.AddColumn(fcName, true, 120);
  view.AddColumn(fcTargetName, true, 200);
  {
    const TFileListUpdate update(view);
    for (int i = 0; i < 100000; ++i) view.AppendRow("/data/file" + std::to_string(i) + ".txt", FileEntryOfSize(i), false);
  }
  std::set<int32_t> asked;
  view.OnGetTargetName = [&](TFileListView*, int32_t index, int32_t, const std::string& path, TFileItem&,
                             std::string& target) {
    asked.insert(index);
    target = path;
  };
  view.resize(400, 300);
  view.grab();
  EXPECT_EQ(view.model()->rowCount(), 100000);
  EXPECT_FALSE(asked.empty());
  EXPECT_LT(asked.size(), 40u);
  EXPECT_LT(*asked.rbegin(), 40);
}

}  // namespace
