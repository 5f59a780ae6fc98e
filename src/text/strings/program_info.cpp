/*
 * Keeps the program's argument list and an optional folder override for the whole process, and
 * answers questions about the program's folder and parameters from them. SetProgramArguments has
 * to run first, since until then the parameter queries see an empty list. Neither value is guarded
 * by a lock.
 */
#include "text/strings/program_info.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/case_mapping.h"
#include "text/strings/file_paths.h"

namespace {

std::vector<std::string>& ProgramArguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

std::string& AppFolderOverride() {
  static std::string folder;
  return folder;
}

std::string ProgramFile() {
  std::string path(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminating zero and cuts a long path silently, so a result that fills the
  // buffer counts as failure.
  if (length > 0 && static_cast<size_t>(length) < path.size()) {
    path.resize(static_cast<size_t>(length));
    return path;
  }
  const std::vector<std::string>& arguments = ProgramArguments();
  return arguments.empty() ? std::string() : arguments.front();
}

}  // namespace

void SetProgramArguments(int argc, const char* const* argv) {
  // The strings are copied, replacing any earlier list; a negative argc counts as zero.
  ProgramArguments().assign(argv, argv + std::max(argc, 0));
}

std::string AppFolder() {
  const std::string& override_folder = AppFolderOverride();
  return override_folder.empty() ? ExtractFilePath(ProgramFile()) : IncludeTrailingPathDelimiter(override_folder);
}

void SetAppFolderOverride(std::string folder) { AppFolderOverride() = std::move(folder); }

bool AppFolderEndsWith(std::string_view folder_name) {
  std::string folder = UTF8UpperCase(AppFolder());
  // "tmp" becomes "TMP/", which matches the end of "/OPT/TMP/".
  std::string tail = UTF8UpperCase(IncludeTrailingPathDelimiter(folder_name));
  return folder.ends_with(tail);
}

std::vector<std::string> ProgramParameters() {
  const std::vector<std::string>& arguments = ProgramArguments();
  if (arguments.size() < 2) return {};
  return std::vector<std::string>(arguments.begin() + 1, arguments.end());
}

bool HasCmdLineSwitch(std::string_view switch_text) {
  const std::vector<std::string>& arguments = ProgramArguments();
  // The size test comes first because begin() + 1 is not valid on an empty list.
  return arguments.size() > 1 && std::find(arguments.begin() + 1, arguments.end(), switch_text) != arguments.end();
}
