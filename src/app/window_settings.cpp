/*
 * Reads the settings store, builds the main form on it and hooks up the saving. A failed read does
 * not stop the start: the form opens on an empty store, the error is shown and no save handler is
 * set.
 */
#include "app/window_settings.h"

#include <exception>

#include "app/application.h"
#include "app/main_form.h"
#include "app/settings_locations.h"

namespace {

void Report(const std::string& message) {
  // Without an application instance the message is dropped.
  if (TApplication* application = TApplication::Instance()) application->ShowError(message);
}

}  // namespace

TWindowSettings ReadWindowSettings() {
  TWindowSettings settings;
  try {
    LoadFromSettingsFolder(settings.Store, kDefaultSettingsFile, kSettingsProgramName, true);
  } catch (const std::exception& error) {
    // Drops whatever the load had put in before it threw.
    settings.Store = TIniStore();
    settings.SaveAtClose = false;
    settings.Problem = error.what();
  }
  return settings;
}

bool SaveWindowSettings(const TIniStore& store) {
  return SaveStoreToUserFolder(store, kDefaultSettingsFile, kSettingsProgramName);
}

std::unique_ptr<TMainForm> NewMainFormWithSettings() {
  const TWindowSettings settings = ReadWindowSettings();
  if (!settings.Problem.empty()) Report(settings.Problem);
  auto form = std::make_unique<TMainForm>(settings.Store);
  if (settings.SaveAtClose) {
    // Captures nothing, so the handler does not depend on the local `settings`, which ends with
    // this function.
    form->OnSaveSettings = [](const TIniStore& changed) {
      if (!SaveWindowSettings(changed))
        Report("The settings could not be saved to " + UserConfigFolder(std::string(kSettingsProgramName)) +
               std::string(kDefaultSettingsFile) + ".");
    };
  }
  return form;
}
