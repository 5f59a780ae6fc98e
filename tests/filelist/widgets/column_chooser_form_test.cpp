// The column chooser as the user drives it from the file list: what OK applies, what
// Cancel and Esc leave alone, and the built set that Default brings back.
#include "filelist/widgets/column_chooser_form.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "filelist/widgets/file_list_view.h"
#include "support/base_language.h"

namespace {

TIntegerArray ShownIds(const TFileListView& view) {
  TIntegerArray ids;
  for (int32_t index : view.Model().Columns().VisibleColumns) ids.push_back(view.Model().Columns().Columns[index].Id);
  return ids;
}

TIntegerArray SetIds(const TFileListView& view) {
  TIntegerArray ids;
  for (int32_t index : view.Model().Columns().ColumnSet) ids.push_back(view.Model().Columns().Columns[index].Id);
  return ids;
}

class ColumnChooserTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  ColumnChooserTest() {
    view.Clear();
    view.AddColumn(fcName, true, 170);
    view.AddColumn(fcSize, false, 90);
    view.AddColumn(fcStatus, true, 75);
    view.AddColumn(fcTargetName, true, 150);
  }

  // Runs the chooser; `act` plays the user once the form is up.
  bool RunChooser(const std::function<void(TColumnChooserForm&)>& act) {
    QTimer::singleShot(0, &view, [this, act] {
      auto* form = view.findChild<TColumnChooserForm*>();
      ASSERT_NE(form, nullptr);
      ASSERT_TRUE(form->isModal());
      act(*form);
    });
    return view.ExecuteColumnDialog();
  }

  static TStringArray Rows(const TColumnChooserForm& form) {
    TStringArray rows;
    for (int row = 0; row < form.List()->count(); ++row) {
      const QListWidgetItem* item = form.List()->item(row);
      rows.push_back((item->checkState() == Qt::Checked ? "+" : "-") + item->text().toStdString());
    }
    return rows;
  }

  TFileListView view;
};

TEST_F(ColumnChooserTest, OkAppliesTheEditedOrderAndVisibility) {
  view.header()->resizeSection(0, 222);  // dragged by the user before
  QSignalSpy set_changed(&view.Model(), &TFileListModel::columnSetChanged);
  TStringArray offered;
  const bool applied = RunChooser([&](TColumnChooserForm& form) {
    offered = Rows(form);
    form.List()->setCurrentRow(2);
    QTest::mouseClick(form.UpButton(), Qt::LeftButton);
    QTest::mouseClick(form.UpButton(), Qt::LeftButton);
    QTest::mouseClick(form.UpButton(), Qt::LeftButton);  // at the top already
    QTest::keyClick(form.List(), Qt::Key_Space);         // the status column is hidden
    form.List()->setCurrentRow(2);
    QTest::mouseClick(form.DownButton(), Qt::LeftButton);
    form.List()->item(3)->setCheckState(Qt::Checked);
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(applied);
  EXPECT_EQ(offered, (TStringArray{"+" + UIStrings[190], "-" + UIStrings[193], "+" + UIStrings[194],
                                   "+" + UIStrings[557]}))
      << "a column without a caption shows its group";
  EXPECT_EQ(SetIds(view), (TIntegerArray{fcStatus, fcName, fcTargetName, fcSize}));
  EXPECT_EQ(ShownIds(view), (TIntegerArray{fcName, fcTargetName, fcSize}));
  EXPECT_EQ(view.model()->columnCount(), 3);
  EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), UIStrings[193]);
  EXPECT_EQ(view.header()->sectionSize(0), 222);
  EXPECT_EQ(view.header()->sectionSize(2), 90);
  EXPECT_EQ(set_changed.count(), 1);
}

TEST_F(ColumnChooserTest, AnythingButOkLeavesTheColumnsAsTheyWere) {
  view.header()->resizeSection(1, 99);
  const std::vector<std::pair<const char*, std::function<void(TColumnChooserForm&)>>> endings{
      {"Cancel", [](TColumnChooserForm& form) { QTest::mouseClick(form.CancelButton(), Qt::LeftButton); }},
      {"Esc", [](TColumnChooserForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
      {"the window's close", [](TColumnChooserForm& form) { form.close(); }},
  };
  for (const auto& [name, ending] : endings) {
    QSignalSpy set_changed(&view.Model(), &TFileListModel::columnSetChanged);
    const bool applied = RunChooser([&](TColumnChooserForm& form) {
      form.List()->item(0)->setCheckState(Qt::Unchecked);
      form.List()->setCurrentRow(3);
      QTest::mouseClick(form.UpButton(), Qt::LeftButton);
      ending(form);
    });
    EXPECT_FALSE(applied) << name;
    EXPECT_EQ(SetIds(view), (TIntegerArray{fcName, fcSize, fcStatus, fcTargetName})) << name;
    EXPECT_EQ(ShownIds(view), (TIntegerArray{fcName, fcStatus, fcTargetName})) << name;
    EXPECT_EQ(view.header()->sectionSize(1), 99) << name;
    EXPECT_EQ(set_changed.count(), 0) << name;
  }
}

TEST_F(ColumnChooserTest, DefaultBringsBackTheSetTheOwnerBuilt) {
  view.ApplyColumnSet({{view.Model().Columns().FindColumn(fcTargetName, 0), true}});
  TStringArray after_default;
  ASSERT_TRUE(RunChooser([&](TColumnChooserForm& form) {
    EXPECT_EQ(form.List()->count(), 4) << "the chooser offers the whole set";
    QTest::mouseClick(form.DefaultButton(), Qt::LeftButton);
    after_default = Rows(form);
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  }));
  EXPECT_EQ(after_default.front(), "+" + UIStrings[190]);
  EXPECT_EQ(ShownIds(view), (TIntegerArray{fcName, fcStatus, fcTargetName}));
}

TEST_F(ColumnChooserTest, TheFormShowsTheViewsTexts) {
  TColumnChooserTexts texts;
  ASSERT_TRUE(RunChooser([&](TColumnChooserForm& form) {
    texts = {form.CancelButton()->text().toStdString(), form.OkButton()->text().toStdString(),
             form.windowTitle().toStdString(),          form.DownButton()->text().toStdString(),
             {},                                       form.DefaultButton()->text().toStdString(),
             form.UpButton()->text().toStdString()};
    QTest::mouseClick(form.OkButton(), Qt::LeftButton);
  }));
  const TColumnChooserTexts& given = view.ChooserTexts();
  EXPECT_EQ(texts.Cancel, given.Cancel);
  EXPECT_EQ(texts.Ok, given.Ok);
  EXPECT_EQ(texts.Caption, given.Caption);
  EXPECT_EQ(texts.Down, given.Down);
  EXPECT_EQ(texts.Default, given.Default);
  EXPECT_EQ(texts.Up, given.Up);
  EXPECT_FALSE(given.Ok.empty());
}

}  // namespace
