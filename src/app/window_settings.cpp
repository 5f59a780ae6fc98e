#include "app/window_settings.h"

#include <exception>

#include "app/settings_locations.h"

TWindowSettings ReadWindowSettings() {
  TWindowSettings settings;
  try {
    LoadFromSettingsFolder(settings.Store, kDefaultSettingsFile, kSettingsProgramName, true);
  } catch (const std::exception& error) {
    settings.Store = TIniStore();
    settings.SaveAtClose = false;
    settings.Problem = error.what();
  }
  return settings;
}

bool SaveWindowSettings(const TIniStore& store) {
  return SaveStoreToUserFolder(store, kDefaultSettingsFile, kSettingsProgramName);
}
