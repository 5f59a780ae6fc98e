// The options controller: the persisted controls' settings in one file and back, its own
// storage flags, where files are looked for, the load at start and the save at close.
#include "app/settings/options_controller.h"

#include <QHeaderView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_dialog_answers.h"
#include "app/settings/settings_locations.h"
#include "app/startup/app_shell.h"
#include "app/window/conversion_choices.h"
#include "app/window/main_form.h"
#include "app/window/window_placement.h"
#include "controls/choices/normalizing_combo_box.h"
#include "controls/options_panel/options_panel.h"
#include "controls/widgets/split_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "platform/file_system.h"
#include "lang/ui_strings.h"
#include "support/base_language.h"
#include "support/gui/modal_answers.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"

namespace {

// The main window's kinds of persisted controls, registered as it does, and a split panel.
struct TControlSet {
  // The order of the Register calls matters: it is the order in which the sections are written to
  // the file, which the tests compare. The conversion choices are added before the panel makes its
  // row controls.
  TControlSet() {
    AddConversionChoices(*panel);
    panel->CreateRowControls();
    controller.SetSettingsExtension("tcsettings");
    controller.ProgramName = "textconv";
    // The reports are collected instead of shown, so a test can count them. The lambda holds this,
    // so a set must stay where it was constructed.
    controller.Report = [this](const std::string& message) { reports.push_back(message); };
    controller.RegisterOutputPanel(output, "OutputPanel");
    controller.RegisterOptionsPanel(panel);
    controller.RegisterFileList(list, "FileList");
    controller.RegisterControl(split, pcSplitPanel, "Layout", "Split");
  }

  // The window owns the four widgets through Qt's parenting. Declared first, it is destroyed last,
  // so the widgets still exist while the controller that was given their pointers is destroyed.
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
  // With XDG_CONFIG_HOME pointing into the temporary folder, the user's settings folder is the
  // test's own, and the real settings of whoever runs the tests are neither read nor changed.
  OptionsControllerTest() { environment.Set("XDG_CONFIG_HOME", config.path().string()); }

  // The name is appended directly, so this relies on UserConfigFolder ending its result with a
  // separator.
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
  // The event gets the store before it is written out: the key set here has to be in the file that
  // is read back below.
  first.controller.OnSettingsSaved = [](TIniStore& store) { store.WriteString("Shell", "Key", "saved last"); };
  ASSERT_TRUE(first.controller.SaveSettings(TSettingsLocation::UserFolder, first.controller.DefaultSettingsFile));
  EXPECT_EQ(first.controller.DefaultSettingsFile, "textconv.tcsettings");

  TIniStore file;
  ASSERT_TRUE(file.LoadFromFile(UserFile("textconv.tcsettings")));
  // Section names are collected in file order, since the order itself is part of what is checked.
  std::vector<std::string> sections;
  for (const TIniSection& section : file.Sections) sections.push_back(section.Name);
  // In registration order, then the controller's flags, then what its event wrote; the
  // split panel only with the layout.
  EXPECT_EQ(sections, (std::vector<std::string>{"OutputPanel", "LineBreaks", "Encodings", "FileList", "Storage",
                                                "Shell"}));

