#pragma once
// Where settings files live: the program's own folder (portable use) or the user's
// configuration folder, and the helpers that save, load and delete files in the two.
// Every helper takes bare file names and never falls back to the working folder: a
// folder that cannot be found makes its helpers fail instead.
#include <string>
#include <string_view>

#include "text/settings/ini_store.h"

// The folder between the configuration home and a program's own folder.
inline constexpr std::string_view kUserConfigSubFolder = "textconv";
// Files that hold one key=value line are small; a bigger one is refused unread.
inline constexpr size_t kMaxValueFileSize = 64 * 1024;

// The store class of settings files.
class TAppSettingsStore : public TIniStore {};

// $XDG_CONFIG_HOME when it is absolute, else $HOME/.config when HOME is absolute, else empty.
std::string UserConfigHome();
// $XDG_DATA_HOME when it is absolute, else $HOME/.local/share when HOME is absolute, else empty.
std::string UserDataHome();
// Configuration home + kUserConfigSubFolder + program name, each with a trailing "/";
// empty without a configuration home. Nothing is created.
std::string UserConfigFolder(std::string_view program_name);
// The program's folder with a trailing "/"; empty unless it is an absolute path.
std::string ProgramFolder();

// Saving creates the per-user folder; the result is the write's (a failed replace is false).
// The texts are written as 7-bit ASCII without BOM.
bool SaveTextToUserFolder(std::string_view program_name, std::string_view file_name, std::string_view text);
bool SaveTextToAppFolder(std::string_view file_name, std::string_view text);

// The file's text (any encoding the engine detects); empty when a name is empty or the
// file is missing. A file that exists but cannot be read throws EFileOpenError.
std::string LoadTextFromUserFolder(std::string_view program_name, std::string_view file_name);
std::string LoadTextFromAppFolder(std::string_view file_name);

// The value of the first line that begins with key and "=": everything after the first
// "=". Empty when a name is empty, the file is missing or no line holds the key. A file
// above kMaxValueFileSize throws std::runtime_error, an unreadable one EFileOpenError.
std::string ReadUserFolderValue(std::string_view program_name, std::string_view file_name, std::string_view key);
std::string ReadAppFolderValue(std::string_view file_name, std::string_view key);
// One folder first, the other only when that gave an empty value.
std::string ReadSettingsFolderValue(std::string_view program_name, std::string_view file_name,
                                    std::string_view key, bool app_first);

// Settings stores: UTF-8 without BOM, the folder created; the write's result. A file there
// that is no settings file (SettingsFileProblem) is kept, and the result is false.
bool SaveStoreToUserFolder(const TIniStore& store, std::string_view file_name, std::string_view program_name);
bool SaveStoreToAppFolder(const TIniStore& store, std::string_view file_name);
// TIniStore::LoadFromFile of the file in that folder; false when a name or the folder is
// missing. A file there that is no settings file (SettingsFileProblem) throws ENotSettingsFile.
bool LoadStoreFromUserFolder(TIniStore& store, std::string_view file_name, std::string_view program_name);
bool LoadStoreFromAppFolder(TIniStore& store, std::string_view file_name);
// One folder first, the other only when that failed.
bool LoadFromSettingsFolder(TIniStore& store, std::string_view file_name, std::string_view program_name,
                            bool app_first);

// A name with "/" is a path and is loaded as it is; a bare name is looked for in the
// program folder, then the per-user folder, first as given, then with "." + extension
// (so a bare profile name is found). Throws ENotSettingsFile as the loads above.
bool LoadSettingsByName(TIniStore& store, std::string_view name, std::string_view program_name,
                        std::string_view settings_extension);

// Removes the per-user folder with everything in it; true when it is gone afterwards
// (also when it never existed). Refuses, with false, an empty name, "." and ".." and
// names with "/", which would name the shared folder or one outside it.
bool DeleteUserConfigFolder(std::string_view program_name);
