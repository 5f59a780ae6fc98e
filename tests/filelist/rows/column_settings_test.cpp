// The column set and the widths in the settings file: what is written, what a fresh table
// reads back, and the items a reader skips.
#include "filelist/rows/column_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "filelist/rows/column_settings_key.h"
#include "support/base_language.h"
#include "text/settings/ini_store.h"

namespace {

constexpr std::string_view kSection = "FileList";

// The table a window builds: name, size (hidden), status, target name.
TFileColumns BuiltColumns() {
  // ClearColumnSet empties the set but not the table of defined columns: fcExtension can still be
  // found although it is not added here. The numbers are the default widths that a save compares
  // with and a reset puts back.
  TFileColumns columns;
  columns.ClearColumnSet();
  columns.AddColumn(fcName, true, 170);
  columns.AddColumn(fcSize, false, 90);
  columns.AddColumn(fcStatus, true, 75);
  columns.AddColumn(fcTargetName, true, 150);
  return columns;
}

// VisibleColumns holds indexes into Columns, not ids, so they are translated here, in the order of
// display.
TIntegerArray ShownIds(const TFileColumns& columns) {
  TIntegerArray ids;
  for (int32_t index : columns.VisibleColumns) ids.push_back(columns.Columns[index].Id);
  return ids;
}

// ColumnSet also lists hidden columns, so an id found here but not in ShownIds belongs to a hidden
// column.
TIntegerArray SetIds(const TFileColumns& columns) {
  TIntegerArray ids;
  for (int32_t index : columns.ColumnSet) ids.push_back(columns.Columns[index].Id);
  return ids;
}

// One stored item is "key:value"; several are joined with ",". The sub key is fixed at 0.
std::string Item(TFileColumnId id, const std::string& value) { return ColumnSettingsKey(id, 0) + ":" + value; }

// Base classes are constructed before members, so the language is loaded by the time BuiltColumns
// runs for the member below.
class ColumnSettingsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  bool HasKey(std::string_view key) const {
    std::string ignored;
    return store.TryReadString(kSection, key, ignored);
  }

  TFileColumns columns = BuiltColumns();
  TIniStore store;
};

TEST_F(ColumnSettingsTest, ASavedSetAndItsWidthsComeBackInAFreshTable) {
  // These indexes may be used again after ApplyColumnSet, which changes the set and its order but
  // not the places in Columns.
  const int32_t size = columns.FindColumn(fcSize, 0);
  const int32_t status = columns.FindColumn(fcStatus, 0);
  columns.ApplyColumnSet({{status, true}, {columns.FindColumn(fcTargetName, 0), false},
                          {columns.FindColumn(fcName, 0), true}, {size, true}});
  columns.Columns[size].Width = 44;
  // A width of an entry outside the set is kept as well.
  columns.Columns[columns.FindColumn(fcExtension, 0)].Width = 61;
  SaveColumnSettings(columns, store, kSection, true, true);

  TFileColumns loaded = BuiltColumns();
  const TColumnSettingsChange change = LoadColumnSettings(loaded, store, kSection, true);
  EXPECT_TRUE(change.Set);
  EXPECT_TRUE(change.Widths);
  // The target name was saved as hidden: it keeps its second place in the set and is missing from
  // the shown ids.
  EXPECT_EQ(SetIds(loaded), (TIntegerArray{fcStatus, fcTargetName, fcName, fcSize}));
  EXPECT_EQ(ShownIds(loaded), (TIntegerArray{fcStatus, fcName, fcSize}));
  EXPECT_EQ(loaded.ShownWidths(), (TIntegerArray{75, 170, 44}));
  EXPECT_EQ(loaded.Columns[loaded.FindColumn(fcExtension, 0)].Width, 61);
  EXPECT_EQ(loaded.Columns[loaded.FindColumn(fcStatus, 0)].Position, 0);
}

TEST_F(ColumnSettingsTest, NothingIsWrittenThatWasNotAskedForOrDiffersFromNothing) {
  SaveColumnSettings(columns, store, kSection, false, true);
  EXPECT_FALSE(HasKey(kColumnSetKey)) << "no custom columns";
  EXPECT_FALSE(HasKey(kColumnWidthsKey)) << "every width at its default";
  // With one width off its default, the missing widths key below can come only from the flag.
  columns.SetShownWidth(0, 200);
  SaveColumnSettings(columns, store, kSection, true, false);
  EXPECT_FALSE(HasKey(kColumnWidthsKey)) << "widths not asked for";
  EXPECT_TRUE(HasKey(kColumnSetKey));

  TIniStore empty_set;
  TFileColumns no_set;
  // An empty set is not stored even when custom columns are asked for.
  no_set.ClearColumnSet();
  SaveColumnSettings(no_set, empty_set, kSection, true, true);
  std::string ignored;
  EXPECT_FALSE(empty_set.TryReadString(kSection, kColumnSetKey, ignored));

  // Without custom columns a stored set is not read.
  store.WriteString(kSection, kColumnSetKey, Item(fcSize, "1"));
  EXPECT_FALSE(LoadColumnSettings(columns, store, kSection, false).Set);
  EXPECT_EQ(ShownIds(columns), (TIntegerArray{fcName, fcStatus, fcTargetName}));
}

