/*
 * Tests the code page box: which entries it lists, how its value and its selected row relate, and
 * when it reports. The value and the row are separate state, since a rebuild can leave the value
 * in place with no row selected. Entries are rebuilt by the two Show switches, Rebuild and
 * Refresh, and the tests check that such calls from code stay silent while a pick by the user
 * reports.
 */
#include "controls/choices/code_page_combo_box.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"
#include "lang/ui_strings.h"
#include "controls/scoped_language.h"
#include "text/encoding/code_page_names.h"

namespace {

// The order matters, since tests below use row numbers from it: 1252 is at index 6 and 65001 at
// index 9.
const TIntegerArray kOffered = {0, 88591, 88592, 1, 1250, 1251, 1252, 1253, 65000, 65001, 1200, 1201, 12000, 12001};

TIntegerArray Headed(TIntegerArray head) {
  head.insert(head.end(), kOffered.begin(), kOffered.end());
  return head;
}

}  // namespace

TEST(CodePageComboBox, ListsTheOfferedCodePagesWithoutTheirBomVariants) {
  struct Case {
    bool detect, same_as_input;
    TIntegerArray entries;
  };
  for (const Case& c : {Case{false, false, kOffered}, Case{true, false, Headed({2})}, Case{false, true, Headed({3})},
                        Case{true, true, Headed({2, 3})}}) {
    TCodePageComboBox box;
    box.SetShowDetect(c.detect);
    box.SetShowSameAsInput(c.same_as_input);
    EXPECT_EQ(box.CodePages(), c.entries);
    // An assertion, because the loop below indexes the expected entries by row.
    ASSERT_EQ(box.count(), static_cast<int>(c.entries.size()));
    EXPECT_EQ(box.maxVisibleItems(), box.count());
    box.show();
    // maxVisibleItems is just a setting; this opens the list and checks that the last row is
    // reachable without scrolling.
    EXPECT_EQ(LastRowShownWhenOpen(&box), box.count() - 1);
    for (int i = 0; i < box.count(); ++i) EXPECT_EQ(box.itemText(i).toStdString(), CodePageName(c.entries[i], true));
    EXPECT_EQ(box.CodePage(), 65001);
    // The default stays selected as entries are put in front: row 9 without them, 10 with one and
    // 11 with both.
    EXPECT_EQ(box.CodePages()[box.currentIndex()], 65001);
  }
  EXPECT_EQ(Headed({2, 3}).size(), 16u);
}

TEST(CodePageComboBox, SelectsOnlyListedCodePagesOtherThanTheCurrent) {
  TCodePageComboBox box;
  box.SelectCodePage(65002);  // no entry
  box.SelectCodePage(54936);
  EXPECT_EQ(box.CodePage(), 65001);
  box.SelectCodePage(1252);
  EXPECT_EQ(box.CodePage(), 1252);
  EXPECT_EQ(box.currentIndex(), 6);
  box.SetShowDetect(true);  // every entry moves down by one
  EXPECT_EQ(box.currentIndex(), 7);
  EXPECT_EQ(box.CodePages()[7], 1252);

  box.SelectCodePage(2);
  // The rebuild clears the row but keeps the value 2, so currentIndex and CodePage disagree from
  // here on.
  box.SetShowSameAsInput(true);  // detection is never selected by a rebuild
  EXPECT_EQ(box.currentIndex(), -1);
  box.SelectCodePage(2);  // the current code page: nothing, not even a selection
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.CodePage(), 2);
}

TEST(CodePageComboBox, NamesReadBackAndUnknownOnesTakeTheFallback) {
  TCodePageComboBox box;
  box.SetValueText("windows-1251");
  EXPECT_EQ(box.CodePage(), 1251);
  EXPECT_EQ(box.GetValueText(), CodePageAltName(1251));
  EXPECT_EQ(box.GetCodePageName(), CodePageName(1251, false));
  // An unknown name replaces the current 1251 with 65001, so it does not simply leave the value
  // alone.
  box.SetValueText("no such code page");
  EXPECT_EQ(box.CodePage(), 65001);
  EXPECT_EQ(box.CodePages()[box.currentIndex()], 65001);
  box.SelectCodePageName("GB18030");  // known, but not offered
  EXPECT_EQ(box.CodePage(), 65001);
  box.SetValueText(CodePageAltName(88592));
  EXPECT_EQ(box.CodePage(), 88592);
}

TEST(CodePageComboBox, RefreshTakesNewNamesAndKeepsThePosition) {
  const ScopedLanguage language(0);
  TCodePageComboBox box;
  box.SetShowDetect(true);
  box.SelectCodePage(2);
  box.NameFunction = CodePageDisplayName;
  EXPECT_EQ(box.itemText(0).toStdString(), CodePageName(2, true));  // assigning does not rebuild
  SetLanguage(1);
  box.Refresh();
  // Refresh goes by position, so detection stays selected at row 0, whereas the rebuild by a Show
  // switch drops that selection.
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.currentText().toStdString(), UIStrings[243]);
  // Row 7 is 1252, moved down from 6 by the detection entry.
  EXPECT_EQ(box.itemText(7).toStdString(), CodePageDisplayName(1252, true));
}

TEST(CodePageComboBox, EntriesAreSingleLines) {
  TCodePageComboBox box;
  box.NameFunction = [](TCodePageId code_page, bool) { return "line\none " + std::to_string(code_page); };
  // Needed because assigning NameFunction does not rebuild. The line break in each name must come
  // out as a space, as in "line one 0".
  box.Rebuild();
  EXPECT_EQ(box.itemText(0).toStdString(), "line one 0");
}

TEST(CodePageComboBox, APickReportsTheCodePageThenTheChangeAndCodeReportsNothing) {
  TCodePageComboBox box;
  box.show();
  std::vector<std::string> events;
  box.OnCodePageChange = [&](TCodePageComboBox* sender, TCodePageId code_page) {
    EXPECT_EQ(sender, &box);
    events.push_back("code page " + std::to_string(code_page));
  };
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change"); };
  // Also watches Qt's own signal: the calls below refill the list and move the selection, and none
  // of that may reach a listener.
  QSignalSpy index_changes(&box, &QComboBox::currentIndexChanged);
  box.SetShowDetect(true);
  box.SetShowSameAsInput(true);
  box.Refresh();
  box.Rebuild();
  box.SetShowDetect(false);
  box.SelectCodePage(1250);
  box.SetValueText("UTF-16LE");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(index_changes.count(), 0);
  PickItem(&box, 0);  // same as input heads the list now
  // The handlers share one list, so the comparison also fixes their order.
  EXPECT_EQ(events, (std::vector<std::string>{"code page 3", "change"}));
  EXPECT_EQ(box.CodePage(), 3);
  EXPECT_EQ(box.GetValueText(), CodePageAltName(3));
}
