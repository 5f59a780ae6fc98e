/*
 * Builds the paths of settings files in the program's folder and the per-user folder, and loads,
 * saves or deletes there. Most public functions come in pairs, one for each folder, which form a
 * path with FileInUserFolder or FileInAppFolder and hand it to a shared helper. An empty string
 * stands for a path that cannot be formed, and the helpers test for it before they touch a file.
 * Stores pass the settings file check both when loaded and when saved; plain texts do not.
 */
#include "app/settings/settings_locations.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/settings/settings_file_check.h"
#include "platform/file_system.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/strings/file_paths.h"
#include "text/strings/program_info.h"

namespace {

std::string AbsoluteEnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // Unset, empty and relative values all come back empty, so callers have one case to test. In an
  // empty value the first character is the terminating null, which is no delimiter.
  return value != nullptr && value[0] == kPathDelimiter ? std::string(value) : std::string();
}

// The XDG variable when it is absolute, else the fallback below an absolute HOME.
std::string XdgHome(const char* variable, std::string_view below_home) {
  std::string home = AbsoluteEnvironmentValue(variable);
  if (!home.empty()) return home;
  home = AbsoluteEnvironmentValue("HOME");
  // With a relative XDG_CONFIG_HOME of "conf" and a HOME of "/home/u" the result is
  // "/home/u/.config".
  return home.empty() ? std::string() : IncludeTrailingPathDelimiter(home) + std::string(below_home);
}

// folder + file name; empty when either is missing, so that nothing reaches the working folder.
std::string FileIn(const std::string& folder, std::string_view file_name) {
  if (folder.empty() || file_name.empty()) return {};
  // Nothing is put between the two parts, so the folder must already end with "/".
  return folder + std::string(file_name);
}

std::string FileInUserFolder(std::string_view program_name, std::string_view file_name) {
  return program_name.empty() ? std::string() : FileIn(UserConfigFolder(program_name), file_name);
}

std::string FileInAppFolder(std::string_view file_name) { return FileIn(ProgramFolder(), file_name); }

bool SaveText(const std::string& path, std::string_view text) {
  return !path.empty() && WriteTextFile(text, path, cpAscii, false, false);
}

std::string LoadText(const std::string& path) {
  return path.empty() || !FileExistsUTF8(path) ? std::string() : LoadTextFile(path);
}

std::string ReadValue(const std::string& path, std::string_view key) {
  if (path.empty() || key.empty() || !FileExistsUTF8(path)) return {};
  struct stat info;
  // The size is tested first because the whole file is loaded to find one line. A file of 65536
  // bytes is still read, one of 65537 throws. When stat itself fails, the outcome is left to
  // LoadTextFile.
  if (::stat(path.c_str(), &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxValueFileSize)
    throw std::runtime_error(path + ": too large for a one-line settings file");
  // With the "=" in the prefix, the key "Lang" does not match "Language=de". From "Lang=a=b" the
  // value is "a=b". Case and leading blanks count.
  const std::string prefix = std::string(key) + "=";
  for (const std::string& line : SplitByLineBreak(LoadTextFile(path)))
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  return {};
}

// Nor is a file there that is no settings file written over, whoever put it there.
bool SaveStore(const TIniStore& store, const std::string& path) {
  if (path.empty()) return false;
  // The existence test is needed because SettingsFileProblem reports a missing file as well, which
  // would refuse every first save.
  if (RegularFileExistsUTF8(path) && !SettingsFileProblem(path).empty()) return false;
  return store.SaveToFile(path);
}

// A file there that is no settings file throws: loading nothing from it would let the next
// save write over it.
bool LoadStore(TIniStore& store, const std::string& path) {
  if (path.empty()) return false;
  // A missing file passes on to LoadFromFile, whose result tells the callers whether to try the
  // other folder.
  RefuseNonSettingsFile(path);
  return store.LoadFromFile(path);
}

bool IsPlainFolderName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find(kPathDelimiter) == std::string_view::npos;
}

}  // namespace

std::string UserConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }

std::string UserDataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }

std::string UserConfigFolder(std::string_view program_name) {
  const std::string home = UserConfigHome();
  if (home.empty()) return {};
  // For a home of "/home/u/.config" and a program named "app" this gives
  // "/home/u/.config/textconv/app/".
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(home) + std::string(kUserConfigSubFolder)) +
         IncludeTrailingPathDelimiter(program_name);
}

