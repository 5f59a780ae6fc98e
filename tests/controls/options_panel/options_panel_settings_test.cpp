// Saving, loading, reset and the language pass of the options panel's model.
#include <gtest/gtest.h>

#include <string>

#include "controls/options_panel/options_panel_fixture.h"
#include "controls/options_panel/options_panel_model.h"
#include "controls/scoped_language.h"
#include "lang/ui_strings.h"

namespace {

using K = TOptionRowKind;
using namespace window_rows;

// Builds a store from text in the form that BuildText writes, so a test can load content that no
// panel would save.
TIniStore StoreOf(const std::string& text) {
  TIniStore store;
  store.ParseText(text);
  return store;
}

// One stored row of each kind that reads a value from its text, in a section keyed "S".
struct StoredRowsPanel {
  // Numbering starts at 1 and leaves slot 0 free. The tests rely on the numbers: kItemList is 11
  // and stored as Row11, the items are 12 to 14 and appear in stored orders, and the 17 ids match
  // the pushes counted after a reset. Inserting an entry shifts those after it.
  enum : int32_t {
    kCheck = 1,
    kNumber,
    kThreeChoice,
    kSixChoice,
    kCodePage,
    kLineBreak,
    kKeyed,
    kEdit,
    kMode,
    kDateTime,
    kItemList,
    kItemA,
    kItemB,
    kItemC,
    kGroup,
    kChoiceX,
    kChoiceY,
  };

  TRecordingPanel panel;

  StoredRowsPanel() {
    panel.AddSection("Stored", "S", 0, true, true, 2, 0, 0, false, false, false);
    Add(K::rkCheckBox, kCheck, 0, "0");
    Add(K::rkNumberLabeled, kNumber, 10, "10").ItemValues = {0, 100, 5};
    Add(K::rkThreeChoice, kThreeChoice, 1, "off");
    Add(K::rkSixChoice, kSixChoice, 0, "none");
    // This row offers detection but not same-as-input, and the line break row below is the
    // reverse. Each can therefore be given a number that suits its kind but not the row: 3 here, 2
    // there.
    panel.AddCodePageRow(0, "CodePage", 2, true, false, -1, kCodePage, false);
    panel.AddLineBreakRow(0, "LineBreak", 3, false, true, true, true, -1, kLineBreak, false);
    panel.AddKeyedLabeledRow(0, "Keyed", 3, kAsInput, -1, kKeyed, false, false);
    panel.AddItem(kKeyed, 3, kAsInput, 94);
    panel.AddItem(kKeyed, 1, kWithBom, 147);
    panel.AddItem(kKeyed, 2, kWithoutBom, 148);
    Add(K::rkEdit, kEdit, 0, "abc");
    Add(K::rkModeLabeled, kMode, 0, "txt").ModeIndex = 1;
    Add(K::rkDateTimeLabeled, kDateTime, 0, "20240101");
    TOptionRow& list = Add(K::rkItemList, kItemList, 0, "");
    // The children are named by id before their rows exist; the loop below adds them.
    list.Children = {kItemA, kItemB, kItemC};
    // Applied as the default order this gives C, A, B: 99 is skipped, and B, which is not listed,
    // goes to the end.
    list.ItemSlots = {kItemC, 99, kItemA};  // the default order, with an id that is no item
    for (auto [id, text] : {std::pair{kItemA, "a"}, {kItemB, "b"}, {kItemC, "c"}}) {
      // An item is a row of kind rkNone that holds its ChoiceText, the word written to the store
      // in place of its id.
      Unstored(K::rkNone, id).ChoiceText = text;
    }
    TOptionRow& group = Add(K::rkChoiceGroup, kGroup, 1, "x");
    group.Children = {kChoiceX, kChoiceY};
    for (auto [id, value, text] : {std::tuple{kChoiceX, 1, "x"}, {kChoiceY, 2, "y"}}) {
      TOptionRow& choice = Unstored(K::rkChoice, id);
      choice.TargetRow = kGroup;
      choice.ChoiceValue = value;
      choice.ChoiceText = text;
    }
  }

  // Adds a row stored under "Row" plus its id and hands it back for settings that AddRow has no
  // argument for, such as a number's range.
  TOptionRow& Add(K kind, int32_t id, int32_t int_default, const std::string& text_default) {
    panel.AddRow(kind, 0, -1, "", true, "Row" + std::to_string(id), id, int_default, text_default, false);
    return *panel.FindRow(id);
  }

