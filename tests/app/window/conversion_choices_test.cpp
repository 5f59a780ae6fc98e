// The main window's line-break and encoding sections: what they offer and show, what the
// job gets from them, what survives a language change and a restart, and a run with them.
#include "app/window/conversion_choices.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/conversion/conversion_run.h"
#include "app/window/main_form.h"
#include "app/settings/settings_locations.h"
#include "app/startup/single_instance.h"
#include "app/window/window_placement.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/combo_box_user_actions.h"
#include "controls/choices/keyed_combo_box.h"
#include "controls/choices/line_break_combo_box.h"
#include "controls/markup/markup_label.h"
#include "controls/options_panel/options_panel.h"
#include "app/run_test_support.h"
#include "app/start_test_support.h"
#include "support/temp_folder.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"

namespace {

// One row change as the panel reports it, without the date value. The defaulted comparison lets a
// test compare whole lists of events.
struct TRowEvent {
  int32_t Row;
  std::string Text;
  int32_t Value;
  bool operator==(const TRowEvent&) const = default;
};

// TBaseLanguageLoaded is a base rather than a member, so it is constructed before the form and
// destroyed after it.
class ConversionChoicesTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  ConversionChoicesTest() : panel(*form.OptionsPanel) {
    // The window's own handlers stay in place; the test only listens in.
    const TOptionRowChangeEvent window_handler = panel.OnRowChange;
    // The window's handler is captured as a copy because this assignment replaces it. Each event
    // is recorded and then passed on with all its arguments, so the window still reacts. Changes
    // made while the form was being built are not in the list.
    panel.OnRowChange = [this, window_handler](TOptionsPanelModel* sender, int32_t row, const std::string& text,
                                               int32_t value, double date_value) {
      events.push_back({row, text, value});
      window_handler(sender, row, text, value, date_value);
    };
  }

  // The cast to a reference throws if the row holds another kind of control, so a wrong row number
  // fails the test at once.
  TSelectorComboBox& Selector(int32_t row) const {
    return dynamic_cast<TSelectorComboBox&>(*panel.RowWidgets(row).Control);
  }
  TKeyedComboBox& BomBox() const { return dynamic_cast<TKeyedComboBox&>(*panel.RowWidgets(kRowBomMode).Control); }
  QString CaptionOf(int32_t row) const {
    return dynamic_cast<QLabel*>(panel.RowWidgets(row).CaptionControl)->text();
  }
  // Gives the value of the entry the box displays, or -1 when no entry is current. GetRowInt gives
  // the value the panel holds for the same row, so comparing both shows whether control and panel
  // agree.
  int32_t Shown(int32_t row) const {
    const TSelectorComboBox& box = Selector(row);
    return box.currentIndex() < 0 ? -1 : box.EntryValues()[static_cast<size_t>(box.currentIndex())];
  }
  // Turns a value into its position among the entries. The value must be one the box offers: for
  // any other, the search ends one past the last entry.
  void Pick(int32_t row, int32_t value) {
    const TIntegerArray& values = Selector(row).EntryValues();
    PickItem(&Selector(row), static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin()));
  }
  // Clicks the header five pixels from its left edge, at half its height. Each click toggles the
  // section, so a second one switches it off again.
  void ClickSection(int32_t section) {
    QWidget* box = panel.SectionFrame(section).HeaderControl;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  }
  // The order is that of the rows: line breaks in and out, code pages in and out, then the BOM
  // mode. Tests compare the result with lists of row values, so the order must stay.
  std::vector<int32_t> JobChoices() const {
    const TTextJob& job = *form.TextJob;
    return {job.InputLineBreak, job.OutputLineBreakKind, job.InputCodePage, job.OutputCodePage, job.BomMode};
  }

  // Must stay ahead of panel, which is a reference bound to this form's own panel in the
  // constructor.
  TMainForm form;
  TOptionsPanel& panel;
  std::vector<TRowEvent> events;
};

}  // namespace

