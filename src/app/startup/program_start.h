#pragma once
// What the program does before Qt starts: print the help, run a batch on the offscreen
// platform, open the window, or say in one line that there is no display to open it on.
#include <string_view>

#include "text/text_types.h"

enum class TProgramStart { Help, Batch, Window, NoDisplay };

// Help wherever its switch stands; then a batch switch when batch switches are honoured
// (a batch needs no display); then the window when there is a display.
TProgramStart ChooseProgramStart(const TStringArray& parameters, bool batch_switches_allowed, bool has_display);

// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM names one (the last also a platform without a screen).
bool DisplayAvailable();

inline constexpr std::string_view kNoDisplayLine =
    "textconv: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); --batch converts without one";
// The Qt platform of a batch run.
inline constexpr std::string_view kBatchPlatform = "offscreen";
