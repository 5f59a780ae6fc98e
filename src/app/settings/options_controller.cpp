#include "app/settings/options_controller.h"

#include "app/startup/application.h"
#include "controls/options_panel/options_panel.h"
#include "controls/widgets/split_panel.h"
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
  PersistedControls.push_back(
      {.Control = control, .Section = std::string(section), .Key = std::string(key), .ControlType = type});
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
  for (const TPersistedControl& entry : PersistedControls) {
    if (auto* panel = PersistedControlAs<TOptionsPanel>(entry, pcOptionsPanel)) panel->ApplyLanguage(language_id);
    if (auto* list = PersistedControlAs<TFileListView>(entry, pcFileList)) list->ApplyLanguage();
    if (auto* output = PersistedControlAs<TLocalizedOutputPanel>(entry, pcOutputPanel)) output->ApplyLanguage(language_id);
  }
}

void TOptionsController::BuildPanelRows() {
  for (const TPersistedControl& entry : PersistedControls)
    if (auto* panel = PersistedControlAs<TOptionsPanel>(entry, pcOptionsPanel)) panel->CreateRowControls();
}

void TOptionsController::SaveControlLayout(TIniStore& store) const {
  for (const TPersistedControl& entry : PersistedControls) {
    const auto* split = PersistedControlAs<TSplitPanel>(entry, pcSplitPanel);
    if (split != nullptr && split->GetSplitPercent() > 0) store.WriteInteger(entry.Section, entry.Key, split->GetSplitPercent());
  }
}

void TOptionsController::LoadControlLayout(const TIniStore& store) {
  for (const TPersistedControl& entry : PersistedControls) {
    auto* split = PersistedControlAs<TSplitPanel>(entry, pcSplitPanel);
    if (split == nullptr) continue;
    const int32_t percent = store.ReadInteger(entry.Section, entry.Key, -1);
    if (percent != -1) split->SetSplitPercent(percent);
  }
}
