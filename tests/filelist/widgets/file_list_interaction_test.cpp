/*
 * Sends keys, clicks and drops to a shown TFileListView, and opens its popup menu by signal, to
 * check what the view does and what it reports to its owner. The rows sit under two columns of
 * known width, so a test can aim at a cell, at the check mark area or at the space beside the
 * columns. Events are collected by handlers a test assigns. Tests with the row filter on check
 * that shown rows and item indices are kept apart.
 */
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "filelist/file_entries.h"
#include "filelist/rows/popup_visibility.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/ui_text_constants.h"
#include "support/base_language.h"
#include "support/gui/modal_dialog.h"

namespace {

// Six rows 0.txt .. 5.txt under a name and a status column, shown.
class FileListInteractionTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Clear comes first so that the columns are exactly name at position 0 and status at position 1.
  // Both are 100 wide in a 400-pixel view, which leaves room to their right, and the view is shown
  // so that rows have a place to click on.
  FileListInteractionTest() {
    view.Clear();
    view.AddColumn(fcName, true, 100);
    view.AddColumn(fcStatus, true, 100);
    for (int i = 0; i < 6; ++i) view.Model().AppendRow("/d/" + std::to_string(i) + ".txt", FileEntryOfSize(i), false);
    view.resize(400, 300);
    view.show();
  }

  // The height is the middle of the row. The default x of 50 lies in the name column, well past
  // the check mark area.
  QPoint RowPoint(int row, int x = 50) const {
    return QPoint(x, view.visualRect(view.model()->index(row, 0)).center().y());
  }

