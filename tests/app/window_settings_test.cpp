/*
 * Checks that window settings survive from one program run to the next and that a failed read or
 * save is handled without losing them. The first group calls SaveWindowSettings and
 * ReadWindowSettings directly; the second drives whole main windows, where Start() reads the
 * settings and close() writes them. Both groups point XDG_CONFIG_HOME at a temporary folder before
 * touching any settings, so the paths resolve there. Failures are provoked with a file-open hook
 * or with a file that occupies the place of the settings folder.
 */
#include "app/window_settings.h"

#include <QComboBox>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/main_form.h"
#include "app/settings_locations.h"
#include "controls/combo_box_user_actions.h"
#include "controls/wrap_buttons.h"
#include "filelist/localized_output_panel.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/gui/gui_test_support.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/strings/fixed_tokens.h"

namespace {

// The folder is declared before the environment, so it exists before the variable is set and
// outlives the environment object.
class WindowSettingsFileTest : public testing::Test {
 protected:
  WindowSettingsFileTest() { environment.Set("XDG_CONFIG_HOME", folder.path().string()); }

  // Spelled out relative to XDG_CONFIG_HOME instead of being built with the program's own path
  // helpers, so a change of the storage location makes the exists() check fail.
  std::string UserFile() const { return folder / "textconv/textconv/textconv.ini"; }

  TempFolder folder;
  TScopedEnvironment environment;
};

}  // namespace

TEST_F(WindowSettingsFileTest, WhatTheWindowSavedIsReadAtTheNextStart) {
  // With no file yet, reading gives an empty store.
  EXPECT_EQ(ReadWindowSettings().Store.Sections.size(), 0u);
  TIniStore store;
  store.WriteString("Encodings", "Output", "UTF-16BE");
  ASSERT_TRUE(SaveWindowSettings(store));
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  const TWindowSettings read = ReadWindowSettings();
  EXPECT_EQ(read.Store.ReadString("Encodings", "Output", ""), "UTF-16BE");
  EXPECT_TRUE(read.SaveAtClose);
  EXPECT_TRUE(read.Problem.empty());
}

// Writing the defaults over a file that could not be read would lose it.
TEST_F(WindowSettingsFileTest, AFileThatCannotBeReadIsNotSavedOver) {
  TIniStore store;
  store.WriteString("Encodings", "Output", "UTF-16BE");
  ASSERT_TRUE(SaveWindowSettings(store));
  // The hook refuses read access and lets other access through, so the file stays in place but
  // cannot be read. SetFileOpenHook returns the previous hook, which is put back straight after
  // the one read under test.
  const TFileOpenHook saved = SetFileOpenHook([](const std::string&, TFileAccess access) {
    return access != TFileAccess::Read;
  });
  const TWindowSettings read = ReadWindowSettings();
  SetFileOpenHook(saved);
  // The store comes back empty although the file holds an entry. SaveAtClose is what tells this
  // case from a normal read, where it is true.
  EXPECT_FALSE(read.SaveAtClose);
  EXPECT_FALSE(read.Problem.empty());
  EXPECT_EQ(read.Store.Sections.size(), 0u);
}

namespace {

class WindowSettingsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  void SetUp() override {
    environment.Set("XDG_CONFIG_HOME", config.path().string());
    // The recorded errors are not a member of the fixture, so entries left by an earlier test in
    // the same process would otherwise spoil the exact counts below.
    RecordedErrors().clear();
  }

  // A window as the program starts it.
  std::unique_ptr<TMainForm> Start() {
    std::unique_ptr<TMainForm> form = NewMainFormWithSettings();
    form->resize(1000, 700);
    form->show();
    // Delivers the events that show() and resize() have queued, so the widgets are laid out before
    // a test clicks on them.
    QCoreApplication::processEvents();
    return form;
  }

  // Finds the box by its object name below the output panel. findChild gives null when the name
  // does not match, so the names used here must be the ones the panel sets.
  static QComboBox* Combo(const TMainForm& form, const char* name) {
    return form.OutputNaming->findChild<QComboBox*>(name);
  }

  // Asks for the folder at each call; the result is the temporary one because SetUp has already
  // set XDG_CONFIG_HOME.
  std::string SettingsFile() const {
    return UserConfigFolder(kSettingsProgramName) + std::string(kDefaultSettingsFile);
  }

  TempFolder config;
  TScopedEnvironment environment;
};

