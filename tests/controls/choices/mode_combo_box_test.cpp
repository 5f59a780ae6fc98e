/*
 * Tests the mode lists and the combo box that offers such lists. The free functions are checked
 * first: a mode number gives the items, whether the text is editable and how many rows to show,
 * and a text is matched to an entry by its part before the hyphen or as a whole. The box tests
 * then follow a chosen mode through value lookup, language changes, text replacement and user
 * input. A mode must be set before a value, because the value is looked up in that mode's list.
 */
#include "controls/choices/mode_combo_box.h"

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"
#include "controls/choices/extension_presets.h"
#include "controls/choices/mode_lists.h"
#include "platform/case_mapping.h"

TEST(ModeLists, EachModeHasItsListStyleAndSize) {
  struct Case {
    int32_t mode;
    size_t items;
    bool editable;
    int visible;
  };
  // Modes 3 and 4 have the long list of 29 items with 25 rows visible, and 5 and 6 are the
  // editable ones. A visible count of 0 means the mode sets none.
  for (const Case& c : {Case{0, 0, false, 0}, Case{1, 3, false, 0}, Case{2, 3, false, 0}, Case{3, 29, false, 25},
                        Case{4, 29, false, 25}, Case{5, 3, true, 0}, Case{6, 3, true, 0}, Case{7, 0, false, 0},
                        Case{-1, 0, false, 0}}) {
    const TStringArray items = ModeListItems(c.mode);
    EXPECT_EQ(items.size(), c.items) << "mode " << c.mode;
    EXPECT_EQ(IsEditableMode(c.mode), c.editable) << "mode " << c.mode;
    EXPECT_EQ(ModeVisibleItems(c.mode), c.visible) << "mode " << c.mode;
  }
  EXPECT_EQ(ModeListItems(3)[0], "txt - Plain text file");
  const TStringArray long_list = ModeListItems(4);
  // The short list is the first three entries of the long one.
  EXPECT_EQ(ModeListItems(1), TStringArray(long_list.begin(), long_list.begin() + 3));
  // Entries of this editable mode are bare values without a description, so taking the value part
  // returns them unchanged.
  for (const std::string& item : ModeListItems(5)) {
    EXPECT_LE(item.size(), 3u);
    EXPECT_EQ(ModeValueText(item), item);
  }
}

TEST(ModeLists, ATextNamesAnEntryByItsValuePartOrWhole) {
  EXPECT_TRUE(ModeItemMatches("htm - Web page text file", "HTM"));
  // The value part has to match in full; being the beginning of "html" is not enough.
  EXPECT_FALSE(ModeItemMatches("html - Web page text file", "htm"));
  EXPECT_TRUE(ModeItemMatches("htm - Web page text file", "htm - web PAGE text file"));
  EXPECT_TRUE(ModeItemMatches("csv", "CSV"));
  EXPECT_FALSE(ModeItemMatches("csv", ""));
  // A fragment that is neither the value part nor the whole entry finds nothing.
  EXPECT_FALSE(ModeItemMatches("txt - Plain text file", "txt -"));
  EXPECT_EQ(ModeValueText("  htm - Web page text file"), "htm");
  // The text is cut at its first hyphen and trimmed, so a hyphen inside a typed extension shortens
  // it to "my".
  EXPECT_EQ(ModeValueText(" my-ext "), "my");
  EXPECT_EQ(ModeValueText(" dat "), "dat");
  EXPECT_EQ(ModeValueText("-"), "");
}

TEST(ModeComboBox, ModesChooseListStyleAndVisibleCount) {
  TModeComboBox box;
  EXPECT_EQ(box.count(), 0);
  EXPECT_EQ(box.GetValueText(), "");
  box.SetModeIndex(3);
  EXPECT_EQ(box.count(), 29);
  EXPECT_EQ(box.maxVisibleItems(), 25);
  box.show();
  // 25 of the 29 rows fit, so row 24, counted from 0, is the last one shown before scrolling.
  EXPECT_EQ(LastRowShownWhenOpen(&box), 24);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_FALSE(box.isEditable());
  box.SetModeIndex(5);
  EXPECT_EQ(box.count(), 3);
  EXPECT_TRUE(box.isEditable());
  EXPECT_EQ(box.maxVisibleItems(), 25);  // modes that set no count keep the last one
  box.SetModeIndex(1);
  EXPECT_FALSE(box.isEditable());
  box.SetModeIndex(9);  // ignored
  EXPECT_EQ(box.Mode(), 1);
  EXPECT_EQ(box.count(), 3);
  // SetModeIndex refuses an unknown number and keeps the list, while SetMode takes it and empties
  // the list.
  box.SetMode(9);  // no list, style unchanged
  EXPECT_EQ(box.count(), 0);
  EXPECT_FALSE(box.isEditable());
}

