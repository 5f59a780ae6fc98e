/*
 * Exercises the main window's convert click: when it only reports, when it asks first and which
 * rows it then converts. Tests add rows, select some and queue the answers to message boxes before
 * the click, since a modal box holds up the call until it is answered. Afterwards they compare the
 * recorded texts and the row statuses, where 0 stands for a row that was not converted.
 */
#include <QItemSelectionModel>
#include <QPushButton>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/window/conversion_choices.h"
#include "controls/options_panel/options_panel.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "app/run_test_support.h"
#include "support/gui/modal_answers.h"
#include "support/temp_folder.h"
#include "text/strings/fixed_tokens.h"
#include "text/strings/replace_all.h"

namespace {

class ConvertClickTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Each result beside its source, under the source's name with the extension "out".
  void SetUp() override {
    form.OutputNaming->SetNameTemplate(kSameAsSourceToken);
    form.OutputNaming->SetExtension("out");
    form.OptionsPanel->SetSectionChecked(kLineBreakSection, true);
    form.OptionsPanel->SetSectionChecked(kEncodingSection, true);
  }

  // Numbering starts at 0 on each call, so a second call writes f0.txt again and adds a further
  // row for it. TargetOf therefore fits only the rows of the first call.
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string source = folder / ("f" + std::to_string(i) + ".txt");
      WriteBytes(source, "text\r\n");
      AddRowFor(form, source);
    }
  }

  std::string TargetOf(int row) const { return folder / ("f" + std::to_string(row) + ".out"); }

  // Adds to the selection and does not clear it, so rows from earlier calls stay selected.
  void Select(std::initializer_list<int> rows) {
    for (int row : rows)
      form.FileList->selectionModel()->select(form.FileList->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  TempFolder folder;
  TMainForm form;
};

TEST_F(ConvertClickTest, AnEmptyListIsReportedAndNothingRuns) {
  TModalAnswers answers({ClickButton(QMessageBox::Ok)});
  form.ConvertClick();
  EXPECT_EQ(answers.Texts(), (std::vector<std::string>{UIStrings[790]}));
}

TEST_F(ConvertClickTest, NoSectionSwitchedOnIsReportedAndNothingRuns) {
  AddRows(2);
  form.OptionsPanel->SetSectionChecked(kLineBreakSection, false);
  form.OptionsPanel->SetSectionChecked(kEncodingSection, false);
  TModalAnswers answers({ClickButton(QMessageBox::Ok)});
  form.ConvertClick();
  EXPECT_EQ(answers.Texts(), (std::vector<std::string>{UIStrings[791] + lang::kMessagePartBreak + UIStrings[792]}));
  EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{0, 0}));
}

TEST_F(ConvertClickTest, NoSelectionOrEverythingSelectedConvertsWithoutAsking) {
  AddRows(2);
  // No answer is queued because no box may appear in either run.
  TModalAnswers answers({});
  form.ConvertClick();
  EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{jsUnchanged, jsUnchanged}));
  Select({0, 1});
  // Row 0 is set back to 0 so that the status seen below can only come from the second run. The
  // first run's results are deleted as well.
  form.FileList->SetItemStatus(0, 0);
  for (int row = 0; row < 2; ++row) std::remove(TargetOf(row).c_str());
  form.ConvertClick();
  EXPECT_EQ(RowStatuses(form)[0], jsUnchanged);
  EXPECT_TRUE(answers.Texts().empty());
}