  // Replaces the selection, so tests can call it repeatedly without leftovers.
  void Select(std::initializer_list<int> rows) {
    view.clearSelection();
    for (int row : rows)
      view.selectionModel()->select(view.model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  // Reads the shown rows in order, so items hidden by the filter are missing from the result.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int row = 0; row < view.model()->rowCount(); ++row) names.push_back(view.CellText(row, 0));
    return names;
  }

  // The popup's items as the user sees them when it opens.
  std::vector<std::string> ShownCaptions(const QMenu& menu) const {
    std::vector<std::string> captions;
    for (const QAction* action : menu.actions())
      if (action->isVisible()) captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return captions;
  }

  // Returns null when no action has the tag. Separators are skipped so that the search only finds
  // commands.
  QAction* ActionOf(int32_t tag) const {
    for (QAction* action : view.PopupMenu()->actions())
      if (!action->isSeparator() && action->data().toInt() == tag) return action;
    return nullptr;
  }

  // Sends the signal the menu gives before it opens, which brings its items up to date without
  // putting it on the screen.
  void Open(QMenu& menu) { emit menu.aboutToShow(); }

  // The row filter on, showing every item but `hidden`.
  void HideItem(int hidden) {
    // One condition for each item to be shown. Matching one of them is enough for a row, or no row
    // could meet five different paths at once.
    std::vector<TFilterCondition> conditions;
    for (int i = 0; i < view.GetCount(); ++i)
      if (i != hidden) conditions.push_back({.ColumnId = fcFullPath, .Value = view.GetFileName(i)});
    view.Model().SetFilterConditions(conditions);
    view.Model().SetFiltered(true);
  }

  TFileListView view;
};

// Ctrl+Shift+A must not select, which shows that the modifiers have to match exactly and not
// merely include Ctrl.
TEST_F(FileListInteractionTest, TheViewRunsTheCommandOfEachKey) {
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(view.SelectedCount(), 0);
  // Meta+A is no select-all shortcut of the tree view itself: only the list's keys select.
  QTest::keyClick(&view, Qt::Key_A, Qt::MetaModifier);
  EXPECT_EQ(view.SelectedCount(), 6);
  view.clearSelection();
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(view.SelectedCount(), 6);
}

TEST_F(FileListInteractionTest, ThePopupHoldsEveryCommandInOrderWithItsCaption) {
  EXPECT_FALSE(view.ShowPopupMenu());
  EXPECT_EQ(view.PopupMenu(), nullptr);
  view.SetShowPopupMenu(true);
  ASSERT_NE(view.PopupMenu(), nullptr);
  TIntegerArray tags;
  for (const QAction* action : view.PopupMenu()->actions()) tags.push_back(action->data().toInt());
  // The actions carry their tags as data. The empty argument stands for a menu without extra
  // commands.
  EXPECT_EQ(tags, PopupMenuTags({}));
  const std::string ellipsis = lang::kCommandSuffix;
  EXPECT_EQ(ActionOf(lcAddFiles)->text().toStdString(), UIStrings[432] + ellipsis);
  EXPECT_EQ(ActionOf(lcShellAction)->text().toStdString(), UIStrings[261] + ellipsis);
  EXPECT_EQ(ActionOf(lcRemoveAll)->text().toStdString(), UIStrings[44]);
  EXPECT_EQ(ActionOf(lcCopy)->text().toStdString(), UIStrings[460]);
  QMenu* statuses = ActionOf(lcRemoveWithStatus)->menu();
  ASSERT_NE(statuses, nullptr);
  // An entry's position here equals its status value, as the checks on entry 10 show.
  ASSERT_EQ(statuses->actions().size(), 12);
  EXPECT_EQ(statuses->actions()[10]->text().toStdString(), view.GetStatusText(10));
  EXPECT_EQ(statuses->actions()[10]->data().toInt(), 10);
}

TEST_F(FileListInteractionTest, OpeningThePopupShowsWhatAppliesToTheListNow) {
  view.SetShowPopupMenu(true);
  QMenu& menu = *view.PopupMenu();
  Open(menu);
  const std::string ellipsis = lang::kCommandSuffix;
  EXPECT_EQ(ShownCaptions(menu),
            (std::vector<std::string>{UIStrings[432] + ellipsis, UIStrings[434] + ellipsis, "-", UIStrings[46],
                                      UIStrings[47], UIStrings[44], "-", UIStrings[212] + ellipsis,
                                      UIStrings[213] + ellipsis, "-", UIStrings[72] + ellipsis}));
  // Only statuses that occur in the list are offered: four rows still have 0 and the others have 1
  // and 10. The menu has to be opened again, since visibility is worked out at that moment.
  view.SetItemStatus(1, 1);
  view.SetItemStatus(4, 10);
  Open(menu);
  for (int32_t tag : {lcRemoveWithStatus, lcRemoveWithoutStatus})
    EXPECT_EQ(ShownCaptions(*ActionOf(tag)->menu()),
              (std::vector<std::string>{view.GetStatusText(0), view.GetStatusText(1), view.GetStatusText(10)}));
  Select({2});
  Open(menu);
  EXPECT_TRUE(ActionOf(lcOpen)->isVisible());
  EXPECT_TRUE(ActionOf(lcRemoveSelected)->isVisible());
}

TEST_F(FileListInteractionTest, APopupItemRunsItsCommand) {
  view.Settings().CustomColumns = true;
  view.SetShowPopupMenu(true);
  Open(*view.PopupMenu());
  ASSERT_TRUE(ActionOf(lcColumnDialog)->isVisible());
  bool chooser_shown = false;
  // Set up before the action is triggered, because a modal dialog holds up the call until it is
  // closed.
  WhenModalShown([&](QWidget& dialog) {
    chooser_shown = true;
    dialog.close();
  });
  ActionOf(lcColumnDialog)->trigger();
  EXPECT_TRUE(chooser_shown);
}

TEST_F(FileListInteractionTest, ExtraCommandsHearTheSelectedRow) {
  view.ExtraCommands = {{.CommandId = 42, .Caption = "Mine", .Position = 1, .NeedsSelection = true}};
  std::vector<std::tuple<int32_t, std::string, int32_t>> heard;
  view.OnExtraCommand = [&](TFileListView*, int32_t id, const std::string& path, int32_t, int32_t index) {
    heard.emplace_back(id, path, index);
  };
  view.SetShowPopupMenu(true);
  QAction* mine = ActionOf(lcFirstExtra);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->text(), QStringLiteral("Mine"));
  // Triggered with nothing selected, the handler gets an empty path and index -1. With rows 3 and
  // 4 selected it is called once, for the first of them.
  mine->trigger();
  Select({3, 4});
  mine->trigger();
  EXPECT_EQ(heard, (std::vector<std::tuple<int32_t, std::string, int32_t>>{{42, "", -1}, {42, "/d/3.txt", 3}}));
}

TEST_F(FileListInteractionTest, TurningThePopupOffAndOnBuildsAFreshMenu) {
  view.SetShowPopupMenu(true);
  // Becomes null when the menu is destroyed, which allows the check at the end without touching a
  // dead object.
  const QPointer<QMenu> first = view.PopupMenu();
  view.SetShowPopupMenu(false);
  EXPECT_FALSE(view.ShowPopupMenu());
  EXPECT_EQ(view.PopupMenu(), nullptr);
  // Built again, the menu takes the extra commands added meanwhile.
  view.ExtraCommands = {{.CommandId = 1, .Caption = "Late"}};
  view.SetShowPopupMenu(true);
  ASSERT_NE(view.PopupMenu(), nullptr);
  EXPECT_NE(view.PopupMenu(), first.data());
  EXPECT_NE(ActionOf(lcFirstExtra), nullptr);
  // The old menu is deleted later and not at once. No event loop runs here, so the pending
  // deletion is carried out by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

// The pixels 0 to 17 of a row toggle its check mark, but only while check marks are shown.
TEST_F(FileListInteractionTest, AClickInTheFirstPixelsTogglesTheRowsCheckMark) {
  std::vector<std::pair<int32_t, bool>> toggled;
  view.OnCheckToggled = [&](TFileListView*, int32_t, const std::string&, int32_t, int32_t index, bool checked) {
    toggled.emplace_back(index, checked);
  };
  const QModelIndex cell = view.model()->index(2, 0);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(2, 17));
  EXPECT_TRUE(toggled.empty()) << "no check marks shown";
  EXPECT_FALSE(view.model()->data(cell, Qt::CheckStateRole).isValid());
  view.SetShowCheckMarks(true);
  EXPECT_EQ(view.model()->data(cell, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(2, 17));
  // The first pixel outside the area: one toggle in total shows that this click did nothing.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(2, 18));
  EXPECT_EQ(toggled, (std::vector<std::pair<int32_t, bool>>{{2, true}}));
  EXPECT_TRUE(view.List().Item(2).Checked);
  EXPECT_EQ(view.model()->data(cell, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(2, 0));
  EXPECT_FALSE(view.List().Item(2).Checked);
  // The mark is the view's to toggle: the delegate's own click handling never flips it back.
  EXPECT_FALSE(view.model()->flags(cell) & Qt::ItemIsUserCheckable);
}

TEST_F(FileListInteractionTest, EachRowWhoseSelectionChangedIsReported) {
  std::vector<std::tuple<int32_t, bool, int32_t, std::string>> heard;
  view.OnSelectionChanged = [&](TFileListView*, int32_t row, bool selected, int32_t index, int32_t,
                                const std::string& path) { heard.emplace_back(row, selected, index, path); };
  // The first click selects row 1. The second deselects row 1 and selects row 3, which makes three
  // reports, with the deselection ahead of the new selection.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(1));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(3));
  EXPECT_EQ(heard, (std::vector<std::tuple<int32_t, bool, int32_t, std::string>>{
                       {1, true, 1, "/d/1.txt"}, {1, false, 1, "/d/1.txt"}, {3, true, 3, "/d/3.txt"}}));
  EXPECT_EQ(view.LastSelectedIndex, 3);
  // A row past the shown ones stands for no item.
  heard.clear();
  // The rows are 0 to 5, so 6 is one too many: nothing is reported and LastSelectedIndex falls
  // back to -1.
  view.SelectItem(6, true);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(view.LastSelectedIndex, -1);
}

TEST_F(FileListInteractionTest, AChangeOfManyRowsIsReportedOnceForTheCurrentRow) {
  {
    // Holds the view's update for the length of this block, so the many appended rows are finished
    // before the selection starts.
    const TFileListUpdate update(view);
    for (int i = 6; i < 1200; ++i) view.Model().AppendRow("/d/" + std::to_string(i) + ".txt", FileEntryOfSize(0), false);
  }
  // Set before the handler is assigned, because making a row current selects it and would be
  // reported as well.
  view.setCurrentIndex(view.model()->index(5, 0));
  std::vector<std::pair<int32_t, bool>> heard;
  view.OnSelectionChanged = [&](TFileListView*, int32_t row, bool selected, int32_t, int32_t, const std::string&) {
    heard.emplace_back(row, selected);
  };
  // 1200 rows are selected, yet a single report names row 5, the current one. Small changes, as in
  // the test before this, are reported row by row.
  view.selectAll();
  EXPECT_EQ(heard, (std::vector<std::pair<int32_t, bool>>{{5, true}}));
}

TEST_F(FileListInteractionTest, ADoubleClickReportsTheSelectedRow) {
  std::vector<std::pair<int32_t, std::string>> heard;
  view.OnItemDblClick = [&](TFileListView*, int32_t row, int32_t, const std::string& path) {
    heard.emplace_back(row, path);
  };
  // The first click of a double-click selects the row.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(4));
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, RowPoint(4));
  EXPECT_EQ(heard, (std::vector<std::pair<int32_t, std::string>>{{4, "/d/4.txt"}}));
}

TEST_F(FileListInteractionTest, HitTestNamesTheRowTheColumnAndTheCellsText) {
  // The shown rows are now items 0, 1, 2, 4 and 5, so shown row 3 is item 4.
  HideItem(3);
  const QPoint in_status = RowPoint(3, view.header()->sectionViewportPosition(1) + 5);
  const TListHitInfo hit = view.HitTest(in_status.x(), in_status.y());
  EXPECT_EQ(hit.ListRow, 3);
  EXPECT_EQ(hit.Row, 4);  // the filter hides item 3
  EXPECT_EQ(hit.Position, 1);
  EXPECT_EQ(hit.Id, fcStatus);
  EXPECT_EQ(hit.ColumnIndex, view.Model().Columns().VisibleColumns[1]);
  EXPECT_EQ(hit.Text, view.GetStatusText(0));
  // To the right of both columns the row is still found, but there is no column position and no
  // text.
  const QPoint past_columns = RowPoint(0, 390);
  const TListHitInfo beside = view.HitTest(past_columns.x(), past_columns.y());
  EXPECT_EQ(beside.Row, 0);
  EXPECT_EQ(beside.Position, -1);
  EXPECT_EQ(beside.Text, "");
  const TListHitInfo below = view.HitTest(50, 290);
  EXPECT_EQ(below.Row, -1);
  EXPECT_EQ(below.State, -1);
  // Counts items, not shown rows: shown row 4 would be 5.txt. A position without a column gives an
  // empty text, and so does an item index past the end.
  EXPECT_EQ(view.CellTextAt(4, 0), "4.txt");
  EXPECT_EQ(view.CellTextAt(4, 2), "");
  EXPECT_EQ(view.GetCellText(6, fcName, 0), "");
}

class FileListDropTest : public FileListInteractionTest {
 protected:
  // A drop as Qt delivers it, at the middle of a shown row (-1: below the rows); true when
  // the view took it.
  bool DropAt(int row, const QMimeData& data) {
    // A point two pixels above the lower edge lies below the six rows.
    const QPoint at = row < 0 ? QPoint(50, view.viewport()->height() - 2) : RowPoint(row);
    // The enter event goes first, as in a real drag. Both events have to be accepted for the drop
    // to count as taken.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    return enter.isAccepted() && drop.isAccepted();
  }
  bool DropRowsAt(int row) {
    // The caller owns the data, and the events only point to it, so it has to live until both have
    // been delivered.
    const std::unique_ptr<QMimeData> data(view.NewRowDragData());
    return DropAt(row, *data);
  }

  int moved = 0;
};

TEST_F(FileListDropTest, DroppedRowsMoveAndTheOwnerHearsOfIt) {
  view.OnRowsMoved = [&](TFileListView*) { ++moved; };
  Select({0, 1});
  // Dragged downwards, rows 0 and 1 land behind the row they are dropped on, keep their order and
  // lose their selection.
  ASSERT_TRUE(DropRowsAt(4));
  EXPECT_EQ(Names(), (std::vector<std::string>{"2.txt", "3.txt", "4.txt", "0.txt", "1.txt", "5.txt"}));
  EXPECT_EQ(view.SelectedCount(), 0);
  EXPECT_EQ(moved, 1);
  // After the first move row 1 is 3.txt. Dropped below the rows, it goes to the end.
  Select({1});
  ASSERT_TRUE(DropRowsAt(-1));
  EXPECT_EQ(Names(), (std::vector<std::string>{"2.txt", "4.txt", "0.txt", "1.txt", "5.txt", "3.txt"}));
  EXPECT_EQ(moved, 2);
}

TEST_F(FileListDropTest, ADropOntoADraggedRowMovesNothing) {
  view.OnRowsMoved = [&](TFileListView*) { ++moved; };
  Select({4, 5});
  // Row 5 is part of the drag, so it gives no new place. The order stays and OnRowsMoved is
  // silent, but the selection is still cleared.
  DropRowsAt(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt"}));
  EXPECT_EQ(view.SelectedCount(), 0);
  EXPECT_EQ(moved, 0);
}

// Four drags are turned down here: file URLs, rows of another list, own rows while reordering is
// off, and own rows while the row filter is on. The order must be the same at the end.
TEST_F(FileListDropTest, DragsTheViewDoesNotMoveAreLeftToTheWindow) {
  Select({0});
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QStringLiteral("/d/other.txt"))});
  EXPECT_FALSE(DropAt(3, files));
  // Rows of another list carry another view's mark.
  TFileListView other;
  const std::unique_ptr<QMimeData> foreign(other.NewRowDragData());
  EXPECT_FALSE(DropAt(3, *foreign));
  view.SetAllowDragReorder(false);
  EXPECT_FALSE(DropRowsAt(3));
  EXPECT_FALSE(view.dragEnabled());
  view.SetAllowDragReorder(true);
  // With the filter on, shown rows are not the items' places.
  HideItem(2);
  Select({0});
  EXPECT_FALSE(DropRowsAt(3));
  // Names reads shown rows, so the filter is lifted to compare all six.
  view.Model().SetFiltered(false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt"}));
}

TEST_F(FileListInteractionTest, FinishSetupKeepsTheKindsSwitchedOnBeforeIt) {
  view.Settings().RowFill.Kinds.Audio = true;
  // Switching a kind on in the settings does not reach the model by itself; FinishSetup carries it
  // over.
  EXPECT_FALSE(view.Model().BaseKinds().Audio);
  view.FinishSetup();
  EXPECT_TRUE(view.Model().BaseKinds().Audio);
}

}  // namespace
