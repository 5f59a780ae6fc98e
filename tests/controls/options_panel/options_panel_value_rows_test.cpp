// The options panel's date-time, folder and item-list rows: the value pushed into the
// control, the user's change taken and reported, saved, loaded and re-captioned.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/options_panel/options_panel.h"
#include "controls/options_panel/options_panel_fixture.h"
#include "controls/scoped_language.h"
#include "controls/widgets/date_time_edit.h"
#include "controls/widgets/edit_button.h"
#include "controls/widgets/record_list_box.h"
#include "lang/ui_strings.h"
#include "text/strings/dates.h"

namespace {

using K = TOptionRowKind;

// The ids are the rows' keys in every lookup below. They are separate from the items' ids, which
// start at 10, because lists and items live in the same panel.
constexpr int32_t kDateRow = 1;
constexpr int32_t kLabeledDateRow = 2;
constexpr int32_t kFolderRow = 3;
constexpr int32_t kItemListRow = 4;
constexpr int32_t kItemList2Row = 5;
// Items of both lists: rows 10 to 12, stored as "a", "b", "c", captioned by slots 19 to 21.
constexpr int32_t kFirstItem = 10;
constexpr const char* kSection = "Wired";

TIniStore StoreOf(const std::string& text) {
  TIniStore store;
  store.ParseText(text);
  return store;
}

// Takes the model, so it fills the rows without touching widgets; the caller makes the controls
// afterwards. It serves both the fixture's panel and the fresh panels that read a saved store.
void AddWiredRows(TOptionsPanelModel& panel) {
  panel.AddSection("Wired", kSection, 0, true, true, 0, 0, 1, false, false, true);
  panel.AddRow(K::rkDateTime, 0, -1, "", true, "Date", kDateRow, 0, "20240101120000", false);
  // The number before the caption is its slot in UIStrings. Once ApplyLanguage has run, the slot's
  // text replaces "When"; rows with -1 have no slot.
  panel.AddRow(K::rkDateTimeLabeled, 0, 22, "When", true, "Labeled", kLabeledDateRow, 0, "20240101120000", false);
  panel.AddRow(K::rkFolder, 0, 23, "Where", true, "Folder", kFolderRow, 0, "/start", false);
  for (int32_t list : {kItemListRow, kItemList2Row}) {
    // The list's id becomes part of its key, giving Order4 and Order5, so the two lists store
    // their orders separately.
    panel.AddRow(static_cast<K>(list == kItemListRow ? 32 : 33), 0, -1, "", true, "Order" + std::to_string(list),
                 list, 0, "", false);
  }
  const std::vector<std::string> stored{"a", "b", "c"};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t item = kFirstItem + i;
    // An item is a row of kind rkNone: it gets no control and only lends its caption to the list
    // and its ChoiceText to the stored order.
    panel.AddRow(K::rkNone, 0, 19 + i, "Item " + stored[i], false, "", item, 0, "", false);
    panel.FindRow(item)->ChoiceText = stored[i];
  }
  for (int32_t list : {kItemListRow, kItemList2Row}) {
    TOptionRow& row = *panel.FindRow(list);
    row.Children = {10, 11, 12};
    // ItemValues is the current order of the items and changes with every drop; Children names the
    // item rows and stays as it is.
    row.ItemSlots = row.ItemValues = {10, 11, 12};
  }
}

std::vector<std::string> Captions(const TRecordListBox& list) {
  std::vector<std::string> captions;
  for (const TListRecord& record : list.Records()) captions.push_back(record.Text);
  return captions;
}

// The second argument is the result for text that is no date. The tests pass only valid dates, so
// it does not come into play.
TDateTime Date(const char* compact) { return ParseCompactDateTime(compact, 0); }

class OptionsPanelValueRowsTest : public testing::Test {
 protected:
  // The recorder is a member and so exists before this body runs. A report made while the controls
  // are created would fail the tests that expect no events.
  OptionsPanelValueRowsTest() {
    AddWiredRows(panel);
    panel.CreateRowControls();
    panel.ApplyLanguage(0);
  }

  template <class Control>
  Control& ControlOf(int32_t row) const {
    auto* control = dynamic_cast<Control*>(panel.RowWidgets(row).Control);
    EXPECT_NE(control, nullptr) << row;
    return *control;
  }