TEST_F(WindowSettingsTest, TheChoicesOfTheLastSessionComeBackAfterARestart) {
  {
    // The block confines the first session: its form is closed and destroyed before the second
    // Start() builds a new one.
    std::unique_ptr<TMainForm> form = Start();
    // Row 2 stands for "%SOURCEDIR%/%DATE%", and row 1 of the extension box for "out"; both are
    // expected after the restart.
    PickItem(Combo(*form, "folderCombo"), 2);
    TypeText(Combo(*form, "nameCombo"), "%PADINDEX%_%NAME%");
    PickItem(Combo(*form, "extensionCombo"), 1);
    QTest::mouseClick(form->OutputNaming->findChild<TWrapCheckBox*>("deleteSourceBox"), Qt::LeftButton);
    QTest::mouseClick(form->OutputNaming->findChild<TWrapCheckBox*>("openOutputBox"), Qt::LeftButton);
    // The sizes add up to the width of 1000 that Start() gives the window: 333 for the side panel
    // and 667 for the rest.
    form->Divider->setSizes({333, 1000 - 333});
    form->close();
  }
  ASSERT_TRUE(std::filesystem::exists(SettingsFile()));

  std::unique_ptr<TMainForm> form = Start();
  const TLocalizedOutputPanel& panel = *form->OutputNaming;
  EXPECT_EQ(panel.OutputFolder(), "%SOURCEDIR%/%DATE%");
  EXPECT_EQ(panel.NameTemplate(), "%PADINDEX%_%NAME%");
  EXPECT_EQ(panel.Extension(), "out");
  EXPECT_TRUE(panel.DeleteSource());
  EXPECT_TRUE(panel.OpenOutput());
  EXPECT_FALSE(panel.WriteToSource());
  // The panel's getters are checked above; this and the next check look at the widgets, which must
  // show the same restored state.
  EXPECT_EQ(Combo(*form, "nameCombo")->currentText().toStdString(), "%PADINDEX%_%NAME%");
  EXPECT_TRUE(form->OutputNaming->findChild<TWrapCheckBox*>("deleteSourceBox")->isChecked());
  EXPECT_EQ(form->SidePanelWidth(), 333);
  EXPECT_TRUE(RecordedErrors().empty());
}

TEST_F(WindowSettingsTest, WritingIntoTheSourceComesBackToo) {
  {
    std::unique_ptr<TMainForm> form = Start();
    QTest::mouseClick(form->OutputNaming->findChild<TWrapRadioButton*>("writeToSourceChoice"), Qt::LeftButton);
    // Makes sure the click took effect before the window closes, so a failure after the restart
    // points at saving or loading.
    ASSERT_TRUE(form->OutputNaming->WriteToSource());
    form->close();
  }
  std::unique_ptr<TMainForm> form = Start();
  EXPECT_TRUE(form->OutputNaming->WriteToSource());
  EXPECT_TRUE(form->OutputNaming->findChild<TWrapRadioButton*>("writeToSourceChoice")->isChecked());
}

TEST_F(WindowSettingsTest, WithoutAFileTheWindowStartsWithItsDefaults) {
  std::unique_ptr<TMainForm> form = Start();
  EXPECT_EQ(form->OutputNaming->OutputFolder(), kSameAsSourceToken);
  EXPECT_FALSE(form->OutputNaming->DeleteSource());
  EXPECT_TRUE(RecordedErrors().empty());
  // The form is still open here, so this shows that starting alone writes no file.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(WindowSettingsTest, AFileThatCannotBeReadIsReportedAndTheDefaultsStay) {
  TAppSettingsStore store;
  store.WriteString(kOutputPanelSection, "NameTemplate", "stored");
  ASSERT_TRUE(SaveStoreToUserFolder(store, kDefaultSettingsFile, kSettingsProgramName));
  const std::string file = SettingsFile();
  // Refuses the settings file by its path, whatever the access, and lets other files open. The
  // lambda holds a reference to the local file name, so the old hook has to be back before that
  // string goes out of scope.
  const TFileOpenHook saved = SetFileOpenHook([&](const std::string& path, TFileAccess) { return path != file; });
  std::unique_ptr<TMainForm> form = Start();
  SetFileOpenHook(saved);
  // An assertion, because the next line reads element 0.
  ASSERT_EQ(RecordedErrors().size(), 1u);
  EXPECT_NE(RecordedErrors()[0].find(file), std::string::npos);
  EXPECT_NE(form->OutputNaming->NameTemplate(), "stored");
}

TEST_F(WindowSettingsTest, ASaveThatFailsIsReported) {
  // A file where the settings folder would be made.
  WriteBytes(config / std::string(kUserConfigSubFolder), "in the way");
  std::unique_ptr<TMainForm> form = Start();
  form->close();
  // One entry for start and close together: the failed save must not be reported twice.
  EXPECT_EQ(RecordedErrors().size(), 1u);
}

}  // namespace
