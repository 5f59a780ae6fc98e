// The output panel as the window uses it, end to end: what a user sets in the panel names
// the targets that the list's target column shows and that the convert command writes.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/window/conversion_choices.h"
#include "controls/options_panel/options_panel.h"
#include "controls/choices/combo_box_user_actions.h"
#include "controls/widgets/wrap_buttons.h"
#include "filelist/naming/output_panel_presets.h"
#include "app/run_test_support.h"
#include "support/gui/modal_answers.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCrLfText = "one\r\ntwo\r\n";
constexpr const char* kLfText = "one\ntwo\n";

class OutputNamingWindowTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Line feed output is chosen because the sources use CR LF: each run then has something to
  // change, and a file's bytes tell a converted text from an untouched one.
  void SetUp() override {
    form.OptionsPanel->SetSectionChecked(kLineBreakSection, true);
    form.OptionsPanel->SetRowValue(kRowOutputLineBreak, "", lbLF, true, 1);
    form.resize(1100, 700);
    form.show();
    QCoreApplication::processEvents();
  }

  QComboBox* Combo(const char* name) const { return form.OutputNaming->findChild<QComboBox*>(name); }

  // Adds the rows in the order of the names, which decides the index each target name receives.
  void AddSources(const fs::path& at, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      WriteBytes(at / name, kCrLfText);
      AddRowFor(form, at / name);
    }
  }

  // Collects the cell texts as the list shows them, so that they can be used as paths after the
  // run.
  std::vector<std::string> TargetColumn() {
    std::vector<std::string> cells;
    for (int32_t row = 0; row < form.FileList->GetCount(); ++row) cells.push_back(CellOf(form, row, fcTargetName));
    return cells;
  }

  TempFolder folder;
  TMainForm form;
};

TEST_F(OutputNamingWindowTest, TheFilesOnDiskBearTheNamesTheTargetColumnShowed) {
  const fs::path sources = folder.path() / "Letters";
  fs::create_directory(sources);
  AddSources(sources, {"alpha.TXT", "beta.md", "gamma"});
  // The folder preset under the source's own folder, then a typed name with the padded index.
  ASSERT_EQ(Combo("folderCombo")->itemText(1).toStdString(), kOutputFolderPresets[0]);
  PickItem(Combo("folderCombo"), 1);
  TypeText(Combo("nameCombo"), "%NAME%_%PADINDEX%");
  EXPECT_EQ(form.OutputNaming->NameTemplate(), "%NAME%_%PADINDEX%");

  const std::vector<std::string> shown = TargetColumn();
  const std::string converted = (sources / "converted").string();
  // Three files need one digit, so the padded index has no leading zero. TXT turns to lower case,
  // and gamma, which has no extension, gets no trailing dot.
  EXPECT_EQ(shown, (std::vector<std::string>{converted + "/alpha_1.txt", converted + "/beta_2.md",
                                             converted + "/gamma_3"}));
  // Showing the names must not create the folder; only the run does.
  EXPECT_FALSE(fs::exists(converted));

  // No answers are prepared, because no dialog is expected: none of the targets exists yet.
  TModalAnswers answers({});
  form.ConvertClick();
  EXPECT_TRUE(answers.Texts().empty());
  EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{jsWritten, jsWritten, jsWritten}));
  for (const std::string& target : shown) EXPECT_EQ(ReadBytes(target), kLfText) << target;
  // Exactly three entries, so the run left nothing else in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(converted), {}), 3);
  for (const char* name : {"alpha.TXT", "beta.md", "gamma"}) EXPECT_EQ(ReadBytes(sources / name), kCrLfText);
  // The column must show the same names after the run, although the targets now exist.
  EXPECT_EQ(TargetColumn(), shown);
}

// Source and target differ as paths but are one file, reached directly and through a symbolic
// link. Deleting the source after the run would therefore delete the result too.
TEST_F(OutputNamingWindowTest, DeletingTheSourceKeepsAResultWrittenOverItThroughALinkedFolder) {
  const fs::path real = folder.path() / "real";
  fs::create_directory(real);
  fs::create_directory_symlink(real, folder.path() / "link");
  AddSources(real, {"notes.txt"});
  TypeText(Combo("folderCombo"), (folder.path() / "link").string());
  TypeText(Combo("nameCombo"), std::string(kSameAsSourceToken));
  QTest::mouseClick(form.OutputNaming->findChild<TWrapCheckBox*>("deleteSourceBox"), Qt::LeftButton);
  ASSERT_TRUE(form.OutputNaming->DeleteSource());
  EXPECT_EQ(TargetColumn(), (std::vector<std::string>{(folder.path() / "link/notes.txt").string()}));

  // The target exists (it is the source): the run asks before writing over it.
  TModalAnswers answers({ClickButton(QMessageBox::Yes)});
  form.ConvertClick();
  EXPECT_EQ(answers.Texts().size(), 1u);
  EXPECT_EQ(RowStatuses(form), (std::vector<TJobStatus>{jsWritten}));
  // Read through the real folder: the file is still there and holds the converted text.
  EXPECT_EQ(ReadBytes(real / "notes.txt"), kLfText);
}

}  // namespace
