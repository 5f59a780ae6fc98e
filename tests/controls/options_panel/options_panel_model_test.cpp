/*
 * Checks how the options panel's model numbers sections and rows, converts and stores values,
 * pushes them into controls and reports user changes. A test adds sections before rows, since a
 * row has to name an existing section, then sets values, builds with CreateRowControls and plays
 * the user through ControlChanged or a click call. TRecordingPanel keeps what the model pushed,
 * while a TPanelEvents object attached to the panel collects what it reported, so silence can be
 * checked as well as events. The build is the turning point: values set earlier wait in the rows,
 * and section checks made earlier raise no event.
 */
#include "controls/options_panel/options_panel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "controls/options_panel/options_panel_fixture.h"
#include "controls/scoped_language.h"

namespace {

using K = TOptionRowKind;

// A panel of one check-box section, switched on, for rows of any kind.
struct OneSectionPanel {
  TRecordingPanel panel;
  OneSectionPanel() {
    panel.AddSection("Section", "S", 0, true, false, 2, 0, 0, false, false, false);
    // The section has to be on before a test plays the user: row changes in a section that is off
    // are stored without an event, and the event checks would see nothing.
    panel.SetSectionChecked(0, true);
  }
  // With the id left at -1 the row goes after the last slot. The stored key is built from RowCount
  // before the row is added, so appended rows get key0, key1 and so on.
  int32_t Add(K kind, int32_t int_default = 0, const std::string& text_default = std::string(), int32_t id = -1) {
    return panel.AddRow(kind, 0, -1, "Caption", true, "key" + std::to_string(panel.RowCount()), id, int_default,
                        text_default, false);
  }
};

// Only std::invalid_argument counts as a refusal; another exception type passes through and fails
// the test. Callers compare with the fixed text returned on success.
std::string ExceptionText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "nothing raised";
}

}  // namespace

TEST(OptionsPanelModel, RowIdsLeaveFreeSlotsAndRefuseTakenOnes) {
  OneSectionPanel p;
  // Taking id 5 first makes the table six slots long, so 0 to 4 exist without a row. Reading such
  // a slot gives the caller's fallback, and writing to it returns false.
  EXPECT_EQ(p.Add(K::rkCheckBox, 0, "0", 5), 5);
  EXPECT_EQ(p.panel.RowCount(), 6);
  for (int32_t free_id = 0; free_id < 5; ++free_id) {
    EXPECT_EQ(p.panel.FindRow(free_id), nullptr);
    EXPECT_EQ(p.panel.GetRowInt(free_id, 77), 77);
    EXPECT_FALSE(p.panel.SetRowValue(free_id, "1", 1, false, 0));
  }
  // Slot 3 is filled in place, so RowCount stays at 6, which the checks after the refused calls
  // rely on.
  EXPECT_EQ(p.Add(K::rkCheckBox, 0, "0", 3), 3);

  const std::string message = ExceptionText([&] { p.Add(K::rkEdit, 0, "", 5); });
  EXPECT_NE(message.find("5"), std::string::npos) << message;
  EXPECT_NE(message.find("6"), std::string::npos) << message;  // the row count
  EXPECT_EQ(p.panel.FindRow(5)->Kind, K::rkCheckBox);
  // -1 asks for a new slot, but -2 is no id and is refused. find gives npos because the text is
  // the model's message, not the one for success.
  EXPECT_EQ(ExceptionText([&] { p.Add(K::rkEdit, 0, "", -2); }).find("nothing"), std::string::npos);
  EXPECT_EQ(p.panel.RowCount(), 6);
  // Appending goes past the end and gives 6, although slots 0, 1, 2 and 4 are still free.
  EXPECT_EQ(p.Add(K::rkEdit), 6);
}

