// The settings page's commands: profiles in both settings folders, export and import, the
// stored language and deleting the per-user settings, with the messages each ends with.
#include "app/settings/options_controller.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/settings_dialog_answers.h"
#include "app/settings/settings_locations.h"
#include "app/startup/stored_language.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_strings.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/gui/modal_answers.h"
#include "support/scoped_app_folder.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/strings/file_paths.h"
#include "text/strings/string_sort.h"

namespace {


// Types the text into the dialog's line and accepts it.
TModalAnswers::TAction TypeAndAccept(const std::string& text) {
  // The text is captured by value because the action runs later, when the dialog is open. Clicking
  // the default button takes the dialog through its own button handling, which a direct accept()
  // would bypass.
  return [text](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->setText(QString::fromStdString(text));
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->isDefault()) button->click();
  };
}

TModalAnswers::TAction PickAndAccept(const std::string& item) {
  return [item](QDialog& dialog) {
    auto* combo = dialog.findChild<QComboBox*>();
    // findText compares exactly and with case by default, so "job" does not pick "Job".
    combo->setCurrentIndex(combo->findText(QString::fromStdString(item)));
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->isDefault()) button->click();
  };
}

// Enough for message boxes, where nothing is entered.
TModalAnswers::TAction Accept() { return [](QDialog& dialog) { dialog.accept(); }; }

// The two settings folders are temporary: the per-user one follows from XDG_CONFIG_HOME, the
// program folder is replaced by `program`. The panel's name template stands for all settings: it
// is "current" at the start, and a test sees from its value which file was loaded.
class SettingsProfilesTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  SettingsProfilesTest() {
    environment.Set("XDG_CONFIG_HOME", config.path().string());
    environment.Set("HOME", home.path().string());
    controller.SetSettingsExtension("tcsettings");
    controller.ProgramName = "textconv";
    controller.RegisterOutputPanel(output, "OutputPanel");
    // Counts the notifications, so tests can tell a change of the profile list from a command that
    // changed nothing.
    controller.OnProfilesChanged = [this] { ++profile_changes; };
    controller.Report = [this](const std::string& message) { reports.push_back(message); };
    output->SetNameTemplate("current");
  }

  // The page's button of that name, given to both of its handlers: each acts on its own
  // buttons only.
  void Click(std::string_view name) {
    QPushButton button;
    // A string_view need not end in a zero byte, so its length is passed along.
    button.setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    controller.SaveButtonClick(&button);
    controller.LoadButtonClick(&button);
  }
  // The export or import button with the file dialog answered by `file`; what the messages said.
  // The file dialog answered with `file` (empty: cancelled); what it was asked, in `seen`.
  void AnswerFileDialog(const std::string& file, TSettingsFileDialog* seen = nullptr) {
    // The lambda stays in ChooseFile after the click and writes through `seen`, so the request it
    // points to must live until another answer is set.
    controller.ChooseFile = [file, seen](const TSettingsFileDialog& request) {
      if (seen != nullptr) *seen = request;
      return file;
    };
  }

  TStringArray ClickWithFile(std::string_view name, const std::string& file, TSettingsFileDialog* seen = nullptr) {
    AnswerFileDialog(file, seen);
    // One answer is ready for the closing message. A cancelled file dialog brings no message, and
    // the returned list is empty.
    TModalAnswers answers({Accept()});
    Click(name);
    return Said(answers);
  }

  static std::string UserFile(const std::string& name) { return UserConfigFolder("textconv") + name; }
  std::string AppFile(const std::string& name) const { return program / name; }
  static void WriteProfile(const std::string& path, const std::string& name_template) {
    // The per-user folder does not exist at the start of a test, so it is made before the file is
    // written.
    ForceDirectoriesUTF8(ExtractFilePath(path));
    WriteBytes(path, "[OutputPanel]\nNameTemplate=" + name_template + "\n");
  }

  TempFolder config;
  TempFolder home;
  TempFolder program;
  TScopedEnvironment environment;
  // Initialized from `program`, which therefore has to be declared before it.
  TScopedAppFolder program_folder{program.path().string()};
  QWidget window;
  // The window owns the panel and deletes it as its child. The controller is declared later and so
  // destroyed first, while the panel it was given still exists.
  TLocalizedOutputPanel* output = new TLocalizedOutputPanel(&window);
  TOptionsController controller;
  int profile_changes = 0;
  std::vector<std::string> reports;
};

