/*
 * Checks where settings are looked for, written and deleted: the program folder, and a per-user
 * folder below the configuration home taken from the environment. The rule tests set the
 * environment themselves, while the fixture points XDG_CONFIG_HOME into a temporary folder, so
 * that the real user's settings stay untouched. Helper classes change process-wide state, such as
 * the working folder and the file open hook, and put it back in their destructors, so they must
 * not outlive the test that needs them. Files in the program folder are real ones beside the test
 * program and have to be removed again.
 */
#include "app/settings/settings_locations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "app/settings/settings_file_check.h"
#include "platform/file_system.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/strings/file_paths.h"
#include "text/strings/program_info.h"

namespace {

constexpr std::string_view kProgram = "locations-test";

// A file of this test in the program folder (the test program's own), removed afterwards;
// the process id keeps parallel test processes apart.
class TAppFolderFile {
 public:
  explicit TAppFolderFile(const std::string& stem)
      : name_(stem + "-" + std::to_string(::getpid()) + ".tmp"), path_(AppFolder() + name_) {}
  // Only this one path is removed. A test that derives another file name from it has to remove
  // that file itself.
  ~TAppFolderFile() { std::filesystem::remove(path_); }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }

 private:
  std::string name_;
  std::string path_;
};

// The working folder changed for one test.
class TScopedWorkingFolder {
 public:
  // The old folder is read in the initializer, before the body changes it.
  explicit TScopedWorkingFolder(const std::filesystem::path& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // Declared after the temporary folder it enters, this object goes first, so the process has left
  // that folder before it is removed.
  ~TScopedWorkingFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

// Every open for writing fails while it lives.
class TFailingWrites {
 public:
  // The hook returns false to refuse an open. Reading still works, so old content can be loaded
  // while writes fail. The previous hook is kept and put back at the end.
  TFailingWrites() : saved_(SetFileOpenHook([](const std::string&, TFileAccess access) { return access != TFileAccess::Write; })) {}
  ~TFailingWrites() { SetFileOpenHook(saved_); }

 private:
  TFileOpenHook saved_;
};

// The variable is set in the constructor, before the test body asks for a folder. The "cfg" folder
// is not created here, so the first save has to make the whole path.
class SettingsLocations : public testing::Test {
 protected:
  SettingsLocations() { environment_.Set("XDG_CONFIG_HOME", config_home()); }
  std::string config_home() const { return home_ / "cfg"; }
  std::string user_folder() const { return config_home() + "/textconv/" + std::string(kProgram) + "/"; }

  TempFolder home_;
  TScopedEnvironment environment_;
};

}  // namespace

TEST(SettingsLocationRules, ConfigurationHomeFromTheEnvironment) {
  // An absolute XDG_CONFIG_HOME wins, with or without a trailing slash. An empty, relative or
  // unset one falls back to HOME plus ".config", and if HOME is not absolute either, the result is
  // an empty string.
  struct Case {
    std::optional<std::string> xdg_config_home, home;
    std::string expected;
  } cases[] = {
      {"/x/cfg", "/home/u", "/x/cfg/textconv/prog/"},
      {"/x/cfg/", "/home/u", "/x/cfg/textconv/prog/"},
      {"cfg", "/home/u", "/home/u/.config/textconv/prog/"},  // relative: ignored
      {"", "/home/u/", "/home/u/.config/textconv/prog/"},
      {std::nullopt, "/home/u", "/home/u/.config/textconv/prog/"},
      {std::nullopt, "home/u", ""},  // nothing absolute: no per-user folder at all
      {"cfg", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // A new scope for each case, so that no variable carries over from the case before.
    TScopedEnvironment environment;
    for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", c.xdg_config_home}, std::pair{"HOME", c.home}}) {
      if (value) environment.Set(name, *value);
      else environment.Unset(name);
    }
    EXPECT_EQ(UserConfigFolder("prog"), c.expected) << c.xdg_config_home.value_or("(unset)") << " "
                                                    << c.home.value_or("(unset)");
  }
}

TEST(SettingsLocationRules, ProgramFolderIsTheAbsoluteProgramFolder) {
  EXPECT_EQ(ProgramFolder(), AppFolder());
  EXPECT_TRUE(ProgramFolder().starts_with('/'));
}

// With a relative XDG_CONFIG_HOME and no HOME there is no per-user folder. The files are laid out
// where a relative path would find them, so a lookup that fell back to the working folder would
// succeed and be noticed.
TEST(SettingsLocationRules, NothingIsReadFromOrWrittenToTheWorkingFolder) {
  TempFolder work;
  TScopedWorkingFolder working_folder(work.path());
  TScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", "cfg");
  environment.Unset("HOME");
  std::filesystem::create_directories(work / "cfg/textconv/prog");
  WriteBytes(work / "cfg/textconv/prog/value.txt", "key=working folder");
  WriteBytes(work / "bare", "[s]\nk=v\n");
  WriteBytes(work / "bare.tcsettings", "[s]\nk=v\n");

  EXPECT_EQ(ReadUserFolderValue("prog", "value.txt", "key"), "");
  EXPECT_EQ(LoadTextFromUserFolder("prog", "value.txt"), "");
  TIniStore store;
  // "bare" exists in the working folder, both with and without the extension, yet a name without a
  // folder is not opened relative to it.
  EXPECT_FALSE(LoadStoreFromUserFolder(store, "bare", "prog"));
  EXPECT_FALSE(LoadSettingsByName(store, "bare", "prog", "tcsettings"));
  EXPECT_TRUE(store.Sections.empty());
  EXPECT_FALSE(SaveTextToUserFolder("prog", "new.txt", "key=x"));
  EXPECT_FALSE(SaveStoreToUserFolder(store, "new.ini", "prog"));
  EXPECT_FALSE(DeleteUserConfigFolder("prog"));
  EXPECT_EQ(work.EntryCount(), 3u);  // cfg, bare and bare.tcsettings, nothing new
}

TEST_F(SettingsLocations, SavedTextIsAsciiInTheCreatedUserFolder) {
  ASSERT_TRUE(SaveTextToUserFolder(kProgram, "note.txt", "language=de \xC3\xA9"));
  EXPECT_EQ(ReadBytes(user_folder() + "note.txt"), "language=de ??");  // one per byte
  EXPECT_EQ(LoadTextFromUserFolder(kProgram, "note.txt"), "language=de ??");
  // Without a program name or a file name nothing is saved, and the result is false.
  EXPECT_FALSE(SaveTextToUserFolder("", "note.txt", "x"));
  EXPECT_FALSE(SaveTextToUserFolder(kProgram, "", "x"));
}

// The old files are first written normally; then each of the four writers must return false while
// writing is blocked. That a file of that name still exists afterwards must not pass for success.
TEST_F(SettingsLocations, AFailedReplaceIsReportedAlthoughTheOldFileRemains) {
  TAppFolderFile app_file("failed-replace");
  ASSERT_TRUE(SaveTextToUserFolder(kProgram, "note.txt", "old"));
  ASSERT_TRUE(SaveTextToAppFolder(app_file.name(), "old"));
  TAppSettingsStore store;
  store.WriteString("s", "k", "new");
  ASSERT_TRUE(SaveStoreToUserFolder(store, "settings.ini", kProgram));
  ASSERT_TRUE(SaveStoreToAppFolder(store, app_file.name() + ".ini"));
  {
    // Limited to this block, because the checks and the clean-up after it need normal file access.
    TFailingWrites failing;
    EXPECT_FALSE(SaveTextToUserFolder(kProgram, "note.txt", "new"));
    EXPECT_FALSE(SaveTextToAppFolder(app_file.name(), "new"));
    EXPECT_FALSE(SaveStoreToUserFolder(store, "settings.ini", kProgram));
    EXPECT_FALSE(SaveStoreToAppFolder(store, app_file.name() + ".ini"));
  }
  // This second file is not the one app_file removes in its destructor.
  std::filesystem::remove(app_file.path() + ".ini");
  EXPECT_EQ(ReadBytes(user_folder() + "note.txt"), "old");
  EXPECT_EQ(ReadBytes(app_file.path()), "old");
}

TEST_F(SettingsLocations, StoresLoadFromTheProgramFolderFirst) {
  TAppFolderFile app_file("store-order");
  TIniStore in_app, in_user;
  in_app.WriteString("s", "from", "program folder");
  in_user.WriteString("s", "from", "user folder");
  // Only the user folder has the file at first, so the load below has to go on to it after missing
  // in the program folder.
  ASSERT_TRUE(SaveStoreToUserFolder(in_user, app_file.name(), kProgram));

  TAppSettingsStore only_user;
  EXPECT_TRUE(LoadFromSettingsFolder(only_user, app_file.name(), kProgram, true));
  EXPECT_EQ(only_user.ReadString("s", "from", ""), "user folder");

  ASSERT_TRUE(SaveStoreToAppFolder(in_app, app_file.name()));
  // Now both folders have the file. The last argument decides: true takes the program folder's
  // copy first, false the user folder's.
  TAppSettingsStore app_first, user_first;
  EXPECT_TRUE(LoadFromSettingsFolder(app_first, app_file.name(), kProgram, true));
  EXPECT_EQ(app_first.ReadString("s", "from", ""), "program folder");
  EXPECT_TRUE(LoadFromSettingsFolder(user_first, app_file.name(), kProgram, false));
  EXPECT_EQ(user_first.ReadString("s", "from", ""), "user folder");

  // A file in neither folder, or an empty name, is an ordinary false and no exception.
  TAppSettingsStore none;
  EXPECT_FALSE(LoadFromSettingsFolder(none, "missing.ini", kProgram, true));
  EXPECT_FALSE(LoadStoreFromAppFolder(none, ""));
}

TEST_F(SettingsLocations, SettingsByNameBarePathsOnlyInTheFoldersAndProfilesWithTheirExtension) {
  TIniStore profile;
  profile.WriteString("s", "k", "profile");
  ASSERT_TRUE(SaveStoreToUserFolder(profile, "work.tcsettings", kProgram));
  WriteBytes(home_ / "elsewhere.tcsettings", "[s]\nk=path\n");

  TIniStore by_profile_name, by_file_name, by_path, missing;
  // "work" finds work.tcsettings because the extension is added; the full file name below finds
  // the same file as it stands.
  EXPECT_TRUE(LoadSettingsByName(by_profile_name, "work", kProgram, "tcsettings"));
  EXPECT_EQ(by_profile_name.ReadString("s", "k", ""), "profile");
  EXPECT_TRUE(LoadSettingsByName(by_file_name, "work.tcsettings", kProgram, "tcsettings"));
  EXPECT_EQ(by_file_name.ReadString("s", "k", ""), "profile");
  // A name with a folder is opened as that path, outside both settings folders.
  EXPECT_TRUE(LoadSettingsByName(by_path, home_ / "elsewhere.tcsettings", kProgram, "tcsettings"));
  EXPECT_EQ(by_path.ReadString("s", "k", ""), "path");
  EXPECT_FALSE(LoadSettingsByName(missing, home_ / "work", kProgram, "tcsettings"));  // a path gets no extension
  EXPECT_FALSE(LoadSettingsByName(missing, "", kProgram, "tcsettings"));
}

// Loading nothing from such a file and saving over it later would lose it.
TEST_F(SettingsLocations, AFileThereThatIsNoSettingsFileIsNeitherLoadedNorSavedOver) {
  const std::string other_text = "notes of another program\nkey=value\n";
  // The text is plain ASCII, so this save keeps it unchanged and it can be compared byte for byte
  // later.
  ASSERT_TRUE(SaveTextToUserFolder(kProgram, "other.tcsettings", other_text));
  WriteBytes(home_ / "other.tcsettings", other_text);
  TIniStore store;
  store.WriteString("s", "k", "new");
  // Loading throws, whether the file is found by its name, by its profile name or by a path;
  // saving over it only returns false.
  EXPECT_THROW(LoadFromSettingsFolder(store, "other.tcsettings", kProgram, false), ENotSettingsFile);
  EXPECT_THROW(LoadSettingsByName(store, "other", kProgram, "tcsettings"), ENotSettingsFile);
  EXPECT_THROW(LoadSettingsByName(store, home_ / "other.tcsettings", kProgram, "tcsettings"), ENotSettingsFile);
  EXPECT_FALSE(SaveStoreToUserFolder(store, "other.tcsettings", kProgram));
  EXPECT_EQ(ReadBytes(user_folder() + "other.tcsettings"), other_text);
  // A settings file, an empty one too, is written over as before.
  for (const char* old_text : {"[s]\nk=old\n", ""}) {
    WriteBytes(user_folder() + "own.tcsettings", old_text);
    EXPECT_TRUE(SaveStoreToUserFolder(store, "own.tcsettings", kProgram)) << old_text;
    EXPECT_EQ(ReadBytes(user_folder() + "own.tcsettings"), "[s]\nk=new\n");
  }
}

TEST_F(SettingsLocations, DeletingTheUserFolderRemovesItWithItsContentOnly) {
  ASSERT_TRUE(SaveTextToUserFolder(kProgram, "a.txt", "x"));
  // A file name with a folder in it makes the subfolder too, which gives the deletion something
  // nested to remove.
  ASSERT_TRUE(SaveTextToUserFolder(kProgram, "deeper/b.txt", "x"));
  ASSERT_TRUE(SaveTextToUserFolder("sibling", "c.txt", "x"));
  // Each of these leads out of a program's own folder. From <config>/textconv/, "", "." and
  // "sibling/.." end at that shared folder, and ".." goes above it; "../textconv" comes back to
  // it. Deleting there would take other programs' settings along.
  for (const char* refused : {"", ".", "..", "sibling/..", "/", "../textconv"})
    EXPECT_FALSE(DeleteUserConfigFolder(refused)) << refused;
  EXPECT_TRUE(FileExistsUTF8(user_folder() + "a.txt"));

  EXPECT_TRUE(DeleteUserConfigFolder(kProgram));
  EXPECT_FALSE(std::filesystem::exists(user_folder()));
  // The folder of the other program beside it must survive.
  EXPECT_TRUE(FileExistsUTF8(config_home() + "/textconv/sibling/c.txt"));
  EXPECT_TRUE(DeleteUserConfigFolder(kProgram));  // nothing there: success
}

TEST_F(SettingsLocations, AUserFolderThatIsALinkIsRemovedAsTheLink) {
  TempFolder target;
  WriteBytes(target / "keep.txt", "x");
  std::filesystem::create_directories(config_home() + "/textconv");
  // The trailing slash has to go: with it the path would name what the link points to, not the
  // link.
  std::filesystem::create_directory_symlink(target.path(), ExcludeTrailingPathDelimiter(user_folder()));
  EXPECT_TRUE(DeleteUserConfigFolder(kProgram));
  // symlink_status does not follow the link, so this sees a link left behind even if its target
  // were gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ExcludeTrailingPathDelimiter(user_folder()))));
  EXPECT_TRUE(FileExistsUTF8(target / "keep.txt"));
}
