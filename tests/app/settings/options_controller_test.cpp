// The options controller: the persisted controls' settings in one file and back, its own
// storage flags, where files are looked for, the load at start and the save at close.
#include "app/settings/options_controller.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_locations.h"
#include "app/window/conversion_choices.h"
#include "controls/choices/normalizing_combo_box.h"
#include "controls/options_panel/options_panel.h"
#include "controls/widgets/split_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"

namespace {

// The main window's kinds of persisted controls, registered as it does, and a split panel.
struct TControlSet {
  TControlSet() {
    AddConversionChoices(*panel);
    panel->CreateRowControls();
    controller.SetSettingsExtension("tcsettings");
    controller.ProgramName = "textconv";
    controller.Report = [this](const std::string& message) { reports.push_back(message); };
    controller.RegisterOutputPanel(output, "OutputPanel");
    controller.RegisterOptionsPanel(panel);
    controller.RegisterFileList(list, "FileList");
    controller.RegisterControl(split, pcSplitPanel, "Layout", "Split");
  }

  QWidget window;
  TOptionsPanel* panel = new TOptionsPanel(&window);
  TFileListView* list = new TFileListView(&window);
  TLocalizedOutputPanel* output = new TLocalizedOutputPanel(&window);
  TSplitPanel* split = new TSplitPanel(&window);
  TOptionsController controller;
  std::vector<std::string> reports;
};

class OptionsControllerTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  OptionsControllerTest() { environment.Set("XDG_CONFIG_HOME", config.path().string()); }

  std::string UserFile(const std::string& name) const { return UserConfigFolder("textconv") + name; }

  TempFolder config;
  TScopedEnvironment environment;
};

TEST_F(OptionsControllerTest, EveryPersistedControlComesBackFromTheFile) {
  TControlSet first;
  first.panel->SetSectionChecked(kEncodingSection, true);
  first.panel->SetRowValue(kRowOutputCodePage, "", cpUtf16BE, true, 1);
  first.list->Settings().IncludeHidden = true;
  first.output->SetNameTemplate("%NAME%_out");
  first.output->SetDeleteSource(true);
  first.controller.OnSettingsSaved = [](TIniStore& store) { store.WriteString("Shell", "Key", "saved last"); };
  ASSERT_TRUE(first.controller.SaveSettings(TSettingsLocation::UserFolder, first.controller.DefaultSettingsFile));
  EXPECT_EQ(first.controller.DefaultSettingsFile, "textconv.tcsettings");

  TIniStore file;
  ASSERT_TRUE(file.LoadFromFile(UserFile("textconv.tcsettings")));
  std::vector<std::string> sections;
  for (const TIniSection& section : file.Sections) sections.push_back(section.Name);
  // In registration order, then the controller's flags, then what its event wrote; the
  // split panel only with the layout.
  EXPECT_EQ(sections, (std::vector<std::string>{"OutputPanel", "LineBreaks", "Encodings", "FileList", "Storage",
                                                "Shell"}));

  TControlSet second;
  int32_t code_page_when_told = 0;
  second.controller.OnSettingsLoaded = [&](const TIniStore& store) {
    code_page_when_told = second.panel->GetRowInt(kRowOutputCodePage, 0);
    EXPECT_EQ(store.ReadString("Shell", "Key", ""), "saved last");
  };
  ASSERT_TRUE(second.controller.LoadSettings(second.controller.DefaultSettingsFile));
  EXPECT_EQ(code_page_when_told, cpUtf16BE);
  EXPECT_TRUE(second.panel->IsSectionChecked(kEncodingSection));
  EXPECT_TRUE(second.list->Settings().IncludeHidden);
  EXPECT_EQ(second.output->NameTemplate(), "%NAME%_out");
  EXPECT_TRUE(second.output->DeleteSource());
  EXPECT_TRUE(second.reports.empty());
}

TEST_F(OptionsControllerTest, SplitPanelsGoWithTheLayoutOnly) {
  TControlSet set;
  set.split->SetSplitPercent(30);
  TIniStore store;
  set.controller.SaveControlLayout(store);
  EXPECT_EQ(store.ReadInteger("Layout", "Split", -1), 30);

  TControlSet other;
  other.controller.LoadControlLayout(TIniStore());
  EXPECT_EQ(other.split->GetSplitPercent(), 0);
  other.controller.LoadControlLayout(store);
  EXPECT_EQ(other.split->GetSplitPercent(), 30);
}

