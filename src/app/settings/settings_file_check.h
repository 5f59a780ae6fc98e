#pragma once
// Whether a file can be read as settings. An unattended run that names a file that cannot
// refuses to start rather than convert with settings other than those asked for, and a
// settings file that is there but is none is never loaded, so that nothing is saved over it.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/file_system.h"

// Far above what the program's own settings come to; a bigger file is no settings file.
inline constexpr uint64_t kMaxSettingsFileSize = 16 * 1024 * 1024;

// A line for standard error saying what keeps the file from being read as settings
// (missing, no regular file, unreadable, too large, binary, text without a section
// header); empty when nothing does. A file of blanks only holds nothing to lose and passes.
std::string SettingsFileProblem(const std::string& path);

// A file that is there but cannot be taken as settings. It is a file that cannot be
// opened (as settings), and its callers treat it so: they report it and save nothing over it.
class ENotSettingsFile : public EFileOpenError {
 public:
  ENotSettingsFile(const std::string& path, const std::string& problem);
  // The SettingsFileProblem line.
  const char* what() const noexcept override { return problem_.what(); }

 private:
  std::runtime_error problem_;
};

// Throws ENotSettingsFile when the file is there but SettingsFileProblem finds a problem;
// a missing file passes, to be looked for elsewhere.
void RefuseNonSettingsFile(const std::string& path);
