/*
 * Tests the line break box in the same terms as its list: which kinds it offers, how value and
 * selected row relate, and what it reports. Optional entries come first and the extended kinds
 * last, with 1310, 10 and 13 between them. SetValue moves value and row together, while
 * SetValueText sets the value and leaves the row until the next rebuild. Changes from code stay
 * silent; a pick by the user reports.
 */
#include "controls/choices/line_break_combo_box.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"
#include "lang/ui_strings.h"
#include "controls/scoped_language.h"
#include "text/encoding/code_page_names.h"

TEST(LineBreakComboBox, ListsTheFlaggedEntriesBeforeTheEnginesKinds) {
  struct Case {
    bool detect, keep, kind4, extended;
    TIntegerArray kinds;
  };
  for (const Case& c : {
           // Each flag puts its kind at the head in the order 2, 3, 4, and leaving extended off
           // drops everything after 13. With keep and kind4 but no extended kinds the list is 3,
           // 4, 1310, 10, 13.
           Case{false, false, false, true, {1310, 10, 13, 21, 10000, 10085, 12028, 12029, 11}},
           Case{false, true, true, false, {3, 4, 1310, 10, 13}},
           Case{true, true, false, false, {2, 3, 1310, 10, 13}},
           Case{true, true, true, true, {2, 3, 4, 1310, 10, 13, 21, 10000, 10085, 12028, 12029, 11}},
       }) {
    TLineBreakComboBox box;
    box.SetShowDetect(c.detect);
    box.SetShowKeep(c.keep);
    box.SetShowKind4(c.kind4);
    box.SetExtended(c.extended);
    EXPECT_EQ(box.ItemKinds(), c.kinds);
    ASSERT_EQ(box.count(), static_cast<int>(c.kinds.size()));
    EXPECT_EQ(box.maxVisibleItems(), box.count());
    box.show();
    EXPECT_EQ(LastRowShownWhenOpen(&box), box.count() - 1);
    for (int i = 0; i < box.count(); ++i) EXPECT_EQ(box.itemText(i).toStdString(), LineBreakName(c.kinds[i], true));
    EXPECT_EQ(box.Value(), 1310);
    // The default keeps its selection as the head grows: row 0 without flags, row 3 when all three
    // are set.
    EXPECT_EQ(box.ItemKinds()[box.currentIndex()], 1310);
  }
}

TEST(LineBreakComboBox, SetValueSelectsListedKindsOnly) {
  TLineBreakComboBox box;
  box.SetShowDetect(true);
  box.SetValue(2);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.GetValueText(), LineBreakAltName(2));
  EXPECT_EQ(box.GetDisplayText(), LineBreakName(2, false));
  box.SetShowKeep(true);  // a special kind is not selected by the rebuild
  // The value survives while the row is cleared, so the selected row cannot be used to find the
  // current kind here.
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.Value(), 2);

  box.SetValue(10);
  box.SetExtended(false);
  // 12029 belongs to the extended kinds, which the call before has just removed, so the value
  // stays 10.
  box.SetValue(12029);  // not listed
  EXPECT_EQ(box.Value(), 10);
  EXPECT_EQ(box.ItemKinds()[box.currentIndex()], 10);
}

TEST(LineBreakComboBox, StoredNamesAreTakenAndShownAfterTheNextRebuild) {
  TLineBreakComboBox box;
  box.SetValueText(LineBreakAltName(lbLF));
  EXPECT_EQ(box.Value(), 10);
  EXPECT_EQ(box.ItemKinds()[box.currentIndex()], 1310);  // still the shown entry
  // Any rebuild brings the row in line with the value; this switch is used because it triggers
  // one.
  box.SetShowDetect(true);
  EXPECT_EQ(box.ItemKinds()[box.currentIndex()], 10);
  // "CRLFX" shows that a name must match as a whole and not just begin like a known one.
  for (const char* name : {"", "no such break", "CRLFX"}) {
    box.SetValueText(name);  // no kind at all: the value stays
    EXPECT_EQ(box.Value(), 10) << name;
  }
}

TEST(LineBreakComboBox, RefreshTakesNewNamesAndKeepsThePosition) {
  const ScopedLanguage language(0);
  TLineBreakComboBox box;
  box.SetShowKeep(true);
  box.SetShowKind4(true);
  box.SetValue(4);
  box.NameFunction = LineBreakDisplayName;
  SetLanguage(1);
  box.Refresh();
  // The list starts 3, 4, so kind 4 is at row 1 and must stay there while the captions change
  // language.
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(box.currentText().toStdString(), UIStrings[109]);
  EXPECT_EQ(box.itemText(0).toStdString(), UIStrings[94]);
}

TEST(LineBreakComboBox, APickReportsTheKindThenTheChangeAndCodeReportsNothing) {
  TLineBreakComboBox box;
  box.show();
  std::vector<std::string> events;
  box.OnValueChange = [&](TChoiceComboBox* sender, int32_t kind) {
    EXPECT_EQ(sender, &box);
    events.push_back("kind " + std::to_string(kind));
  };
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change"); };
  // Qt's own signal is watched too, because refilling the list and moving the row would normally
  // emit it.
  QSignalSpy index_changes(&box, &QComboBox::currentIndexChanged);
  box.SetShowDetect(true);
  box.SetValue(13);
  box.Refresh();
  box.SetExtended(false);
  box.SetValueText("LF");
  box.Rebuild();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(index_changes.count(), 0);
  // Detection is still shown, so row 0 is kind 2.
  PickItem(&box, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"kind 2", "change"}));
  EXPECT_EQ(box.Value(), 2);
}
