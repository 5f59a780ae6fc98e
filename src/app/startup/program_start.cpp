/*
 * Picks the start mode from the switches and the environment, without needing Qt; the order of the
 * tests is the order of precedence.
 */
#include "app/startup/program_start.h"

#include <cstdlib>

#include "app/command_line/command_line_switches.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as not set.
  return value != nullptr && value[0] != '\0';
}

}  // namespace

TProgramStart ChooseProgramStart(const TStringArray& parameters, bool batch_switches_allowed, bool has_display) {
  if (WantsHelp(parameters)) return TProgramStart::Help;
  if (batch_switches_allowed && HasBatchSwitch(parameters)) return TProgramStart::Batch;
  return has_display ? TProgramStart::Window : TProgramStart::NoDisplay;
}

bool DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }
