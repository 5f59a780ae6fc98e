/*
 * Exercises the list view together with its row store and the model that shows it. Rows go in
 * through the view, user actions mostly arrive as mouse and key events, and handlers set on the
 * view record what it reports. Results are read either from the store, in stored order, or from
 * the model, in shown order. The two differ while a filter is on, when a shown row number is no
 * longer an index into the store.
 */
#include "controls/widgets/typed_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/widgets/typed_cell_format.h"

namespace {

// A shown list of names (text field 0) and sizes (number field 0), ids 1, 2, ...
struct TListFixture {
  TTypedListView view;

  explicit TListFixture(const std::vector<std::pair<std::string, int64_t>>& rows) {
    view.resize(400, 300);
    view.AddColumn(ckText, 0, "Name", 100);
    view.AddColumn(ckNumber, 0, "Size", 80);
    view.ChangeRows([&](TTypedRows& table) {
      for (const auto& [name, size] : rows) {
        // AddRow returns the index of the new row, and the count before adding plus one serves as
        // its id, so row 0 has id 1. The reference is taken anew for each row, as adding another
        // may move the rows. The fields are assigned and not appended, so the row must already
        // have them.
        TTypedRow& row = table.Rows[static_cast<size_t>(table.AddRow(table.RowCount() + 1, false))];
        row.Texts[0] = name;
        row.Numbers[0] = size;
      }
    });
    view.show();
  }