TEST(OptionsPanelModel, SectionsComeInOrderAndRowsNameOne) {
  TOptionsPanelModel panel;
  // An explicit section number must equal the current count. Asking for 1 in an empty panel is
  // refused with both numbers in the message, and nothing is added.
  std::string message = ExceptionText([&] { panel.AddSection("B", "", 1, false, false, 0, 0, 0, false, false, false); });
  EXPECT_NE(message.find("1"), std::string::npos) << message;
  EXPECT_NE(message.find("0"), std::string::npos) << message;
  EXPECT_EQ(panel.SectionCount(), 0);
  EXPECT_EQ(panel.AddSection("A", "", 0, false, false, 0, 0, 0, false, false, false), 0);
  // 0 is taken by now, so the message names the number asked for and the 1 that would have been
  // accepted.
  message = ExceptionText([&] { panel.AddSection("A", "", 0, false, false, 0, 0, 0, false, false, false); });
  EXPECT_NE(message.find("section 0"), std::string::npos) << message;
  EXPECT_NE(message.find("section 1"), std::string::npos) << message;
  EXPECT_EQ(panel.AddSection("C", "", -1, false, false, 0, 0, 0, false, false, false), 1);
  // The eighth argument selects the starting expanded state: 0 takes the panel's default, 1 opens,
  // 2 closes, and 3 is out of range.
  EXPECT_NE(ExceptionText([&] { panel.AddSection("D", "", -1, false, false, 0, 0, 3, false, false, false); }),
            "nothing raised");
  EXPECT_EQ(panel.SectionCount(), 2);

  // With two sections the valid numbers are 0 and 1, so these are the nearest misses on both
  // sides. The row asks for id 4: if slots were reserved before the section was checked, RowCount
  // would come out as 5 below.
  for (int32_t section : {-1, 2}) {
    EXPECT_NE(ExceptionText([&] { panel.AddRow(K::rkEdit, section, -1, "", false, "", 4, 0, "", false); }),
              "nothing raised");
  }
  // The cast gets a number past the compiler that the model has to refuse by itself.
  EXPECT_NE(ExceptionText([&] { panel.AddRow(static_cast<K>(34), 0, -1, "", false, "", -1, 0, "", false); }),
            "nothing raised");
  EXPECT_EQ(panel.RowCount(), 0);  // nothing reserved by a refused row
  EXPECT_NE(ExceptionText([&] { panel.AddItem(0, 1, "x", -1); }), "nothing raised");
}

TEST(OptionsPanelModel, NewSectionsTakeThePanelsDefaultsAndNestInTheLastGroup) {
  TOptionsPanelModel panel;
  // Plain passes 0 for header kind and expanded state and so takes both defaults. Group passes 2
  // and stays closed although the default is open.
  panel.DefaultExpanded = true;
  panel.DefaultHeaderKind = 3;
  panel.AddSection("Plain", "", -1, false, false, 0, 0, 0, false, false, false);
  // A section remembers the group that was current when it was added, and one whose seventh
  // argument is 1 then becomes the current group. So Member points to section 1, and Group 2
  // points to 1 as well before CurrentGroup moves on to 3.
  panel.AddSection("Group", "", -1, false, false, 1, 1, 2, false, false, false);
  panel.AddSection("Member", "", -1, false, false, 2, 0, 1, false, false, false);
  panel.AddSection("Group 2", "", -1, false, false, 1, 1, 0, false, false, false);

  const auto& s = panel.Sections();
  EXPECT_EQ(s[0].HeaderKind, 3);
  EXPECT_TRUE(s[0].Expanded);
  EXPECT_FALSE(s[1].Expanded);
  EXPECT_TRUE(s[1].Checked);  // a label header is always on
  EXPECT_FALSE(s[2].Checked);
  EXPECT_TRUE(s[2].Expanded);
  EXPECT_EQ(s[0].ParentGroup, -1);
  EXPECT_EQ(s[1].ParentGroup, -1);
  EXPECT_EQ(s[2].ParentGroup, 1);
  EXPECT_EQ(s[3].ParentGroup, 1);
  EXPECT_EQ(panel.CurrentGroup(), 3);
}

TEST(OptionsPanelModel, TheWindowsRowsGetTheirIdsKindsAndDefaults) {
  // The captions come from UIStrings, so a language table has to be loaded before the rows are
  // added and compared.
  ScopedLanguage language(0);
  TOptionsPanelModel panel;
  window_rows::Add(panel);
  ASSERT_EQ(panel.RowCount(), 8);
  EXPECT_EQ(panel.FindRow(0), nullptr);
  EXPECT_EQ(panel.Sections()[0].Caption, UIStrings[102]);
  EXPECT_EQ(panel.Sections()[1].CaptionSlot, 242);
  const auto& rows = panel.Rows();
  EXPECT_EQ(rows[1].Kind, K::rkLineBreak);
  // For line breaks the first flag offers detection, the second offers keeping the input's break,
  // and the fourth offers the extended names. The input row has 1, 0 and the output row 0, 1; code
  // page rows 4 and 5 follow the same pattern in their first two flags.
  EXPECT_EQ(rows[1].ItemValues, (TIntegerArray{1, 0, 1, 1}));
  EXPECT_EQ(rows[2].ItemValues, (TIntegerArray{0, 1, 1, 1}));
  EXPECT_EQ(rows[2].TextValue, "3");
  EXPECT_TRUE(rows[2].GapBefore);
  EXPECT_EQ(rows[3].Kind, K::rkMarkupNote);
  EXPECT_EQ(rows[3].CaptionSlot, 788);
  EXPECT_EQ(rows[4].ItemValues, (TIntegerArray{1, 0, 0}));
  EXPECT_EQ(rows[5].ItemValues, (TIntegerArray{0, 1, 0}));
  EXPECT_EQ(rows[6].Kind, K::rkKeyedLabeled);
  // The items sit in parallel arrays: position 0 pairs value 3 with caption slot 94, position 1
  // pairs 1 with 147. Reordering one array alone would give items the wrong captions.
  EXPECT_EQ(rows[6].ItemValues, (TIntegerArray{3, 1, 2}));
  EXPECT_EQ(rows[6].ItemSlots, (TIntegerArray{94, 147, 148}));
  EXPECT_EQ(rows[7].CaptionSlot, 789);
  EXPECT_EQ(rows[7].Section, 1);
  // The two notes hold no job value, so seven rows give five numbers, all of them still defaults
  // here.
  EXPECT_EQ(window_rows::JobValues(panel), (std::vector<int32_t>{2, 3, 2, 3, 3}));
}