  // These rows have no key and are not stored themselves; the list or group they belong to carries
  // their state.
  TOptionRow& Unstored(K kind, int32_t id) {
    panel.AddRow(kind, 0, -1, "", false, "", id, 0, "0", false);
    return *panel.FindRow(id);
  }

  const TOptionRow& Row(int32_t id) const { return *panel.FindRow(id); }
};

// The three rows made by their own Add calls have named keys, and the rest follow the pattern in
// StoredRowsPanel::Add. A name that differs from the constructor's would make a case load nothing
// and test the default instead.
std::string Key(int32_t row) {
  return row == StoredRowsPanel::kCodePage    ? "CodePage"
         : row == StoredRowsPanel::kLineBreak ? "LineBreak"
         : row == StoredRowsPanel::kKeyed     ? "Keyed"
                                              : "Row" + std::to_string(row);
}

}  // namespace

TEST(OptionsPanelSettings, ChoicesSavedComeBackInAFreshPanelWithoutEvents) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  panel.CreateRowControls();
  panel.SetSectionChecked(1, true);
  panel.ControlChanged(5, TOptionRowInput{CodePageAltName(cpUtf16BE), cpUtf16BE, 0.0});
  panel.ControlChanged(6, TOptionRowInput{kWithoutBom, 2, 0.0});
  TIniStore store;
  panel.SaveToIni(store);

  EXPECT_EQ(store.ReadString(kEncodingSection, "SectionChecked", "?"), IniTrueText);
  EXPECT_EQ(store.ReadString(kEncodingSection, "SectionExpanded", "?"), IniTrueText);
  // Values left at their defaults are written too, in the text they hold: "2" here, beside the
  // name saved for the changed output row.
  EXPECT_EQ(store.ReadString(kEncodingSection, kInputKey, "?"), "2");
  EXPECT_EQ(store.ReadString(kEncodingSection, kOutputKey, "?"), CodePageAltName(cpUtf16BE));
  EXPECT_EQ(store.ReadString(kEncodingSection, kBomKey, "?"), kWithoutBom);
  // A section that is off still stores its rows, so its settings are there when it is switched on
  // later.
  EXPECT_EQ(store.ReadString(kLineBreakSection, "SectionChecked", "?"), IniFalseText);
  EXPECT_EQ(store.ReadString(kLineBreakSection, kOutputKey, "?"), "3");
  EXPECT_EQ(store.Sections.size(), 2u);  // notes are not stored

  for (bool load_before_build : {true, false}) {
    TRecordingPanel fresh;
    window_rows::Add(fresh);
    TPanelEvents events(fresh);
    if (!load_before_build) fresh.CreateRowControls();
    // Going through text and a new parse checks what is really written, not just the store object
    // in memory.
    fresh.LoadFromIni(StoreOf(store.BuildText()));
    // In the first round this call pushes the loaded values. In the second the controls already
    // exist, and the load itself had to reach them.
    fresh.CreateRowControls();
    EXPECT_EQ(window_rows::JobValues(fresh), (std::vector<int32_t>{2, 3, 2, cpUtf16BE, 2}));
    EXPECT_TRUE(fresh.Sections()[1].Expanded);
    EXPECT_FALSE(fresh.IsSectionChecked(0));
    // Loading switched section 1 on and changed two rows, all without telling the listener.
    EXPECT_TRUE(events.Empty());
    EXPECT_FALSE(fresh.Loading());
  }
}