TEST_F(ConversionChoicesTest, TheSelectorsOfferTheirEntriesAndShowTheDefaults) {
  EXPECT_EQ(Selector(kRowInputLineBreak).count(), 11);
  EXPECT_EQ(Selector(kRowOutputLineBreak).count(), 11);
  EXPECT_EQ(Selector(kRowInputCodePage).count(), 15);
  EXPECT_EQ(Selector(kRowOutputCodePage).count(), 15);
  EXPECT_EQ(Selector(kRowInputLineBreak).EntryValues().front(), lbAutoDetect);
  EXPECT_EQ(Selector(kRowOutputLineBreak).EntryValues().front(), lbKeep);
  EXPECT_EQ(Selector(kRowInputCodePage).EntryValues().front(), cpAutoDetect);
  EXPECT_EQ(Selector(kRowOutputCodePage).EntryValues().front(), cpSameAsInput);
  EXPECT_EQ((std::vector<int32_t>{Shown(1), Shown(2), Shown(4), Shown(5)}), (std::vector<int32_t>{2, 3, 2, 3}));
  // The language pass named the entries in the user's words.
  EXPECT_EQ(Selector(kRowInputCodePage).currentText().toStdString(), CodePageDisplayName(cpAutoDetect, true));

  const TKeyedComboBox& bom = BomBox();
  // Stops the test here if the count is off, since the loop below indexes three items.
  ASSERT_EQ(bom.Count(), 3);
  struct Item {
    int32_t slot;
    int32_t value;
  };
  // Position, text slot and value have to line up: the box supplies slot and text, while the value
  // comes from the panel's row description at the same index.
  const std::vector<Item> items{{94, bmAsInput}, {147, bmWithBomToo}, {148, bmWithoutBom}};
  for (int i = 0; i < 3; ++i) {
    const Item& item = items[static_cast<size_t>(i)];
    EXPECT_EQ(bom.ItemSlot(i), item.slot);
    EXPECT_EQ(bom.itemText(i).toStdString(), UIStrings[static_cast<size_t>(item.slot)]);
    EXPECT_EQ(panel.FindRow(kRowBomMode)->ItemValues[static_cast<size_t>(i)], item.value);
  }
  EXPECT_EQ(bom.currentIndex(), 0);

  const std::vector<int32_t> rows{kRowInputLineBreak, kRowOutputLineBreak, kRowInputCodePage, kRowOutputCodePage,
                                  kRowBomMode};
  std::vector<int32_t> defaults;
  for (int32_t row : rows) defaults.push_back(panel.GetRowInt(row, -1));
  // The fallback of -1 is not among the expected defaults, so a row without a value would show up.
  // The job must hold the same five numbers although both sections are still off.
  EXPECT_EQ(defaults, (std::vector<int32_t>{2, 3, 2, 3, 3}));
  EXPECT_EQ(JobChoices(), (std::vector<int32_t>{2, 3, 2, 3, 3}));
  EXPECT_FALSE(panel.IsSectionChecked(kLineBreakSection));
  EXPECT_FALSE(panel.IsSectionChecked(kEncodingSection));

  EXPECT_EQ(CaptionOf(kRowInputCodePage).toStdString(), UIStrings[167] + ":");
  EXPECT_EQ(CaptionOf(kRowBomMode).toStdString(), UIStrings[257] + ":");
  EXPECT_EQ(dynamic_cast<TMarkupLabel&>(*panel.RowWidgets(kRowEncodingNote).Control).MarkupText(), UIStrings[789]);
  // The as-input key reads back as keep-as-input too, so one default text serves both rows.
  const std::string as_input = panel.FindRow(kRowBomMode)->TextDefault;
  EXPECT_EQ(as_input, CodePageName(cpSameAsInput, false));
  EXPECT_EQ(LineBreakKindFromName(as_input), lbKeep);
}