  // What a user's typing in the edit's layout does.
  static void TypeDate(TDateTimeEdit& edit, TDateTime value) {
    // The date is written in the layout the edit itself shows, since that is what it will parse. A
    // fixed layout would break under another locale.
    const QString text = QString::fromStdString(FormatDateTime(edit.DisplayFormat(), value));
    edit.setText(text);
    // setText() does not emit textEdited, which Qt keeps for input by the user, so the signal is
    // sent by hand. The text must be in place before that.
    emit edit.textEdited(text);
  }

  ScopedLanguage language{0};
  TOptionsPanel panel;
  TPanelEvents events{panel};
};

}  // namespace

TEST_F(OptionsPanelValueRowsTest, EachRowHasItsControlAndTheLabeledOnesTheirCaption) {
  struct Case {
    int32_t row;
    bool (*is_control)(QWidget*);
    bool labeled;
  };
  for (const Case& c : {
           Case{kDateRow, [](QWidget* w) { return dynamic_cast<TDateTimeEdit*>(w) != nullptr; }, false},
           Case{kLabeledDateRow, [](QWidget* w) { return dynamic_cast<TDateTimeEdit*>(w) != nullptr; }, true},
           Case{kFolderRow, [](QWidget* w) { return dynamic_cast<TEditButton*>(w) != nullptr; }, true},
           Case{kItemListRow, [](QWidget* w) { return dynamic_cast<TRecordListBox*>(w) != nullptr; }, false},
           Case{kItemList2Row, [](QWidget* w) { return dynamic_cast<TRecordListBox*>(w) != nullptr; }, false},
       }) {
    EXPECT_TRUE(c.is_control(panel.RowWidgets(c.row).Control)) << c.row;
    EXPECT_EQ(dynamic_cast<QLabel*>(panel.RowWidgets(c.row).CaptionControl) != nullptr, c.labeled) << c.row;
  }
  // The text comes from slot 23 and not from the "Where" given to AddRow, with a colon added.
  EXPECT_EQ(dynamic_cast<QLabel*>(panel.RowWidgets(kFolderRow).CaptionControl)->text().toStdString(),
            UIStrings[23] + ":");
}

TEST_F(OptionsPanelValueRowsTest, ValuesSetInCodeShowWithoutAReport) {
  panel.SetRowValue(kDateRow, "20250704083015", 0, false, 0);
  // The byte \xff can never occur in valid UTF-8. File names may still hold it, so the path must
  // pass through the edit's text and back without a change.
  panel.SetRowValue(kFolderRow, "/data/\xff-bytes", 0, false, 0);
  // Writing to the row directly bypasses SetRowValue, so the control learns of the new order only
  // through PushValuesToControls.
  panel.FindRow(kItemListRow)->ItemValues = {12, 10, 11};
  panel.PushValuesToControls();
  EXPECT_EQ(ControlOf<TDateTimeEdit>(kDateRow).GetValueText(), "20250704083015");
  EXPECT_EQ(ControlOf<TDateTimeEdit>(kLabeledDateRow).GetValueText(), "20240101120000");
  EXPECT_EQ(ControlOf<TEditButton>(kFolderRow).Text(), "/data/\xff-bytes");
  EXPECT_EQ(ControlOf<TRecordListBox>(kItemListRow).GetOrder(), (TIntegerArray{12, 10, 11}));
  EXPECT_EQ(ControlOf<TRecordListBox>(kItemList2Row).GetOrder(), (TIntegerArray{10, 11, 12}));
  EXPECT_TRUE(events.Empty());
}

TEST_F(OptionsPanelValueRowsTest, ATypedDateIsTakenAndReportedWithItsDateValue) {
  for (const int32_t row : {kDateRow, kLabeledDateRow}) {
    events.RowChanges.clear();
    TypeDate(ControlOf<TDateTimeEdit>(row), Date("20231231235958"));
    // The row keeps the compact form of fourteen digits, whatever layout the date was typed in.
    EXPECT_EQ(panel.FindRow(row)->TextValue, "20231231235958") << row;
    ASSERT_EQ(events.RowChanges.size(), 1u) << row;
    EXPECT_EQ(events.RowChanges[0].Row, row);
    EXPECT_EQ(events.RowChanges[0].Text, "20231231235958");
    // The date goes out as a number as well, so a listener need not parse the text again.
    EXPECT_DOUBLE_EQ(events.RowChanges[0].DateValue, Date("20231231235958"));
  }
}

