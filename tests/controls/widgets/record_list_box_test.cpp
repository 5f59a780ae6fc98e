/*
 * Exercises a list box whose rows can be reordered, deleted and translated, counting the events it
 * raises. Orders come in two kinds: SetOrder and GetOrder use the records' values, while
 * ApplyPermutation and OnBeforeReorder use row numbers. A user's reorder raises OnOrderChanged,
 * but an order set in code does not. The tests call the drop and delete methods directly, and some
 * also go through real Qt events and painted pixels.
 */
#include "controls/widgets/record_list_box.h"

#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "controls/scoped_language.h"

namespace {

// Four records 10, 20, 30, 40 in a shown window, with every event counted.
class RecordListBoxTest : public ::testing::Test {
 protected:
  RecordListBoxTest() : box_(new TRecordListBox(&window_)) {
    for (int32_t value : {10, 20, 30, 40})
      box_->AddRecord("record " + std::to_string(value), value, "d" + std::to_string(value));
    // Connected after the records were added, so both counters start from zero.
    box_->OnRecordsChanged = [this](TRecordListBox&) { ++records_changed_; };
    box_->OnOrderChanged = [this](TRecordListBox&) { ++order_changed_; };
    box_->resize(200, 200);
    window_.show();
  }

  // Replaces the old selection, so exactly the given rows end up selected.
  void Select(const std::set<int>& rows) {
    box_->clearSelection();
    for (int row : rows) box_->item(row)->setSelected(true);
  }
  std::set<int> SelectedRows() const {
    std::set<int> rows;
    for (int row = 0; row < box_->count(); ++row)
      if (box_->item(row)->isSelected()) rows.insert(row);
    return rows;
  }

  // Declared before the box pointer because the constructor passes it on as the parent; as parent
  // it also deletes the box.
  QWidget window_;
  TRecordListBox* box_;
  int records_changed_ = 0;
  int order_changed_ = 0;
};

}  // namespace

TEST_F(RecordListBoxTest, StoredOrdersShowWhenTheyNameEachRecordOnce) {
  struct Case {
    TIntegerArray stored;
    bool taken;
    TIntegerArray shown;
  };
  // A list longer than the records loses its unknown values and a shorter one gets the missing
  // records appended. With exactly four values nothing is fitted, so 99 or a second 40 makes the
  // order fail.
  for (const Case& c : {
           Case{{40, 99, 10, 20, 30}, true, {40, 10, 20, 30}},
           Case{{40, 10}, true, {40, 10, 20, 30}},
           Case{{20}, true, {20, 10, 30, 40}},
           Case{{40, 99, 10, 20}, false, {10, 20, 30, 40}},
           Case{{40, 40, 10, 20}, false, {10, 20, 30, 40}},
       }) {
    TIntegerArray home = {10, 20, 30, 40};
    // Every case starts from the same order, or an order taken earlier would show through in the
    // cases that are refused.
    ASSERT_TRUE(box_->SetOrder(home));
    TIntegerArray values = c.stored;
    EXPECT_EQ(box_->SetOrder(values), c.taken) << ::testing::PrintToString(c.stored);
    EXPECT_EQ(box_->GetOrder(), c.shown) << ::testing::PrintToString(c.stored);
    EXPECT_EQ(box_->count(), 4);
  }
  EXPECT_EQ(order_changed_, 0);  // an order set in code is no user's reorder
}

TEST_F(RecordListBoxTest, ASelectionMovesWithItsRecords) {
  Select({0});
  // NoUpdate moves the current row without touching the selection just made.
  box_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // Entry i names the old row that is shown at row i. Old row 0 stands at index 3, so the
  // selection and the current row must both end there.
  ASSERT_TRUE(box_->ApplyPermutation({3, 2, 1, 0}));
  EXPECT_EQ(SelectedRows(), (std::set<int>{3}));
  EXPECT_EQ(box_->currentRow(), 3);
  // Row 0 is named twice and row 3 not at all, so the order from the first call has to remain.
  EXPECT_FALSE(box_->ApplyPermutation({0, 0, 1, 2}));
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{40, 30, 20, 10}));
}

TEST_F(RecordListBoxTest, DropsPutTheSelectionAboveTheTargetRow) {
  struct Case {
    std::set<int> selected;
    int target;
    TIntegerArray order;
    int reorders;
  };
  // Selected rows keep their own order when they move: rows 0 and 2 dropped on row 3 put 10 and 30
  // directly above 40, giving 20, 10, 30, 40.
  for (const Case& c : {
           Case{{2, 3}, 0, {30, 40, 10, 20}, 1},
           Case{{0, 1}, -1, {30, 40, 10, 20}, 1},  // below the last record: to the end
           Case{{0, 2}, 3, {20, 10, 30, 40}, 1},
           Case{{0, 2}, 2, {10, 20, 30, 40}, 0},  // onto a selected record: nothing moves
           Case{{}, 0, {10, 20, 30, 40}, 0},
       }) {
    TIntegerArray home = {10, 20, 30, 40};
    ASSERT_TRUE(box_->SetOrder(home));
    // A drop in the case before may have counted one, so each case counts afresh.
    order_changed_ = 0;
    Select(c.selected);
    box_->DropSelectionOn(c.target);
    EXPECT_EQ(box_->GetOrder(), c.order) << "target " << c.target;
    EXPECT_EQ(order_changed_, c.reorders) << "target " << c.target;
  }
}

TEST_F(RecordListBoxTest, TheOwnerSeesTheNewOrderAndMayRefuseIt) {
  TIntegerArray offered;
  bool allow_it = false;
  box_->OnBeforeReorder = [&](TRecordListBox&, bool& allow, const TIntegerArray& new_order) {
    offered = new_order;
    allow = allow_it;
  };
  Select({3});
  box_->DropSelectionOn(0);
  // The owner is offered old row numbers and not values: row 3 comes first, followed by 0, 1 and
  // 2.
  EXPECT_EQ(offered, (TIntegerArray{3, 0, 1, 2}));
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{10, 20, 30, 40}));
  EXPECT_EQ(order_changed_, 0);
  allow_it = true;
  // The refused drop left row 3 selected, so the same drop can be repeated without selecting
  // again.
  box_->DropSelectionOn(0);
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{40, 10, 20, 30}));
  EXPECT_EQ(order_changed_, 1);
}

TEST_F(RecordListBoxTest, DropsFromElsewhereAreRefused) {
  Select({3});
  QMimeData mime;
  mime.setText("10");
  // An event built by hand belongs to no running drag and so has no source widget; the box cannot
  // take it for one of its own drags.
  QDropEvent drop(box_->visualItemRect(box_->item(0)).center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // Item views receive their drop events through the viewport, not through the outer widget.
  QApplication::sendEvent(box_->viewport(), &drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{10, 20, 30, 40}));
}

TEST_F(RecordListBoxTest, DeleteRemovesTheSelectedOrTheOthersAsTheOwnerAllows) {
  struct Case {
    std::set<int> selected;
    bool invert;
    bool ask_owner;  // the owner keeps record 20
    TIntegerArray left;
  };
  for (const Case& c : {
           Case{{1, 2}, false, false, {10, 40}},
           Case{{1, 2}, true, false, {20, 30}},
           Case{{0, 1, 2, 3}, false, false, {}},
           Case{{0, 1, 2, 3}, true, false, {10, 20, 30, 40}},  // all selected, inverted: none go
           Case{{0, 1, 2, 3}, false, true, {20}},
           Case{{0, 2}, true, true, {10, 20, 30}},
       }) {
    box_->ClearRecords();
    for (int32_t value : {10, 20, 30, 40}) box_->AddRecord("", value, "d" + std::to_string(value));
    // Reset after the refill, so only the deletion is counted.
    records_changed_ = 0;
    std::vector<std::string> asked;
    // The handler from the pass before refers to that pass's `asked`, which no longer exists, so
    // it must go before anything can call it.
    box_->OnDeleteRecord = nullptr;
    if (c.ask_owner) {
      box_->OnDeleteRecord = [&](TRecordListBox&, int index, int32_t value, const std::string& data, bool& del) {
        asked.push_back(std::to_string(index) + ":" + std::to_string(value) + ":" + data);
        // The flag arrives as true, so a handler that leaves it alone agrees to the deletion.
        if (value == 20) del = false;
      };
    }
    Select(c.selected);
    // Inverting deletes the rows that are not selected. In the last case these are 20 and 40, and
    // the owner keeps 20, so 10, 20 and 30 are left.
    box_->DeleteRecords(c.invert);
    EXPECT_EQ(box_->GetOrder(), c.left) << ::testing::PrintToString(c.selected) << c.invert;
    EXPECT_EQ(box_->count(), static_cast<int>(c.left.size()));
    EXPECT_TRUE(SelectedRows().empty());
    // One event per call, however many records go; it comes even when everything is selected, the
    // call is inverted and no record is removed.
    EXPECT_EQ(records_changed_, 1);
    if (c.ask_owner && !c.invert) {
      // The row numbers are those from before the deletion: 30 is still reported as row 2 although
      // 10 goes too.
      EXPECT_EQ(asked, (std::vector<std::string>{"0:10:d10", "1:20:d20", "2:30:d30", "3:40:d40"}));
    }
  }
}