  // Reads the store, so rows hidden by a filter are included.
  TStringArray Names() const {
    TStringArray names;
    for (const TTypedRow& row : view.Data().Rows) names.push_back(row.Texts[0]);
    return names;
  }
  // Reads through the model, so only rows that pass the filter appear, as the user sees them.
  TStringArray ShownNames() const {
    TStringArray names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
      names.push_back(view.model()->index(row, 0).data().toString().toStdString());
    return names;
  }
  // Takes shown row numbers. Clearing comes first, so a former selection is dropped, and reported
  // as dropped, before the new rows are added.
  void Select(std::initializer_list<int> shown_rows) {
    view.clearSelection();
    for (int row : shown_rows)
      view.selectionModel()->select(view.model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Aims five pixels into the section at mid height. The section's viewport position is used, so
  // the click lands right even if the header is scrolled.
  void ClickHeader(int column) {
    QHeaderView* header = view.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }
  // The row gives the height and the caller the x, which decides whether a click meets the check
  // box or the text.
  QPoint RowPoint(int row, int x) const { return QPoint(x, view.visualRect(view.model()->index(row, 0)).center().y()); }
};

TEST(TypedListViewTest, HeaderClicksSortAlternatingAndStable) {
  TListFixture list({{"b", 1}, {"A", 3}, {"a", 2}});
  int sorted = 0;
  list.view.OnSorted = [&](TTypedListView*) { ++sorted; };
  list.ClickHeader(0);
  // Case is ignored, so A and a are equal and keep the order in which they stood.
  EXPECT_EQ(list.Names(), (TStringArray{"A", "a", "b"}));
  list.ClickHeader(1);  // the second sorting click goes downwards, whichever column
  // Downwards by size gives 3, 2, 1, which is the order already there.
  EXPECT_EQ(list.Names(), (TStringArray{"A", "a", "b"}));
  list.ClickHeader(0);
  EXPECT_EQ(list.Names(), (TStringArray{"A", "a", "b"}));
  list.ClickHeader(0);
  // Equal names keep their order downwards too: the result is b, A, a and not the exact reverse b,
  // a, A.
  EXPECT_EQ(list.Names(), (TStringArray{"b", "A", "a"}));
  // Sorts that left the order as it was are reported as well.
  EXPECT_EQ(sorted, 4);
  list.view.SortOnHeaderClick = false;
  list.ClickHeader(0);
  EXPECT_EQ(list.Names(), (TStringArray{"b", "A", "a"}));
}

TEST(TypedListViewTest, DropsMoveTheSelectedRowsAsOneBlock) {
  struct Case {
    const char* name;
    std::initializer_list<int> selected;
    // The drop row decides the side: coming from below, the block lands before it, coming from
    // above, after it. Moving A and B onto D (row 3) gives C, D, A, B, E. A target of -1 stands
    // for the space below the last row.
    int target;
    TStringArray names;
  };
  const Case cases[] = {
      {"up, before the target", {3, 4}, 1, {"A", "D", "E", "B", "C"}},
      {"down, after the target", {0, 1}, 3, {"C", "D", "A", "B", "E"}},
      {"below the last row: to the end", {1}, -1, {"A", "C", "D", "E", "B"}},
      {"onto a selected row: nothing moves", {3, 4}, 4, {"A", "B", "C", "D", "E"}},
      {"onto a selected row of a gapped block: nothing moves", {1, 3}, 3, {"A", "B", "C", "D", "E"}},
  };
  for (const Case& c : cases) {
    TListFixture list({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}});
    int moved = 0;
    list.view.OnRowsMoved = [&](TTypedListView*) { ++moved; };
    list.Select(c.selected);
    list.view.DropSelectedRows(c.target);
    EXPECT_EQ(list.Names(), c.names) << c.name;
    const TStringArray unmoved{"A", "B", "C", "D", "E"};
    // A drop that changes nothing must not be reported as a move.
    EXPECT_EQ(moved, c.names == unmoved ? 0 : 1) << c.name;
  }
}

TEST(TypedListViewTest, DeleteQueryWithApplyToAllIsAskedOnce) {
  struct Case {
    const char* name;
    bool apply_to_all;
    bool remove;
    int asked;
    TStringArray left;
  };
  const Case cases[] = {
      {"veto for all", true, false, 1, {"a", "b", "c", "d"}},
      {"yes for all", true, true, 1, {"a", "d"}},
      {"veto each", false, false, 2, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    TListFixture list({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
    int asked = 0;
    // The handler answers through its two reference arguments. With apply_to_all set, the answer
    // given for the first row also holds for the second, so two selected rows lead to one
    // question.
    list.view.OnDeleteQuery = [&](TTypedListView*, int32_t, int32_t, bool& apply_to_all, bool& remove) {
      ++asked;
      apply_to_all = c.apply_to_all;
      remove = c.remove;
    };
    list.Select({1, 2});
    list.view.DeleteSelected();
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(list.Names(), c.left) << c.name;
  }
}

TEST(TypedListViewTest, WhileFilteredDeletingMeansTheShownRowsSelected) {
  TListFixture list({{"keep", 1}, {"x1", 2}, {"keep", 3}, {"x2", 4}});
  list.view.Model().FilterConditions = {{ckText, 0, "x", 0, tfStartsWith, tfText}};
  list.view.SetFiltered(true);
  ASSERT_EQ(list.ShownNames(), (TStringArray{"x1", "x2"}));
  list.Select({0, 1});  // every shown row, not every row
  // Shown rows 0 and 1 are rows 1 and 3 of the store, and SelectedRows gives the store's numbers.
  // Taking the shown numbers as store indices would delete the first keep and x1 instead.
  EXPECT_EQ(list.view.SelectedRows(), (TIntegerArray{1, 3}));
  list.view.DeleteSelected();
  EXPECT_EQ(list.Names(), (TStringArray{"keep", "keep"}));
  // The filter is still on after deleting, and none of the rows left starts with x.
  EXPECT_TRUE(list.ShownNames().empty());
  list.view.SetFiltered(false);
  EXPECT_EQ(list.ShownNames(), (TStringArray{"keep", "keep"}));
}

TEST(TypedListViewTest, DeleteKeyAndUnselectedDeleting) {
  TListFixture list({{"a", 0}, {"b", 0}, {"c", 0}});
  list.view.setFocus();
  list.Select({1});
  list.view.DeleteKeyEnabled = false;
  QTest::keyClick(&list.view, Qt::Key_Delete);
  // With the switch off the key is ignored, although a row is selected.
  EXPECT_EQ(list.Names(), (TStringArray{"a", "b", "c"}));
  list.view.DeleteKeyEnabled = true;
  list.Select({1});
  QTest::keyClick(&list.view, Qt::Key_Delete);
  EXPECT_EQ(list.Names(), (TStringArray{"a", "c"}));
  list.Select({0});
  // Passing true turns the choice round: the selected a stays and the unselected c goes.
  list.view.DeleteRows(true);
  EXPECT_EQ(list.Names(), (TStringArray{"a"}));
}

TEST(TypedListViewTest, ChecksToggleLeftOfEighteenPixelsUnlessTheWholeRowCounts) {
  struct Case {
    const char* name;
    bool whole_row;
    // One position lies on each side of the 18 pixel limit, so the same click at 40 counts only
    // when the whole row does.
    int x;
    bool checked;
  };
  const Case cases[] = {
      {"on the glyph", false, 5, true},
      {"right of it", false, 40, false},
      {"anywhere with the whole row", true, 40, true},
  };
  for (const Case& c : cases) {
    TListFixture list({{"a", 0}, {"b", 0}});
    list.view.SetCheckBoxes(true);
    list.view.CheckOnRowClick = c.whole_row;
    std::vector<int32_t> toggled;
    list.view.OnCheckToggled = [&](TTypedListView*, int32_t id, int32_t, bool) { toggled.push_back(id); };
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.RowPoint(1, c.x));
    EXPECT_EQ(list.view.Data().Rows[1].Checked, c.checked) << c.name;
    // Row 1 has id 2, so this also shows that the handler gets the id and not the row number.
    EXPECT_EQ(toggled, c.checked ? std::vector<int32_t>{2} : std::vector<int32_t>{}) << c.name;
    // The model has to show the same check state as the store.
    EXPECT_EQ(list.view.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), c.checked ? Qt::Checked : Qt::Unchecked);
  }
}

TEST(TypedListViewTest, ProportionalWidthsShareTheWidthAndZeroWeightsKeepPlainWidths) {
  TTypedListView view;
  view.resize(425, 200);
  view.ProportionalWidths = true;
  view.AddColumn(ckText, 0, "a", 1);
  view.AddColumn(ckText, 1, "b", 3);
  // The weights 1 and 3 share 400 of the 425 pixels as 100 and 300; 25 pixels are left free.
  EXPECT_EQ(view.columnWidth(0), 100);
  EXPECT_EQ(view.columnWidth(1), 300);

  TTypedListView zero;
  zero.resize(425, 200);
  zero.ProportionalWidths = true;
  zero.AddColumn(ckText, 0, "a", 0);
  zero.AddColumn(ckText, 1, "b", 0);
  // Weights that add up to 0 cannot be shared out, so the widths stay as they were given, here 0.
  EXPECT_EQ(zero.columnWidth(0), 0);
  EXPECT_EQ(zero.columnWidth(1), 0);
}

TEST(TypedListViewTest, RowLimitCutsOnlyForAPositiveLimit) {
  TListFixture list({{"a", 0}, {"b", 0}, {"c", 0}});
  // Zero and negative limits mean no limit; neither may empty the list.
  list.view.SetRowLimit(0);
  list.view.SetRowLimit(-2);
  EXPECT_EQ(list.view.RowCount(), 3);
  list.view.SetRowLimit(2);
  // The rows past the limit are removed from the store itself, from the end, and not merely
  // hidden.
  EXPECT_EQ(list.Names(), (TStringArray{"a", "b"}));
}

TEST(TypedListViewTest, RowsRoundTripThroughTheTableWithNumbersPast32Bits) {
  TListFixture list({{"big", int64_t{1} << 40}, {"small", -1}});
  TListFixture copy({});
  copy.view.ImportRows(true, true, list.view.ExportRows(true, true), true);
  // Comparing two exports covers whatever the table carries, including fields that no column
  // shows.
  EXPECT_EQ(copy.view.ExportRows(true, true), list.view.ExportRows(true, true));
  // The low 32 bits of this number are all zero, so a value cut to 32 bits would show as 0.
  EXPECT_EQ(copy.view.model()->index(0, 1).data().toString(), QStringLiteral("1099511627776"));
}

TEST(TypedListViewTest, RowStylesShowAsRolesUnlessDrawingByDefault) {
  TListFixture list({{"a", 0}});
  list.view.ChangeRows([](TTypedRows& rows) {
    // The lowest byte is red, which is why the role below is expected to be QColor(255, 0, 0).
    rows.Rows[0].FontColor = 0x0000FF;
    rows.Rows[0].FontStyle = rsBold | rsItalic;
  });
  // The style belongs to the row, so it must show in the Size column as well.
  const QModelIndex cell = list.view.model()->index(0, 1);
  EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().italic());
  list.view.Model().SetDefaultDrawing(true);
  // With default drawing on, the model withholds the colour although the row still has it.
  EXPECT_FALSE(cell.data(Qt::ForegroundRole).isValid());
}

}  // namespace

namespace {

TEST(TypedListViewSelectionTest, SelectingReportsTheRowsIdAndItsShownPlace) {
  TListFixture list({{"a", 0}, {"b", 0}, {"c", 0}});
  std::vector<std::pair<int32_t, bool>> reported;
  list.view.OnRowSelected = [&](TTypedListView*, int32_t id, int32_t, bool selected) {
    reported.emplace_back(id, selected);
  };
  list.Select({2});
  list.Select({1});
  EXPECT_EQ(list.view.SelectedRowId, 2);
  EXPECT_EQ(list.view.SelectedItemIndex, 1);
  // The second selection clears the first, so the loss of id 3 is reported before the gain of id
  // 2. Ids are one higher than the row numbers here.
  EXPECT_EQ(reported, (std::vector<std::pair<int32_t, bool>>{{3, true}, {3, false}, {2, true}}));
}

}  // namespace

namespace {

TEST(TypedListViewKeysTest, CopyPasteAndSelectAllKeys) {
  TListFixture list({{"a", 0}, {"b", 0}});
  int copies = 0;
  int pastes = 0;
  list.view.OnCopyKey = [&](TTypedListView*) { ++copies; };
  list.view.OnPasteKey = [&](TTypedListView*) { ++pastes; };
  QTest::keyClick(&list.view, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&list.view, Qt::Key_V, Qt::ControlModifier);
  // The added Shift makes it another key combination, so the copy count must stay at 1.
  QTest::keyClick(&list.view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(pastes, 1);
  QTest::keyClick(&list.view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(list.view.SelectedRows(), (TIntegerArray{0, 1}));
}

TEST(TypedListViewDragTest, OnlyItsOwnRowsAreTakenAndNotWhileFiltered) {
  TListFixture list({{"a", 0}, {"b", 0}});
  // Sends a drag enter event straight to the viewport and returns whether the list accepted it; no
  // real drag is started.
  const auto accepted = [&](const QByteArray& type, const QByteArray& payload) {
    QMimeData data;
    data.setData(QString::fromLatin1(type), payload);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.view.viewport(), &enter);
    return enter.isAccepted();
  };
  EXPECT_FALSE(accepted("text/uri-list", "file:///tmp/a"));
  // The right type is not enough: the payload has to name this very list.
  EXPECT_FALSE(accepted("application/x-textconv-typed-rows", "1:2"));
  // The payload is the process id and the address of the view, so rows dragged from another list
  // or another running program do not match.
  const QByteArray own = QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                         QByteArray::number(reinterpret_cast<quintptr>(&list.view));
  EXPECT_TRUE(accepted("application/x-textconv-typed-rows", own));
  list.view.SetFiltered(true);
  EXPECT_FALSE(accepted("application/x-textconv-typed-rows", own));
  // The filter is taken off again, so that the next refusal can only come from the reorder switch.
  list.view.SetFiltered(false);
  list.view.SetAllowDragReorder(false);
  EXPECT_FALSE(accepted("application/x-textconv-typed-rows", own));
  // The same switch also stops rows from being dragged out of the list.
  EXPECT_FALSE(list.view.dragEnabled());
}

TEST(TypedListViewCustomTextTest, CustomColumnsAskForTheirTextThenTranslate) {
  TTypedListView view;
  view.AddColumn(ckCustom, 0, "Custom", 80, 0, 0, ekNone, cfValueList, {"big=Large"});
  view.AddTextRow(false, 5, {"raw"});
  // The handler runs before the value list is applied. It replaces raw with big, and big is then
  // translated to Large; in the other order raw would find no entry and the cell would show big.
  view.Model().CustomText = [](int32_t, std::string& text, int32_t id, int32_t) {
    if (id == 5) text = "big";
  };
  EXPECT_EQ(view.model()->index(0, 0).data().toString(), QStringLiteral("Large"));
}

}  // namespace
