/*
 * Drives a file list widget through its Qt model, its header and its own row and column calls.
 * Each test gets a fresh view; several clear the default columns first and add their own, because
 * cell and header positions count the visible columns. Rows come from real files in a temporary
 * folder or are appended straight to the model with made-up paths. Callbacks assigned to the view
 * record what they receive, which shows when the view asks its owner for something and for which
 * rows.
 */
#include "filelist/widgets/file_list_view.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "filelist/file_entries.h"
#include "support/base_language.h"
#include "support/temp_folder.h"

namespace {

// VisibleColumns holds indices into Columns, so the ids come out in the order in which the columns
// are shown.
std::vector<TFileColumnId> ShownIds(const TFileListView& view) {
  std::vector<TFileColumnId> ids;
  for (int32_t index : view.Model().Columns().VisibleColumns) ids.push_back(view.Model().Columns().Columns[index].Id);
  return ids;
}

// Base classes are constructed before members, so TBaseLanguageLoaded has done its work by the
// time the view is built, and it outlives the view on the way down.
class FileListViewTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TFileListView view;
};

TEST_F(FileListViewTest, ANewViewShowsTheDefaultColumns) {
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_EQ(view.Model().Columns().Columns.size(), 69u);
  EXPECT_EQ(ShownIds(view), (std::vector<TFileColumnId>{fcName, fcModified, fcSize, fcFullPath}));
  // The four default columns are visible without being recorded in ColumnSet, which only fills
  // through AddColumn in the next test.
  EXPECT_TRUE(view.Model().Columns().ColumnSet.empty());
  EXPECT_EQ(view.model()->columnCount(), 4);
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), UIStrings[193]);
  // Masking with AlignRight leaves out a vertical flag that may be combined with it.
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight,
            Qt::AlignRight);
  EXPECT_TRUE(view.uniformRowHeights());
}

TEST_F(FileListViewTest, ColumnsAreAddedToTheSetAndShownWhenVisible) {
  view.Clear();
  EXPECT_EQ(view.model()->columnCount(), 0);
  // AddColumn returns the visible position of the new column, or -1 when none is shown. Id 0 gives
  // -1 although it asks to be visible, the hidden row number gives -1 too, and so the status
  // column is still the first at position 0.
  EXPECT_EQ(view.AddColumn(0, true, 50), -1);
  EXPECT_EQ(view.AddColumn(fcRowNumber, false, 70), -1);
  EXPECT_EQ(view.AddColumn(fcStatus, true, 75), 0);
  EXPECT_EQ(view.AddColumn(fcTargetName, true, 150), 1);
  // This is a copy taken before the caption change and the second status column. Indices found in
  // it are compared with the live columns below, so adding a kind again must not move existing
  // entries.
  TFileColumns columns = view.Model().Columns();
  const int32_t target = columns.FindColumn(fcTargetName, 0, false);
  EXPECT_EQ(view.Model().Columns().Columns[target].Caption, "");
  view.SetColumnCaption(fcTargetName, 0, "Target");
  EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Target"));
  EXPECT_EQ(view.header()->sectionSize(1), 150);
  // The same kind twice: one entry, two places in the set.
  EXPECT_EQ(view.AddColumn(fcStatus, false, 90), -1);
  // The set now reads row number, status, target name, status, so both status places (1 and 3)
  // hold the same index. Id 0 has left no place in it.
  EXPECT_EQ(columns.FindColumn(fcStatus, 0, false), view.Model().Columns().ColumnSet[1]);
  EXPECT_EQ(view.Model().Columns().ColumnSet[3], view.Model().Columns().ColumnSet[1]);
  // The second status column was added as hidden, yet the kind counts as visible because its first
  // place is.
  EXPECT_TRUE(view.IsColumnVisible(fcStatus));
  EXPECT_FALSE(view.IsColumnVisible(fcRowNumber));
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
  // Of these six paths only the file and the link to it get rows. The folder, the pipe, the link
  // to nothing and the missing path are dropped without stopping the rest.
  view.AddFiles({file, folder / "sub", folder / "link.txt", folder / "dangling.txt", folder / "pipe",
                 folder / "missing.txt"},
                true);
  ASSERT_EQ(view.GetCount(), 2);
  EXPECT_EQ(view.GetFileName(0), file);
  EXPECT_EQ(view.GetFileName(1), folder / "link.txt");
  // Three bytes is the size of "abc", so the link's row describes the file it leads to and not the
  // link itself.
  EXPECT_EQ(view.List().Items()[1].Size, 3);
  // One call raises one event carrying all its new rows, and the pending indices are empty
  // afterwards.
  EXPECT_EQ(added, (std::vector<TIntegerArray>{{0, 1}}));
  EXPECT_TRUE(view.List().NewIndices().empty());

  view.AddFiles({}, true);
  EXPECT_EQ(added.size(), 1u);
  // With metadata suspended the new row is not announced but stays in NewIndices. The path is
  // already row 0 and still becomes row 2, so duplicates are not merged.
  view.Settings().SuspendMetadata = true;
  view.AddFiles({file}, true);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(view.List().NewIndices(), (TIntegerArray{2}));
}