  TControlSet second;
  // The value is taken inside the event, so it shows that the panel was already filled when
  // OnSettingsLoaded was called. A read after LoadSettings would not tell the two orders apart.
  // The initial 0 also shows a missing call.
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
  // An empty store leaves the new panel at its initial 0, so the 30 found afterwards can come only
  // from the second load.
  other.controller.LoadControlLayout(TIniStore());
  EXPECT_EQ(other.split->GetSplitPercent(), 0);
  other.controller.LoadControlLayout(store);
  EXPECT_EQ(other.split->GetSplitPercent(), 30);
}

TEST_F(OptionsControllerTest, TheFileListsColumnWidthsAreKeptWithTheLayoutOnly) {
  for (const bool remember_layout : {false, true}) {
    TControlSet set;
    // 77 is simply a width that differs from the 150 a new list gives its first column. Saved
    // without the layout, the next set shows 150 again; with it, 77.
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
  // AutoSave starts out false, so this call changes nothing and fires no event. The next two calls
  // are changes and bring the count to 2.
  set.controller.SetAutoSave(false);
  EXPECT_EQ(events, 0);
  set.controller.SetAutoSave(true);
  set.controller.SetRememberLayout(false);
  EXPECT_EQ(events, 2);

  const std::string file = config / "flags.tcsettings";
  // All three flags in the file differ from their present values, so a load that went through the
  // setters would raise the count above 2.
  WriteBytes(file, "[Storage]\nAutoSave=0\nPortable=1\nRememberLayout=1\n");
  ASSERT_TRUE(set.controller.LoadSettings(file));
  EXPECT_FALSE(set.controller.AutoSave);
  EXPECT_TRUE(set.controller.Portable);
  EXPECT_TRUE(set.controller.RememberLayout);
  EXPECT_EQ(events, 2);

  // When both sections are there, [Settings] wins: AutoSave becomes 1 although [Storage] says 0.
  // It has no RememberLayout, and the one in [Storage] is not used to fill the gap, so that flag
  // keeps the value it had before the load.
  WriteBytes(file, "[Storage]\nAutoSave=0\nRememberLayout=1\n[Settings]\nAutoSave=1\nPortable=0\n");
  // Set to false first, because the file's [Storage] says 1: a value wrongly taken from there
  // would show.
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
  // Both kinds of bare name are tried while a matching file lies in the working folder: the
  // default file with its extension, and a profile without one.
  EXPECT_FALSE(set.controller.LoadSettings("textconv.tcsettings"));
  EXPECT_FALSE(set.controller.LoadSettings("job"));
  EXPECT_NE(set.output->NameTemplate(), "from the working folder");

  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  // The same profile name now exists in the user's folder too. "job" finds it there as
  // job.tcsettings, so the extension is added to a bare name.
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
  // Extension is set here and in neither of the other files. Finding "def" at the end shows that
  // the default file was read first and that later files replace just the keys they hold.
  WriteBytes(UserFile("textconv.tcsettings"), "[OutputPanel]\nNameTemplate=default\nExtension=def\n");
  const std::string first = config / "first.tcsettings";
  const std::string second = config / "second.tcsettings";
  WriteBytes(first, "[OutputPanel]\nNameTemplate=first\n");
  WriteBytes(second, "[OutputPanel]\nNameTemplate=second\n");

  TControlSet window;
  EXPECT_TRUE(window.controller.LoadStartupSettings({first, second}));
  EXPECT_EQ(window.output->NameTemplate(), "second");
  EXPECT_EQ(window.output->Extension(), "def");
  // One missing file among those named makes the whole result false, even though the file before
  // it can be read.
  EXPECT_FALSE(window.controller.LoadStartupSettings({second, config / "missing.tcsettings"}));

  TControlSet batch;
  // In a batch the default file is left out, so its Extension must not turn up, with or without a
  // file named on the command line. An empty list is still a success.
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
  // Each condition is tried alone: first AutoSave is off, then it is on but the controller is in
  // batch mode. The file appears only once both allow it.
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
  // The hook refuses to open this one path, which makes an existing file unreadable without
  // relying on file permissions, which would not stop a test run as root.
  const TFileOpenHook saved = SetFileOpenHook([&](const std::string& path, TFileAccess) { return path != file; });
  EXPECT_FALSE(set.controller.LoadStartupSettings({}));
  // The former hook goes back before the save at close. If the file then stays as it was, the
  // controller held the save back and not the hook.
  SetFileOpenHook(saved);
  ASSERT_EQ(set.reports.size(), 1u);
  // The report has to name the file by its full path, so the user can find it.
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
  // The settings folder cannot be made where a regular file lies, so the save fails. At close
  // there is no caller to hand a result to, and the failure goes through Report.
  set.controller.AutoSaveOnClose();
  ASSERT_EQ(set.reports.size(), 1u);
  EXPECT_NE(set.reports[0].find(UserFile("textconv.tcsettings")), std::string::npos);
}

// A template box is kept in the spellings of the language it shows; what comes back from the
// file is spelled in the language of the box that reads it.
TEST_F(OptionsControllerTest, NormalizingBoxesKeepTheirTextInTheirLanguagesSpelling) {
  struct TBoxSet {
    // Members are initialised before the constructor's body runs, so box exists here although it
    // is declared further down. The language is applied after registration because it reaches the
    // box through the controller's registry.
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
  // The file holds the text as the German box spells it, not a neutral form. Turning it into
  // another language's spelling happens when it is read.
  EXPECT_EQ(stored.ReadString("Naming", "Template", ""), "<keine> 2");
  EXPECT_FALSE(stored.SectionExists("Other"));

  TBoxSet french(4);
  // A text that no file holds, so the expected "<aucun> 2" must come from the load.
  french.box->SetText("untouched");
  ASSERT_TRUE(french.controller.LoadSettings(file));
  EXPECT_EQ(french.box->Text(), "<aucun> 2");
  // A change of language respells the text already in the box; no new load is needed.
  french.controller.ApplyLanguageToControls(0);
  EXPECT_EQ(french.box->Text(), "<none> 2");

  TBoxSet without_key(0);
  without_key.box->SetText("kept");
  // The section is there but has another key. The box must look for its own key and keep its text
  // when that is missing.
  WriteBytes(file, "[Naming]\nOther=x\n");
  ASSERT_TRUE(without_key.controller.LoadSettings(file));
  EXPECT_EQ(without_key.box->Text(), "kept");
}


// The names come back in file order, with nothing sorted or merged. The result of the load is not
// checked here, so the caller's comparison has to catch a file that is not there.
std::vector<std::string> SectionsOf(const std::string& file) {
  TIniStore store;
  store.LoadFromFile(file);
  std::vector<std::string> sections;
  for (const TIniSection& section : store.Sections) sections.push_back(section.Name);
  return sections;
}

// One group of kept items of several kinds, as a registry holds them.
// In place of the window's own groups and items.
void AddKeptItems(TOptionsController& controller) {
  // The window's own entries go first, so that the new items start at index 0. The fixed indexes
  // below and in the test depend on it: 0 Width, 1 Mode, 2 and 3 its choices, 4 CodePage, 5
  // Answer, 6 NotKept.
  controller.Groups.clear();
  controller.Items.clear();
  controller.Groups.push_back({.PageSlot = 14, .TitleSlot = 14, .SectionName = "Extras"});
  const auto add = [&](TOptionItemKind kind, std::string key, std::string text, int32_t value, bool persist = true) {
    TOptionItem item;
    // The index is the number of items before the push, so it equals the item's position in Items.
    item.Index = static_cast<int32_t>(controller.Items.size());
    item.Kind = kind;
    item.Persist = persist;
    item.Key = std::move(key);
    item.Text = item.DefaultText = std::move(text);
    item.Value = item.DefaultValue = value;
    controller.Items.push_back(item);
  };
  add(okEdit, "Width", "10", 10);
  add(okChoiceGroup, "Mode", "first", 1);
  // The choices have no key and are not kept themselves; their group is stored instead, by the
  // text of the chosen one.
  add(okChoice, "", "", 0, false);
  add(okChoice, "", "", 0, false);
  controller.Items[2].ChoiceText = "first";
  controller.Items[3].ChoiceText = "second";
  // Group and choices refer to each other by index, and both directions must agree: Parent is 1 in
  // items 2 and 3, and item 1 lists 2 and 3. Inserting an item before them means changing all of
  // these numbers.
  controller.Items[2].Parent = controller.Items[3].Parent = 1;
  controller.Items[1].Choices = {2, 3};
  add(okCodePageAbove, "CodePage", "UTF-8", cpUtf8);
  add(okThreeValueRight, "Answer", "yes", 0);
  add(okText, "NotKept", "shown only", 0, false);
}

TEST_F(OptionsControllerTest, EverySettingOfTheWindowComesBackInTheFilesOrder) {
  const std::string file = config / "all.tcsettings";
  {
    TMainForm form;
    TOptionsController& controller = *form.Shell->Controller;
    AddKeptItems(controller);
    // The test changes the items' texts and leaves Value alone. The numbers expected after the
    // load must therefore be worked out from the stored texts.
    controller.Items[0].Text = " 12 ";
    controller.Items[1].Text = "second";
    controller.Items[4].Text = "UTF-16BE";
    controller.Items[5].Text = "auto";
    controller.ShowEncodingsPage = true;
    controller.DefaultCodePage = cpUtf16BE;
    controller.DefaultBom = true;
    controller.SetAutoSave(false);
    controller.SetPortable(true);
    form.OutputNaming->SetNameTemplate("%NAME%_copy");
    form.OutputNaming->SetExtension("out");
    form.OptionsPanel->SetSectionChecked(kEncodingSection, true);
    form.OptionsPanel->SetRowValue(kRowOutputCodePage, "", cpUtf16LE, true, 1);
    form.FileList->Settings().IncludeHidden = true;
    form.FileList->Settings().ScanRecursive = false;
    form.FileList->Settings().NameFilter.SetSelectedText("txt;log");
    form.FileList->Settings().RegexFilter.SetExpression("^a.*", true, false);
    // The width is expected back without a call to SetRememberLayout, because that flag is on from
    // the start.
    form.FileList->header()->resizeSection(0, 77);
    ASSERT_TRUE(controller.SaveSettings(TSettingsLocation::Path, file));
  }
  // Persisted controls come first, then the groups of items, the encoding defaults and the storage
  // flags. The window's placement follows last.
  EXPECT_EQ(SectionsOf(file), (std::vector<std::string>{"OutputPanel", "LineBreaks", "Encodings", "FileList",
                                                        "Extras", "DefaultEncoding", "Storage",
                                                        std::string(kPlacementSection)}));

  TMainForm form;
  TOptionsController& controller = *form.Shell->Controller;
  // The second window needs the same items and the encodings page before the load: the file gives
  // values to what is registered and creates no items.
  AddKeptItems(controller);
  controller.ShowEncodingsPage = true;
  ASSERT_TRUE(controller.LoadSettings(file));
  std::vector<std::pair<std::string, int32_t>> items;
  for (const TOptionItem& item : controller.Items) items.emplace_back(item.Text, item.Value);
  // Each value follows from its text: " 12 " keeps its blanks but counts as 12, "second" becomes
  // 3, the index of that choice, and "auto" becomes 1. NotKept still has its default because it
  // was never stored.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int32_t>>{
                       {" 12 ", 12}, {"second", 3}, {"", 0}, {"", 0}, {"UTF-16BE", cpUtf16BE}, {"auto", 1},
                       {"shown only", 0}}));
  EXPECT_EQ(controller.DefaultCodePage, cpUtf16BE);
  EXPECT_TRUE(controller.DefaultBom);
  EXPECT_FALSE(controller.AutoSave);
  EXPECT_TRUE(controller.Portable);
  EXPECT_EQ(form.OutputNaming->NameTemplate(), "%NAME%_copy");
  EXPECT_EQ(form.OutputNaming->Extension(), "out");
  EXPECT_TRUE(form.OptionsPanel->IsSectionChecked(kEncodingSection));
  EXPECT_EQ(form.OptionsPanel->GetRowInt(kRowOutputCodePage, 0), cpUtf16LE);
  const TFileListSettings& list = form.FileList->Settings();
  EXPECT_TRUE(list.IncludeHidden);
  EXPECT_FALSE(list.ScanRecursive);
  // The filter was given "txt;log" and returns its extensions in upper case, so the comparison
  // uses that form.
  EXPECT_EQ(list.NameFilter.JoinSelected(";"), "TXT;LOG");
  EXPECT_EQ(list.RegexFilter.Expression, "^a.*");
  EXPECT_TRUE(list.RegexFilter.UseRegex);
  EXPECT_FALSE(list.RegexFilter.CaseSensitive);
  EXPECT_EQ(form.FileList->header()->sectionSize(0), 77);