TEST_F(OptionsPanelValueRowsTest, ATypedFolderIsTakenAndReported) {
  QLineEdit& edit = ControlOf<TEditButton>(kFolderRow).Edit();
  edit.clear();
  QTest::keyClicks(&edit, "/home");
  EXPECT_EQ(panel.FindRow(kFolderRow)->TextValue, "/home");
  ASSERT_FALSE(events.RowChanges.empty());
  // Every key typed may report, so only the last event is compared. A folder is pure text, and its
  // two number fields stay 0.
  EXPECT_EQ(events.RowChanges.back(), (TRowChange{kFolderRow, "/home", 0, 0.0}));
}

TEST_F(OptionsPanelValueRowsTest, TheBrowseButtonStartsAtTheRowsFolderAndAChoiceIsTheUsersChange) {
  struct Case {
    std::optional<std::string> chosen;
    std::string expected;
  };
  // The first case picks a path with a byte that is not UTF-8; the second, an empty optional,
  // stands for a cancelled dialog.
  for (const Case& c : {Case{"/picked/\xfe", "/picked/\xfe"}, Case{std::nullopt, "/start"}}) {
    // Puts "/start" back after the first case has changed it, so both cases open from the same
    // folder. Anything recorded so far is then dropped.
    panel.ResetToDefaults();
    events.RowChanges.clear();
    std::vector<std::string> starts;
    // Stands in for the folder dialog. It captures the loop's variables by reference, and each
    // pass installs a new one before it clicks.
    panel.ChooseFolder = [&](QWidget* parent, const std::string&, const std::string& start) {
      EXPECT_EQ(parent, &panel);
      starts.push_back(start);
      return c.chosen;
    };
    ControlOf<TEditButton>(kFolderRow).Button().click();
    EXPECT_EQ(starts, std::vector<std::string>{"/start"});
    EXPECT_EQ(panel.FindRow(kFolderRow)->TextValue, c.expected);
    EXPECT_EQ(ControlOf<TEditButton>(kFolderRow).Text(), c.expected);
    if (c.chosen) {
      EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{kFolderRow, c.expected, 0, 0.0}}));
    } else {
      // A cancelled dialog leaves the row, the edit and the listener untouched.
      EXPECT_TRUE(events.RowChanges.empty());
    }
  }
}

TEST_F(OptionsPanelValueRowsTest, ADropStoresTheNewOrderAndReportsItWithoutTextOrValue) {
  TRecordListBox& list = ControlOf<TRecordListBox>(kItemList2Row);
  list.clearSelection();
  list.item(2)->setSelected(true);
  // Moves the selected third item in front of the first, so 10, 11, 12 becomes 12, 10, 11. The
  // selection is cleared beforehand because every selected item would move along.
  list.DropSelectionOn(0);
  EXPECT_EQ(panel.FindRow(kItemList2Row)->ItemValues, (TIntegerArray{12, 10, 11}));
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{kItemList2Row, "", 0, 0.0}}));
  // The user can reorder the items but never lose one.
  list.selectAll();
  QTest::keyClick(&list, Qt::Key_Delete);
  EXPECT_EQ(list.GetOrder(), (TIntegerArray{12, 10, 11}));
}

TEST_F(OptionsPanelValueRowsTest, EveryValueGoesToTheFileAndComesBackIntoTheControls) {
  TypeDate(ControlOf<TDateTimeEdit>(kLabeledDateRow), Date("20230102030405"));
  panel.SetRowValue(kFolderRow, "/saved", 0, true, 0);
  TRecordListBox& list = ControlOf<TRecordListBox>(kItemListRow);
  list.item(2)->setSelected(true);
  list.DropSelectionOn(0);
  TIniStore store;
  panel.SaveToIni(store);
  EXPECT_EQ(store.ReadString(kSection, "Labeled", ""), "20230102030405");
  EXPECT_EQ(store.ReadString(kSection, "Folder", ""), "/saved");
  // The order is stored by the items' ChoiceText, not their row ids: 12, 10, 11 is written as c,
  // a, b.
  EXPECT_EQ(store.ReadString(kSection, "Order4", ""), "c,a,b");

  TOptionsPanel fresh;
  AddWiredRows(fresh);
  fresh.CreateRowControls();
  TPanelEvents fresh_events(fresh);
  // The controls exist already, so the load has to push each value into them, and it must do so
  // without a report.
  fresh.LoadFromIni(StoreOf(store.BuildText()));
  EXPECT_EQ(dynamic_cast<TDateTimeEdit*>(fresh.RowWidgets(kLabeledDateRow).Control)->GetValueText(),
            "20230102030405");
  EXPECT_EQ(dynamic_cast<TEditButton*>(fresh.RowWidgets(kFolderRow).Control)->Text(), "/saved");
  EXPECT_EQ(dynamic_cast<TRecordListBox*>(fresh.RowWidgets(kItemListRow).Control)->GetOrder(),
            (TIntegerArray{12, 10, 11}));
  EXPECT_TRUE(fresh_events.Empty());
}