TEST_F(SettingsProfilesTest, AProfileInBothFoldersIsListedOnceFoundTwiceAndLoadedFromTheProgramFolder) {
  WriteProfile(UserFile("job.tcsettings"), "user job");
  WriteProfile(AppFile("job.tcsettings"), "program job");
  // This name differs from job.tcsettings only in case, so the test needs a file system that tells
  // the two apart.
  WriteProfile(UserFile("Job.TCSETTINGS"), "other case");
  WriteProfile(UserFile("textconv.tcsettings"), "default");
  WriteProfile(AppFile("textconv.tcsettings"), "default");
  WriteProfile(AppFile("Textconv.tcsettings"), "not the default");
  WriteProfile(AppFile("notes.txt"), "no profile");
  // A folder named like a profile must not be listed.
  ASSERT_TRUE(ForceDirectoriesUTF8(AppFile("folder.tcsettings")));
  // The working folder holds no profiles of this program.
  TempFolder work;
  WriteProfile(work / "work.tcsettings", "working folder");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(work.path());

  // Full paths, so the same name twice; sorted as the names are.
  TStringArray files{AppFile("job.tcsettings"), UserFile("job.tcsettings"), UserFile("Job.TCSETTINGS"),
                     AppFile("Textconv.tcsettings")};
  // The paths start with temporary folder names that change from run to run, so the expected order
  // is worked out, not written down.
  SortStrings(files);
  EXPECT_EQ(controller.FindProfileFiles(true, true), files);
  // The first flag asks for the program folder, the second for the per-user one. "job" is in both
  // and appears once, while "Job" is a name of its own.
  EXPECT_EQ(controller.ProfileNames(true, true), (TStringArray{"Job", "job", "Textconv"}));
  EXPECT_EQ(controller.ProfileNames(false, true), (TStringArray{"Job", "job"}));
  EXPECT_EQ(controller.ProfileNames(true, false), (TStringArray{"job", "Textconv"}));
  EXPECT_TRUE(controller.ProfileNames(false, false).empty());

  // The picked name exists in both folders; the template "program job" below shows which copy was
  // loaded.
  TModalAnswers answers({PickAndAccept("job"), Accept()});
  Click(kLoadProfileButtonName);
  // The working folder is changed back before `work` goes out of scope and is removed.
  std::filesystem::current_path(previous);
  EXPECT_EQ(output->NameTemplate(), "program job");
  EXPECT_EQ(Said(answers).back(), UIText(141));
}

TEST_F(SettingsProfilesTest, WithoutProfilesTheLoadCommandSaysSo) {
  // The default file is there but is no profile, so the command has nothing to offer.
  WriteProfile(UserFile("textconv.tcsettings"), "default");
  TModalAnswers answers({Accept()});
  Click(kLoadProfileButtonName);
  // One text means that the list of profiles was not opened at all; only the message came.
  ASSERT_EQ(Said(answers).size(), 1u);
  EXPECT_EQ(Said(answers)[0], UIText(685));
  EXPECT_EQ(output->NameTemplate(), "current");
}

// The extension is added even to a name that already ends in it: "job.tcsettings" is stored as
// job.tcsettings.tcsettings and later listed as "job.tcsettings", since only one extension is
// taken off.
TEST_F(SettingsProfilesTest, ASavedProfileTakesTheTrimmedNameAndTheExtensionAlways) {
  const struct {
    std::string typed;
    std::string file;
  } cases[] = {{" job ", "job.tcsettings"}, {"job.tcsettings", "job.tcsettings.tcsettings"}, {"R&D", "R&D.tcsettings"}};
  for (const auto& c : cases) {
    TModalAnswers answers({TypeAndAccept(c.typed), Accept()});
    Click(kSaveProfileButtonName);
    EXPECT_NE(ReadBytes(UserFile(c.file)).find("NameTemplate=current"), std::string::npos) << c.typed;
    EXPECT_EQ(Said(answers).back(), UIText(140));
  }
  // One notification for each of the three saves.
  EXPECT_EQ(profile_changes, 3);

  // From here on a profile is written to the program folder; the listing below still finds the
  // ones saved before in the user folder.
  controller.SetPortable(true);
  TModalAnswers answers({TypeAndAccept("portable"), Accept()});
  Click(kSaveProfileButtonName);
  EXPECT_TRUE(std::filesystem::exists(AppFile("portable.tcsettings")));
  EXPECT_EQ(controller.ProfileNames(true, true), (TStringArray{"job", "job.tcsettings", "portable", "R&D"}));
}