TEST(OptionsPanelSettings, CraftedStoredTextsGiveValuesTheControlsShow) {
  using P = StoredRowsPanel;
  struct Case {
    int32_t row;
    std::string stored;
    int32_t want_value;
    std::string want_text;
  };
  // Length and encoding are no limits for an edit row: this text has 1048576 characters, and the
  // next one holds bytes that are not valid UTF-8.
  const std::string big(1 << 20, 'x');
  const std::string bytes("\xff\xfe\x80 \xc3(", 6);
  // Two steps make each result: the load derives a value from the text, and the push puts the
  // defaults in place of what the control cannot show. With 0 to 100 by 5, "17" becomes 10, but an
  // empty text reads as 0, which is on a step, and stays. 4294967306 is 2^32 + 10; cut to 32 bits
  // it would pass for a line feed, so it must count as unreadable.
  for (const Case& c : {
           // A stored 7 is an integer the box cannot show, so text and value go back to the
           // default. Text that is no integer reads as 0, which the box can show, so that text
           // stays.
           Case{P::kCheck, "1", 1, "1"},
           Case{P::kCheck, "7", 0, "0"},
           Case{P::kCheck, "-99999999999", 0, "-99999999999"},  // no integer: unchecked
           Case{P::kCheck, "TRUE", 0, "TRUE"},
           Case{P::kNumber, "15", 15, "15"},
           Case{P::kNumber, "17", 10, "10"},
           Case{P::kNumber, "-2147483648", 10, "10"},
           Case{P::kNumber, "", 0, ""},
           Case{P::kThreeChoice, "auto", 2, "auto"},
           Case{P::kThreeChoice, "2", 1, "off"},
           Case{P::kThreeChoice, "AUTO", 1, "off"},
           Case{P::kSixChoice, "four", 4, "four"},
           Case{P::kSixChoice, "4", 0, "none"},
           Case{P::kCodePage, CodePageAltName(cpUtf16BE), cpUtf16BE, CodePageAltName(cpUtf16BE)},
           Case{P::kCodePage, "1201", cpUtf16BE, "1201"},
           Case{P::kCodePage, "65002", cpAutoDetect, "2"},
           Case{P::kCodePage, "3", cpAutoDetect, "2"},  // same as input, in an input row
           Case{P::kCodePage, "no such page", cpUtf8, "no such page"},
           Case{P::kCodePage, bytes, cpUtf8, bytes},
           Case{P::kLineBreak, "LF", lbLF, "LF"},
           Case{P::kLineBreak, "2", lbKeep, "3"},  // detect, in an output row
           Case{P::kLineBreak, "nonsense", lbKeep, "3"},
           Case{P::kLineBreak, "4294967306", lbKeep, "3"},
           Case{P::kKeyed, kWithoutBom, 2, kWithoutBom},
           Case{P::kKeyed, "2", 3, kAsInput},
           Case{P::kKeyed, "", 3, kAsInput},
           Case{P::kKeyed, "withoutbom", 3, kAsInput},
           Case{P::kEdit, big, 0, big},
           Case{P::kEdit, bytes, 0, bytes},
           Case{P::kEdit, " -12 ", -12, " -12 "},
           Case{P::kMode, "CSV", 0, "CSV"},
           Case{P::kMode, "xyz", 0, "txt"},
           Case{P::kDateTime, "20240229", 20240229, "20240229"},  // integers are taken as they are
           Case{P::kDateTime, "2024", 0, "20240101"},  // month 00
           Case{P::kDateTime, "", 0, "20240101"},
           Case{P::kGroup, "y", 2, "y"},
           Case{P::kGroup, "2", 2, "2"},
           Case{P::kGroup, "5", 1, "x"},
           Case{P::kGroup, "z", 1, "z"},  // no choice's text: the group's default value
       }) {
    P p;
    // One key is stored per case, so the other rows keep their defaults, and the loop at the end
    // checks that the text upset none of them.
    const std::string text = "[S]\n" + Key(c.row) + "=" + c.stored + "\n";
    p.panel.LoadFromIni(StoreOf(text));
    p.panel.CreateRowControls();
    // Cutting the text keeps a failure message readable when the stored text is the very long one.
    EXPECT_EQ(p.Row(c.row).IntValue, c.want_value) << c.row << " " << c.stored.substr(0, 20);
    EXPECT_EQ(p.Row(c.row).TextValue, c.want_text) << c.row << " " << c.stored.substr(0, 20);
    for (int32_t row = 0; row < p.panel.RowCount(); ++row) {
      if (!p.panel.FindRow(row)) continue;
      EXPECT_TRUE(p.panel.RowShowsValue(row)) << row;
    }
  }
}

