#pragma once
// Whether a settings file named on the command line can be read as one. An unattended run
// that names a file that cannot refuses to start rather than convert with settings other
// than those asked for.
#include <cstdint>
#include <string>

// Far above what the program's own settings come to; a bigger file is no settings file.
inline constexpr uint64_t kMaxSettingsFileSize = 16 * 1024 * 1024;

// A line for standard error saying what keeps the file from being read as settings
// (missing, no regular file, unreadable, too large, binary); empty when nothing does.
std::string SettingsFileProblem(const std::string& path);
