/*
 * Decides how the program starts from its parameters and the environment, without creating a
 * window or an application object.
 */
#include "app/program_start.h"

#include <algorithm>
#include <cstdlib>

#include "app/start_switches.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset.
  return value != nullptr && value[0] != '\0';
}

}  // namespace

TProgramStart ChooseProgramStart(const TStringArray& parameters, bool batch_switches_allowed, bool has_display) {
  // Help comes first, so it works beside batch switches and without a display.
  if (WantsHelp(parameters)) return TProgramStart::Help;
  if (batch_switches_allowed && std::any_of(parameters.begin(), parameters.end(),
                                            [](const std::string& parameter) { return IsBatchSwitch(parameter); }))
    return TProgramStart::Batch;
  return has_display ? TProgramStart::Window : TProgramStart::NoDisplay;
}

bool DisplayAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"); }
