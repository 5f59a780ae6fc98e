// The file list's columns on screen: widths kept with the settings, widths that fill the
// view, the reset, a language change, and how the model announces column changes.
#include <QHeaderView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

#include "filelist/file_entries.h"
#include "filelist/widgets/file_list_view.h"
#include "support/base_language.h"
#include "support/temp_folder.h"
#include "text/settings/ini_store.h"

namespace {

constexpr std::string_view kSection = "FileList";

// VisibleColumns holds indexes into Columns, in the order shown. Ids are compared because hidden
// columns keep their place in Columns, so a position there is not a place on screen.
TIntegerArray ShownIds(const TFileListView& view) {
  TIntegerArray ids;
  for (int32_t index : view.Model().Columns().VisibleColumns) ids.push_back(view.Model().Columns().Columns[index].Id);
  return ids;
}

TIntegerArray SectionSizes(const TFileListView& view) {
  TIntegerArray sizes;
  for (int k = 0; k < view.header()->count(); ++k) sizes.push_back(view.header()->sectionSize(k));
  return sizes;
}

// Only the key's presence counts; the value is thrown away.
bool HasKey(const TIniStore& store, std::string_view key) {
  std::string ignored;
  return store.TryReadString(kSection, key, ignored);
}

// A list as a window builds it: name, extension (hidden), size, status.
struct BuiltView {
  // CustomColumns is on because a saved column set is taken over only then. The hidden extension
  // column has a width of its own, 80, which appears once the column is shown.
  BuiltView() {
    view.Settings().CustomColumns = true;
    view.Clear();
    view.AddColumn(fcName, true, 100);
    view.AddColumn(fcExtension, false, 80);
    view.AddColumn(fcSize, true, 100);
    view.AddColumn(fcStatus, true, 200);
  }
  TFileListView view;
};

class FileListViewColumnsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  BuiltView built;
  // Refers into built, so it has to be declared after it.
  TFileListView& view = built.view;
};

TEST_F(FileListViewColumnsTest, DraggedWidthsComeBackAtTheNextStartWhenTheLayoutIsKept) {
  // Section 1 is the size column, since the hidden extension column has no section.
  view.header()->resizeSection(1, 123);
  TIniStore kept;
  view.SaveSettings(kept, true, kSection);
  TIniStore not_kept;
  view.SaveSettings(not_kept, false, kSection);
  EXPECT_FALSE(HasKey(not_kept, kColumnWidthsKey));

  BuiltView next;
  // The saved widths are loaded into a second list with the same columns built at their first
  // widths, so the 123 can only come from the store.
  next.view.LoadSettings(kept, kSection);
  EXPECT_EQ(SectionSizes(next.view), (TIntegerArray{100, 123, 200}));
  BuiltView other;
  other.view.LoadSettings(not_kept, kSection);
  EXPECT_EQ(SectionSizes(other.view), (TIntegerArray{100, 100, 200}));
}

TEST_F(FileListViewColumnsTest, ASavedColumnSetComesBackOnlyWithCustomColumns) {
  const TFileColumns& columns = view.Model().Columns();
  // Each entry pairs a column's index with whether it is shown. Columns that are not listed become
  // hidden in this view.
  view.ApplyColumnSet({{columns.FindColumn(fcStatus, 0), true}, {columns.FindColumn(fcExtension, 0), true}});
  TIniStore store;
  // The layout flag is off, yet the load below still finds the column set: the flag governs the
  // widths, not the set.
  view.SaveSettings(store, false, kSection);

  BuiltView custom;
  custom.view.LoadSettings(store, kSection);
  // Name and size were left out of the saved list: they follow, still shown.
  EXPECT_EQ(ShownIds(custom.view), (TIntegerArray{fcStatus, fcExtension, fcName, fcSize}));
  EXPECT_EQ(custom.view.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
            UIStrings[241]);
  // Widths belong to the columns and move with them: status brings its 200 to the front and
  // extension its 80.
  EXPECT_EQ(SectionSizes(custom.view), (TIntegerArray{200, 80, 100, 100}));

  BuiltView fixed;
  fixed.view.Settings().CustomColumns = false;
  fixed.view.LoadSettings(store, kSection);
  EXPECT_EQ(ShownIds(fixed.view), (TIntegerArray{fcName, fcSize, fcStatus}));
}

TEST_F(FileListViewColumnsTest, AutoWidthFillsTheViewAndKeepsTheColumnsOwnWidths) {
  // A hidden widget gets its resize event only once it is shown, so without this the widths would
  // not follow the resizes below.
  view.show();
  view.resize(425, 200);
  view.SetAutoWidth(true);
  // The expected widths leave 25 pixels of the view unused. At 425 there are 400 to fill, just the
  // sum of the columns' own widths, so nothing is scaled. At 225 there are 200, which halves each
  // column to 50, 50 and 100.
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{100, 100, 200}));
  view.resize(225, 200);
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{50, 50, 100}));
  // The scaled widths are not the columns' own: nothing to keep.
  TIniStore store;
  view.SaveSettings(store, true, kSection);
  EXPECT_FALSE(HasKey(store, kColumnWidthsKey));
  view.SetAutoWidth(false);
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{100, 100, 200}));
  view.resize(425, 200);
  // With auto width off, a resize leaves the sections alone.
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{100, 100, 200}));
}

