#include "app/settings/options_controller.h"

#include <exception>

#include "app/settings/options_window.h"
#include "app/settings/settings_locations.h"
#include "app/startup/application.h"
#include "controls/options_panel/options_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_strings.h"
#include "platform/file_system.h"
#include "text/strings/file_paths.h"

namespace {

constexpr int kSaveFailedSlot = 115;

void ShowInErrorDisplay(const std::string& message) {
  if (TApplication* application = TApplication::Instance()) application->ShowError(message);
}

}  // namespace

TOptionsController::TOptionsController() : Report(ShowInErrorDisplay) { SetSettingsExtension({}); }

TOptionsController::~TOptionsController() { delete Window.data(); }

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
  if (flag == value) return;
  flag = value;
  if (OnStorageFlagsChanged) OnStorageFlagsChanged();
}

void TOptionsController::SetAutoSave(bool value) { SetStorageFlag(AutoSave, value); }

void TOptionsController::SetPortable(bool value) { SetStorageFlag(Portable, value); }

void TOptionsController::SetRememberLayout(bool value) { SetStorageFlag(RememberLayout, value); }

void TOptionsController::SetSettingsExtension(std::string_view extension) {
  SettingsExtension = extension;
  DefaultSettingsFile = std::string(kDefaultSettingsBaseName);
  if (!extension.empty()) DefaultSettingsFile += kExtensionSeparator + SettingsExtension;
}

void TOptionsController::ApplyLanguage(int32_t language_id) {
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

void TOptionsController::LoadControls(const TIniStore& store) {
  for (const auto& control : PersistedControls) control->Load(store);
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
  const bool older = store.SectionExists(kOlderStorageSection);
  const std::string_view section = older ? kOlderStorageSection : kStorageSection;
  AutoSave = store.ReadBool(section, kAutoSaveKey, AutoSave);
  Portable = store.ReadBool(section, kPortableKey, Portable);
  if (!older) RememberLayout = store.ReadBool(section, kRememberLayoutKey, RememberLayout);
}

bool TOptionsController::SaveSettings(TSettingsLocation location, const std::string& file_name,
                                      bool /*show_message*/) {
  TAppSettingsStore store;
  SaveControls(store);
  SaveStorageFlags(store);
  if (OnSettingsSaved) OnSettingsSaved(store);
  switch (location) {
    case TSettingsLocation::ProgramFolder: return SaveStoreToAppFolder(store, file_name);
    case TSettingsLocation::UserFolder: return SaveStoreToUserFolder(store, file_name, ProgramName);
    case TSettingsLocation::Path: return store.SaveToFile(file_name);
  }
  return false;
}

bool TOptionsController::LoadSettings(const std::string& name, bool /*show_message*/) {
  last_load_problem_.clear();
  TAppSettingsStore store;
  try {
    if (!LoadSettingsByName(store, name, ProgramName, SettingsExtension)) return false;
  } catch (const EFileOpenError& error) {
    last_load_problem_ = error.what();
    return false;
  }
  LoadControls(store);
  LoadStorageFlags(store);
  if (OnSettingsLoaded) OnSettingsLoaded(store);
  return true;
}

bool TOptionsController::LoadStartupSettings(const TStringArray& command_line_settings_files) {
  bool result = true;
  if (!BatchMode) {
    result = LoadSettings(DefaultSettingsFile);
    if (!last_load_problem_.empty()) {
      keep_default_file_ = true;
      ReportProblem(last_load_problem_ + "; the settings will not be saved over it");
    }
  }
  for (const std::string& file : command_line_settings_files) result = LoadSettings(file);
  return result;
}

TSettingsLocation TOptionsController::SaveLocation() const {
  return Portable ? TSettingsLocation::ProgramFolder : TSettingsLocation::UserFolder;
}

void TOptionsController::AutoSaveOnClose() {
  if (!AutoSave || BatchMode || keep_default_file_) return;
  if (SaveSettings(SaveLocation(), DefaultSettingsFile)) return;
  const std::string folder =
      SaveLocation() == TSettingsLocation::ProgramFolder ? ProgramFolder() : UserConfigFolder(ProgramName);
  ReportProblem(UIText(kSaveFailedSlot) + " (" + folder + DefaultSettingsFile + ")");
}

void TOptionsController::ReportProblem(const std::string& message) const {
  if (Report) Report(message);
}