// Mode 0 stores text and value as given, mode 1 derives the text from the value, and mode 2
// derives the value from the text. With the items K1=1 and K2=2, value 1 becomes K1 in mode 1 and
// the text K2 becomes 2 in mode 2; a miss gives an empty text or the value 0.
TEST(OptionsPanelModel, SetRowValueConvertsByKindAndMode) {
  struct Case {
    K kind;
    std::string text;
    int32_t value;
    int32_t mode;
    std::string want_text;
    int32_t want_value;
  };
  // Mode 2 also rewrites the text of code page and line break rows to the standard name, so "
  // utf-16be " comes out trimmed and in this spelling. An unknown page falls back to UTF-8 and an
  // unknown break to lbUnknownName, with the matching names.
  const std::string utf16be = CodePageAltName(cpUtf16BE);
  for (const Case& c : {
           Case{K::rkKeyedLabeled, "ignored", 1, 1, "K1", 1},
           Case{K::rkKeyedLabeled, "ignored", 9, 1, "", 9},     // no item has the value
           Case{K::rkKeyedLabeled, "K2", 0, 2, "K2", 2},
           Case{K::rkKeyedLabeled, "nope", 5, 2, "nope", 0},    // no item has the key
           Case{K::rkKeyedLabeled, "K2", 7, 0, "K2", 7},        // stored as given
           Case{K::rkCodePage, "ignored", cpUtf16BE, 1, utf16be, cpUtf16BE},
           Case{K::rkCodePage, " utf-16be ", 0, 2, utf16be, cpUtf16BE},
           Case{K::rkCodePage, "no such page", 0, 2, CodePageAltName(cpUtf8), cpUtf8},
           Case{K::rkLineBreak, "x", lbLF, 1, LineBreakAltName(lbLF), lbLF},
           Case{K::rkLineBreak, "cr", 0, 2, LineBreakAltName(lbCR), lbCR},
           Case{K::rkLineBreak, "no such break", 0, 2, LineBreakAltName(lbUnknownName), lbUnknownName},
           Case{K::rkCheckBox, "x", 4, 1, "x", 4},              // other kinds convert nothing
           Case{K::rkEdit, "12", 3, 2, "12", 3},
       }) {
    OneSectionPanel p;
    const int32_t row = p.Add(c.kind);
    // The items are added whatever the kind, so the kinds that convert by other means are shown to
    // ignore them.
    p.panel.AddItem(row, 1, "K1", -1);
    p.panel.AddItem(row, 2, "K2", -1);
    EXPECT_TRUE(p.panel.SetRowValue(row, c.text, c.value, false, c.mode));
    const TOptionRow& r = *p.panel.FindRow(row);
    EXPECT_EQ(r.TextValue, c.want_text) << c.text << " mode " << c.mode;
    EXPECT_EQ(r.IntValue, c.want_value) << c.text << " mode " << c.mode;
    // The row counts as changed even where the conversion found no match.
    EXPECT_TRUE(r.Changed);
    EXPECT_TRUE(p.panel.ShownValues.empty());
  }
}

TEST(OptionsPanelModel, SetRowValueFromTextTakesTheTextsInteger) {
  OneSectionPanel p;
  const int32_t edit = p.Add(K::rkEdit);
  p.panel.SetRowValueFromText(edit, "42");
  EXPECT_EQ(p.panel.GetRowInt(edit, -1), 42);
  // Text that is not an integer as a whole gives 0, not the leading 4, while the text itself is
  // kept as it came.
  p.panel.SetRowValueFromText(edit, "4x2");
  EXPECT_EQ(p.panel.GetRowInt(edit, -1), 0);
  EXPECT_EQ(p.panel.FindRow(edit)->TextValue, "4x2");
}