TEST_F(OptionsControllerTest, TheFileListsColumnWidthsAreKeptWithTheLayoutOnly) {
  for (const bool remember_layout : {false, true}) {
    TControlSet set;
    set.list->header()->resizeSection(0, 77);
    set.controller.SetRememberLayout(remember_layout);
    const std::string file = config / "widths.tcsettings";
    ASSERT_TRUE(set.controller.SaveSettings(TSettingsLocation::Path, file));

    TControlSet next;
    ASSERT_TRUE(next.controller.LoadSettings(file));
    EXPECT_EQ(next.list->header()->sectionSize(0), remember_layout ? 77 : 150) << remember_layout;
  }
}

TEST_F(OptionsControllerTest, StorageFlagsAreReadWithoutTheirEventAndTheOlderSectionKeepsTheLayoutFlag) {
  TControlSet set;
  int events = 0;
  set.controller.OnStorageFlagsChanged = [&] { ++events; };
  set.controller.SetAutoSave(false);
  EXPECT_EQ(events, 0);
  set.controller.SetAutoSave(true);
  set.controller.SetRememberLayout(false);
  EXPECT_EQ(events, 2);

  const std::string file = config / "flags.tcsettings";
  WriteBytes(file, "[Storage]\nAutoSave=0\nPortable=1\nRememberLayout=1\n");
  ASSERT_TRUE(set.controller.LoadSettings(file));
  EXPECT_FALSE(set.controller.AutoSave);
  EXPECT_TRUE(set.controller.Portable);
  EXPECT_TRUE(set.controller.RememberLayout);
  EXPECT_EQ(events, 2);

  WriteBytes(file, "[Storage]\nAutoSave=0\nRememberLayout=1\n[Settings]\nAutoSave=1\nPortable=0\n");
  set.controller.SetRememberLayout(false);
  ASSERT_TRUE(set.controller.LoadSettings(file));
  EXPECT_TRUE(set.controller.AutoSave);
  EXPECT_FALSE(set.controller.Portable);
  EXPECT_FALSE(set.controller.RememberLayout);
}

// A bare name never reaches the working folder: the default file or a profile there is
// someone else's.
TEST_F(OptionsControllerTest, BareNamesAreLookedForInTheSettingsFoldersOnly) {
  TempFolder work;
  WriteBytes(work / "textconv.tcsettings", "[OutputPanel]\nNameTemplate=from the working folder\n");
  WriteBytes(work / "job.tcsettings", "[OutputPanel]\nNameTemplate=job in the working folder\n");
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(work.path());
  TControlSet set;
  EXPECT_FALSE(set.controller.LoadSettings("textconv.tcsettings"));
  EXPECT_FALSE(set.controller.LoadSettings("job"));
  EXPECT_NE(set.output->NameTemplate(), "from the working folder");

  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  WriteBytes(UserFile("job.tcsettings"), "[OutputPanel]\nNameTemplate=profile\n");
  EXPECT_TRUE(set.controller.LoadSettings("job"));
  EXPECT_EQ(set.output->NameTemplate(), "profile");
  // A path is a path.
  EXPECT_TRUE(set.controller.LoadSettings(work / "job.tcsettings"));
  EXPECT_EQ(set.output->NameTemplate(), "job in the working folder");
  std::filesystem::current_path(previous);
}

TEST_F(OptionsControllerTest, AtStartTheDefaultFileThenTheCommandLinesFilesInOrder) {
  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  WriteBytes(UserFile("textconv.tcsettings"), "[OutputPanel]\nNameTemplate=default\nExtension=def\n");
  const std::string first = config / "first.tcsettings";
  const std::string second = config / "second.tcsettings";
  WriteBytes(first, "[OutputPanel]\nNameTemplate=first\n");
  WriteBytes(second, "[OutputPanel]\nNameTemplate=second\n");

  TControlSet window;
  EXPECT_TRUE(window.controller.LoadStartupSettings({first, second}));
  EXPECT_EQ(window.output->NameTemplate(), "second");
  EXPECT_EQ(window.output->Extension(), "def");
  EXPECT_FALSE(window.controller.LoadStartupSettings({second, config / "missing.tcsettings"}));

  TControlSet batch;
  batch.controller.BatchMode = true;
  EXPECT_TRUE(batch.controller.LoadStartupSettings({}));
  EXPECT_NE(batch.output->Extension(), "def");
  EXPECT_TRUE(batch.controller.LoadStartupSettings({first}));
  EXPECT_EQ(batch.output->NameTemplate(), "first");
  EXPECT_NE(batch.output->Extension(), "def");
  EXPECT_TRUE(window.reports.empty());
  EXPECT_TRUE(batch.reports.empty());
}

