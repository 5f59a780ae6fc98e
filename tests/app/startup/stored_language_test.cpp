/*
 * Checks how a language code is read from and written to a one-line settings file that can lie in
 * the user's config folder or in the program folder. The fixture points XDG_CONFIG_HOME into a
 * temporary home before it builds the user file's path. The tests then put raw bytes in place and
 * compare the code and problem text that ReadStoredLanguage returns.
 */
#include "app/startup/stored_language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/settings_locations.h"
#include "platform/file_system.h"
#include "support/scoped_app_folder.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "text/strings/program_info.h"

namespace {

constexpr std::string_view kProgram = "language-test";

class StoredLanguage : public testing::Test {
 protected:
  // The variable is set first because the folder created next must lie under it.
  StoredLanguage() {
    environment_.Set("XDG_CONFIG_HOME", home_ / "cfg");
    std::filesystem::create_directories(user_file_path().parent_path());
  }
  std::filesystem::path user_file_path() const {
    return std::filesystem::path(UserConfigFolder(kProgram)) / kStoredLanguageFileName;
  }
  void WriteUserFile(const std::string& bytes) const { WriteBytes(user_file_path().string(), bytes); }

  // Declared before environment_, so the folder is built before the variable points into it and is
  // removed only after environment_ is gone.
  TempFolder home_;
  TScopedEnvironment environment_;
};

// Correct for ASCII only: "de" becomes FF FE 64 00 65 00.
std::string Utf16LE(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) bytes.append({c, '\0'});
  return bytes;
}

}  // namespace

// The binary case passes its length of 16 because a plain literal would end at its first zero
// byte, after eight bytes.
TEST_F(StoredLanguage, LineRules) {
  struct Case {
    std::string content;
    std::string expected;
  } cases[] = {
      {"language=de", "de"},
      {"theme=dark\nlanguage=fr\n", "fr"},         // another key first
      {"language=sv\r\nlanguage=nl\r\n", "sv"},    // the first line with the key
      {"  language=fr", ""},                       // only at the line's start
      {"my.language=fr", ""},
      {"Language=fr", ""},
      {"language=pt=br", "pt=br"},                 // everything after the first "="
      {"language=", ""},
      {"language", ""},
      {"", ""},
      {Utf16LE("theme=dark\r\nlanguage=nl\r\n"), "nl"},
      {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), ""},
  };
  for (const Case& c : cases) {
    WriteUserFile(c.content);
    const TStoredLanguage stored = ReadStoredLanguage(kProgram);
    EXPECT_EQ(stored.Code, c.expected) << c.content;
    // A file without a usable line is no problem, only an empty code.
    EXPECT_EQ(stored.Problem, "") << c.content;
  }
}

TEST_F(StoredLanguage, SavedLineReadsBack) {
  // The last argument picks the folder: false writes the user's file, true the program folder's.
  // The code is saved in lower case and with no line end.
  ASSERT_TRUE(SaveStoredLanguage(kProgram, "PT-BR", false));
  EXPECT_EQ(ReadBytes(user_file_path().string()), "language=pt-br");
  EXPECT_EQ(ReadStoredLanguage(kProgram).Code, "pt-br");
}

TEST_F(StoredLanguage, MissingEverywhereGivesNothing) {
  const TStoredLanguage stored = ReadStoredLanguage(kProgram);
  EXPECT_EQ(stored.Code, "");
  EXPECT_EQ(stored.Problem, "");
}

// The program folder is a folder of this test's own: parallel test processes read the real
// one.
TEST_F(StoredLanguage, TheProgramFolderWinsUnlessItsValueIsEmpty) {
  std::filesystem::create_directories(home_ / "program");
  const TScopedAppFolder program_folder(home_ / "program");
  // The name is appended without a separator, so AppFolder() has to end in one.
  const std::string app_file = AppFolder() + std::string(kStoredLanguageFileName);
  WriteUserFile("language=de");
  ASSERT_TRUE(SaveStoredLanguage(kProgram, "fr", true));
  EXPECT_EQ(ReadBytes(app_file), "language=fr");
  EXPECT_EQ(ReadStoredLanguage(kProgram).Code, "fr");
  // An emptied program file no longer hides the user's "de".
  WriteBytes(app_file, "");
  EXPECT_EQ(ReadStoredLanguage(kProgram).Code, "de");
  EXPECT_EQ(ReadSettingsFolderValue(kProgram, kStoredLanguageFileName, kStoredLanguageKey, false), "de");
  WriteBytes(app_file, "language=fr");
  // With false the program folder is left out, so its "fr" does not win here.
  EXPECT_EQ(ReadSettingsFolderValue(kProgram, kStoredLanguageFileName, kStoredLanguageKey, false), "de");
}

TEST_F(StoredLanguage, OversizedOrUnreadableFilesAreReportedNotThrown) {
  // The valid first line makes the file 12 bytes longer than the limit; its "de" must not be used.
  WriteUserFile("language=de\n" + std::string(kMaxValueFileSize, 'x'));
  TStoredLanguage stored = ReadStoredLanguage(kProgram);
  EXPECT_EQ(stored.Code, "");
  EXPECT_NE(stored.Problem.find(user_file_path().string()), std::string::npos) << stored.Problem;

  WriteUserFile("language=de");
  // The file is written before the hook refuses every open, and the former hook is put back before
  // the checks.
  const TFileOpenHook saved = SetFileOpenHook([](const std::string&, TFileAccess) { return false; });
  stored = ReadStoredLanguage(kProgram);
  SetFileOpenHook(saved);
  EXPECT_EQ(stored.Code, "");
  EXPECT_NE(stored.Problem.find(user_file_path().string()), std::string::npos) << stored.Problem;
}