  // Without the encodings page the file's encoding defaults are neither read nor written.
  TMainForm plain;
  ASSERT_TRUE(plain.Shell->Controller->LoadSettings(file));
  EXPECT_EQ(plain.Shell->Controller->DefaultCodePage, 65001);
  // The save goes over the same file, which did hold DefaultEncoding. That the section is gone
  // afterwards shows that old sections are not carried over.
  ASSERT_TRUE(plain.Shell->Controller->SaveSettings(TSettingsLocation::Path, file));
  EXPECT_FALSE(TIniStore::CreateFromFile(file).SectionExists("DefaultEncoding"));
}

// A persisted control whose reading fails, as one with a stored expression that does not
// compile would.
class TFailingControl : public TPersistedControl {
 public:
  TFailingControl() : TPersistedControl(pcTypedList) {}
  // The message is what the test later looks for in the report, so the text of the exception has
  // to reach the user.
  void Load(const TIniStore&) override { throw std::runtime_error("stored expression does not compile"); }
};

TEST_F(OptionsControllerTest, APartThatFailsToReadKeepsNoOtherPartFromBeingRead) {
  TControlSet set;
  // One failing control stands before all others and one after them. The first must not stop the
  // panels and the list from loading, nor the last the storage flags and the event that come
  // later.
  set.controller.PersistedControls.insert(set.controller.PersistedControls.begin(),
                                          std::make_unique<TFailingControl>());
  set.controller.PersistedControls.push_back(std::make_unique<TFailingControl>());
  int loaded_events = 0;
  set.controller.OnSettingsLoaded = [&](const TIniStore&) { ++loaded_events; };
  const std::string file = config / "parts.tcsettings";
  WriteBytes(file, "[OutputPanel]\nNameTemplate=read\n[FileList]\nIncludeHidden=1\n[Storage]\nAutoSave=1\n");
  // A load in which parts fail still returns true: the file itself was read. The failures are told
  // through Report.
  EXPECT_TRUE(set.controller.LoadSettings(file));
  EXPECT_EQ(set.output->NameTemplate(), "read");
  EXPECT_TRUE(set.list->Settings().IncludeHidden);
  EXPECT_TRUE(set.controller.AutoSave);
  EXPECT_EQ(loaded_events, 1);
  // Two controls fail, yet one report is expected: the failures of a load are told together.
  ASSERT_EQ(set.reports.size(), 1u);
  EXPECT_NE(set.reports[0].find("stored expression does not compile"), std::string::npos);
}

