/*
 * Saves and loads the application's settings and passes language, layout and link calls on to the
 * registered controls. A save collects every part in one store and then writes it to the program
 * folder, the user folder or a given path. A load fills a store from a named file and hands it to
 * the controls, the item groups, the encoding defaults, the storage flags and the load handler, in
 * that order. Each part fails on its own without stopping the rest. How the default file's load
 * went decides whether closing may write over it, so controls and options must be registered
 * before that load.
 */
#include "app/settings/options_controller.h"

#include <exception>
#include <functional>

#include "app/settings/option_item_settings.h"
#include "app/settings/options_window.h"
#include "app/settings/settings_locations.h"
#include "app/settings/settings_messages.h"
#include "app/startup/application.h"
#include "controls/options_panel/options_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_strings.h"
#include "platform/file_system.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/file_paths.h"

namespace {

// The encoding that new conversions are offered; stored files rely on these names.
constexpr std::string_view kEncodingDefaultsSection = "DefaultEncoding";
constexpr std::string_view kCodePageKey = "CodePage";
constexpr std::string_view kBomKey = "Bom";

// A default file that was not read whole keeps what it holds until it is read or the user
// saves over it.
constexpr std::string_view kNotSavedOverNote = "; the settings will not be saved over it";

// Without an application object the message is dropped.
void ShowInErrorDisplay(const std::string& message) {
  if (TApplication* application = TApplication::Instance()) application->ShowError(message);
}

}  // namespace

// Setting an empty extension gives DefaultSettingsFile its plain base name from the start.
TOptionsController::TOptionsController() : Report(ShowInErrorDisplay) { SetSettingsExtension({}); }

// Deleting null does nothing, so a window that is not open needs no test.
TOptionsController::~TOptionsController() { delete Window.data(); }

// The order of registration is also the order in which controls are saved, loaded and reset. The
// result is the position in PersistedControls, which is separate from the option items' indexes.
int32_t TOptionsController::RegisterControl(QWidget* control, TPersistedControlType type, std::string_view section,
                                            std::string_view key, int32_t default_state,
                                            std::string_view default_text) {
  const TPersistedDefaults defaults{default_state, std::string(default_text)};
  PersistedControls.push_back(MakePersistedControl(control, type, section, key, defaults));
  return static_cast<int32_t>(PersistedControls.size()) - 1;
}

int32_t TOptionsController::RegisterOptionsPanel(TOptionsPanel* panel) {
  return RegisterControl(panel, pcOptionsPanel, {}, {});
}

int32_t TOptionsController::RegisterFileList(TFileListView* list, std::string_view section) {
  return RegisterControl(list, pcFileList, section, {});
}

int32_t TOptionsController::RegisterOutputPanel(TLocalizedOutputPanel* panel, std::string_view section) {
  return RegisterControl(panel, pcOutputPanel, section, {});
}

void TOptionsController::SetStorageFlag(bool& flag, bool value) {
  // An unchanged value raises nothing, so a handler that sets the same value again does not call
  // itself endlessly. The flag is stored before the event, so the handler sees the new state.
  if (flag == value) return;
  flag = value;
  if (OnStorageFlagsChanged) OnStorageFlagsChanged();
}

void TOptionsController::SetAutoSave(bool value) { SetStorageFlag(AutoSave, value); }

void TOptionsController::SetPortable(bool value) { SetStorageFlag(Portable, value); }

void TOptionsController::SetRememberLayout(bool value) { SetStorageFlag(RememberLayout, value); }

// The default name is rebuilt here, so the extension has to be set before the startup load, and
// LoadSettings recognises the default file by this exact name.
void TOptionsController::SetSettingsExtension(std::string_view extension) {
  SettingsExtension = extension;
  DefaultSettingsFile = std::string(kDefaultSettingsBaseName);
  if (!extension.empty()) DefaultSettingsFile += kExtensionSeparator + SettingsExtension;
}

void TOptionsController::ApplyLanguage(int32_t language_id) {
  // Only a new language is loaded, but an open window is relabelled in either case. Registered
  // controls are not told here; ApplyLanguageToControls does that.
  if (language_id != LanguageId) SetLanguage(language_id);
  LanguageId = language_id;
  if (auto* window = qobject_cast<TOptionsWindow*>(Window.data())) window->ApplyLanguage();
}

void TOptionsController::ApplyLanguageToControls(int32_t language_id) {
  for (const auto& control : PersistedControls) control->ApplyLanguage(language_id);
}