TEST_F(FileListViewTest, ItemsRemovedSeesTheRemovedPathsOnlyInsideTheEvent) {
  view.Settings().KeepRemovedPaths = true;
  view.Model().AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  view.Model().AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  // One row goes, "/d/a.txt", so the second number is not an inclusive last row. The callback is
  // assigned only after this, and it is AfterRemove that raises it.
  view.Model().RemoveRows(0, 1);
  std::vector<TStringArray> removed_seen;
  view.OnItemsRemoved = [&](TFileListView* sender) { removed_seen.push_back(sender->RemovedPaths()); };
  view.AfterRemove();
  EXPECT_EQ(removed_seen, (std::vector<TStringArray>{{"/d/a.txt"}}));
  // The removed paths are dropped once the event has returned, so a handler that needs them later
  // has to copy them.
  EXPECT_TRUE(view.RemovedPaths().empty());

  view.Model().AppendRow("/d/c.txt", FileEntryOfSize(1), false);
  // Clear takes the rows, the visible columns and the text statistics, but keeps the list of 69
  // known columns, so columns can be added again at once.
  view.Clear();
  EXPECT_EQ(view.model()->rowCount(), 0);
  EXPECT_EQ(view.model()->columnCount(), 0);
  EXPECT_TRUE(view.List().Results.TextStats.empty());
  EXPECT_EQ(view.Model().Columns().Columns.size(), 69u);
}

TEST_F(FileListViewTest, ExtraArraysAreFilledByTheOwner) {
  // The count has to be set before rows are appended, because the callback writes to slot 0
  // without checking that it exists.
  view.Settings().RowFill.ExtraTextCount = 1;
  view.OnFillExtra = [](TFileListView*, int32_t index, const std::string& file_name, TFileItem& item) {
    item.ExtraTexts()[0] = std::to_string(index) + ":" + file_name;
  };
  view.Model().AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  view.Model().AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  EXPECT_EQ(view.List().Items()[1].ExtraTexts(), (TStringArray{"1:/d/b.txt"}));
}

