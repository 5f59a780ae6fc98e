#include "app/window_settings.h"

#include <QEvent>
#include <QObject>

#include <string>

#include "app/application.h"
#include "app/main_form.h"
#include "app/settings_locations.h"
#include "filelist/localized_output_panel.h"
#include "platform/file_system.h"

namespace {

void Report(const std::string& message) {
  if (TApplication* application = TApplication::Instance()) application->ShowError(message);
}

std::string SettingsPath() { return UserConfigFolder(kWindowSettingsProgram) + std::string(kWindowSettingsFile); }

void LoadWindowSettings(TMainForm& form) {
  TAppSettingsStore store;
  try {
    if (!LoadStoreFromUserFolder(store, kWindowSettingsFile, kWindowSettingsProgram)) return;
  } catch (const EFileOpenError& error) {
    Report("The settings file " + error.Path() + " cannot be read; the window starts with its defaults.");
    return;
  }
  const std::string window_section(kMainWindowSection);
  form.LoadSidePanelWidth(window_section, store);
  form.OutputNaming->LoadSettings(store, kOutputPanelSection);
}

void SaveWindowSettings(const TMainForm& form) {
  TAppSettingsStore store;
  form.SaveSidePanelWidth(std::string(kMainWindowSection), store);
  form.OutputNaming->SaveSettings(store, kOutputPanelSection);
  if (!SaveStoreToUserFolder(store, kWindowSettingsFile, kWindowSettingsProgram))
    Report("The settings could not be saved to " + SettingsPath() + ".");
}

// Saves on every close of the window it belongs to.
class TSaveOnClose : public QObject {
 public:
  explicit TSaveOnClose(TMainForm& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &form_ && event->type() == QEvent::Close) SaveWindowSettings(form_);
    return false;
  }

 private:
  TMainForm& form_;
};

}  // namespace

void KeepWindowSettings(TMainForm& form) {
  LoadWindowSettings(form);
  form.installEventFilter(new TSaveOnClose(form));
}