void TOptionsController::BuildPanelRows() {
  for (const auto& control : PersistedControls) control->BuildRows();
}

void TOptionsController::SaveControlLayout(TIniStore& store) const {
  for (const auto& control : PersistedControls) control->SaveLayout(store);
}

void TOptionsController::LoadControlLayout(const TIniStore& store) {
  for (const auto& control : PersistedControls) control->LoadLayout(store);
}

void TOptionsController::SaveControls(TIniStore& store) const {
  for (const auto& control : PersistedControls) control->Save(store, RememberLayout);
}

void TOptionsController::SaveEncodingDefaults(TIniStore& store) const {
  // With the page turned off, nothing is written, and loading leaves the defaults as they are.
  if (!ShowEncodingsPage) return;
  store.WriteString(kEncodingDefaultsSection, kCodePageKey, CodePageName(DefaultCodePage, false));
  store.WriteBool(kEncodingDefaultsSection, kBomKey, DefaultBom);
}

void TOptionsController::LoadEncodingDefaults(const TIniStore& store) {
  if (!ShowEncodingsPage) return;
  // The present code page's name is the fallback, so a file without the key leads back to the same
  // code page through its name.
  DefaultCodePage = CodePageFromName(
      store.ReadString(kEncodingDefaultsSection, kCodePageKey, CodePageName(DefaultCodePage, false)));
  DefaultBom = store.ReadBool(kEncodingDefaultsSection, kBomKey, DefaultBom);
}

void TOptionsController::SaveStorageFlags(TIniStore& store) const {
  if (!ShowSettingsPage) return;
  store.WriteBool(kStorageSection, kAutoSaveKey, AutoSave);
  store.WriteBool(kStorageSection, kPortableKey, Portable);
  store.WriteBool(kStorageSection, kRememberLayoutKey, RememberLayout);
}

// Read past the setters: a load raises no storage-flags event.
void TOptionsController::LoadStorageFlags(const TIniStore& store) {
  if (!ShowSettingsPage) return;
  // If the older section exists, it is used for AutoSave and Portable even when the newer one is
  // there too, and RememberLayout keeps its present value.
  const bool older = store.SectionExists(kOlderStorageSection);
  const std::string_view section = older ? kOlderStorageSection : kStorageSection;
  AutoSave = store.ReadBool(section, kAutoSaveKey, AutoSave);
  Portable = store.ReadBool(section, kPortableKey, Portable);
  if (!older) RememberLayout = store.ReadBool(section, kRememberLayoutKey, RememberLayout);
}

bool TOptionsController::WriteStore(const TIniStore& store, TSettingsLocation location,
                                    const std::string& file_name) const {
  switch (location) {
    case TSettingsLocation::ProgramFolder: return SaveStoreToAppFolder(store, file_name);
    case TSettingsLocation::UserFolder: return SaveStoreToUserFolder(store, file_name, ProgramName);
    case TSettingsLocation::Path: return store.SaveToFile(file_name);
  }
  // Reached only for a value outside the three locations, and counts as a failed save.
  return false;
}

bool TOptionsController::SaveSettings(TSettingsLocation location, const std::string& file_name,
                                      bool show_message) {
  TAppSettingsStore store;
  SaveControls(store);
  SaveOptionItems(Groups, Items, store);
  SaveEncodingDefaults(store);
  SaveStorageFlags(store);
  // Raised before the file is written, so a handler can still add its own entries to the store,
  // but cannot yet know whether the save succeeds.
  if (OnSettingsSaved) OnSettingsSaved(store);
  const bool saved = WriteStore(store, location, file_name);
  // The user chose to write the default file: from now on it holds what this session has.
  if (saved && location != TSettingsLocation::Path && file_name == DefaultSettingsFile) keep_default_file_ = false;
  if (show_message) ShowSettingsOutcome(saved, kSettingsSavedSlot, kSettingsNotSavedSlot);
  return saved;
}

void TOptionsController::ReadSettingsParts(const TIniStore& store, std::string& problem) {
  // Runs one part and catches its exception, so the later parts are still read. Only the first
  // message is kept; if parts two and four fail, the problem is that of part two.
  const auto read = [&](const std::function<void()>& part) {
    try {
      part();
    } catch (const std::exception& error) {
      if (problem.empty()) problem = error.what();
    }
  };
  for (const auto& control : PersistedControls) read([&] { control->Load(store); });
  // Each group is a part of its own, so an error in one group does not cost the others their
  // values.
  for (int32_t group = 0; group < GroupCount(); ++group) read([&] { LoadGroupItems(group, Groups, Items, store); });
  read([&] { LoadEncodingDefaults(store); });
  read([&] { LoadStorageFlags(store); });
  read([&] {
    if (OnSettingsLoaded) OnSettingsLoaded(store);
  });
}

