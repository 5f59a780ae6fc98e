#pragma once
// The window's settings file until the options controller takes it over: the default
// settings file, read at start from the program folder or else the per-user folder, and
// written to the per-user folder when the window closes.
#include <string>
#include <string_view>

#include "text/settings/ini_store.h"

inline constexpr std::string_view kSettingsProgramName = "textconv";
inline constexpr std::string_view kDefaultSettingsFile = "textconv.ini";
// The settings section of the window's own entries (the side panel's width).
inline constexpr std::string_view kWindowSettingsSection = "Window";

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
