// The column table on its own: entries defined and added, the set's current and default
// orders, and the group texts the chooser shows.
#include "filelist/rows/file_columns.h"

#include <gtest/gtest.h>

#include "filelist/rows/column_kind_text.h"
#include "support/base_language.h"

namespace {

// TBaseLanguageLoaded is a base rather than a member, so it is constructed before the columns and
// destroyed after them. Code that runs for a member or in the constructor body can therefore rely
// on whatever it sets up.
class FileColumnsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The three indexes are looked up once and used throughout the tests, so they must stay valid
  // while entries are added and columns reordered. Size is added hidden between two shown columns,
  // which makes a place in the set differ from a place among the shown columns: status is at 2 in
  // the one and at 1 in the other.
  FileColumnsTest() {
    columns.ClearColumnSet();
    name = columns.FindColumn(fcName, 0);
    size = columns.FindColumn(fcSize, 0);
    status = columns.FindColumn(fcStatus, 0);
    columns.AddColumn(fcName, true, 170);
    columns.AddColumn(fcSize, false, 90);
    columns.AddColumn(fcStatus, true, 75);
  }

  TIntegerArray ShownIds() const {
    TIntegerArray ids;
    // VisibleColumns holds indexes into Columns, not kind ids, so each one is translated before it
    // is compared with the fc constants.
    for (int32_t index : columns.VisibleColumns) ids.push_back(columns.Columns[index].Id);
    return ids;
  }

  TFileColumns columns;
  int32_t name = 0;
  int32_t size = 0;
  int32_t status = 0;
};

TEST_F(FileColumnsTest, AnAddedEntryKeepsItsDefinitionAndTakesItsPlaceInTheSet) {
  EXPECT_EQ(columns.ColumnSet, (TIntegerArray{name, size, status}));
  EXPECT_EQ(columns.VisibleColumns, (TIntegerArray{name, status}));
  const TFileColumn& added = columns.Columns[status];
  EXPECT_EQ(added.Caption, UIStrings[194]);
  EXPECT_EQ(added.DefaultWidth, 75);
  EXPECT_EQ(added.Width, 75);
  // The default position counts the hidden size column too: name 0, size 1, status 2.
  EXPECT_EQ(added.DefaultPosition, 2);
  EXPECT_TRUE(added.InColumnSet);
  EXPECT_EQ(columns.Columns[size].Alignment, taRightJustify);

  // An entry outside the set is shown without a place in it.
  TFileColumnDefinition extra{.Caption = "Extra", .Width = 60, .Tag = 4, .ClickTag = 9, .NumberFormat = 1,
                              .ValueTexts = {"no", "yes"}, .InColumnSet = false, .Visible = true};
  // The result is the place among the shown columns, name 0, status 1, extra 2, while the set
  // keeps its three entries.
  EXPECT_EQ(columns.AddColumnEntry(fcExtraValue, 3, extra), 2);
  const int32_t extra_index = columns.FindColumn(fcExtraValue, 3);
  EXPECT_EQ(columns.ColumnSet.size(), 3u);
  EXPECT_EQ(columns.Columns[extra_index].Position, 2);
  TFileColumnDefinition read;
  EXPECT_EQ(columns.GetColumnDefinition(fcExtraValue, 3, read), extra_index);
  EXPECT_EQ(read.Caption, "Extra");
  EXPECT_EQ(read.Width, 60);
  EXPECT_EQ(read.Tag, 4);
  EXPECT_EQ(read.ClickTag, 9);
  EXPECT_EQ(read.NumberFormat, 1);
  EXPECT_EQ(columns.Columns[extra_index].ValueTexts, (TStringArray{"no", "yes"}));

  // Sub-key 4 was not defined, so the lookup fails and also resets the output. Without that, the
  // caption and width read for sub-key 3 would still stand in it.
  EXPECT_EQ(columns.GetColumnDefinition(fcExtraValue, 4, read), -1);
  EXPECT_EQ(read.Caption, "");
  EXPECT_EQ(read.Width, 100);
  // Kind 0 is refused by both ways of adding, and neither attempt may leave a trace in the set.
  EXPECT_EQ(columns.AddColumnEntry(0, 0, extra), -1);
  EXPECT_EQ(columns.AddColumn(0, true, 50), -1);
  EXPECT_EQ(columns.ColumnSet.size(), 3u);
  // A kind without a built-in definition gets an empty caption and the given width.
  EXPECT_EQ(columns.AddColumn(fcTargetName, true, 150), 3);
  EXPECT_EQ(columns.Columns.back().Caption, "");
  EXPECT_EQ(columns.Columns.back().Width, 150);
}

