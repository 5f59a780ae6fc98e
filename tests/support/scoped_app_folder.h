#pragma once
// The program folder moved to a folder of the test's own while it lives, so that files a
// test places beside the program never meet those of other test processes.
#include <string>

#include "text/strings/program_info.h"

class TScopedAppFolder {
 public:
  explicit TScopedAppFolder(const std::string& folder) { SetAppFolderOverride(folder); }
  ~TScopedAppFolder() { SetAppFolderOverride(""); }
  TScopedAppFolder(const TScopedAppFolder&) = delete;
  TScopedAppFolder& operator=(const TScopedAppFolder&) = delete;
};
