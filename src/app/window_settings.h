#pragma once
// The main window's settings file until the options controller keeps the program's
// settings: the side panel's width and the output panel's choices, in one file of the
// per-user settings folder, read when the window starts and written whenever it closes.
#include <string_view>

class TMainForm;

inline constexpr std::string_view kWindowSettingsProgram = "textconv";
inline constexpr std::string_view kWindowSettingsFile = "settings.ini";
// Section names; stored files rely on them.
inline constexpr std::string_view kMainWindowSection = "MainWindow";
inline constexpr std::string_view kOutputPanelSection = "OutputPanel";

// Reads the file into the window now and writes it each time the window is closed. A file
// that cannot be read, or a write that fails, is reported through the application's error
// display; the window then keeps what it has.
void KeepWindowSettings(TMainForm& form);