// Stored orders with repeats or unknown items change nothing; a stored text that is no date
// keeps the date shown before, and the row then holds what it shows.
TEST_F(OptionsPanelValueRowsTest, BadStoredValuesLeaveTheControlsShowingSomethingSound) {
  struct Case {
    const char* stored_order;
    TIntegerArray shown;
  };
  // A repeat counts only the first time, unknown names are skipped, and missing items follow at
  // the end. So "b,b,a" gives 11, 10 and then 12, "x,y" leaves 10, 11, 12, and "c,b,a,c" gives 12,
  // 11, 10.
  for (const Case& c : {Case{"b,b,a", {11, 10, 12}}, Case{"x,y", {10, 11, 12}}, Case{"c,b,a,c", {12, 11, 10}}}) {
    TOptionsPanel fresh;
    AddWiredRows(fresh);
    fresh.CreateRowControls();
    fresh.LoadFromIni(StoreOf(std::string("[") + kSection + "]\nOrder4=" + c.stored_order + "\nDate=2024x\n"));
    EXPECT_EQ(dynamic_cast<TRecordListBox*>(fresh.RowWidgets(kItemListRow).Control)->GetOrder(), c.shown)
        << c.stored_order;
    EXPECT_EQ(fresh.FindRow(kItemListRow)->ItemValues, c.shown) << c.stored_order;
    EXPECT_EQ(dynamic_cast<TDateTimeEdit*>(fresh.RowWidgets(kDateRow).Control)->GetValueText(), "20240101120000");
    // The row must not keep the unreadable text: it takes back the date on show, so a later save
    // writes a valid one.
    EXPECT_EQ(fresh.FindRow(kDateRow)->TextValue, "20240101120000");
  }
}

TEST_F(OptionsPanelValueRowsTest, ALanguagePassRecaptionsTheItemsAndTheLabels) {
  // Goes to language 1 and back to 0, so captions have to be replaced twice and not just set once.
  for (const int32_t id : {1, 0}) {
    SetLanguage(id);
    panel.ApplyLanguage(id);
    for (const int32_t list : {kItemListRow, kItemList2Row}) {
      EXPECT_EQ(Captions(ControlOf<TRecordListBox>(list)), (std::vector<std::string>{UIStrings[19], UIStrings[20],
                                                                                      UIStrings[21]}))
          << id;
    }
    EXPECT_EQ(dynamic_cast<QLabel*>(panel.RowWidgets(kLabeledDateRow).CaptionControl)->text().toStdString(),
              UIStrings[22] + ":")
        << id;
  }
  // New captions must leave the values alone, and rewriting the edits must not look like typing.
  EXPECT_EQ(ControlOf<TDateTimeEdit>(kDateRow).GetValueText(), "20240101120000");
  EXPECT_TRUE(events.Empty());
}

// The locale's layout is read again on the language pass that follows a change of it
// (every field at its full width).
TEST_F(OptionsPanelValueRowsTest, ALanguagePassAfterALocaleChangeLaysTheDatesOutAnew) {
  // The format settings are shared by the whole program, so they are copied here and put back
  // before the checks run; a failed check then cannot carry the change into other tests.
  const TFormatSettings saved = DefaultFormatSettings();
  DefaultFormatSettings().ShortDateFormat = "d.m.yy";
  DefaultFormatSettings().DateSeparator = '.';
  // Language 0 is already active, so a pass that skipped an unchanged language would miss the new
  // layout.
  panel.ApplyLanguage(0);
  DefaultFormatSettings() = saved;
  for (const int32_t row : {kDateRow, kLabeledDateRow}) {
    // "d.m.yy" is widened to two digits for day and month and four for the year, so the text has a
    // fixed length. Only the display changes, and the compact value below stays the same.
    EXPECT_EQ(ControlOf<TDateTimeEdit>(row).text().toStdString(), "01.01.2024 12:00:00") << row;
    EXPECT_EQ(ControlOf<TDateTimeEdit>(row).GetValueText(), "20240101120000") << row;
  }
  EXPECT_TRUE(events.Empty());
}