// The parts that were not read would be saved as their defaults.
TEST_F(OptionsControllerTest, ADefaultFileReadInPartIsNotSavedOverUntilItIsReadWholeOrSavedByTheUser) {
  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  const std::string file = UserFile("textconv.tcsettings");
  // [Kept] belongs to no registered control. A save would write the file anew without it, so the
  // comparison of the bytes below notices any save at all.
  const std::string stored = "[OutputPanel]\nNameTemplate=stored\n[Kept]\nSection=1\n";
  WriteBytes(file, stored);
  TControlSet set;
  auto failing = std::make_unique<TFailingControl>();
  set.controller.PersistedControls.push_back(std::move(failing));
  set.controller.AutoSave = true;
  // The result is true even though a part failed, so the return value is not what holds back the
  // save at close. The controller has to remember the incomplete read itself.
  EXPECT_TRUE(set.controller.LoadStartupSettings({}));
  EXPECT_EQ(set.output->NameTemplate(), "stored");
  ASSERT_EQ(set.reports.size(), 1u);
  set.controller.AutoSaveOnClose();
  EXPECT_EQ(ReadBytes(file), stored);

  // The user saves it: from then on auto-save keeps it up to date.
  set.output->SetNameTemplate("saved by the user");
  // The failing control is still registered, so no whole read has taken place. It is this explicit
  // save that allows saving at close again.
  ASSERT_TRUE(set.controller.SaveSettings(set.controller.SaveLocation(), set.controller.DefaultSettingsFile));
  set.output->SetNameTemplate("at close");
  set.controller.AutoSaveOnClose();
  EXPECT_NE(ReadBytes(file).find("NameTemplate=at close"), std::string::npos);
}

