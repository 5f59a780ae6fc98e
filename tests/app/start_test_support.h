#pragma once
// What the start-up tests share: a user of their own (home, configuration and runtime
// folders, no language in the environment) and a start of the window with given parameters.
#include <map>
#include <string>
#include <vector>

#include "app/window/main_form.h"
#include "controls/widgets/toast_form.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/strings/program_info.h"
#include "text/text_types.h"

class TStartEnvironment {
 public:
  TStartEnvironment() {
    environment.Set("HOME", home.path().string());
    environment.Set("XDG_CONFIG_HOME", config.path().string());
    environment.Set("XDG_RUNTIME_DIR", runtime.path().string());
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.Unset(name);
  }

  // The same user for a program started as a process.
  std::map<std::string, std::string> Variables() const {
    return {{"HOME", home.path().string()},
            {"XDG_CONFIG_HOME", config.path().string()},
            {"XDG_RUNTIME_DIR", runtime.path().string()}};
  }

  TempFolder home;
  TempFolder config;
  TempFolder runtime;  // made with mode 0700, as the single-instance check wants it
  TScopedEnvironment environment;
};

// The program's parameters as a start with these would have them.
inline void SetParameters(const TStringArray& parameters) {
  std::vector<const char*> argv{"textconv"};
  for (const std::string& parameter : parameters) argv.push_back(parameter.c_str());
  SetProgramArguments(static_cast<int>(argv.size()), argv.data());
}

// Starts the window as the program does with these parameters; the splash goes at once.
inline bool StartWindow(TMainForm& form, const TStringArray& parameters = {}) {
  SetParameters(parameters);
  const bool started = form.Start();
  if (ToastForm) ToastForm->close();
  SetParameters({});
  return started;
}