TEST_F(RecordListBoxTest, NothingSelectedDeletesNothing) {
  // With nothing selected, inverting would mean every record; the call does nothing instead and
  // raises no event.
  box_->DeleteRecords(true);
  box_->DeleteSelected();
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{10, 20, 30, 40}));
  EXPECT_EQ(records_changed_, 0);
}

TEST_F(RecordListBoxTest, TheDeleteKeyDeletesOnlyWhenAllowed) {
  box_->setFocus();
  QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(), (std::set<int>{0, 1, 2, 3}));
  box_->SetAllowDelete(false);
  QTest::keyClick(box_, Qt::Key_Delete);
  EXPECT_EQ(box_->GetOrder().size(), 4u);
  box_->SetAllowDelete(true);
  Select({1});
  QTest::keyClick(box_, Qt::Key_Delete);
  EXPECT_EQ(box_->GetOrder(), (TIntegerArray{10, 30, 40}));
}

TEST_F(RecordListBoxTest, ReorderingCanBeSwitchedOff) {
  EXPECT_TRUE(box_->dragEnabled());
  box_->SetAllowReorder(false);
  EXPECT_FALSE(box_->dragEnabled());
}

TEST_F(RecordListBoxTest, AsksForEveryRecordAndOneSpareRow) {
  const int frames = 2 * box_->frameWidth();
  // Four records and the spare row make five rows, with the frame counted at top and bottom.
  EXPECT_EQ(box_->sizeHint().height(), 5 * box_->RowHeight() + frames);
  EXPECT_EQ(box_->visualItemRect(box_->item(1)).height(), box_->RowHeight());
  box_->ClearRecords();
  EXPECT_EQ(box_->count(), 0);
  EXPECT_EQ(box_->sizeHint().height(), box_->RowHeight() + frames);
  EXPECT_GE(box_->RowHeight(), box_->fontMetrics().height());
}

TEST_F(RecordListBoxTest, RecordsDrawInThePalettesColours) {
  box_->ClearRecords();
  box_->AddRecord("MMMM", 1);
  // The last argument adds the record disabled.
  box_->AddRecord("MMMM", 2, {}, false);
  Select({0});
  const QImage image = box_->viewport()->grab().toImage();
  const QPalette& palette = box_->palette();
  const auto colours_in_row = [&](int row) {
    std::set<QRgb> colours;
    const QRect rect = box_->visualItemRect(box_->item(row));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x < rect.left() + rect.width() / 2; ++x) colours.insert(image.pixel(x, y));
    return colours;
  };
  const std::set<QRgb> selected = colours_in_row(0), disabled = colours_in_row(1);
  EXPECT_TRUE(selected.contains(palette.color(QPalette::Highlight).rgb()));
  EXPECT_TRUE(selected.contains(palette.color(QPalette::HighlightedText).rgb()));
  EXPECT_TRUE(disabled.contains(palette.color(QPalette::Base).rgb()));
  EXPECT_TRUE(disabled.contains(palette.color(QPalette::Disabled, QPalette::Text).rgb()));
  // Disabled text must not fall back to the colour of active text.
  EXPECT_FALSE(disabled.contains(palette.color(QPalette::Active, QPalette::Text).rgb()));
}

TEST_F(RecordListBoxTest, RecordsWithASlotFollowTheLanguage) {
  const ScopedLanguage language(0);
  box_->ClearRecords();
  box_->AddRecord("old", 1, {}, true, 1);
  box_->AddRecord("own", 2);
  box_->ApplyLanguage();
  // The caption "old" is replaced by the text of slot 1, while the record added without a slot
  // keeps its own.
  EXPECT_EQ(box_->Records()[0].Text, UIText(1));
  // Keeps the comparison above from passing on two empty strings.
  EXPECT_FALSE(UIText(1).empty());
  EXPECT_EQ(box_->Records()[1].Text, "own");
}