std::string ProgramFolder() {
  std::string folder = AppFolder();
  // File names joined to a relative folder would depend on the working folder, so such a folder
  // counts as not found.
  return folder.starts_with(kPathDelimiter) ? folder : std::string();
}

bool SaveTextToUserFolder(std::string_view program_name, std::string_view file_name, std::string_view text) {
  const std::string path = FileInUserFolder(program_name, file_name);
  // The order matters: the folder must exist before the write, and when it cannot be made no write
  // is tried.
  return !path.empty() && ForceDirectoriesUTF8(UserConfigFolder(program_name)) && SaveText(path, text);
}

bool SaveTextToAppFolder(std::string_view file_name, std::string_view text) {
  // Unlike the per-user save, this one refuses an empty text, so a file already there is not
  // emptied.
  return !text.empty() && SaveText(FileInAppFolder(file_name), text);
}

std::string LoadTextFromUserFolder(std::string_view program_name, std::string_view file_name) {
  return LoadText(FileInUserFolder(program_name, file_name));
}

std::string LoadTextFromAppFolder(std::string_view file_name) { return LoadText(FileInAppFolder(file_name)); }

std::string ReadUserFolderValue(std::string_view program_name, std::string_view file_name, std::string_view key) {
  return ReadValue(FileInUserFolder(program_name, file_name), key);
}

std::string ReadAppFolderValue(std::string_view file_name, std::string_view key) {
  return ReadValue(FileInAppFolder(file_name), key);
}

std::string ReadSettingsFolderValue(std::string_view program_name, std::string_view file_name,
                                    std::string_view key, bool app_first) {
  std::string value = app_first ? ReadAppFolderValue(file_name, key) : ReadUserFolderValue(program_name, file_name, key);
  // An empty value counts as not found: a line "Lang=" in the first folder lets the other folder's
  // value through.
  if (!value.empty()) return value;
  return app_first ? ReadUserFolderValue(program_name, file_name, key) : ReadAppFolderValue(file_name, key);
}

bool SaveStoreToUserFolder(const TIniStore& store, std::string_view file_name, std::string_view program_name) {
  return SaveStore(store, FileInUserFolder(program_name, file_name));
}

bool SaveStoreToAppFolder(const TIniStore& store, std::string_view file_name) {
  return SaveStore(store, FileInAppFolder(file_name));
}

bool LoadStoreFromUserFolder(TIniStore& store, std::string_view file_name, std::string_view program_name) {
  return LoadStore(store, FileInUserFolder(program_name, file_name));
}

bool LoadStoreFromAppFolder(TIniStore& store, std::string_view file_name) {
  return LoadStore(store, FileInAppFolder(file_name));
}

bool LoadFromSettingsFolder(TIniStore& store, std::string_view file_name, std::string_view program_name,
                            bool app_first) {
  // Only a false result leads on to the second folder. An ENotSettingsFile from the first ends the
  // search, so a bad file there is reported and not hidden by a good one elsewhere.
  if (app_first)
    return LoadStoreFromAppFolder(store, file_name) || LoadStoreFromUserFolder(store, file_name, program_name);
  return LoadStoreFromUserFolder(store, file_name, program_name) || LoadStoreFromAppFolder(store, file_name);
}

bool LoadSettingsByName(TIniStore& store, std::string_view name, std::string_view program_name,
                        std::string_view settings_extension) {
  if (name.empty()) return false;
  if (name.find(kPathDelimiter) != std::string_view::npos) return LoadStore(store, std::string(name));
  // Both folders are tried with the bare name before either is tried with the extension, so a file
  // "home" in the per-user folder wins over "home.tcsettings" in the program folder.
  return LoadFromSettingsFolder(store, name, program_name, true) ||
         LoadFromSettingsFolder(store, std::string(name) + kExtensionSeparator + std::string(settings_extension),
                                program_name, true);
}

bool DeleteUserConfigFolder(std::string_view program_name) {
  // This must precede the recursive delete: with "..", the path "/home/u/.config/textconv/.."
  // would mean the whole configuration home.
  if (!IsPlainFolderName(program_name)) return false;
  const std::string folder = UserConfigFolder(program_name);
  if (folder.empty()) return false;
  // Without its trailing "/", a folder that is a link is removed as the link, not followed.
  std::error_code error;
  std::filesystem::remove_all(ExcludeTrailingPathDelimiter(folder), error);
  // The error decides, not the count that remove_all returns, which is 0 for a folder that was not
  // there.
  return !error;
}