TEST_F(ConvertClickTest, TheQuestionNamesTheSelectedCount) {
  AddRows(3);
  Select({1});
  {
    std::string title;
    std::vector<std::string> captions;
    bool glyphs = false;
    // Runs inside ConvertClick while the box is open. Title, captions and icons are copied out
    // here and checked once the box is closed.
    const auto look_then_cancel = [&](QDialog& dialog) {
      title = dialog.windowTitle().toStdString();
      for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        captions.push_back(button->text().toStdString());
        glyphs = glyphs || !button->icon().isNull();
      }
      ClickButtonCaptioned(UIStrings[154])(dialog);
    };
    TModalAnswers one({look_then_cancel});
    form.ConvertClick();
    EXPECT_EQ(one.Texts(), (std::vector<std::string>{UIStrings[457] + lang::kMessagePartBreak + UIStrings[458]}));
    EXPECT_EQ(title, UIStrings[2]);
    // The answer cases below show what these three do in turn: convert all rows, convert the
    // selected ones, cancel.
    EXPECT_EQ(captions, (std::vector<std::string>{UIStrings[308], UIStrings[49], UIStrings[154]}));
    EXPECT_FALSE(glyphs);
  }

  AddRows(2);
  // Row 1 is still selected, so this makes two of five rows.
  Select({3});
  TModalAnswers two({ClickButtonCaptioned(UIStrings[154])});
  form.ConvertClick();
  const std::string many = ReplaceAll(UIStrings[455] + lang::kMessagePartBreak + UIStrings[456], "%d", "2");
  EXPECT_EQ(two.Texts(), (std::vector<std::string>{many}));
  // Guards the comparison above: a text without "%d" would pass it and yet name no count.
  EXPECT_NE(many.find("2"), std::string::npos);
}

// One way to answer the question and the statuses it must leave on three rows of which only the
// middle one is selected.
struct AnswerCase {
  const char* name;
  int button_slot;  // 0: the window button
  std::vector<TJobStatus> statuses;
};

class ConvertAnswerTest : public ConvertClickTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ConvertAnswerTest, OnlyTheConvertingAnswersConvert) {
  AddRows(3);
  Select({1});
  // Slot 0 is kept for closing the box by its window button, so the text in that slot is never
  // looked up as a caption.
  TModalAnswers answers({GetParam().button_slot == 0 ? CloseBox() : ClickButtonCaptioned(UIStrings[GetParam().button_slot])});
  form.ConvertClick();
  EXPECT_EQ(answers.Texts().size(), 1u);
  EXPECT_EQ(RowStatuses(form), GetParam().statuses);
}

// The source text comes out the same under the default choices, so this is the status of a
// converted row in these tests.
constexpr TJobStatus U = jsUnchanged;

INSTANTIATE_TEST_SUITE_P(ConvertClick, ConvertAnswerTest,
                         testing::Values(AnswerCase{"all", 308, {U, U, U}}, AnswerCase{"selected", 49, {0, U, 0}},
                                         AnswerCase{"cancel", 154, {0, 0, 0}},
                                         AnswerCase{"window_button", 0, {0, 0, 0}}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(ConvertClickTest, AClickDuringARunIsIgnored) {
  AddRows(2);
  // A second run inside the first would name rows while the click is handled.
  int namings = 0;
  // -1 means no click has been made yet. The expected 0 thus proves two things: the inner click
  // took place, and it named no rows.
  int namings_in_click = -1;
  WhenNaming(form, [&] {
    ++namings;
    // Namings outside a run are counted but do not click, and once a click has been measured no
    // further one is made.
    if (!form.Converting || namings_in_click >= 0) return;
    const int before = namings;
    form.ConvertClick();
    namings_in_click = namings - before;
  });
  TModalAnswers answers({});
  form.ConvertClick();
  EXPECT_EQ(namings_in_click, 0);
  EXPECT_TRUE(answers.Texts().empty());
  EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{U, U}));
}

TEST_F(ConvertClickTest, EnterAndSpaceOnTheFocusedButtonConvert) {
  AddRows(1);
  form.show();
  // A widget gets the keyboard focus only in an active window, so the form is shown and activated
  // before the button is focused.
  QApplication::setActiveWindow(&form);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Status and result are cleared for each key, so a key that does nothing cannot pass on the
    // run of the key before it.
    form.FileList->SetItemStatus(0, 0);
    std::filesystem::remove(TargetOf(0));
    form.FocusConvertButton();
    QTest::keyClick(form.ConvertButton, key);
    EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{U})) << key;
  }
}

}  // namespace
