/*
 * Tests TFileListModel as a Qt view would use it: which signals a change sends, what a cell shows,
 * and how sorting and filtering place the rows. QAbstractItemModelTester watches the models of
 * both fixtures and aborts the run when one breaks a rule of Qt's model interface, while
 * QSignalSpy objects count the signals. Spies are created after the rows and columns are set up,
 * so the setup is not counted. Cells are read by shown row, but SetItemStatus and RemoveRows take
 * places in the whole list, and the two differ once a filter is on.
 */
#include "filelist/widgets/file_list_model.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filelist/file_entries.h"
#include "support/base_language.h"

namespace {

// How many of each signal one change sends.
struct SignalCounts {
  // These count emissions, not rows: five rows inserted as one range make 1.
  int inserted = 0;
  int removed = 0;
  int changed = 0;
  int reset = 0;
  int count_changed = 0;
  int layout = 0;
  bool operator==(const SignalCounts&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside SignalCounts.
// Without it a failed comparison would print raw bytes.
void PrintTo(const SignalCounts& c, std::ostream* out) {
  *out << "{inserted " << c.inserted << ", removed " << c.removed << ", changed " << c.changed << ", reset "
       << c.reset << ", count " << c.count_changed << ", layout " << c.layout << "}";
}

struct ChangeCase {
  const char* name;
  std::function<void(TFileListModel&)> change;
  // Cases name only the signals they expect; the counts left out are 0.
  SignalCounts expected;
  int rows_after;
};

// The language base is built before the members and destroyed after them, so it is in place for
// the model's whole life.
class FileListModelTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Fatal mode ends the whole run at the first broken rule, so such a failure shows up as an abort
  // and not as a failed expectation.
  FileListModelTest() : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal) {
    for (const char* path : {"/d/a.txt", "/d/b.txt", "/d/c.txt"}) model.AppendRow(path, FileEntryOfSize(1), false);
  }

