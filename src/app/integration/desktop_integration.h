#pragma once
// What the options window's integration page registers with the desktop: A an autostart
// entry, B a desktop entry that opens the program's settings files (and the associated
// extensions) with it. Files go through the safe writer; tools run without a shell.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text/containers/name_value_map.h"
#include "text/text_types.h"

struct TIntegrationResult {
  bool Ok = false;
  // What the user is told: what was done, or what failed.
  std::string Message;
};

// Runs a program with its arguments, no shell between; its exit status, -1 when it could
// not be started.
using TProcessRunner = std::function<int(const std::string& program, const TStringArray& arguments)>;
TProcessRunner SystemProcessRunner();

// Mode 7 starts in the tray, mode 3 normally; `option` is passed on as it is.
TIntegrationResult IntegrateAutostart(std::string_view program_name, const std::string& executable, int32_t mode,
                                      bool option);
// Each pair is an extension (no dot) and its description; the first is the settings type.
TIntegrationResult IntegrateFileTypes(std::string_view program_name, const std::string& executable,
                                      const TNameValueMap& associations,
                                      const TProcessRunner& runner = SystemProcessRunner());