TEST(OptionsPanelSettings, StoredItemOrdersKeepOnlyTheListsItemsEachOnce) {
  using P = StoredRowsPanel;
  struct Case {
    std::string stored;
    TIntegerArray order;
    std::string saved;
  };
  // Ids and item texts may be mixed. In "13,99,13,b,-1," the 13 gives B, 99 and -1 are no items,
  // the second 13 and b repeat B, and the missing A and C follow in Children order. An empty text
  // gives the plain Children order, not the default order C, A, B.
  for (const Case& c : {
           Case{"c,a", {P::kItemC, P::kItemA, P::kItemB}, "c,a,b"},
           Case{"13,99,13,b,-1,", {P::kItemB, P::kItemA, P::kItemC}, "b,a,c"},
           Case{"14", {P::kItemC, P::kItemA, P::kItemB}, "c,a,b"},  // a stored integer is an order too
           Case{"", {P::kItemA, P::kItemB, P::kItemC}, "a,b,c"},
       }) {
    P p;
    p.panel.LoadFromIni(StoreOf("[S]\nRow11=" + c.stored + "\n"));
    p.panel.CreateRowControls();
    EXPECT_EQ(p.Row(P::kItemList).ItemValues, c.order) << c.stored;
    TIniStore saved;
    p.panel.SaveToIni(saved);
    // The order is saved as the items' texts, complete and without repeats, so the next save
    // replaces an incomplete stored order.
    EXPECT_EQ(saved.ReadString("S", "Row11", "?"), c.saved) << c.stored;
  }
}

TEST(OptionsPanelSettings, RepeatedSectionsKeysAndOddFlagsStillLoad) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  // The words yes and TRUE are not taken as on. The line break section comes twice with opposite
  // flags and different inputs, so it shows which of the two is used for flags and which for keys.
  const std::string text = std::string("[Unknown]\nInput=UTF-8\n") + "[" + kEncodingSection +
                           "]\nSectionChecked=yes\nSectionExpanded=TRUE\nOutput=UTF-16BE\nOutput=UTF-8\nNoSuchKey=1\n" +
                           "[" + kLineBreakSection + "]\nSectionChecked=1\nInput=CR\n[" + kLineBreakSection +
                           "]\nSectionChecked=0\nInput=LF\nOutput=99999999999999999999\n";
  TPanelEvents events(panel);
  panel.LoadFromIni(StoreOf(text));
  panel.CreateRowControls();
  EXPECT_FALSE(panel.IsSectionChecked(1));
  EXPECT_FALSE(panel.Sections()[1].Expanded);
  EXPECT_FALSE(panel.IsSectionChecked(0));  // the last section of a name gives the flags
  EXPECT_EQ(panel.GetRowInt(5, 0), cpUtf16BE);  // the first one that holds a key gives its value
  EXPECT_EQ(panel.GetRowInt(1, 0), lbCR);
  // The first section of that name has no Output, so the second one's is used. Its number is too
  // large for an integer, and the row falls back to its default.
  EXPECT_EQ(panel.GetRowInt(2, 0), lbKeep);
  EXPECT_TRUE(events.Empty());
}

TEST(OptionsPanelSettings, OnlyKeysThatWereReadMarkRowsChanged) {
  ScopedLanguage language(0);
  TRecordingPanel panel;
  panel.AddSection("Stored", "S", 0, false, false, 2, 0, 0, false, false, false);
  panel.AddSection("Never stored", "", 1, false, false, 2, 0, 0, false, false, false);
  panel.AddSection("Always on", "L", 2, false, false, 1, 0, 0, false, false, false);
  const int32_t read = panel.AddRow(K::rkEdit, 0, -1, "", true, "Read", -1, 0, "one", false);
  const int32_t absent = panel.AddRow(K::rkEdit, 0, -1, "", true, "Absent", -1, 0, "two", false);
  const int32_t keyless = panel.AddRow(K::rkEdit, 1, -1, "", true, "Keyless", -1, 0, "three", false);
  const int32_t local = panel.AddRow(K::rkEdit, 0, -1, "", false, "Local", -1, 0, "four", false);
  // Both rows get the same translated default, so a later difference between them comes from the
  // changed mark alone.
  for (int32_t row : {read, absent}) panel.FindRow(row)->DefaultTextSlot = 19;

  // Local is a row that is not stored, the empty section name must not reach the section whose key
  // is empty, and the 0 under L must not switch off a label header.
  panel.LoadFromIni(StoreOf("[S]\nRead=7\nLocal=x\n[]\nKeyless=x\n[L]\nSectionChecked=0\n"));
  EXPECT_TRUE(panel.FindRow(read)->Changed);
  EXPECT_EQ(panel.GetRowInt(read, 0), 7);
  // An absent key leaves the row unmarked, and the mark decides whether a language pass may
  // replace the text.
  EXPECT_FALSE(panel.FindRow(absent)->Changed);
  EXPECT_EQ(panel.FindRow(absent)->TextValue, "two");
  EXPECT_EQ(panel.FindRow(keyless)->TextValue, "three");
  EXPECT_EQ(panel.FindRow(local)->TextValue, "four");
  EXPECT_TRUE(panel.IsSectionChecked(2));

  panel.ApplyLanguage(0);  // the absent key's default follows the language, the read one stays
  EXPECT_EQ(panel.FindRow(absent)->TextValue, UIStrings[19]);
  EXPECT_EQ(panel.FindRow(read)->TextValue, "7");

  TIniStore saved;
  panel.SaveToIni(saved);
  EXPECT_EQ(saved.ReadString("L", "SectionChecked", "none"), "none");  // a label header is always on
  EXPECT_EQ(saved.ReadString("L", "SectionExpanded", "none"), IniFalseText);
  EXPECT_EQ(saved.ReadString("S", "Local", "none"), "none");
  // The two are S and L; the section without a key writes nothing.
  EXPECT_EQ(saved.Sections.size(), 2u);
}