TEST(ModeComboBox, ValueTextsFindTheirEntry) {
  TModeComboBox box;
  box.SetModeIndex(3);
  // Index 7 in the table is also row 7 of the list, both counted from 0. The upper-case lookup
  // shows that case is ignored.
  const std::string seventh(kDescribedExtensions[7].Extension);
  box.SetValueText(AsciiUpperCase(seventh));
  EXPECT_EQ(box.currentIndex(), 7);
  EXPECT_EQ(box.GetValueText(), seventh);
  box.SetValueText("htm");
  EXPECT_EQ(box.GetValueText(), "htm");
  box.SetValueText("exe");  // pick-only: nothing changes
  EXPECT_EQ(box.GetValueText(), "htm");

  box.SetModeIndex(5);
  box.SetValueText("CSV");
  // This mode lists txt, csv and htm, so "CSV" finds row 1 and is not kept as free text.
  EXPECT_EQ(box.currentIndex(), 1);
  box.SetValueText(" my-ext ");  // free text in the editable modes
  EXPECT_EQ(box.currentText().toStdString(), " my-ext ");
  EXPECT_EQ(box.GetValueText(), "my");
}

TEST(ModeComboBox, LanguagesReplaceTheirTokensAndKeepTheEntry) {
  TModeComboBox box;
  box.SetModeIndex(3);
  box.SetValueText("json");
  std::vector<std::string> events;
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change"); };
  struct Case {
    int language;
    std::string_view token;
  };
  // The languages are applied one after another to the same box, so each step starts from the
  // tokens the previous one left, and the last returns to language 0.
  for (const Case& c : {Case{1, kExtensionToken1Language1}, Case{4, kExtensionToken2Language4},
                        Case{6, kExtensionToken2Language6}, Case{2, kExtensionToken2}, Case{0, kExtensionToken1}}) {
    box.ApplyLanguage(c.language);
    EXPECT_EQ(box.GetValueText(), "json") << "language " << c.language;
    EXPECT_NE(box.currentText().toStdString().find(c.token), std::string::npos) << box.currentText().toStdString();
  }
  EXPECT_EQ(box.itemText(0).toStdString(), "txt - Plain text file");
  // The captions changed five times, yet the user chose nothing, so no change may be reported.
  EXPECT_TRUE(events.empty());

  box.SetModeIndex(6);
  box.SetValueText("dat");
  box.ApplyLanguage(1);
  EXPECT_EQ(box.currentText().toStdString(), "dat");
}

TEST(ModeComboBox, ReplaceInItemsKeepsTheSelectionAndReplacesTypedText) {
  TModeComboBox box;
  box.SetModeIndex(1);
  box.SetValueText("csv");
  box.ReplaceInItems("values", "fields");
  // The items are rewritten in place: row 1 stays selected and shows its new caption.
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(box.currentText().toStdString(), "csv - Comma-separated fields text file");

  box.SetModeIndex(5);
  box.SetValueText("abc");
  // "abc" is not an entry, so the edit's text has to be replaced separately from the items.
  box.ReplaceInItems("b", "x");
  EXPECT_EQ(box.currentText().toStdString(), "axc");
  EXPECT_EQ(box.itemText(0).toStdString(), "txt");
}

TEST(ModeComboBox, PicksAndTypingReport) {
  TModeComboBox box;
  box.SetModeIndex(5);
  box.show();
  std::vector<std::string> values;
  // Reads the value inside the handler, which shows that the box already holds the new one when it
  // reports.
  box.OnChange = [&](TChoiceComboBox*) { values.push_back(box.GetValueText()); };
  PickItem(&box, 2);
  ASSERT_EQ(values, (std::vector<std::string>{"htm"}));
  TypeText(&box, "md");
  // Looks at the last report alone, because typing reports as the text changes and so adds
  // intermediate values.
  EXPECT_EQ(values.back(), "md");
  PressEnter(&box);
  EXPECT_EQ(box.count(), 3);
  EXPECT_EQ(box.GetValueText(), "md");
}