TOptionsController::TLoadOutcome TOptionsController::ReadSettingsFile(const std::string& name, std::string& problem) {
  TAppSettingsStore store;
  try {
    // A false result means that no file was found, while a file that cannot be opened arrives as
    // an exception. Other exceptions pass through to the caller.
    if (!LoadSettingsByName(store, name, ProgramName, SettingsExtension)) return TLoadOutcome::NotFound;
  } catch (const EFileOpenError& error) {
    problem = error.what();
    return TLoadOutcome::Unreadable;
  }
  ReadSettingsParts(store, problem);
  // Done even after a partial read, since the registry may hold new values that an open window
  // must show.
  UpdateWindowControls();
  // Relies on the caller passing an empty problem text, because any text left in it would count as
  // a partial read.
  return problem.empty() ? TLoadOutcome::Read : TLoadOutcome::ReadInPart;
}

// A file that was not found leaves the flag as it was, since that outcome says nothing about
// contents that could be lost.
void TOptionsController::NoteDefaultFileLoad(TLoadOutcome outcome) {
  if (outcome == TLoadOutcome::Read) keep_default_file_ = false;
  if (outcome == TLoadOutcome::Unreadable || outcome == TLoadOutcome::ReadInPart) keep_default_file_ = true;
}

bool TOptionsController::LoadSettings(const std::string& name, bool show_message) {
  // Cleared first, so that the member describes this load alone.
  last_load_problem_.clear();
  std::string problem;
  const TLoadOutcome outcome = ReadSettingsFile(name, problem);
  const bool default_file = name == DefaultSettingsFile;
  if (default_file) NoteDefaultFileLoad(outcome);
  const std::string note = default_file ? std::string(kNotSavedOverNote) : std::string();
  // A file that cannot be opened is only remembered here, for LoadStartupSettings to report; a
  // partial read is reported at once.
  if (outcome == TLoadOutcome::Unreadable) last_load_problem_ = problem;
  if (outcome == TLoadOutcome::ReadInPart) ReportProblem(name + ": " + problem + note);
  // A partial read counts as success for the message and the result.
  const bool read = outcome == TLoadOutcome::Read || outcome == TLoadOutcome::ReadInPart;
  if (show_message)
    ShowSettingsOutcome(read, kSettingsLoadedSlot, default_file ? kNoProfileSlot : kSettingsNotLoadedSlot);
  return read;
}

// Files from the command line are loaded after the default file, so their values win. The result
// is that of the last load: if the first of two files fails and the second is read, it is true. In
// batch mode without files nothing is loaded, and the result is true.
bool TOptionsController::LoadStartupSettings(const TStringArray& command_line_settings_files) {
  bool result = true;
  if (!BatchMode) {
    result = LoadSettings(DefaultSettingsFile);
    // Only an unreadable file sets this text, so a partial read is not reported a second time.
    if (!last_load_problem_.empty()) ReportProblem(last_load_problem_ + std::string(kNotSavedOverNote));
  }
  for (const std::string& file : command_line_settings_files) result = LoadSettings(file);
  return result;
}

TSettingsLocation TOptionsController::SaveLocation() const {
  return Portable ? TSettingsLocation::ProgramFolder : TSettingsLocation::UserFolder;
}

void TOptionsController::AutoSaveOnClose() {
  // After an incomplete load of the default file, saving would replace the parts that were never
  // read, so closing leaves the file alone until it is read whole or saved deliberately.
  if (!AutoSave || BatchMode || keep_default_file_) return;
  if (SaveSettings(SaveLocation(), DefaultSettingsFile)) return;
  // Worked out again only to name the place in the report. Folder and file name are joined
  // directly, so the folder has to end with its separator.
  const std::string folder =
      SaveLocation() == TSettingsLocation::ProgramFolder ? ProgramFolder() : UserConfigFolder(ProgramName);
  ReportProblem(UIText(kSettingsNotSavedSlot) + " (" + folder + DefaultSettingsFile + ")");
}

void TOptionsController::ReportProblem(const std::string& message) const {
  // An empty Report is allowed and drops the message.
  if (Report) Report(message);
}