  TFileListModel model;
  QAbstractItemModelTester tester;
};

TEST_F(FileListModelTest, EachChangeIsAnnouncedAsItHappens) {
  // Each case starts from the three rows a, b and c that the loop below builds anew. Calls that
  // reach outside the rows are dropped whole, not clipped: RemoveRows(2, 5) does not even remove
  // row 2, which exists.
  const std::vector<ChangeCase> cases{
      {"one row appended", [](TFileListModel& m) { m.AppendRow("/d/new.txt", FileEntryOfSize(1), false); },
       {.inserted = 1, .count_changed = 1}, 4},
      {"rows appended in an update, at its end",
       [](TFileListModel& m) {
         // While this object lives, appended rows stay out of rowCount(). Its destructor, at the
         // end of the lambda, announces all five as one insertion, which takes the count from 3 to
         // 8.
         const TFileListModelUpdate update(m);
         for (int i = 0; i < 5; ++i) m.AppendRow("/d/n" + std::to_string(i), FileEntryOfSize(1), false);
         EXPECT_EQ(m.rowCount(), 3);
       },
       {.inserted = 1, .count_changed = 1}, 8},
      {"a refused row", [](TFileListModel& m) {
         // The path is already in the list, so it is refused without a signal. The loop turns the
         // setting back on after each case.
         m.Settings().AllowDuplicates = false;
         m.AddRowIfPassing("/d/a.txt", FileEntryOfSize(1), false, false);
       }, {}, 3},
      {"a status", [](TFileListModel& m) { m.SetItemStatus(1, jsWritten); }, {.changed = 1}, 3},
      {"a status outside the rows", [](TFileListModel& m) { m.SetItemStatus(7, jsWritten); }, {}, 3},
      {"a row measured again", [](TFileListModel& m) { m.RefreshRow(0); }, {.changed = 1}, 3},
      {"rows removed", [](TFileListModel& m) { m.RemoveRows(1, 2); }, {.removed = 1, .count_changed = 1}, 1},
      {"rows outside removed", [](TFileListModel& m) { m.RemoveRows(2, 5); }, {}, 3},
      {"cleared", [](TFileListModel& m) { m.Clear(); }, {.reset = 1, .count_changed = 1}, 0},
      {"sorted", [](TFileListModel& m) { m.SortDescending(fcName, 0); }, {.layout = 1}, 3},
      {"sorted by no column kind", [](TFileListModel& m) { m.SortAscending(0, 0); }, {}, 3},
      {"reordered", [](TFileListModel& m) { m.ReorderRows({2, 0, 1}); }, {.layout = 1}, 3},
      {"an order of another length", [](TFileListModel& m) { m.ReorderRows({1, 0}); }, {}, 3},
      {"a check mark", [](TFileListModel& m) { m.SetItemChecked(2, true); }, {.changed = 1}, 3},
      {"a check mark outside the rows", [](TFileListModel& m) { m.SetItemChecked(3, true); }, {}, 3},
      {"check marks shown", [](TFileListModel& m) { m.SetShowCheckMarks(true); }, {.changed = 1}, 3},
      {"the filter switched on and off",
       [](TFileListModel& m) {
         // No conditions are set, and then no row passes, so the count falls from 3 to 0.
         // Switching on and off is one reset and one count change each.
         m.SetFiltered(true);
         EXPECT_EQ(m.rowCount(), 0);
         m.SetFiltered(false);
       },
       {.reset = 2, .count_changed = 2}, 3},
      {"the filter applied while off", [](TFileListModel& m) { m.ApplyFilter(); }, {}, 3},
  };
  for (const ChangeCase& c : cases) {
    model.Clear();
    model.AddColumn(fcName, true, 50);
    model.AddColumn(fcStatus, true, 50);
    for (const char* path : {"/d/a.txt", "/d/b.txt", "/d/c.txt"}) model.AppendRow(path, FileEntryOfSize(1), false);
    // New spies for each case, made after the rebuild, so the signals of Clear and AppendRow above
    // stay out of the counts.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count_changed(&model, &TFileListModel::countChanged);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    c.change(model);
    // Braces refuse a narrowing conversion, and count() returns a type wider than int in Qt 6,
    // hence the casts.
    const SignalCounts seen{static_cast<int>(inserted.count()), static_cast<int>(removed.count()),
                            static_cast<int>(changed.count()), static_cast<int>(reset.count()),
                            static_cast<int>(count_changed.count()), static_cast<int>(layout.count())};
    EXPECT_EQ(seen, c.expected) << c.name;
    EXPECT_EQ(model.rowCount(), c.rows_after) << c.name;
    // The whole list can be held to the same number as the shown rows because no case ends with
    // the filter on.
    EXPECT_EQ(model.List().GetCount(), c.rows_after) << c.name;
    model.Settings().AllowDuplicates = true;
  }
}

TEST_F(FileListModelTest, AStatusChangeNamesItsRowAndTheCellShowsIt) {
  model.Clear();
  model.AddColumn(fcName, true, 50);
  model.AddColumn(fcStatus, true, 50);
  model.AppendRow("/d/a.txt", FileEntryOfSize(1), false);
  model.AppendRow("/d/b.txt", FileEntryOfSize(1), false);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.SetItemStatus(1, jsOverwriteRefused);
  ASSERT_EQ(changed.count(), 1);
  // The two arguments are the top left and bottom right cells, so the signal spans both columns of
  // row 1 and not just the status cell.
  EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 0));
  EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 1));
  EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString().toStdString(),
            model.Display().GetStatusText(jsOverwriteRefused));
}

TEST_F(FileListModelTest, ColumnsAddedOneByOneAreInsertedAtTheRight) {
  model.Clear();
  QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);
  EXPECT_EQ(model.AddColumn(fcName, true, 50), 0);
  // A hidden column has no place on screen, hence -1 and no columnsInserted. The next shown column
  // therefore gets place 1, not 2.
  EXPECT_EQ(model.AddColumn(fcSize, false, 50), -1);
  EXPECT_EQ(model.AddColumn(fcStatus, true, 50), 1);
  ASSERT_EQ(inserted.count(), 2);
  // The second emission's argument 1 is the first inserted column.
  EXPECT_EQ(inserted[1][1].toInt(), 1);
  EXPECT_EQ(model.columnCount(), 2);
}

class FileListModelOrderTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  FileListModelOrderTest() : tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal) {
    model.Clear();
    model.AddColumn(fcName, true, 50);
    model.AddColumn(fcRowNumber, true, 50);
    model.AddColumn(fcStatus, true, 50);
    // Neither ascending nor descending, so both sorts used below have to move rows.
    for (const char* path : {"/d/c", "/d/a", "/d/b"}) model.AppendRow(path, FileEntryOfSize(1), false);
    model.OnSorted = [this](TFileListModel* sender) {
      EXPECT_EQ(sender, &model);
      ++sorted;
    };
  }

  // Name and row number of every shown row, as a view reads them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row)
      rows.push_back(model.data(model.index(row, 0), Qt::DisplayRole).toString().toStdString() + "#" +
                     model.CellText(row, 1));
    return rows;
  }

  TFileListModel model;
  QAbstractItemModelTester tester;
  int sorted = 0;
};