// Of these values just 1 shows a column; 2 and -1 are integers too but hide theirs, so status and
// name vanish while size appears.
TEST_F(ColumnSettingsTest, AStoredSetShowsOnlyOneAndListsTheRestOfTheSetAfterIt) {
  store.WriteString(kSection, kColumnSetKey,
                    Item(fcStatus, "2") + "," + Item(fcSize, "1") + "," + Item(fcName, "-1"));
  ASSERT_TRUE(LoadColumnSettings(columns, store, kSection, true).Set);
  // The target name was not listed: it keeps its visibility and comes last.
  EXPECT_EQ(SetIds(columns), (TIntegerArray{fcStatus, fcSize, fcName, fcTargetName}));
  EXPECT_EQ(ShownIds(columns), (TIntegerArray{fcSize, fcTargetName}));
}

TEST_F(ColumnSettingsTest, ItemsThatNameNoEntryOfTheSetAreSkipped) {
  const std::vector<std::pair<const char*, std::string>> skipped{
      {"no separator", ColumnSettingsKey(fcSize, 0) + "1"},
      {"no value", Item(fcSize, "")},
      {"a value that is no integer", Item(fcSize, "yes")},
      {"an unknown key", "Nonsense:1"},
      {"an entry that is not defined", ColumnSettingsKey(fcExtraText, 5) + ":1"},
      {"an entry outside the set", Item(fcExtension, "1")},
  };
  // The faulty item stands before a good one, which hides the target name and moves it to the
  // front; that this still happens shows that reading goes on past the item.
  for (const auto& [name, item] : skipped) {
    TFileColumns table = BuiltColumns();
    TIniStore stored;
    stored.WriteString(kSection, kColumnSetKey, item + "," + Item(fcTargetName, "0"));
    ASSERT_TRUE(LoadColumnSettings(table, stored, kSection, true).Set) << name;
    EXPECT_EQ(SetIds(table), (TIntegerArray{fcTargetName, fcName, fcSize, fcStatus})) << name;
    EXPECT_EQ(ShownIds(table), (TIntegerArray{fcName, fcStatus})) << name;
  }
  // A list of nothing but such items leaves the set as it was.
  store.WriteString(kSection, kColumnSetKey, Item(fcExtension, "1") + ",garbage");
  EXPECT_FALSE(LoadColumnSettings(columns, store, kSection, true).Set);
  EXPECT_EQ(SetIds(columns), (TIntegerArray{fcName, fcSize, fcStatus, fcTargetName}));
}

// The stored 5 is raised to 20 and 99999 cut to 10000, whereas "x" leaves the 90 of size alone.
// The extra value column is not defined, and its item must not add it to Columns.
TEST_F(ColumnSettingsTest, StoredWidthsStayWithinTheBoundsAndSkipWhatIsNotDefined) {
  store.WriteString(kSection, kColumnWidthsKey,
                    Item(fcName, "5") + "," + Item(fcStatus, "99999") + "," + Item(fcSize, "x") + "," +
                        ColumnSettingsKey(fcExtraValue, 2) + ":300");
  const size_t entries = columns.Columns.size();
  const TColumnSettingsChange change = LoadColumnSettings(columns, store, kSection, true);
  EXPECT_FALSE(change.Set);
  EXPECT_TRUE(change.Widths);
  EXPECT_EQ(columns.ShownWidths(), (TIntegerArray{20, 10000, 150}));
  EXPECT_EQ(columns.Columns[columns.FindColumn(fcSize, 0)].Width, 90);
  EXPECT_EQ(columns.Columns.size(), entries);
}

// The returned flags tell what was changed: the first call finds the default widths and gives
// false for Widths.
TEST_F(ColumnSettingsTest, AResetPutsBackTheWidthsAndWithCustomColumnsTheBuiltSet) {
  EXPECT_FALSE(ResetColumnSettings(columns, false).Widths);
  columns.SetShownWidth(0, 300);
  columns.ApplyColumnSet({{columns.FindColumn(fcSize, 0), true}});
  // A copy, so that both kinds of reset start from the same changed state. Without custom columns
  // the set stays at size alone; with them the built order and visibility return.
  TFileColumns plain = columns;
  const TColumnSettingsChange widths_only = ResetColumnSettings(plain, false);
  EXPECT_TRUE(widths_only.Widths);
  EXPECT_FALSE(widths_only.Set);
  EXPECT_EQ(ShownIds(plain), (TIntegerArray{fcSize}));

  const TColumnSettingsChange whole = ResetColumnSettings(columns, true);
  EXPECT_TRUE(whole.Set);
  EXPECT_EQ(SetIds(columns), (TIntegerArray{fcName, fcSize, fcStatus, fcTargetName}));
  EXPECT_EQ(ShownIds(columns), (TIntegerArray{fcName, fcStatus, fcTargetName}));
  EXPECT_EQ(columns.ShownWidths(), (TIntegerArray{170, 75, 150}));
}

}  // namespace