TEST(OptionsPanelSettings, ExpandOnCheckComesBeforeTheStoredExpandedState) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  // Checking a section expands it, so the stored expanded state has to be applied after the check.
  // In the other order section 1 would end up open despite its stored 0.
  panel.LoadFromIni(StoreOf(std::string("[") + kEncodingSection + "]\nSectionChecked=1\nSectionExpanded=0\n[" +
                            kLineBreakSection + "]\nSectionChecked=1\n"));
  EXPECT_TRUE(panel.IsSectionChecked(1));
  EXPECT_FALSE(panel.Sections()[1].Expanded);
  EXPECT_FALSE(panel.Sections()[0].Expanded);  // an absent flag reads as off
}

TEST(OptionsPanelSettings, ResetAllRestoresDefaultsSilently) {
  StoredRowsPanel p;
  TRecordingPanel& panel = p.panel;
  panel.AddSection("Always on", "L", 1, false, false, 1, 0, 0, false, false, false);
  panel.CreateRowControls();
  // On and then off leaves the section unchecked whatever its starting state was, so the reset has
  // a switch to restore.
  panel.SetSectionChecked(0, true);
  panel.SetSectionChecked(0, false);
  panel.ControlChanged(StoredRowsPanel::kEdit, TOptionRowInput{"typed", 0, 0.0});
  panel.ItemListChanged(StoredRowsPanel::kItemList, {StoredRowsPanel::kItemB});
  panel.SetRowValueFromText(StoredRowsPanel::kKeyed, kWithBom);
  TPanelEvents events(panel);
  // Drops the pushes of the build and of the edits above, so the 17 counted below come from the
  // reset alone.
  panel.ClearRecords();

  panel.ResetAll();
  EXPECT_TRUE(events.Empty());
  EXPECT_TRUE(panel.IsSectionChecked(0));
  EXPECT_TRUE(panel.Sections()[0].Expanded);
  EXPECT_TRUE(panel.IsSectionChecked(1));
  EXPECT_EQ(p.Row(StoredRowsPanel::kEdit).TextValue, "abc");
  EXPECT_FALSE(p.Row(StoredRowsPanel::kEdit).Changed);
  // Built from the default order C, 99, A: the unknown id drops out and B follows. The one-item
  // order set above leaves no trace.
  EXPECT_EQ(p.Row(StoredRowsPanel::kItemList).ItemValues,
            (TIntegerArray{StoredRowsPanel::kItemC, StoredRowsPanel::kItemA, StoredRowsPanel::kItemB}));
  EXPECT_EQ(panel.GetRowInt(StoredRowsPanel::kKeyed, 0), 3);
  EXPECT_EQ(panel.ShownValues.size(), 17u);  // one push
  EXPECT_FALSE(panel.Loading());

  panel.SetRowValueFromText(StoredRowsPanel::kKeyed, kWithoutBom);  // the items survive a reset
  EXPECT_EQ(panel.GetRowInt(StoredRowsPanel::kKeyed, 0), 2);
}

TEST(OptionsPanelSettings, ResetToDefaultsTakesTheTranslatedDefaultTexts) {
  TRecordingPanel panel;
  panel.AddSection("S", "S", 0, false, false, 2, 0, 0, false, false, false);
  const int32_t edit = panel.AddRow(K::rkMemo, 0, -1, "", true, "Memo", -1, 0, "built-in", false);
  panel.FindRow(edit)->DefaultTextSlot = 19;
  panel.ResetToDefaults();  // no language yet: the built-in default stays
  EXPECT_EQ(panel.FindRow(edit)->TextValue, "built-in");
  // The panel gets no ApplyLanguage call here, so the reset has to read the new table by itself.
  ScopedLanguage language(1);
  panel.SetRowValueFromText(edit, "mine", false);
  panel.ResetToDefaults();
  EXPECT_EQ(panel.FindRow(edit)->TextValue, UIStrings[19]);
  EXPECT_FALSE(panel.FindRow(edit)->Changed);
}

