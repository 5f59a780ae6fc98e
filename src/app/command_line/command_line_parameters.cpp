/*
 * Sorts each parameter by what it looks like and by what exists on disk, and rewrites relative
 * names for a process that runs in another folder. Both functions ask the file system at the time
 * of the call, so the same parameters can sort differently once a file appears or goes.
 */
#include "app/command_line/command_line_parameters.h"

#include <utility>

#include "app/command_line/command_line_switches.h"
#include "platform/file_system.h"
#include "text/strings/file_paths.h"

namespace {

constexpr char kOptionSeparator = '=';

bool IsSettingsFile(std::string_view parameter, std::string_view settings_extension) {
  return !settings_extension.empty() && MatchesFileExt(parameter, settings_extension);
}

void SortParameter(const std::string& parameter, std::string_view settings_extension,
                   std::string_view working_folder, TCommandLine& sorted) {
  // Taken out before a path is made of it, so an empty parameter never reaches the tests on the
  // file system.
  if (parameter.empty()) {
    sorted.OtherTexts.push_back(parameter);
    return;
  }
  const std::string path = AbsolutePath(parameter, working_folder);
  // The order of the tests decides doubtful cases: a folder with the settings extension counts as
  // settings, and an existing file called "a=b" is a file, not an option.
  if (IsSettingsFile(parameter, settings_extension)) {
    sorted.SettingsFiles.push_back(path);
  } else if (FolderExists(path)) {
    sorted.Folders.push_back(path);
  } else if (RegularFileExistsUTF8(path)) {
    sorted.Files.push_back(path);
  } else if (FileExistsUTF8(path)) {
    sorted.SpecialFiles.push_back(path);
  } else if (IsBatchSwitch(parameter)) {
    // Dropped: the start-up reads the switches from the whole command line.
  } else if (const size_t separator = parameter.find(kOptionSeparator); separator != std::string::npos) {
    TNameValuePair option{parameter.substr(0, separator), parameter.substr(separator + 1)};
    // The map keeps the last value and the list keeps them all: open=0 open=1 leaves "1" in
    // Options and two pairs in GivenOptions. The pair is moved into the list, so the map has to be
    // set first.
    sorted.Options.SetValue(option.Name, option.Value);
    sorted.GivenOptions.push_back(std::move(option));
  } else {
    sorted.OtherTexts.push_back(parameter);
  }
}

}  // namespace

TCommandLine SortParameters(const TStringArray& parameters, const TNameValueMap& defaults,
                            std::string_view settings_extension, std::string_view working_folder) {
  TCommandLine sorted;
  sorted.Options = defaults;
  for (const std::string& parameter : parameters) SortParameter(parameter, settings_extension, working_folder, sorted);
  return sorted;
}

TStringArray WithAbsolutePaths(const TStringArray& parameters, std::string_view working_folder) {
  TStringArray result;
  result.reserve(parameters.size());
  for (const std::string& parameter : parameters) {
    const bool relative = !parameter.empty() && parameter.front() != kPathDelimiter;
    const std::string absolute = relative ? AbsolutePath(parameter, working_folder) : parameter;
    // With "=" in it, a parameter is a path only if something exists under that name: "open=1"
    // normally stays an option, but becomes absolute when there is such a file.
    const bool names_a_path = parameter.find('=') == std::string::npos || (FileExistsUTF8(absolute) || DirectoryExistsUTF8(absolute));
    const bool keep = !relative || IsStartSwitch(parameter) || IsBatchSwitch(parameter) || !names_a_path;
    result.push_back(keep ? parameter : absolute);
  }
  return result;
}
