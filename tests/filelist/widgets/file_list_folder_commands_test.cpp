/*
 * Runs the folder dialog and the scan options dialog of a TFileListView for real, answering them
 * from callbacks that fill in the edits and press a button. The callbacks have to be handed to
 * TModalAnswers before the command starts, one for each dialog in the order they appear. The tests
 * then compare the names in the list and the view's settings with what was typed.
 */
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filelist/widgets/file_list_view.h"
#include "support/base_language.h"
#include "support/gui/modal_answers.h"
#include "support/temp_folder.h"

namespace {

// setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is sent
// by hand for code that listens to it.
void SetEdit(QDialog& dialog, const char* name, const std::string& text) {
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->setText(QString::fromStdString(text));
  emit edit->textEdited(edit->text());
}

void Click(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

class FolderCommandsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The sub folder comes first because sub/c.txt is written into it. LastFolder gets a known value
  // so that a test can tell whether a cancelled dialog changed it.
  FolderCommandsTest() {
    std::filesystem::create_directory(folder.path() / "sub");
    for (const char* name : {"a.txt", "b.csv", "sub/c.txt"}) WriteBytes(folder / name, "x\n");
    view.Settings().ShowScanProgress = false;
    view.Settings().LastFolder = "/";
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TFileItem& item : view.List().Items()) names.emplace_back(item.Name());
    return names;
  }

  TempFolder folder;
  TFileListView view;
};

// Of the three files only a.txt is left: b.csv has another type, and sub/c.txt lies below the
// folder while recursion is off.
TEST_F(FolderCommandsTest, TheChosenFolderIsScannedWithTheOptionsOfTheDialog) {
  TModalAnswers answers({[&](QDialog& dialog) {
    SetEdit(dialog, "pathEdit", folder.path().string());
    SetEdit(dialog, "typesEdit", "TXT");
    Click(dialog, "okButton");
  }});
  view.Settings().ScanRecursive = false;
  EXPECT_TRUE(view.RunFolderDialog(true));
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt"}));
  EXPECT_EQ(view.Settings().LastFolder, folder.path().string());
  EXPECT_EQ(view.Settings().NameFilter.JoinSelected(";"), "TXT");
}

TEST_F(FolderCommandsTest, AFolderThatIsNotThereIsReportedAndAddsNothing) {
  TModalAnswers answers({[&](QDialog& dialog) {
                           SetEdit(dialog, "pathEdit", folder / "missing");
                           Click(dialog, "okButton");
                         },
                         [](QDialog& message) { message.accept(); }});
  EXPECT_FALSE(view.RunFolderDialog(true));
  EXPECT_TRUE(Names().empty());
  // One text for the folder dialog and one for the message after it, so index 1 is the report.
  ASSERT_EQ(answers.Texts().size(), 2u);
  EXPECT_NE(answers.Texts()[1].find(UIText(136)), std::string::npos);
}

// The path is typed before the dialog is cancelled, so an option stored while typing would show up
// here.
TEST_F(FolderCommandsTest, CancelKeepsTheOptionsAsTheyWere) {
  TModalAnswers answers({[&](QDialog& dialog) {
    SetEdit(dialog, "pathEdit", folder.path().string());
    Click(dialog, "cancelButton");
  }});
  EXPECT_FALSE(view.RunFolderDialog(true));
  EXPECT_EQ(view.Settings().LastFolder, "/");
  EXPECT_TRUE(Names().empty());
}

TEST_F(FolderCommandsTest, ScanOptionsThatRefuseListedFilesRemoveThemWhenSoChosen) {
  view.AddFiles({folder / "a.txt", folder / "b.csv"}, false);
  view.Settings().AfterFilterChange = 0;  // remove without asking
  TModalAnswers answers({[&](QDialog& dialog) {
    SetEdit(dialog, "extensionsEdit", "TXT");
    Click(dialog, "okButton");
  }});
  view.ExecuteScanOptions();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt"}));
}

TEST_F(FolderCommandsTest, AnExpressionThatDoesNotCompileIsReportedAndTheOtherOptionsStay) {
  TModalAnswers answers({[&](QDialog& dialog) {
                           // An unclosed group does not compile, which brings up the second
                           // dialog.
                           SetEdit(dialog, "expressionEdit", "(");
                           SetEdit(dialog, "extensionsEdit", "CSV");
                           Click(dialog, "okButton");
                         },
                         [](QDialog& message) { message.accept(); }});
  // Switched on so that the text is treated as an expression. The extension typed in the same
  // dialog is kept despite the failure.
  view.Settings().RegexFilter.UseRegex = true;
  view.ExecuteScanOptions();
  ASSERT_EQ(answers.Texts().size(), 2u);
  EXPECT_EQ(view.Settings().NameFilter.JoinSelected(";"), "CSV");
}

}  // namespace