TEST_F(ConversionChoicesTest, RowsStandInTheirOrderAndAreMadeOnce) {
  // Both sections are opened, the form is shown and pending events are handled first, because the
  // positions compared below are only settled after layout.
  panel.SetSectionExpanded(kLineBreakSection, true);
  panel.SetSectionExpanded(kEncodingSection, true);
  form.show();
  QCoreApplication::processEvents();
  std::vector<QWidget*> order;
  // Builds one list from top to bottom, with a row's caption, where it has one, ahead of its
  // control.
  for (int32_t row = 1; row <= 7; ++row) {
    const TOptionRowWidgets widgets = panel.RowWidgets(row);
    if (widgets.CaptionControl) order.push_back(widgets.CaptionControl);
    order.push_back(widgets.Control);
  }
  for (size_t i = 1; i < order.size(); ++i) {
    // y() counts from the parent's top edge, so neighbours with different parents cannot be
    // compared and are passed over.
    if (order[i]->parentWidget() != order[i - 1]->parentWidget()) continue;
    EXPECT_GT(order[i]->y(), order[i - 1]->geometry().bottom()) << i;
  }
  // The BOM row has a gap before it: above its caption, not between caption and box.
  const TOptionRowWidgets bom = panel.RowWidgets(kRowBomMode);
  // bottom() is the last pixel row inside a rectangle, hence the extra 1. A box at y 100 with
  // height 20 has its bottom at 119, so a caption at 131 leaves 131 - 119 - 1 = 11 free pixels.
  EXPECT_EQ(bom.CaptionControl->y() - panel.RowWidgets(kRowOutputCodePage).Control->geometry().bottom() - 1, 11);
  EXPECT_EQ(bom.Control->y() - bom.CaptionControl->geometry().bottom() - 1, 3);

  // A repeated call must keep the existing controls; a new BOM box would have another address.
  panel.CreateRowControls();
  EXPECT_EQ(panel.RowWidgets(kRowBomMode).Control, bom.Control);
  form.hide();
}

TEST_F(ConversionChoicesTest, AChosenLineBreakStaysThroughLanguageChanges) {
  ClickSection(kLineBreakSection);
  Pick(kRowOutputLineBreak, lbLF);
  // Picking an entry reports exactly one change, with the line break's settings name as its text
  // and the kind as its number.
  EXPECT_EQ(events, (std::vector<TRowEvent>{{kRowOutputLineBreak, LineBreakAltName(lbLF), lbLF}}));
  EXPECT_EQ(form.TextJob->OutputLineBreakKind, lbLF);
  // Emptied here so that the check at the end covers both language changes and nothing before
  // them.
  events.clear();
  const QString english = CaptionOf(kRowOutputLineBreak);
  const QString english_detect = Selector(kRowInputLineBreak).currentText();

  SetLanguage(1);
  SwitchLanguage(form, 1);
  EXPECT_EQ(panel.GetRowInt(kRowOutputLineBreak, 0), lbLF);
  EXPECT_EQ(Shown(kRowOutputLineBreak), lbLF);
  EXPECT_EQ(CaptionOf(kRowOutputLineBreak).toStdString(), UIStrings[158] + ":");
  // The comparison with UIStrings alone would also hold if no text had changed. Only the
  // difference from the remembered English caption shows that the language really switched.
  EXPECT_NE(CaptionOf(kRowOutputLineBreak), english);
  EXPECT_NE(Selector(kRowInputLineBreak).currentText(), english_detect);

  SetLanguage(0);
  SwitchLanguage(form, 0);
  EXPECT_EQ(panel.GetRowInt(kRowOutputLineBreak, 0), lbLF);
  EXPECT_EQ(Shown(kRowOutputLineBreak), lbLF);
  EXPECT_EQ(CaptionOf(kRowOutputLineBreak), english);
  EXPECT_EQ(Selector(kRowInputLineBreak).currentText(), english_detect);
  // New texts were shown twice, yet no row change was reported: a language change must not look
  // like a choice by the user.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(form.TextJob->OutputLineBreakKind, lbLF);
}

TEST_F(ConversionChoicesTest, ChoicesSavedAtCloseComeBackAfterARestart) {
  const TStartEnvironment user;
  ASSERT_TRUE(StartWindow(form));
  form.show();
  ClickSection(kEncodingSection);
  Pick(kRowOutputCodePage, cpUtf16BE);
  PickItem(&BomBox(), BomBox().IndexOfValue(bmWithoutBom));
  form.close();
  const TOptionsController& controller = *form.Shell->Controller;
  TIniStore saved;
  ASSERT_TRUE(saved.LoadFromFile(UserConfigFolder(controller.ProgramName) + controller.DefaultSettingsFile));
  // The file holds the code page by name, not by number, and is read here before a second window
  // could touch it.
  EXPECT_EQ(saved.ReadString(std::string(kEncodingSectionKey), std::string(kOutputRowKey), ""),
            CodePageAltName(cpUtf16BE));
  EXPECT_EQ(saved.ReadInteger(kPlacementSection, kSidePanelWidthKey, 0), form.SidePanelWidth());

  // The first program has ended.
  form.Shell->Instance.reset();
  // The fixture keeps the first form alive until the test ends, so its Instance had to be dropped
  // by hand before another window starts in the same process.
  TMainForm restarted;
  ASSERT_TRUE(StartWindow(restarted));
  TOptionsPanel& again = *restarted.OptionsPanel;
  // The restored choice is checked in three places: the panel's values, the controls that show
  // them and the job that will use them.
  EXPECT_TRUE(again.IsSectionChecked(kEncodingSection));
  EXPECT_FALSE(again.IsSectionChecked(kLineBreakSection));
  EXPECT_EQ(again.GetRowInt(kRowOutputCodePage, 0), cpUtf16BE);
  EXPECT_EQ(again.GetRowInt(kRowBomMode, 0), bmWithoutBom);
  EXPECT_TRUE(dynamic_cast<QCheckBox&>(*again.SectionFrame(kEncodingSection).HeaderControl).isChecked());
  EXPECT_EQ(dynamic_cast<TCodePageComboBox&>(*again.RowWidgets(kRowOutputCodePage).Control).CodePage(), cpUtf16BE);
  EXPECT_EQ(dynamic_cast<TKeyedComboBox&>(*again.RowWidgets(kRowBomMode).Control).currentText().toStdString(),
            UIStrings[148]);
  const TTextJob& job = *restarted.TextJob;
  EXPECT_EQ((std::vector<int32_t>{job.InputCodePage, job.OutputCodePage, job.BomMode}),
            (std::vector<int32_t>{cpAutoDetect, cpUtf16BE, bmWithoutBom}));
}

TEST_F(ConversionChoicesTest, ARunWritesWhatTheSectionsChose) {
  TempFolder folder;
  // A fixed folder, name and extension send both runs to the same out.txt, so the second run has
  // to replace the first result.
  form.OutputNaming->SetOutputFolder(folder.path().string());
  form.OutputNaming->SetNameTemplate("out");
  form.OutputNaming->SetExtension("txt");
  const std::string source = folder / "in.txt";
  WriteBytes(source, "ab\r\n");
  AddRowFor(form, source);

  ClickSection(kEncodingSection);
  Pick(kRowOutputCodePage, cpUtf16BE);
  PickItem(&BomBox(), BomBox().IndexOfValue(bmWithoutBom));
  form.ProcessFiles(TRunScope::Unattended);
  // Each of the four characters takes two bytes with the high byte first, 00 61 for "a", and no
  // mark stands in front. The length of 8 is needed because the literal begins with a zero byte.
  EXPECT_EQ(ReadBytes(folder / "out.txt"), std::string("\0a\0b\0\r\0\n", 8));

  // This second click switches the section off. The job goes back to its defaults and the next run
  // leaves the bytes as they were, while the row itself keeps the chosen code page for later.
  ClickSection(kEncodingSection);
  EXPECT_EQ(JobChoices(), (std::vector<int32_t>{2, 3, 2, 3, 3}));
  form.ProcessFiles(TRunScope::Unattended);
  EXPECT_EQ(ReadBytes(folder / "out.txt"), "ab\r\n");
  EXPECT_EQ(panel.GetRowInt(kRowOutputCodePage, 0), cpUtf16BE);
}

