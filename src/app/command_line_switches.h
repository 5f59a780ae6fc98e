#pragma once
// Switches of the program's command line: whole parameters, matched exactly and
// case-sensitively.
#include <string_view>

inline constexpr std::string_view kBatchSwitch = "--batch";
inline constexpr std::string_view kBatchSwitchShort = "-b";

inline bool IsBatchSwitch(std::string_view parameter) {
  return parameter == kBatchSwitch || parameter == kBatchSwitchShort;
}
