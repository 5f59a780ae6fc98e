#pragma once
// The window's settings file until the options controller takes it over: the default
// settings file, read at start from the program folder or else the per-user folder, and
// written to the per-user folder when the window closes.
#include <memory>
#include <string>
#include <string_view>

#include "text/settings/ini_store.h"

class TMainForm;

inline constexpr std::string_view kSettingsProgramName = "textconv";
inline constexpr std::string_view kDefaultSettingsFile = "textconv.ini";
// Section names; stored files rely on them. The window's own entries (the side panel's
// width) and the output panel's choices.
inline constexpr std::string_view kWindowSettingsSection = "Window";
inline constexpr std::string_view kOutputPanelSection = "OutputPanel";

struct TWindowSettings {
  TIniStore Store;  // empty when no file was read
  // False when a file is there but could not be read: writing the defaults over it at
  // close would lose it.
  bool SaveAtClose = true;
  std::string Problem;  // why the file could not be read; empty when none
};

TWindowSettings ReadWindowSettings();
// The write's result.
bool SaveWindowSettings(const TIniStore& store);

// The main window as the program starts it: on the stored settings, saving them at each
// close. A file that cannot be read and a save that fails are reported through the
// application's error display.
std::unique_ptr<TMainForm> NewMainFormWithSettings();
