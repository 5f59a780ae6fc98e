// Profiles, export and import, the stored language and deleting the per-user settings.
#include "app/settings/options_controller.h"

TStringArray TOptionsController::FindProfileFiles(bool, bool) const { return {}; }
TStringArray TOptionsController::ProfileNames(bool, bool) const { return {}; }
void TOptionsController::SaveButtonClick(const QObject*) {}
void TOptionsController::LoadButtonClick(const QObject*) {}
void TOptionsController::StoreLanguage() {}
void TOptionsController::DeleteUserSettingsClick() {}