TEST(OptionsPanelSettings, ALanguageChangeRecaptionsAndChangesNoValue) {
  ScopedLanguage language(0);
  TRecordingPanel panel;
  window_rows::Add(panel);
  panel.CreateRowControls();
  TPanelEvents events(panel);
  panel.SetSectionChecked(0, true);
  panel.ControlChanged(2, TOptionRowInput{"LF", lbLF, 0.0});
  // Clears what the setup reported, so the final check sees only the language passes.
  events.RowChanges.clear();
  events.SectionChecks.clear();
  panel.ClearRecords();
  // A copy is needed, since the pass rewrites ShownCaption.
  const std::string english = panel.Sections()[0].ShownCaption;

  // The table is switched before the panel is told, because ApplyLanguage takes its texts from
  // UIStrings.
  SetLanguage(1);
  panel.ApplyLanguage(1);
  EXPECT_EQ(panel.LanguageId(), 1);
  EXPECT_EQ(panel.Sections()[0].Caption, UIStrings[102]);
  EXPECT_NE(panel.Sections()[0].ShownCaption, english);
  EXPECT_EQ(panel.GlyphText(), UIStrings[19]);
  SetLanguage(0);
  panel.ApplyLanguage(0);
  EXPECT_EQ(panel.Sections()[0].ShownCaption, english);
  // Two passes over two sections, and below over rows 1 to 7, with one visit to each per pass.
  // Only texts are refreshed; no value is pushed again.
  EXPECT_EQ(panel.CaptionedSections, (std::vector<int32_t>{0, 1, 0, 1}));
  EXPECT_EQ(panel.RetextedRows, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(panel.ShownValues.empty());
  EXPECT_EQ(panel.GetRowInt(2, 0), lbLF);
  EXPECT_EQ(panel.FindRow(2)->TextValue, "LF");
  EXPECT_TRUE(events.Empty());
}

TEST(OptionsPanelSettings, WithoutATableTheLanguagePassOnlyNotesTheId) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  // UIStrings is shared with the other tests, so it is emptied for one call and put back before
  // the checks.
  const std::vector<std::string> saved = UIStrings;
  UIStrings.clear();
  panel.ApplyLanguage(4);
  UIStrings = saved;
  EXPECT_EQ(panel.LanguageId(), 4);
  EXPECT_TRUE(panel.RetextedRows.empty());
  EXPECT_EQ(panel.GlyphText(), "Details");
}

// Every kind, with the children the composite ones need, through every operation.
TEST(OptionsPanelSettings, APanelWithEveryKindBuildsSavesLoadsResetsAndTakesEveryLanguage) {
  ScopedLanguage language(0);
  TRecordingPanel panel;
  AddEveryKind(panel);
  panel.CreateRowControls();
  TIniStore store;
  panel.SaveToIni(store);
  TRecordingPanel fresh;
  // The store holds values by key and not the rows themselves, so the fresh panel needs the same
  // rows before it can load.
  AddEveryKind(fresh);
  TPanelEvents events(fresh);
  fresh.LoadFromIni(StoreOf(store.BuildText()));
  fresh.CreateRowControls();
  // The check of row 4 depends on this reset: a loaded row is marked as changed and keeps its
  // text, while a reset row's default follows the language.
  fresh.ResetToDefaults();
  for (int32_t id = 0; id <= 12; ++id) {
    SetLanguage(id);
    fresh.ApplyLanguage(id);
  }
  EXPECT_TRUE(events.Empty());
  for (int32_t row = 0; row < fresh.RowCount(); ++row) EXPECT_TRUE(fresh.RowShowsValue(row)) << row;
  EXPECT_EQ(fresh.FindRow(4)->TextValue, UIStrings[20]);
  // Thirteen passes, ids 0 to 12, with one row per kind, so a row left out of a single pass would
  // show in the total.
  EXPECT_EQ(fresh.RetextedRows.size(), 13u * kOptionRowKindCount);
}