TEST(OptionsPanelModel, ValuesSetBeforeTheBuildReachTheControlsOnce) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  panel.SetRowValueFromText(2, "LF");
  EXPECT_TRUE(panel.ShownValues.empty());  // nothing to push into yet
  panel.CreateRowControls();
  panel.CreateRowControls();
  EXPECT_EQ(panel.Builds, 1);
  // Slot 0 is free, so the rows pushed are 1 to 7 and index 1 of the record is row 2. The second
  // CreateRowControls adds neither a build nor a push.
  ASSERT_EQ(panel.ShownValues.size(), 7u);  // every row in use, once
  // Loading has to be on during the push: a control that signals a change when it is set would
  // otherwise be taken for the user's input.
  for (const auto& shown : panel.ShownValues) EXPECT_TRUE(shown.Loading) << shown.Row;
  EXPECT_EQ(panel.ShownValues[1].Row, 2);
  EXPECT_EQ(panel.ShownValues[1].IntValue, lbLF);
  EXPECT_FALSE(panel.Loading());
}

TEST(OptionsPanelModel, AFailingControlSetterLeavesChangeHandlingOn) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  // The setter throws midway, while the model is in its loading state. If that state outlived the
  // exception, later ControlChanged calls would be dropped, so the test plays a real change
  // afterwards.
  panel.OnShowRowValue = [](int32_t row) {
    if (row == 5) throw std::runtime_error("setter failed");
  };
  EXPECT_THROW(panel.CreateRowControls(), std::runtime_error);
  EXPECT_FALSE(panel.Loading());
  TPanelEvents events(panel);
  // Row 5 belongs to section 1, which must be on for the change to be reported.
  panel.SetSectionChecked(1, true);
  panel.ControlChanged(5, TOptionRowInput{"UTF-8", cpUtf8, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{5, "UTF-8", cpUtf8, 0.0}}));
}

// Every value below is one its control could not show: the row takes its defaults when pushed.
TEST(OptionsPanelModel, APushGivesEveryRowAValueItsControlShows) {
  // The meaning of item_values depends on the kind: minimum, maximum and step for numbers, offered
  // entries for code pages and line breaks, item values for keyed rows.
  struct Case {
    K kind;
    TIntegerArray item_values;
    std::string text;
    int32_t value;
    int32_t int_default;
    std::string text_default;
    int32_t want_value;  // of the default text where the control shows text
  };
  const int32_t kBig = std::numeric_limits<int32_t>::max();
  // A number must lie on a step: with 0, 100, 5 the neighbours of 7 are 5 and 10, so 7 gives way
  // to the default 10. Three-choice rows are judged by their text, which is why "1" fails; the
  // default text auto then yields 2 although int_default is 0.
  for (const Case& c : {
           Case{K::rkCheckBox, {}, "7", 7, 1, "1", 1},
           Case{K::rkRadio, {}, "-1", -1, 0, "0", 0},
           Case{K::rkChoice, {}, "2", 2, 0, "0", 0},
           Case{K::rkNumberLabeled, {0, 100, 5}, "7", 7, 10, "10", 10},  // between two steps
           Case{K::rkNumber, {0, 100, 5}, "105", 105, 0, "0", 0},        // above Max
           Case{K::rkNumber, {}, "11", 11, 0, "0", 0},                   // the box's own 0 to 10
           Case{K::rkNumber, {1, 50, 0}, "20", 20, 0, "0", 0},           // step 0: the box keeps 0 to 10
           Case{K::rkThreeChoice, {}, "1", 1, 0, "auto", 2},             // an integer, not a stored text
           Case{K::rkSixChoice, {}, "3", 3, 0, "none", 0},
           Case{K::rkCodePage, {1, 0, 0}, "AS-INPUT", cpSameAsInput, cpAutoDetect, "2", cpAutoDetect},
           Case{K::rkCodePage, {0, 1, 0}, "AUTO", cpAutoDetect, cpSameAsInput, "3", cpSameAsInput},
           Case{K::rkCodePage, {1, 1, 0}, "UTF-8 with BOM", cpUtf8Bom, cpUtf8, "65001", cpUtf8},
           Case{K::rkCodePage, {1, 1, 0}, "x", kBig, cpAutoDetect, "2", cpAutoDetect},
           Case{K::rkLineBreak, {1, 0, 1, 1}, "AS-INPUT", lbKeep, lbAutoDetect, "2", lbAutoDetect},
           Case{K::rkLineBreak, {1, 1, 1, 0}, "NEL", lbNEL, lbAutoDetect, "2", lbAutoDetect},  // not extended
           Case{K::rkLineBreak, {1, 1, 1, 1}, "?", lbUnknownName, lbAutoDetect, "2", lbAutoDetect},
           Case{K::rkKeyed, {1, 2}, "K3", 3, 1, "K1", 1},
           Case{K::rkModeLabeled, {}, "xyz", 0, 0, "csv", 0},
           Case{K::rkDateTimeLabeled, {}, "20241399", 0, 0, "20240101", 0},
       }) {
    OneSectionPanel p;
    const int32_t row = p.Add(c.kind, c.int_default, c.text_default);
    TOptionRow& r = *p.panel.FindRow(row);
    r.ItemValues = c.item_values;
    // In a keyed row these are the keys, paired by position with ItemValues: K1 is 1 and K2 is 2,
    // so K3 matches nothing.
    r.ItemCaptions = {"K1", "K2"};
    r.ModeIndex = 1;  // a pick-only list
    p.panel.SetRowValue(row, c.text, c.value, false, 0);
    // Proves that the case starts from a value the control cannot show. Mode 0 let it in
    // unconverted, and the push below is what replaces it.
    EXPECT_FALSE(p.panel.RowShowsValue(row)) << c.text;
    p.panel.CreateRowControls();
    EXPECT_EQ(r.IntValue, c.want_value) << c.text;
    EXPECT_EQ(r.TextValue, c.text_default) << c.text;
    EXPECT_TRUE(p.panel.RowShowsValue(row)) << c.text;
  }
}