// Whatever a settings file holds, it loads without a crash: what is usable is taken, the rest
// keeps its value.
TEST_F(OptionsControllerTest, DamagedFilesGiveWhatIsUsableAndKeepTheRest) {
  // The key that matters comes after 100000 others in the same section, so a limit on keys or a
  // lookup that gives up early would leave the template at "kept".
  std::string many = "[OutputPanel]\n";
  for (int k = 0; k < 100000; ++k) many += "Key" + std::to_string(k) + "=" + std::to_string(k) + "\n";
  many += "NameTemplate=after many\n";
  const struct {
    std::string name;
    std::string bytes;
    std::string name_template;  // expected; "kept" when nothing is taken
  } cases[] = {
      {"empty", "", "kept"},
      {"not UTF-8", "[OutputPanel]\nNameTemplate=caf\xE9\n", "caf\xE9"},
      {"truncated", "[OutputPanel]\nNameTemplate=cut\n[FileLi", "cut"},
      {"CR only", "[OutputPanel]\rNameTemplate=cr\r", "cr"},
      {"many keys", many, "after many"},
      {"big integers", "[Storage]\nAutoSave=4294967297\n", "kept"},
      {"no section", "NameTemplate=nowhere\n", "kept"},
  };
  const std::string file = config / "damaged.tcsettings";
  for (const auto& c : cases) {
    WriteBytes(file, c.bytes);
    // Each case gets new controls, so nothing taken from one damaged file can carry over into the
    // next.
    TControlSet set;
    set.output->SetNameTemplate("kept");
    // The result is deliberately not checked; the test is about what the controls hold afterwards.
    set.controller.LoadSettings(file);
    EXPECT_EQ(set.output->NameTemplate(), c.name_template) << c.name;
    // This is the check for the big integer: 4294967297 is 2^32 + 1, which cut down to 32 bits
    // would be 1 and switch auto-save on. It has to count as unusable instead.
    EXPECT_FALSE(set.controller.AutoSave) << c.name;
  }
}