TEST_F(FileListViewTest, CellsShowTheRowsFieldsAndTheOwnersTargetName) {
  view.Clear();
  for (TFileColumnId id : {fcName, fcExtension, fcCategory, fcSize, fcFullPath, fcStatus, fcTargetName, fcEncoding})
    view.AddColumn(id, true, 80);
  view.Model().AppendRow("/d/Notes.Txt", FileEntryOfSize(1023), false);
  view.SetItemStatus(0, jsOverwriteRefused);
  // With no callback assigned, the target name cell shows the fixed "not available" text. Position
  // 6 is fcTargetName, counted from 0 in the list above.
  EXPECT_EQ(view.CellText(0, 6), kNotAvailableText);
  view.OnGetTargetName = [](TFileListView*, int32_t index, int32_t sub_key, const std::string& path,
                            const TFileItem& item, std::string& target) {
    // For the only row this gives "/d/Notes.Txt>0/0/Notes.Txt": the path, row 0, sub key 0 and the
    // item's name.
    target = path + ">" + std::to_string(index) + "/" + std::to_string(sub_key) + "/" + std::string(item.Name());
  };
  std::vector<std::string> cells;
  for (int position = 0; position < 8; ++position) cells.push_back(view.CellText(0, position));
  // The extension is shown in capitals whatever its case in the path, and 1023 is still written in
  // bytes, with a thousands separator. The refused status joins two texts with a dash.
  EXPECT_EQ(cells, (std::vector<std::string>{"Notes.Txt", "TXT", UIStrings[478], "1,023 B", "/d/Notes.Txt",
                                             UIStrings[7] + " - " + UIStrings[119], "/d/Notes.Txt>0/0/Notes.Txt", "?"}));
  // Row 1 is past the last row and yields an empty text instead of failing.
  EXPECT_EQ(view.CellText(1, 0), "");
  EXPECT_EQ(view.model()->data(view.model()->index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("Notes.Txt"));
}

TEST_F(FileListViewTest, OnlyTheRowsOnScreenAreAskedForTheirTexts) {
  view.Clear();
  view.AddColumn(fcName, true, 120);
  view.AddColumn(fcTargetName, true, 200);
  {
    // The update object covers all the appends and ends with the inner block, before the view is
    // drawn.
    const TFileListUpdate update(view);
    for (int i = 0; i < 100000; ++i) view.Model().AppendRow("/data/file" + std::to_string(i) + ".txt", FileEntryOfSize(i), false);
  }
  std::set<int32_t> asked;
  view.OnGetTargetName = [&](TFileListView*, int32_t index, int32_t, const std::string& path, const TFileItem&,
                             std::string& target) {
    asked.insert(index);
    target = path;
  };
  view.resize(400, 300);
  // Grabbing paints the widget without showing it on screen, and that painting is what asks for
  // the texts.
  view.grab();
  EXPECT_EQ(view.model()->rowCount(), 100000);
  EXPECT_FALSE(asked.empty());
  EXPECT_LT(asked.size(), 40u);
  // The set is ordered, so its last element is the highest row asked for. Checking it as well as
  // the size rules out a few rows fetched from far down the list.
  EXPECT_LT(*asked.rbegin(), 40);
}

TEST_F(FileListViewTest, SelectedRowsStandForTheirItemsAndTheHeaderKeepsItsWidths) {
  view.Clear();
  view.AddColumn(fcName, true, 80);
  for (const char* path : {"/d/c", "/d/a", "/d/b"}) view.Model().AppendRow(path, FileEntryOfSize(1), false);
  // The width differs from the 80 given to AddColumn, so a header rebuilt by sorting or filtering
  // would show up as 80 again.
  view.header()->resizeSection(0, 123);
  view.Model().SortAscending(fcName, 0);
  view.Model().SetFilterConditions({{.ColumnId = fcFullPath, .Value = "/d/a", .Operator = foEquals},
                                    {.ColumnId = fcFullPath, .Value = "/d/c", .Operator = foEquals}});
  view.Model().SetFiltered(true);
  EXPECT_EQ(view.header()->sectionSize(0), 123);
  view.selectionModel()->select(view.model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Sorting reorders the items themselves to a, b, c. The filter then hides b, so view row 1 is
  // item 2, and an index taken from the view must be translated before it is used on the items.
  EXPECT_EQ(view.SelectedItems(), (TIntegerArray{2}));
  EXPECT_EQ(view.GetFileName(view.SelectedItems()[0]), "/d/c");
}

TEST_F(FileListViewTest, HeaderClicksSortDescendingThenAlternateAcrossColumns) {
  view.Clear();
  view.AddColumn(fcName, true, 80);
  view.AddColumn(fcSize, true, 80);
  // The sizes are chosen so that no two orders look alike: by name descending c, b, a; by size
  // ascending b, a, c; by size descending c, a, b.
  const std::vector<std::pair<const char*, int64_t>> rows{{"/d/b", 1}, {"/d/c", 3}, {"/d/a", 2}};
  for (const auto& [path, size] : rows) view.Model().AppendRow(path, FileEntryOfSize(size), false);
  view.resize(400, 200);
  view.show();
  const auto names = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < 3; ++row) shown.push_back(view.CellText(row, 0));
    return shown;
  };
  const auto click = [&](int section) {
    // Ten pixels into the section keeps the click off the divider, where a press would start a
    // resize.
    const int x = view.header()->sectionViewportPosition(section) + 10;
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, QPoint(x, view.header()->height() / 2));
  };
  view.selectionModel()->select(view.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  click(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "b", "a"}));
  // The row selected before the click is no longer selected once the rows have been sorted.
  EXPECT_EQ(view.SelectedCount(), 0);
  click(1);  // the alternation is the view's: this one ascends
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "a", "c"}));
  click(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

}  // namespace