TEST(OptionsPanelModel, ValuesTheControlsShowStayAsStored) {
  struct Case {
    K kind;
    TIntegerArray item_values;
    std::string text;
    int32_t value;
    int32_t want_value;  // the value of what is shown
  };
  // 15 lies on a step from -10 by 5, and its leading blank survives. Editable lets 12345 pass
  // although the range is 0 to 10. Where the text decides, a stored value of 0 is brought into
  // line instead: auto gives 2 and four gives 4.
  for (const Case& c : {
           Case{K::rkCheckBox, {}, "1", 1, 1},
           Case{K::rkNumberLabeled, {-10, 100, 5}, " 15", 15, 15},
           Case{K::rkNumber, {0, 10, 1}, "12345", 12345, 12345},  // editable: any integer
           Case{K::rkThreeChoice, {}, "auto", 0, 2},             // the value follows the text
           Case{K::rkSixChoice, {}, "four", 0, 4},
           Case{K::rkCodePage, {0, 1, 0}, "AS-INPUT", cpSameAsInput, cpSameAsInput},
           Case{K::rkLineBreak, {0, 0, 0, 1}, "10", lbLF, lbLF},
           Case{K::rkLineBreak, {0, 0, 0, 1}, "PS", lbPS, lbPS},
           Case{K::rkModeLabeled, {}, "HTM", 0, 0},
           Case{K::rkDateTimeLabeled, {}, "20240229", 0, 0},
           Case{K::rkEdit, {}, std::string("\xff\xfe bytes", 8), 3, 3},
       }) {
    OneSectionPanel p;
    // No case uses the text "default", so a row that fell back to it would be noticed.
    const int32_t row = p.Add(c.kind, 0, "default");
    TOptionRow& r = *p.panel.FindRow(row);
    r.ItemValues = c.item_values;
    r.Editable = c.text == "12345";
    r.ModeIndex = 2;
    p.panel.SetRowValue(row, c.text, c.value, false, 0);
    p.panel.CreateRowControls();
    // The last case holds bytes that are not valid UTF-8, and an edit row must keep them
    // unchanged.
    EXPECT_EQ(r.TextValue, c.text);
    EXPECT_EQ(r.IntValue, c.want_value) << c.text;
  }
}

TEST(OptionsPanelModel, KeyedRowsTakeTheValueOfTheKeyTheyShow) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  panel.CreateRowControls();
  panel.SetRowValue(6, window_rows::kWithoutBom, 1, true, 0);  // the value disagrees with the key
  // The key wins: value 1 belongs to kWithBom, but the row shows kWithoutBom, whose value is 2.
  EXPECT_EQ(panel.GetRowInt(6, -1), 2);
  // A key that no item has sends the row back to its default, value 3 with kAsInput, instead of
  // keeping the unknown text.
  panel.SetRowValueFromText(6, "unknown key");
  EXPECT_EQ(panel.GetRowInt(6, -1), 3);
  EXPECT_EQ(panel.FindRow(6)->TextValue, window_rows::kAsInput);
}

TEST(OptionsPanelModel, AChoiceGroupsValueChecksTheFirstChoiceThatHasIt) {
  OneSectionPanel p;
  const int32_t group = p.Add(K::rkChoiceGroup, 20, "b");
  std::vector<int32_t> choices;
  // Two choices share the value 20 and all four start checked, so the push has to clear three of
  // them and decide between b and b2.
  for (auto [value, text] : {std::pair{10, "a"}, {20, "b"}, {20, "b2"}, {30, "c"}}) {
    const int32_t choice = p.Add(K::rkChoice, 1, "1");  // every one starts checked
    TOptionRow& r = *p.panel.FindRow(choice);
    // TargetRow leads from the choice to its group, and Children, set below, leads back. A click
    // needs the first link, and checking the right choice needs the second.
    r.TargetRow = group;
    r.ChoiceValue = value;
    r.ChoiceText = text;
    r.Persisted = false;
    choices.push_back(choice);
  }
  p.panel.FindRow(group)->Children = choices;
  p.panel.CreateRowControls();
  std::vector<int32_t> checked;
  for (int32_t choice : choices) checked.push_back(p.panel.GetRowInt(choice, -1));
  EXPECT_EQ(checked, (std::vector<int32_t>{0, 1, 0, 0}));

  TPanelEvents events(p.panel);
  // The event names the group, not the clicked choice, and carries that choice's text and value.
  p.panel.ControlChanged(choices[3], TOptionRowInput{"1", 1, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{group, "c", 30, 0.0}}));
  EXPECT_EQ(p.panel.GetRowInt(group, -1), 30);
  // The text a belongs to the choice with 10, yet the value 99 decides. The group returns to 20,
  // and the first choice with 20 is checked again.
  p.panel.SetRowValue(group, "a", 99, true, 0);  // no choice has 99: the default
  EXPECT_EQ(p.panel.GetRowInt(group, -1), 20);
  EXPECT_EQ(p.panel.GetRowInt(choices[1], -1), 1);
}