// A name that would leave the settings folder, or write over the default file, writes nothing.
TEST_F(SettingsProfilesTest, ARefusedProfileNameIsSaidAndWritesNothing) {
  WriteProfile(UserFile("textconv.tcsettings"), "default");
  // The user folder is <config>/textconv/textconv/, so "../../x" with the extension added would
  // hit exactly this file.
  WriteProfile(config / "x.tcsettings", "outside");
  for (const std::string typed : {"", "  ", ".", "..", "../x", "../../x", "a/b", "a\tb", "textconv"}) {
    TModalAnswers answers({TypeAndAccept(typed), Accept()});
    Click(kSaveProfileButtonName);
    // Two dialogs each time: the one asking for the name, then the message that refuses it.
    ASSERT_EQ(Said(answers).size(), 2u) << typed;
    // The message is searched for the text, not compared with it, as it may say more than that.
    EXPECT_NE(Said(answers)[1].find(UIText(115)), std::string::npos) << typed;
  }
  EXPECT_EQ(ReadBytes(UserFile("textconv.tcsettings")), "[OutputPanel]\nNameTemplate=default\n");
  EXPECT_EQ(ReadBytes(config / "x.tcsettings"), "[OutputPanel]\nNameTemplate=outside\n");
  // Only the default file is in the folder, so no refused name left a file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(UserConfigFolder("textconv")), {}), 1);
  EXPECT_EQ(profile_changes, 0);

  // Cancelled: no message at all.
  TModalAnswers cancelled({CloseBox()});
  Click(kSaveProfileButtonName);
  // The single text is that of the name dialog itself; nothing follows it.
  EXPECT_EQ(Said(cancelled).size(), 1u);
}

TEST_F(SettingsProfilesTest, AProfileThatCouldNotBeSavedChangesNoProfileList) {
  // A file where the settings folder would be made.
  WriteBytes(config / "textconv", "in the way");
  // The name is a good one, but <config>/textconv is now a file, so the folder below it cannot be
  // made and the save fails after the dialog was accepted.
  TModalAnswers answers({TypeAndAccept("job"), Accept()});
  Click(kSaveProfileButtonName);
  EXPECT_EQ(Said(answers).back(), UIText(115));
  EXPECT_EQ(profile_changes, 0);
}

TEST_F(SettingsProfilesTest, TheDefaultFileIsSavedAndLoadedByItsButtons) {
  {
    // No default file has been saved yet, so loading it ends with a message and no change.
    TModalAnswers answers({Accept()});
    Click(kLoadButtonName);
    EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(685)}));
  }
  {
    TModalAnswers answers({Accept()});
    Click(kSaveButtonName);
    EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(140)}));
  }
  // Changed after the save, so that "current" can only come back from the file.
  output->SetNameTemplate("changed");
  TModalAnswers answers({Accept()});
  Click(kLoadButtonName);
  EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(141)}));
  EXPECT_EQ(output->NameTemplate(), "current");
  // The default file is no profile, so neither saving nor loading it touches the profile list.
  EXPECT_EQ(profile_changes, 0);

  // Another button does nothing.
  TModalAnswers none({});
  Click("SomeOtherButton");
  // A null sender is ignored like a button with an unknown name.
  controller.SaveButtonClick(nullptr);
  controller.LoadButtonClick(nullptr);
  EXPECT_TRUE(Said(none).empty());
}

TEST_F(SettingsProfilesTest, ExportAndImportGoThroughTheFileDialogToAnyPath) {
  TempFolder elsewhere;
  const std::string file = elsewhere / "mine.tcsettings";
  TSettingsFileDialog seen;
  // The export goes to a folder that is neither of the settings folders, and the request shows
  // what the file dialog would be opened with.
  EXPECT_EQ(ClickWithFile(kExportButtonName, file, &seen), (TStringArray{UIText(140)}));
  EXPECT_TRUE(seen.ForExport);
  EXPECT_EQ(seen.Title, UIText(476));
  EXPECT_EQ(seen.FileName, UIText(11));
  EXPECT_EQ(seen.Suffix, "tcsettings");
  EXPECT_EQ(seen.Filter, "textconv - " + UIText(11) + " (*.tcsettings)");
  EXPECT_NE(ReadBytes(file).find("NameTemplate=current"), std::string::npos);

  // Changed between export and import, so the import has something to restore.
  output->SetNameTemplate("changed");
  EXPECT_EQ(ClickWithFile(kImportButtonName, file, &seen), (TStringArray{UIText(141)}));
  EXPECT_FALSE(seen.ForExport);
  EXPECT_EQ(seen.Title, UIText(477));
  EXPECT_EQ(output->NameTemplate(), "current");

  // Cancelled dialogs do nothing.
  EXPECT_TRUE(ClickWithFile(kImportButtonName, "").empty());
  EXPECT_TRUE(ClickWithFile(kExportButtonName, "").empty());
}

