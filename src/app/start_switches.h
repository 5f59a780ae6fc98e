#pragma once
// The switches of the program's command line besides the batch ones (command_line_switches.h):
// how the window starts, and the help that is printed before any window exists. Like the
// batch switches they are whole parameters, matched exactly and case-sensitively.
#include <algorithm>
#include <string_view>

#include "app/command_line_switches.h"
#include "text/text_types.h"

// Waits before looking for a running instance (a start that follows the end of another).
inline constexpr std::string_view kWaitSwitch = "--wait";
inline constexpr std::string_view kHiddenSwitch = "--hidden";
inline constexpr std::string_view kTraySwitch = "--tray";
inline constexpr std::string_view kHelpSwitch = "--help";
inline constexpr std::string_view kHelpSwitchShort = "-h";

// One of the switches the start-up honours; they name no file and no option.
inline bool IsStartSwitch(std::string_view parameter) {
  return IsBatchSwitch(parameter) || parameter == kWaitSwitch || parameter == kHiddenSwitch ||
         parameter == kTraySwitch;
}

// The command line asks for the help text, wherever the switch stands.
inline bool WantsHelp(const TStringArray& parameters) {
  return std::any_of(parameters.begin(), parameters.end(), [](const std::string& parameter) {
    return parameter == kHelpSwitch || parameter == kHelpSwitchShort;
  });
}