// Hand-edited or crafted settings: whatever they hold, every row ends on a value its control
// offers and shows, and only such values reach the job.
TEST(WindowOptionsSettings, CraftedSettingsLeaveOnlyValuesTheControlsOffer) {
  const TBaseLanguageLoaded language;
  // 1 << 20 gives 1,048,576 digits, far more than any 32-bit number can have.
  const std::string big(1 << 20, '7');
  // The first text uses names in rows that do not offer them, the second uses numbers out of range
  // and an unknown name, and the third repeats a section and holds bytes that are not valid UTF-8.
  const std::vector<std::string> crafted{
      "[LineBreaks]\nSectionChecked=yes\nInput=AS-INPUT\nOutput=DETECT\n"
      "[Encodings]\nSectionChecked=TRUE\nInput=AS-INPUT\nOutput=AUTO\nBom=NOPE\n",
      "[LineBreaks]\nSectionChecked=1\nInput=99999999999999999999\nOutput=-5\n"
      "[Encodings]\nSectionChecked=1\nInput=65002\nOutput=no such code page\nBom=-1\n",
      "[Encodings]\nSectionChecked=1\nOutput=\nBom=\n[Encodings]\nOutput=UTF-8\nBom=WITH-BOM\n"
      "[LineBreaks]\nSectionChecked=1\nInput=" + big + "\nOutput=\xFF\xFE\x80\n",
  };
  TempFolder folder;
  const std::string file = folder / "crafted.tcsettings";
  for (const std::string& text : crafted) {
    WriteBytes(file, text);
    // A new form for each text, so that no value from the one before can hide a failure.
    TMainForm form;
    ASSERT_TRUE(form.Shell->Controller->LoadSettings(file));
    const TOptionsPanel& panel = *form.OptionsPanel;
    for (int32_t row : {kRowInputLineBreak, kRowOutputLineBreak, kRowInputCodePage, kRowOutputCodePage}) {
      const auto& box = dynamic_cast<const TSelectorComboBox&>(*panel.RowWidgets(row).Control);
      const TIntegerArray& offered = box.EntryValues();
      const int32_t value = panel.GetRowInt(row, -1);
      // Has to stop the test: an index of -1 turned into size_t would read far outside the list on
      // the next line. The message is cut to 40 characters because one text is over a megabyte
      // long.
      ASSERT_NE(box.currentIndex(), -1) << row << " " << text.substr(0, 40);
      EXPECT_EQ(offered[static_cast<size_t>(box.currentIndex())], value) << row;
    }
    const auto& bom = dynamic_cast<const TKeyedComboBox&>(*panel.RowWidgets(kRowBomMode).Control);
    EXPECT_EQ(bom.Value(), panel.GetRowInt(kRowBomMode, -1));
    EXPECT_NE(bom.IndexOfValue(bom.Value()), -1);
    const TTextJob& job = *form.TextJob;
    // The job must agree with the panel, so a value the panel turned down cannot reach it by
    // another way.
    EXPECT_EQ(job.InputLineBreak, panel.GetRowInt(kRowInputLineBreak, -1));
    EXPECT_EQ(job.OutputCodePage, panel.GetRowInt(kRowOutputCodePage, -1));
    EXPECT_EQ(job.BomMode, panel.GetRowInt(kRowBomMode, -1));
  }
  // What a selector cannot show gives way to the row's default.
  WriteBytes(file, crafted[0]);
  TMainForm form;
  ASSERT_TRUE(form.Shell->Controller->LoadSettings(file));
  std::vector<int32_t> values;
  for (int32_t row : {kRowInputLineBreak, kRowOutputLineBreak, kRowInputCodePage, kRowOutputCodePage, kRowBomMode})
    values.push_back(form.OptionsPanel->GetRowInt(row, -1));
  // For example, AS-INPUT in the row for input line breaks ends as 2, the default, and AUTO in the
  // row for the output code page ends as 3.
  EXPECT_EQ(values, (std::vector<int32_t>{2, 3, 2, 3, 3}));
  // Flags other than 1 and 0 leave a section as its default has it: off.
  EXPECT_FALSE(form.OptionsPanel->IsSectionChecked(kEncodingSection));
}