TEST(OptionsPanelModel, AUserChangeStoresTheControlsValueAndReportsIt) {
  OneSectionPanel p;
  const int32_t edit = p.Add(K::rkEditLabeled, -5, "");
  const int32_t check = p.Add(K::rkCheckBox);
  const int32_t date = p.Add(K::rkDateTimeLabeled);
  const int32_t keyed = p.Add(K::rkKeyedLabeled);
  p.panel.CreateRowControls();
  TPanelEvents events(p.panel);

  // An edit row reads its integer from the text, so the 999 and the 4.0 are dropped: " 12 " keeps
  // its blanks and gives 12. Text that is no integer takes the row's default, -5.
  p.panel.ControlChanged(edit, TOptionRowInput{" 12 ", 999, 4.0});
  p.panel.ControlChanged(edit, TOptionRowInput{"twelve", 0, 0.0});
  p.panel.ControlChanged(edit, TOptionRowInput{"", 0, 0.0});  // any text is taken, the empty one too
  // A check box works the other way round: the value 1 makes the text "1" and the given text is
  // ignored. The date row below passes its floating-point number on to the event, where the edit
  // row dropped its own.
  p.panel.ControlChanged(check, TOptionRowInput{"ignored", 1, 0.0});
  p.panel.ControlChanged(date, TOptionRowInput{"20240131120000", 0, 45322.5});
  p.panel.ControlChanged(keyed, TOptionRowInput{"K2", 2, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{edit, " 12 ", 12, 0.0},
                                                        {edit, "twelve", -5, 0.0},
                                                        {edit, "", -5, 0.0},
                                                        {check, "1", 1, 0.0},
                                                        {date, "20240131120000", 0, 45322.5},
                                                        {keyed, "K2", 2, 0.0}}));
  EXPECT_EQ(p.panel.FindRow(edit)->TextValue, "");
  EXPECT_EQ(p.panel.GetRowInt(edit, 0), -5);
  EXPECT_TRUE(p.panel.FindRow(edit)->Changed);
  EXPECT_EQ(p.panel.GetRowInt(check, 0), 1);
}

TEST(OptionsPanelModel, RadioButtonsReportOnlyWhenChecked) {
  OneSectionPanel p;
  const int32_t radio = p.Add(K::rkRadio);
  p.panel.CreateRowControls();
  TPanelEvents events(p.panel);
  // Neither a missing input nor the value 0 is reported. Switching between radio buttons unchecks
  // one and checks another, so the report is left to the button that became checked.
  p.panel.ControlChanged(radio, std::nullopt);
  p.panel.ControlChanged(radio, TOptionRowInput{"0", 0, 0.0});
  EXPECT_TRUE(events.Empty());
  EXPECT_EQ(p.panel.GetRowInt(radio, -1), 0);
  p.panel.ControlChanged(radio, TOptionRowInput{"", 1, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{radio, "1", 1, 0.0}}));
}

TEST(OptionsPanelModel, AChoiceReportsForItsTargetAndWithoutOneNothing) {
  OneSectionPanel p;
  const int32_t target = p.Add(K::rkEdit, 0, "old");
  const int32_t choice = p.Add(K::rkChoice);
  const int32_t lost = p.Add(K::rkChoice);
  for (auto [row, target_row] : {std::pair{choice, target}, {lost, -1}}) {
    TOptionRow& r = *p.panel.FindRow(row);
    r.TargetRow = target_row;
    r.ChoiceValue = 4;
    r.ChoiceText = "four";
  }
  // Three rows exist, so 99 points past the table. The build and the click must both cope with it,
  // and the edit row next to it keeps its old text.
  p.panel.FindRow(lost)->TargetRow = 99;
  p.panel.CreateRowControls();
  TPanelEvents events(p.panel);
  p.panel.ControlChanged(lost, TOptionRowInput{"", 1, 0.0});
  EXPECT_TRUE(events.Empty());
  EXPECT_EQ(p.panel.FindRow(target)->TextValue, "old");
  // The target is a plain edit row, not a choice group. It takes the choice's 4 directly, a number
  // that could not be read from the text "four".
  p.panel.ControlChanged(choice, TOptionRowInput{"", 1, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{target, "four", 4, 0.0}}));
  EXPECT_EQ(p.panel.FindRow(target)->TextValue, "four");
  EXPECT_EQ(p.panel.GetRowInt(target, 0), 4);
  EXPECT_TRUE(p.panel.FindRow(target)->Changed);
}