TEST_F(FileColumnsTest, AnAppliedSetChangesTheCurrentOrderAndNotTheDefaultOne) {
  // An index that has no entry, here 99999, is dropped: it appears neither in the set nor in the
  // entries read back. Hidden columns keep their place in the order, so name stays third.
  columns.ApplyColumnSet({{status, true}, {size, true}, {name, false}, {99999, true}});
  EXPECT_EQ(ShownIds(), (TIntegerArray{fcStatus, fcSize}));
  EXPECT_EQ(columns.ColumnSet, (TIntegerArray{status, size, name}));
  EXPECT_EQ(columns.GetCurrentColumnSet(), (TColumnSetEntries{{status, true}, {size, true}, {name, false}}));
  // The default set still has the order and visibility of the AddColumn calls, which is what a
  // later reset can return to.
  EXPECT_EQ(columns.GetDefaultColumnSet(), (TColumnSetEntries{{name, true}, {size, false}, {status, true}}));

  TFileColumnId id = -1;
  int32_t sub_key = -1;
  EXPECT_TRUE(columns.GetVisibleColumn(1, id, sub_key));
  EXPECT_EQ(id, fcSize);
  // Two columns are shown, so position 2 is the first one past the end. Both outputs are then set
  // to 0 instead of keeping what the call before wrote.
  EXPECT_FALSE(columns.GetVisibleColumn(2, id, sub_key));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sub_key, 0);

  // Visibility marks follow what is shown, not what was last applied.
  columns.SetVisibleColumns({fcName});
  // Choosing the shown columns does not touch the marks in the set; this call carries them over.
  // The order status, size, name survives and just the flags change.
  columns.MarkVisibleColumns();
  EXPECT_EQ(columns.GetCurrentColumnSet(), (TColumnSetEntries{{status, false}, {size, false}, {name, true}}));
}

TEST_F(FileColumnsTest, ShownWidthsAreSetByPositionAndResetToTheirDefaults) {
  EXPECT_EQ(columns.ShownWidths(), (TIntegerArray{170, 75}));
  // The widths still equal their defaults, so there is nothing to reset and the result is false.
  // It turns true below, once a width really differs.
  EXPECT_FALSE(columns.ResetWidths());
  // Position 1 is status, because the hidden size column is not counted here.
  columns.SetShownWidth(1, 120);
  columns.SetShownWidth(2, 999);  // outside the shown columns: nothing
  EXPECT_EQ(columns.ShownWidths(), (TIntegerArray{170, 120}));
  EXPECT_TRUE(columns.ResetWidths());
  EXPECT_EQ(columns.ShownWidths(), (TIntegerArray{170, 75}));
}

TEST_F(FileColumnsTest, KindsFilledByTheSameMetadataShareAGroupText) {
  const std::string text_properties = UIStrings[479] + " - " + UIStrings[262];
  EXPECT_EQ(ColumnKindText(fcEncoding), text_properties);
  EXPECT_EQ(ColumnKindText(fcWords), text_properties);
  EXPECT_EQ(ColumnKindText(fcName), UIStrings[234]);
  EXPECT_EQ(ColumnKindText(fcTotalFiles), ColumnKindText(fcFolderDepth));
  EXPECT_EQ(ColumnKindText(fcAudioText1), ColumnKindText(fcMediaDuration));
  EXPECT_EQ(ColumnKindText(fcProperty1), ColumnKindText(fcCat57Number));
  EXPECT_EQ(ColumnKindText(fcStatus), UIStrings[194]);
  EXPECT_EQ(ColumnKindText(fcTargetName), UIStrings[557]);
  EXPECT_EQ(ColumnKindText(0), UIStrings[189]);
  // Id 73 belongs to no kind and gets the same fallback text as 0.
  EXPECT_EQ(ColumnKindText(73), UIStrings[189]);
  // The loop relies on the ids from fcName to fcTargetName having no gaps. A kind added within
  // that range without a group text of its own fails here, and the streamed id tells which one.
  for (TFileColumnId id = fcName; id <= fcTargetName; ++id) EXPECT_NE(ColumnKindText(id), UIStrings[189]) << id;
}

}  // namespace
