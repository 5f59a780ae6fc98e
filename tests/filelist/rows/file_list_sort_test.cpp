/*
 * Sorts a TFileList by various columns and checks the resulting order, then checks that filtered
 * rows and rows waiting for metadata still refer to the right items after a sort or a removal.
 * Rows go in through AppendRow, and metadata keys are written straight into the records that the
 * items' slots point to. A sort moves the items themselves, so index lists kept beside them must
 * be renumbered. Metadata kinds have to be switched on before the rows are added, because records
 * are made at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "filelist/file_entries.h"
#include "filelist/rows/file_list.h"

namespace {

class FileListSortTest : public testing::Test {
 protected:
  // With these kinds on, adding a .png or .mp3 row makes its record at once, so the tests can fill
  // it through the slot.
  FileListSortTest() {
    list.Settings.RowFill.Kinds.Image = true;
    list.Settings.RowFill.Kinds.Audio = true;
  }

  void Add(const std::string& path, TDateTime modified = 0) {
    TFileEntry entry = FileEntryOfSize(0);
    entry.Modified = modified;
    list.AppendRow(path, entry, false);
  }

  // A filled image record of the row.
  TImageRecord& Image(int32_t row) {
    TImageRecord& image = list.Results.Image[static_cast<size_t>(list.Item(row).ImageSlot)];
    image.Done = true;
    return image;
  }

  TStringArray Names() const {
    TStringArray names;
    for (const TFileItem& item : list.Items()) names.emplace_back(item.Name());
    return names;
  }

  // SortByColumn returns an empty result when it did not sort, which is turned into false here.
  bool Sort(TFileColumnId id, bool ascending) { return !list.SortByColumn(id, 0, ascending, {}).empty(); }

  TFileList list;
};

TEST_F(FileListSortTest, EqualKeysKeepTheirOrderBothWays) {
  for (const char* path : {"/d/b", "/d/A", "/d/a"}) Add(path);
  ASSERT_TRUE(Sort(fcName, true));
  // A and a are equal as keys, so they stay in the order they were added. Descending puts b first
  // but still leaves A before a; merely reversing the ascending result would swap them.
  EXPECT_EQ(Names(), (TStringArray{"A", "a", "b"}));
  ASSERT_TRUE(Sort(fcName, false));
  EXPECT_EQ(Names(), (TStringArray{"b", "A", "a"}));
  // Every row's key is the same: nothing moves, in either direction.
  ASSERT_TRUE(Sort(fcRowNumber, true));
  EXPECT_EQ(Names(), (TStringArray{"b", "A", "a"}));
  ASSERT_TRUE(Sort(fcRowNumber, false));
  EXPECT_EQ(Names(), (TStringArray{"b", "A", "a"}));
}

TEST_F(FileListSortTest, AnUnstableSortStillOrdersTheKeys) {
  list.StableSort = false;
  // 37 and 50 share no factor, so the 50 names are all different and come out of order: 100, 137,
  // 124 and so on. Adding 100 gives each three digits, which makes text order and number order
  // agree.
  for (int i = 0; i < 50; ++i) Add("/d/" + std::to_string((i * 37) % 50 + 100));
  ASSERT_TRUE(Sort(fcName, true));
  const TStringArray names = Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(FileListSortTest, FewRowsOrNoColumnKindSortNothing) {
  EXPECT_FALSE(Sort(fcName, true));
  Add("/d/b");
  // One row is still too few to sort. From here on there are two, so the next refusals are due to
  // the column id.
  EXPECT_FALSE(Sort(fcName, true));
  Add("/d/a");
  EXPECT_FALSE(Sort(0, true));
  EXPECT_FALSE(Sort(73, true));
  EXPECT_EQ(Names(), (TStringArray{"b", "a"}));
}

TEST_F(FileListSortTest, RowsWithoutARecordGoLastDescending) {
  // No image record, a record not filled yet, a filled one; no audio record at all.
  for (const char* path : {"/d/a.txt", "/d/b.png", "/d/c.png", "/d/d.mp3"}) Add(path);
  Image(2).Width = 640;
  list.Results.Audio[static_cast<size_t>(list.Item(3).AudioSlot)] = {.Done = true, .Texts = {"Zed"}};
  ASSERT_TRUE(Sort(fcImageWidth, false));
  // The filled width 640 comes first, then the record not filled yet, then the rows without a
  // record. Those two tie and keep their order, a.txt before d.mp3, in both directions.
  EXPECT_EQ(Names(), (TStringArray{"c.png", "b.png", "a.txt", "d.mp3"}));
  ASSERT_TRUE(Sort(fcImageWidth, true));
  EXPECT_EQ(Names(), (TStringArray{"a.txt", "d.mp3", "b.png", "c.png"}));
  ASSERT_TRUE(Sort(fcAudioText1, false));
  EXPECT_EQ(Names().front(), "d.mp3");
}

TEST_F(FileListSortTest, FloatingKeysPutNaNFirstAndCompareNumerically) {
  for (const char* path : {"/d/a.png", "/d/b.png", "/d/c.png", "/d/d.png"}) Add(path);
  Image(0).Aspect = 1.5;
  // Every ordered comparison with NaN is false, so a plain less-than would make it seem equal to
  // all the other values and give no valid order. A fixed place before -2 avoids that.
  Image(1).Aspect = std::numeric_limits<double>::quiet_NaN();
  Image(2).Aspect = -2;
  Image(3).Aspect = 1.25;
  ASSERT_TRUE(Sort(fcImageAspect, true));
  EXPECT_EQ(Names(), (TStringArray{"b.png", "c.png", "d.png", "a.png"}));
}

TEST_F(FileListSortTest, DatesAndTargetNamesGiveKeys) {
  Add("/d/old", 100);
  Add("/d/new", 200);
  ASSERT_TRUE(Sort(fcModified, false));
  EXPECT_EQ(Names(), (TStringArray{"new", "old"}));
  // Target names are asked once per row, by the item's index before the sort.
  int asked = 0;
  // After the sort above, item 0 is new and item 1 is old. Their keys become b4 and A4, so
  // ascending order puts old first.
  const TSortKeyContext context{.FolderLevel = 0, .TargetName = [&](int32_t item, int32_t sub_key) {
                                  ++asked;
                                  return std::string(item == 0 ? "b" : "A") + std::to_string(sub_key);
                                }};
  ASSERT_FALSE(list.SortByColumn(fcTargetName, 4, true, context).empty());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Names(), (TStringArray{"old", "new"}));
}

TEST_F(FileListSortTest, RowsWaitingForMetadataAndFilteredRowsFollowTheirItems) {
  for (const char* path : {"/d/c", "/keep/b", "/d/a", "/keep/d"}) Add(path);
  list.FilterConditions = {{.ColumnId = fcFullPath, .Value = "/keep/", .Operator = foContains}};
  list.SetFiltered(true);
  ASSERT_TRUE(Sort(fcName, true));
  EXPECT_EQ(Names(), (TStringArray{"a", "b", "c", "d"}));
  // The items were added as c, b, a, d, and the filter keeps b and d. After the sort these stand
  // at 1 and 3.
  EXPECT_EQ(list.FilteredIndices(), (TIntegerArray{1, 3}));
  EXPECT_EQ(list.ItemIndex(1), 3);
  // The waiting list keeps its own order and only its numbers change: c moved to 2, b stayed at 1,
  // a moved to 0 and d stayed at 3.
  EXPECT_EQ(list.TakeNewIndices(), (TIntegerArray{2, 1, 0, 3}));
}

TEST_F(FileListSortTest, RemovalKeepsTheFilteredRowsInStep) {
  for (const char* path : {"/keep/a", "/d/b", "/keep/c", "/d/d", "/keep/e"}) Add(path);
  list.FilterConditions = {{.ColumnId = fcFullPath, .Value = "/keep/", .Operator = foStartsWith}};
  list.SetFiltered(true);
  ASSERT_EQ(list.RowCount(), 3);
  // The range counts items, not filtered rows: /keep/a and /d/b go. Counted in filtered rows it
  // would have taken a and c. What remains is c, d, e at 0 to 2, with c and e shown.
  list.RemoveRows(0, 2);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Item(list.ItemIndex(0)).Name(), "c");
  EXPECT_EQ(list.Item(list.ItemIndex(1)).Name(), "e");
  EXPECT_EQ(list.ItemIndex(2), -1);
  EXPECT_EQ(list.ItemIndex(-1), -1);
  // Item 1 is d, which the filter hides, so it has no row.
  EXPECT_EQ(list.RowOfItem(1), -1);
  EXPECT_EQ(list.RowOfItem(2), 1);
  // Suspended, a change of conditions leaves the rows, which stay in step with removals.
  list.FilterSuspended = true;
  list.FilterConditions.clear();
  list.ApplyFilter();
  list.RemoveRows(2, 1);
  // The conditions are already empty, yet d stays hidden. Item 2, which was e, has left the
  // filtered rows along with the item itself.
  EXPECT_EQ(list.FilteredIndices(), (TIntegerArray{0}));
  list.SetFiltered(false);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.ItemIndex(1), 1);
}

}  // namespace