// The old file stays byte for byte when the new one cannot be written.
TEST_F(SettingsProfilesTest, AnExportThatCannotBeWrittenIsSaidAndKeepsTheOldFile) {
  TempFolder elsewhere;
  const std::string file = elsewhere / "old.tcsettings";
  WriteBytes(file, "[OutputPanel]\nNameTemplate=old\n");
  // The same refusal of writes as a full or locked disk would give, put back right after the click
  // so that no later test inherits it.
  const TFileOpenHook previous =
      SetFileOpenHook([](const std::string&, TFileAccess access) { return access != TFileAccess::Write; });
  EXPECT_EQ(ClickWithFile(kExportButtonName, file), (TStringArray{UIText(115)}));
  SetFileOpenHook(previous);
  EXPECT_EQ(ReadBytes(file), "[OutputPanel]\nNameTemplate=old\n");
  // Still one entry: the failed export left no partial or temporary file beside the old one.
  EXPECT_EQ(elsewhere.EntryCount(), 1u);

  // A folder is no file to write.
  EXPECT_FALSE(controller.SaveSettings(TSettingsLocation::Path, elsewhere.path().string()));
  EXPECT_TRUE(std::filesystem::is_directory(elsewhere.path()));
}

TEST_F(SettingsProfilesTest, TheStoredLanguageGoesWhereTheSettingsGo) {
  // The expected line is built from the language's code by the same function that startup code
  // offers, so the test does not fix the format.
  controller.ApplyLanguage(1);
  {
    TModalAnswers answers({Accept()});
    controller.StoreLanguage();
    EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(140)}));
  }
  EXPECT_EQ(ReadBytes(UserFile(std::string(kStoredLanguageFileName))), StoredLanguageLine(LanguageCode(1)));
  // Only the per-user file is written while the program is not portable.
  EXPECT_FALSE(std::filesystem::exists(AppFile(std::string(kStoredLanguageFileName))));

  // The next language goes to the program folder instead, which must now hold the new code.
  controller.Portable = true;
  controller.ApplyLanguage(4);
  {
    TModalAnswers answers({Accept()});
    controller.StoreLanguage();
  }
  EXPECT_EQ(ReadBytes(AppFile(std::string(kStoredLanguageFileName))), StoredLanguageLine(LanguageCode(4)));
  // A language other than the stored one, so a write that got through in spite of the hook would
  // show in the file.
  controller.ApplyLanguage(0);

  // The writer's own result: a file that could not be replaced is no success.
  const TFileOpenHook previous =
      SetFileOpenHook([](const std::string&, TFileAccess access) { return access != TFileAccess::Write; });
  TModalAnswers answers({Accept()});
  controller.StoreLanguage();
  SetFileOpenHook(previous);
  EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(115)}));
  // The line stored before is still there, although the current language has changed.
  EXPECT_EQ(ReadBytes(AppFile(std::string(kStoredLanguageFileName))), StoredLanguageLine(LanguageCode(4)));
}

TEST_F(SettingsProfilesTest, DeletingThePerUserSettingsTellsTheProfileListOnlyWhenItWorked) {
  WriteProfile(UserFile("job.tcsettings"), "user job");
  {
    TModalAnswers answers({Accept()});
    controller.DeleteUserSettingsClick();
    EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(137)}));
  }
  // The whole folder is gone with the profile in it, not just the profile.
  EXPECT_FALSE(std::filesystem::exists(UserConfigFolder("textconv")));
  EXPECT_TRUE(controller.ProfileNames(true, true).empty());
  EXPECT_EQ(profile_changes, 1);

  // Deleting is refused for "..", which would lead out of the program's own folder. The counter
  // therefore stays at 1 and the configuration folder remains.
  controller.ProgramName = "..";
  TModalAnswers answers({Accept()});
  controller.DeleteUserSettingsClick();
  EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(138)}));
  EXPECT_EQ(profile_changes, 1);
  EXPECT_TRUE(std::filesystem::exists(config.path()));
}

}  // namespace