TEST_F(FileListViewColumnsTest, AResetBringsBackTheBuiltColumnsAndKeepsTheLastFolder) {
  TempFolder folder;
  view.Settings().LastFolder = folder.path().string();
  view.Settings().ScanRecursive = false;
  view.Settings().IncludeHidden = true;
  view.Settings().NameFilter.SetSelectedText("txt");
  view.header()->resizeSection(0, 300);
  // Leaves only status shown, so the reset has to bring back the columns as well as the widths,
  // the filter and the scan options.
  view.ApplyColumnSet({{view.Model().Columns().FindColumn(fcStatus, 0), true}});
  view.ResetSettings();
  EXPECT_EQ(ShownIds(view), (TIntegerArray{fcName, fcSize, fcStatus}));
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{100, 100, 200}));
  EXPECT_TRUE(view.Settings().ScanRecursive);
  EXPECT_FALSE(view.Settings().IncludeHidden);
  EXPECT_TRUE(view.Settings().NameFilter.Selected().empty());
  EXPECT_EQ(view.Settings().LastFolder, folder.path().string());

  // Without custom columns the set stays; only the widths go back.
  view.Settings().CustomColumns = false;
  view.ApplyColumnSet({{view.Model().Columns().FindColumn(fcSize, 0), true}});
  // Size is now the only section, so this changes its width from 100 to 42.
  view.header()->resizeSection(0, 42);
  view.ResetSettings();
  EXPECT_EQ(ShownIds(view), (TIntegerArray{fcSize}));
  EXPECT_EQ(SectionSizes(view), (TIntegerArray{100}));
}

TEST_F(FileListViewColumnsTest, ALanguageChangeRetextsColumnsStatusesAndTheChooser) {
  // Taken before the switch, so that the test can tell the new text from the old one.
  const std::string base_status = view.GetStatusText(jsWritten);
  // Changes the loaded texts only; the view takes them over in ApplyLanguage.
  SetLanguage(1);
  view.ApplyLanguage();
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), UIStrings[190]);
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), UIStrings[194]);
  EXPECT_EQ(view.GetStatusText(jsWritten), UIStrings[266]);
  EXPECT_NE(view.GetStatusText(jsWritten), base_status);
  EXPECT_EQ(view.ChooserTexts().Ok, UIStrings[146]);
  EXPECT_EQ(view.ChooserTexts().ListLabel, UIStrings[490]);
  // A copy, because UIStrings is emptied below.
  const std::string caption = UIStrings[190];

  // With no texts loaded, nothing changes.
  std::vector<std::string> loaded;
  // The swap leaves UIStrings empty for one ApplyLanguage call. The texts must be swapped back
  // before the checks, which read UIStrings again.
  loaded.swap(UIStrings);
  view.ApplyLanguage();
  loaded.swap(UIStrings);
  EXPECT_EQ(view.Model().Columns().VisibleColumn(0)->Caption, caption);
  EXPECT_EQ(view.ChooserTexts().Ok, UIStrings[146]);
  // The texts are shared by the whole program, so the first language is put back for the tests
  // that follow. The checks above are all EXPECT, so a failed one does not skip this line.
  SetLanguage(0);
}

TEST_F(FileListViewColumnsTest, ShownColumnChangesAreAnnouncedOnce) {
  TFileListModel& model = view.Model();
  model.AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
  QSignalSpy set_changed(&model, &TFileListModel::columnSetChanged);
  // Applying the set the model already has must not reset it, since a reset costs a view its
  // selection and scroll position.
  const TColumnSetEntries shown_as_now = model.CurrentColumnSet();
  model.ApplyColumnSet(shown_as_now);
  EXPECT_EQ(reset.count(), 0) << "the same columns shown";
  // A new choice and order of columns is one reset and one columnSetChanged, and the row stays.
  model.SetVisibleColumns({fcStatus, fcName});
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(set_changed.count(), 1);
  model.AddColumn(fcExtension, false, 50);
  EXPECT_EQ(set_changed.count(), 1) << "a hidden column";
  // The same kind may be added again. This shown one goes in as a column insertion, without
  // another reset.
  model.AddColumn(fcExtension, true, 50);
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(set_changed.count(), 2);
}

TEST_F(FileListViewColumnsTest, ExtraColumnsGiveEveryRowRoomForTheirSubKeys) {
  TFileListModel& model = view.Model();
  model.AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  // Sub key 2 needs the places 0 to 2, so three texts. The row already in the list grows, and the
  // row appended afterwards starts with the same room.
  model.AddColumnEntry(fcExtraText, 2, {.Caption = "Note", .InColumnSet = true, .Visible = true});
  model.AddColumnEntry(fcExtraValue, 0, {.Caption = "Rank"});
  model.AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  for (const TFileItem& item : model.List().Items()) {
    EXPECT_EQ(item.ExtraTexts().size(), 3u);
    EXPECT_EQ(item.ExtraValues().size(), 1u);
  }
  model.AddColumnEntry(fcExtraText, 0, {.Caption = "Short"});
  EXPECT_EQ(model.List().Items()[0].ExtraTexts().size(), 3u) << "a smaller sub key shrinks nothing";
  model.AddColumnEntry(fcExtraText, -4, {.Caption = "Odd"});
  EXPECT_EQ(model.List().Items()[0].ExtraTexts().size(), 3u) << "a negative sub key empties nothing";
  // Texts and values are sized apart: dropping all texts leaves the one value in place.
  model.SetExtraTextCount(0);
  EXPECT_TRUE(model.List().Items()[1].ExtraTexts().empty());
  EXPECT_EQ(model.List().Items()[1].ExtraValues().size(), 1u);
}

}  // namespace