TEST(OptionsPanelModel, ChangesOfUncheckedSectionsAreStoredWithoutAnEvent) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  // The last argument lets a section report its rows' changes while it is switched off, as this
  // one is.
  panel.AddSection("Always told", "Z", 2, false, false, 2, 0, 0, false, false, true);
  const int32_t told = panel.AddRow(K::rkCheckBox, 2, -1, "", true, "k", -1, 0, "0", false);
  panel.CreateRowControls();
  TPanelEvents events(panel);

  panel.ControlChanged(2, TOptionRowInput{"LF", lbLF, 0.0});
  EXPECT_TRUE(events.RowChanges.empty());
  // Silence does not mean loss: the value is in the row, so switching the section on later finds
  // the user's choice in place.
  EXPECT_EQ(panel.GetRowInt(2, 0), lbLF);
  panel.SetSectionChecked(0, true);
  EXPECT_TRUE(events.RowChanges.empty());  // switching on reports the switch only
  EXPECT_EQ(events.SectionChecks, (std::vector<TSectionCheck>{{0, true}}));

  panel.ControlChanged(told, TOptionRowInput{"", 1, 0.0});
  // Section 1 is still off, so row 5 can report only because this flag is cleared; the row before
  // it reported while the flag was on.
  panel.NotifyCheckedOnly = false;
  panel.ControlChanged(5, TOptionRowInput{"UTF-8", cpUtf8, 0.0});
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{told, "1", 1, 0.0}, {5, "UTF-8", cpUtf8, 0.0}}));
}

TEST(OptionsPanelModel, ChangesAreIgnoredWhileLoadingAndForRowsWithoutAValue) {
  OneSectionPanel p;
  const int32_t check = p.Add(K::rkCheckBox);
  const int32_t list_view = p.Add(K::rkListView);
  const int32_t note = p.Add(K::rkMarkupNote);
  p.panel.CreateRowControls();
  TPanelEvents events(p.panel);
  {
    // The guard keeps the model loading until the closing brace. A change arriving in that time is
    // dropped whole: not stored, not reported and not marked.
    TOptionsPanelModel::TLoadingGuard loading(p.panel);
    p.panel.ControlChanged(check, TOptionRowInput{"", 1, 0.0});
  }
  EXPECT_FALSE(p.panel.FindRow(check)->Changed);
  // The list view row is marked as changed by this call, but its text stays empty and no event
  // goes out.
  p.panel.ControlChanged(list_view, TOptionRowInput{"x", 1, 0.0});
  p.panel.ControlChanged(note, TOptionRowInput{"x", 1, 0.0});
  // -1 and RowCount are the nearest ids outside the table on either side.
  p.panel.ControlChanged(-1, TOptionRowInput{"x", 1, 0.0});
  p.panel.ControlChanged(p.panel.RowCount(), TOptionRowInput{"x", 1, 0.0});
  EXPECT_TRUE(events.Empty());
  EXPECT_EQ(p.panel.FindRow(list_view)->TextValue, "");
  EXPECT_TRUE(p.panel.FindRow(list_view)->Changed);
  EXPECT_EQ(p.panel.GetRowInt(check, -1), 0);
}

TEST(OptionsPanelModel, SetSectionCheckedReportsOnceAndExpands) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  TPanelEvents events(panel);
  panel.SetSectionChecked(1, true);  // not built: no event, but it expands
  EXPECT_TRUE(events.Empty());
  EXPECT_TRUE(panel.Sections()[1].Expanded);
  panel.CreateRowControls();
  panel.SetSectionChecked(0, true);
  // Repeating the current state changes nothing and adds no event.
  panel.SetSectionChecked(0, true);
  EXPECT_EQ(events.SectionChecks, (std::vector<TSectionCheck>{{0, true}}));
  EXPECT_TRUE(panel.Sections()[0].Expanded);
  panel.ExpandOnCheck = false;
  // With ExpandOnCheck off, unchecking leaves the section open. The event still goes out and is
  // the second of the two counted at the end.
  panel.SetSectionChecked(0, false);
  EXPECT_TRUE(panel.Sections()[0].Expanded);
  EXPECT_EQ(panel.CountCheckedSections(), 1);
  EXPECT_FALSE(panel.IsSectionChecked(0));
  EXPECT_TRUE(panel.IsSectionChecked(1));
  // Numbers outside the two sections read as unchecked and are ignored when set; an event from one
  // of them would raise the final count above 2.
  for (int32_t outside : {-1, 2, 1000}) {
    EXPECT_FALSE(panel.IsSectionChecked(outside));
    panel.SetSectionChecked(outside, true);
  }
  EXPECT_EQ(events.SectionChecks.size(), 2u);
}