TEST_F(OptionsControllerTest, TheSaveAtCloseNeedsAutoSaveAndNoBatch) {
  TControlSet set;
  set.output->SetNameTemplate("kept");
  const std::string file = UserFile("textconv.tcsettings");
  set.controller.AutoSaveOnClose();
  EXPECT_FALSE(std::filesystem::exists(file));
  set.controller.AutoSave = true;
  set.controller.BatchMode = true;
  set.controller.AutoSaveOnClose();
  EXPECT_FALSE(std::filesystem::exists(file));
  set.controller.BatchMode = false;
  set.controller.AutoSaveOnClose();
  EXPECT_NE(ReadBytes(file).find("NameTemplate=kept"), std::string::npos);
  EXPECT_TRUE(set.reports.empty());
}

// Writing the defaults over a file that could not be read would lose it.
TEST_F(OptionsControllerTest, ADefaultFileThatCannotBeReadIsReportedAndNotSavedOver) {
  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  const std::string file = UserFile("textconv.tcsettings");
  WriteBytes(file, "[OutputPanel]\nNameTemplate=stored\n");
  TControlSet set;
  set.controller.AutoSave = true;
  const TFileOpenHook saved = SetFileOpenHook([&](const std::string& path, TFileAccess) { return path != file; });
  EXPECT_FALSE(set.controller.LoadStartupSettings({}));
  SetFileOpenHook(saved);
  ASSERT_EQ(set.reports.size(), 1u);
  EXPECT_NE(set.reports[0].find(file), std::string::npos);
  EXPECT_NE(set.output->NameTemplate(), "stored");
  set.controller.AutoSaveOnClose();
  EXPECT_EQ(ReadBytes(file), "[OutputPanel]\nNameTemplate=stored\n");
}

TEST_F(OptionsControllerTest, ASaveThatFailsIsReported) {
  // A file where the settings folder would be made.
  WriteBytes(config / std::string(kUserConfigSubFolder), "in the way");
  TControlSet set;
  set.controller.AutoSave = true;
  set.controller.AutoSaveOnClose();
  ASSERT_EQ(set.reports.size(), 1u);
  EXPECT_NE(set.reports[0].find(UserFile("textconv.tcsettings")), std::string::npos);
}

// A template box is kept in the spellings of the language it shows; what comes back from the
// file is spelled in the language of the box that reads it.
TEST_F(OptionsControllerTest, NormalizingBoxesKeepTheirTextInTheirLanguagesSpelling) {
  struct TBoxSet {
    explicit TBoxSet(int32_t language_id) {
      controller.RegisterControl(box, pcNormalizingCombo, "Naming", "Template");
      // Another class under the same type is left alone.
      controller.RegisterControl(new QWidget(&window), pcNormalizingCombo, "Naming", "Other");
      controller.ApplyLanguageToControls(language_id);
    }
    QWidget window;
    TNormalizingComboBox* box = new TNormalizingComboBox(&window);
    TOptionsController controller;
  };
  const std::string file = config / "naming.tcsettings";
  TBoxSet german(1);
  german.box->SetText("<keine> 2");
  ASSERT_TRUE(german.controller.SaveSettings(TSettingsLocation::Path, file));
  TIniStore stored;
  ASSERT_TRUE(stored.LoadFromFile(file));
  EXPECT_EQ(stored.ReadString("Naming", "Template", ""), "<keine> 2");
  EXPECT_FALSE(stored.SectionExists("Other"));

  TBoxSet french(4);
  french.box->SetText("untouched");
  ASSERT_TRUE(french.controller.LoadSettings(file));
  EXPECT_EQ(french.box->Text(), "<aucun> 2");
  french.controller.ApplyLanguageToControls(0);
  EXPECT_EQ(french.box->Text(), "<none> 2");

  TBoxSet without_key(0);
  without_key.box->SetText("kept");
  WriteBytes(file, "[Naming]\nOther=x\n");
  ASSERT_TRUE(without_key.controller.LoadSettings(file));
  EXPECT_EQ(without_key.box->Text(), "kept");
}

}  // namespace