TEST_F(FileListModelOrderTest, RowsFollowTheSortAndTheFilter) {
  model.SortAscending(fcName, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a#1", "b#2", "c#3"}));
  EXPECT_EQ(sorted, 1);
  // The conditions are alternatives: no path can equal both values, yet a and c both pass. Only b
  // drops out.
  model.SetFilterConditions({{.ColumnId = fcFullPath, .Value = "/d/a", .Operator = foEquals},
                             {.ColumnId = fcFullPath, .Value = "/d/c", .Operator = foEquals}});
  model.SetFiltered(true);
  // Row numbers are the items' places in the whole list.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a#1", "c#3"}));
  // The sort covers the hidden row too. The whole list becomes c, b, a, so the shown rows carry
  // the numbers 1 and 3.
  model.SortDescending(fcName, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"c#1", "a#3"}));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // Place 2 in the whole list is a, which is shown as row 1 because b is hidden. The signal must
  // name the shown row.
  model.SetItemStatus(2, jsWritten);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  EXPECT_EQ(model.CellText(1, 2), model.Display().GetStatusText(jsWritten));
  model.SetItemStatus(1, jsWritten);  // b is not shown
  EXPECT_EQ(changed.count(), 1);
  // Removes two places of the whole list, c and the hidden b. Counted in shown rows it would have
  // removed c and a.
  model.RemoveRows(0, 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a#1"}));
  // Only row 0 is left, and a row outside the shown ones gives an empty text.
  EXPECT_EQ(model.CellText(1, 0), "");
  model.SetFiltered(false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a#1"}));
}

TEST_F(FileListModelOrderTest, ASelectionFollowsItsRowsThroughASort) {
  QItemSelectionModel selection(&model);
  // The rows stand as c, a, b, so this selects a. NoUpdate then makes b current without touching
  // the selection. After the sort a is row 0 and b row 1, and both marks must have moved with
  // their items.
  selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::NoUpdate);
  model.SortAscending(fcName, 0);
  ASSERT_EQ(selection.selectedRows().size(), 1);
  EXPECT_EQ(model.CellText(selection.selectedRows()[0].row(), 0), "a");
  EXPECT_EQ(model.CellText(selection.currentIndex().row(), 0), "b");
}

TEST_F(FileListModelOrderTest, OneRowIsNotSorted) {
  // Leaves only c. With nothing to reorder, neither OnSorted nor a layout change may be sent.
  model.RemoveRows(1, 2);
  QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
  model.SortAscending(fcName, 0);
  EXPECT_EQ(sorted, 0);
  EXPECT_EQ(layout.count(), 0);
}

// Counts what it is asked; gives a plain icon for every extension but "bin".
class CountingIconSource : public TIconSource {
 public:
  // Keeps a reference, so the caller's vector must outlive the source. The test declares it before
  // the model that takes the source over.
  explicit CountingIconSource(std::vector<std::string>& asked) : asked_(asked) {}
  QIcon ExtensionIcon(const std::string& extension) override {
    asked_.push_back(extension);
    return extension == "bin" ? QIcon() : Square();
  }
  QIcon PathIcon(const std::string& path) override {
    asked_.push_back(path);
    return Square();
  }

 private:
  static QIcon Square() {
    // Each call paints a new pixmap, so each icon has its own cache key. Equal keys in the test
    // therefore mean a shared icon, not two that look alike. QPixmap needs a running
    // QGuiApplication.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
  }
  std::vector<std::string>& asked_;
};

TEST(FileListModelIcons, RowsShowOneIconPerExtensionAndOneForAllFolders) {
  std::vector<std::string> asked;
  TFileListModel model;
  model.SetIconSource(std::make_unique<CountingIconSource>(asked));
  model.AddColumn(fcName, true, 100);
  for (const char* path : {"/d/a.txt", "/d/b.TXT", "/d/c.bin", "/d/d.bin"}) model.AppendRow(path, FileEntryOfSize(1), false);
  model.AppendRow("/d/one", FileEntryOfSize(0), true);
  model.AppendRow("/d/two", FileEntryOfSize(0), true);
  // Six rows lead to three questions: "TXT" is folded to "txt", "bin" is not asked again although
  // its answer was a null icon, and the first folder's icon serves the second.
  EXPECT_EQ(asked, (std::vector<std::string>{"txt", "bin", "/d/one"}));
  const auto icon = [&](int row) { return model.data(model.index(row, 0), Qt::DecorationRole).value<QIcon>(); };
  EXPECT_FALSE(icon(0).isNull());
  EXPECT_EQ(icon(0).cacheKey(), icon(1).cacheKey());
  EXPECT_TRUE(icon(2).isNull());  // no icon is remembered too
  EXPECT_EQ(icon(4).cacheKey(), icon(5).cacheKey());
  model.SetShowIcons(false);
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
}

}  // namespace
