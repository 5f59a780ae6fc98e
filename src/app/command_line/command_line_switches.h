#pragma once
// The switches of the program's command line: whole parameters, matched exactly and
// case-sensitively. The batch ones run an unattended conversion; the others say how the
// window starts, and the help is printed before any window exists.
#include <algorithm>
#include <string_view>

#include "text/text_types.h"

inline constexpr std::string_view kBatchSwitch = "--batch";
inline constexpr std::string_view kBatchSwitchShort = "-b";
// Waits before looking for a running instance (a start that follows the end of another).
inline constexpr std::string_view kWaitSwitch = "--wait";
inline constexpr std::string_view kHiddenSwitch = "--hidden";
inline constexpr std::string_view kTraySwitch = "--tray";
inline constexpr std::string_view kHelpSwitch = "--help";
inline constexpr std::string_view kHelpSwitchShort = "-h";

inline bool IsBatchSwitch(std::string_view parameter) {
  return parameter == kBatchSwitch || parameter == kBatchSwitchShort;
}

inline bool HasBatchSwitch(const TStringArray& parameters) {
  return std::any_of(parameters.begin(), parameters.end(), [](const std::string& p) { return IsBatchSwitch(p); });
}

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
