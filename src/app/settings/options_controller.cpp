#include "app/settings/options_controller.h"

#include "app/startup/application.h"
#include "controls/options_panel/options_panel.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_strings.h"
#include "text/strings/file_paths.h"

namespace {

void ShowInErrorDisplay(const std::string& message) {
  if (TApplication* application = TApplication::Instance()) application->ShowError(message);
}

}  // namespace

TOptionsController::TOptionsController() : Report(ShowInErrorDisplay) { SetSettingsExtension({}); }

int32_t TOptionsController::RegisterControl(QWidget* control, TPersistedControlType type, std::string_view section,
                                            std::string_view key) {
  PersistedControls.push_back(MakePersistedControl(control, type, section, key));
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