TEST(OptionsPanelModel, HeaderGlyphAndButtonClicks) {
  TRecordingPanel panel;
  window_rows::Add(panel);
  const int32_t button = panel.AddRow(K::rkButton, 0, -1, "", false, "", -1, 0, "Go", false);
  TPanelEvents events(panel);
  // Header and glyph clicks toggle, while ExpanderClick states the wanted result, so repeating it
  // with true leaves the section open.
  panel.HeaderClick(0);
  EXPECT_TRUE(panel.Sections()[0].Expanded);
  panel.GlyphLabelClick(0);
  EXPECT_FALSE(panel.Sections()[0].Expanded);
  panel.ExpanderClick(0, true);
  panel.ExpanderClick(0, true);
  EXPECT_TRUE(panel.Sections()[0].Expanded);
  panel.HeaderClick(7);
  // The click is reported although section 0 is off and the controls were not built: the
  // conditions for value changes do not apply to buttons.
  panel.RowButtonClick(button);
  panel.RowButtonClick(0);  // a free slot
  EXPECT_EQ(events.ButtonClicks, (std::vector<int32_t>{button}));
}

TEST(OptionsPanelModel, ItemListChangesStoreTheOrderAndReport) {
  OneSectionPanel p;
  const int32_t list = p.Add(K::rkItemList);
  p.panel.CreateRowControls();
  TPanelEvents events(p.panel);
  // The new order goes into ItemValues, and the event carries the row id with an empty text and
  // zeros, so a listener has to read the order from the row.
  p.panel.ItemListChanged(list, {3, 2});
  p.panel.ItemListChanged(99, {1});
  EXPECT_EQ(p.panel.FindRow(list)->ItemValues, (TIntegerArray{3, 2}));
  EXPECT_EQ(events.RowChanges, (std::vector<TRowChange>{{list, "", 0, 0.0}}));
}

TEST(OptionsPanelModel, GroupCaptionsCountCheckedSectionsAndKeepParentheses) {
  TRecordingPanel panel;
  // Sections 2, 3 and 4 count for the group at 1, and section 7 for the group at 6. This one comes
  // before the first group, so checking it changes no caption.
  panel.AddSection("Before", "", -1, false, false, 2, 0, 0, false, false, false);
  panel.AddSection("Files (all)", "", -1, false, false, 1, 1, 0, false, false, false);
  for (const char* member : {"One", "Two", "Three"}) {
    panel.AddSection(member, "", -1, false, false, 2, 0, 0, false, false, false);
  }
  panel.AddSection("Labels", "", -1, false, false, 1, 0, 0, false, false, false);  // a label counts for nothing
  panel.AddSection("Next", "", -1, false, false, 1, 1, 0, false, false, false);
  panel.AddSection("Four", "", -1, false, false, 2, 0, 0, false, false, false);
  auto shown = [&panel](int32_t section) { return panel.Sections()[section].ShownCaption; };

  panel.SetSectionChecked(0, true);
  panel.SetSectionChecked(2, true);
  EXPECT_EQ(shown(1), "Files (all)");  // counts wait for the build
  panel.CreateRowControls();
  // The count is a suffix put after Caption to make ShownCaption. The "(all)" is part of the
  // caption and must not be replaced or stripped along with the count.
  EXPECT_EQ(shown(1), "Files (all) (1)");
  panel.SetSectionChecked(4, true);
  EXPECT_EQ(shown(1), "Files (all) (2)");
  EXPECT_EQ(shown(6), "Next");
  panel.SetSectionChecked(7, true);
  EXPECT_EQ(shown(6), "Next (1)");
  EXPECT_EQ(shown(1), "Files (all) (2)");

  panel.CaptionedSections.clear();
  panel.SetSectionChecked(2, false);
  panel.SetSectionChecked(4, false);
  // A count of 0 shows no suffix. Each of the two unchecks refreshed the group's header once,
  // hence two entries for section 1.
  EXPECT_EQ(shown(1), "Files (all)");
  EXPECT_EQ(panel.CaptionedSections, (std::vector<int32_t>{1, 1}));
  // One member is checked again so that there is a count to hide; section 6 still has its own from
  // before.
  panel.SetSectionChecked(3, true);
  panel.SetShowCheckedCount(false);
  EXPECT_EQ(shown(1), "Files (all)");
  EXPECT_EQ(shown(6), "Next");
  EXPECT_EQ(panel.Sections()[1].Caption, "Files (all)");
}