// A file that is no settings file is refused at once (a FIFO or a device would block a
// reader, a huge file would take long), nothing is taken, and the user is told when asked.
TEST_F(OptionsControllerTest, WhatIsNoSettingsFileIsRefusedWithoutBlockingAndChangesNothing) {
  ASSERT_TRUE(ForceDirectoriesUTF8(UserConfigFolder("textconv")));
  const std::string default_file = UserFile("textconv.tcsettings");
  const std::string named = config / "named.tcsettings";
  // An ASSERT in here ends just the lambda. The later checks still run for that kind and name it
  // in their messages.
  const auto make = [](const std::string& path, const std::string& kind) {
    if (kind == "folder") ASSERT_TRUE(ForceDirectoriesUTF8(path));
    if (kind == "fifo") ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // /dev/zero never ends, and it is reached through a link, so a check that looks at the link
    // and not at its target would let it through.
    if (kind == "device") std::filesystem::create_symlink("/dev/zero", path);
    // Both kinds begin with a valid template. A reader that took the start before noticing the
    // rest would change "kept" to "x".
    if (kind == "huge" || kind == "binary") WriteBytes(path, "[OutputPanel]\nNameTemplate=x");
    // 17 << 20 is 17 MiB, or 17825792 bytes. Resizing extends the file with zero bytes, without
    // the test having to write them.
    if (kind == "huge") std::filesystem::resize_file(path, 17 << 20);
    // The length is given because the literal starts with a zero byte; without it the string would
    // be empty and the file would stay plain text.
    if (kind == "binary") AppendToFile(path, std::string("\0\x01\x02", 3));
  };
  for (const std::string kind : {"folder", "fifo", "device", "huge", "binary"}) {
    for (const std::string& path : {default_file, named}) {
      make(path, kind);
      TControlSet set;
      set.output->SetNameTemplate("kept");
      // The default file is asked for by its bare name, as the program does, and the other by its
      // path, so both ways of finding a file are covered.
      const std::string name = path == default_file ? set.controller.DefaultSettingsFile : path;
      TModalAnswers answers({});
      EXPECT_FALSE(set.controller.LoadSettings(name, true)) << kind << " " << name;
      EXPECT_EQ(set.output->NameTemplate(), "kept") << kind;
      // The default file has a message of its own, and a file named by its path gets another.
      // Exactly one message is expected for each load.
      EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(path == default_file ? 685 : 116)})) << kind;
      EXPECT_FALSE(set.controller.LastLoadProblem().empty()) << kind;
      // The next kind is made at the same path, so it has to be free again. For the device this
      // removes the link and not its target.
      std::filesystem::remove_all(path);
    }
  }
}

TEST_F(OptionsControllerTest, SavesAndLoadsSayHowTheyWentWhenAsked) {
  TControlSet set;
  const std::string file = config / "told.tcsettings";
  {
    TModalAnswers answers({});
    EXPECT_TRUE(set.controller.SaveSettings(TSettingsLocation::Path, file, true));
    EXPECT_TRUE(set.controller.LoadSettings(file, true));
    EXPECT_FALSE(set.controller.LoadSettings(config / "missing.tcsettings", true));
    // No default file was ever saved in this test's settings folder, so this fails for a missing
    // file, like the call before it, but with the default file's own message.
    EXPECT_FALSE(set.controller.LoadSettings(set.controller.DefaultSettingsFile, true));
    EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(140), UIText(141), UIText(116), UIText(685)}));
  }
  // A write that fails leaves the old file as it was.
  WriteBytes(file, "[OutputPanel]\nNameTemplate=old\n");
  // Only opening for writing is refused; reading stays possible.
  const TFileOpenHook previous =
      SetFileOpenHook([](const std::string&, TFileAccess access) { return access != TFileAccess::Write; });
  TModalAnswers answers({});
  EXPECT_FALSE(set.controller.SaveSettings(TSettingsLocation::Path, file, true));
  // The second save goes to the user's folder instead of a path, and its failure must give the
  // same message.
  EXPECT_FALSE(set.controller.SaveSettings(TSettingsLocation::UserFolder, "user.tcsettings", true));
  SetFileOpenHook(previous);
  EXPECT_EQ(Said(answers), (std::vector<std::string>{UIText(115), UIText(115)}));
  // The old contents survive, so a failed save must not have emptied or shortened the file first.
  EXPECT_EQ(ReadBytes(file), "[OutputPanel]\nNameTemplate=old\n");
  // When the caller asks to be told, the outcome is shown as a message and does not go through
  // Report as well.
  EXPECT_TRUE(set.reports.empty());
}

}  // namespace
