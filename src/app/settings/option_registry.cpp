// The registry of option groups and items: registration, reset, and the window's controls
// kept in step with the items.
#include "app/settings/options_controller.h"

int32_t TOptionsController::AddGroup(int32_t, std::string_view) { return -1; }
int32_t TOptionsController::AddOption(int32_t, int32_t, bool, std::string_view, int32_t, std::string_view, bool,
                                      int32_t, int32_t) {
  return -1;
}
int32_t TOptionsController::AddTextOption(int32_t, int32_t, bool, bool, int32_t, int32_t) { return -1; }
int32_t TOptionsController::AddObjectOption(int32_t, int32_t, TFileListView*, bool, int32_t) { return -1; }
int32_t TOptionsController::AddChoice(int32_t, int32_t, std::string_view, bool, int32_t) { return -1; }
bool TOptionsController::GroupFlag(int32_t) const { return false; }
void TOptionsController::GroupTitle(int32_t, std::string&) const {}
void TOptionsController::ResetEncodingDefaults() {}
void TOptionsController::ResetToDefaults() {}
void TOptionsController::ResetOption(int32_t) {}
void TOptionsController::UpdateWindowControls() {}
void TOptionsController::UpdateOptionControl(int32_t, bool) {}
void TOptionsController::OptionControlChanged(QWidget*) {}
void TOptionsController::SetPanelLinks(const std::string&, const std::string&) {}
