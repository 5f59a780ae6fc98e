/*
 * Checks how a file is judged to be settings or not, by its kind, size and content.
 * SettingsFileProblem returns an empty string for an acceptable file and otherwise one complete
 * message line with the path and the reason. RefuseNonSettingsFile turns the same verdict into an
 * exception that carries this line, but lets a missing file pass. The files are made in a
 * temporary folder for each test.
 */
#include "app/settings/settings_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

TEST(SettingsFileCheck, OnlyAReadableTextFileOfReasonableSizeIsSettings) {
  TempFolder folder;
  WriteBytes(folder / "good.tcsettings", "[Window]\nTop=1\n");
  WriteBytes(folder / "empty.tcsettings", "");
  // The explicit length of 12 keeps the embedded zero bytes, at the first of which a plain literal
  // would end.
  WriteBytes(folder / "utf16.tcsettings", std::string("\xFF\xFE[\0W\0]\0\r\0\n\0", 12));
  WriteBytes(folder / "binary.tcsettings", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  WriteBytes(folder / "blank.tcsettings", " \r\n\n\t\n");
  WriteBytes(folder / "notes.tcsettings", "notes of another program\nkey=value\n[not a header\n");
  // The header may come late and have blanks around it; one section line anywhere is enough, even
  // after a key.
  WriteBytes(folder / "late.tcsettings", "# written by hand\nkey=value\n  [Window]  \nTop=1\n");
  std::filesystem::create_directory(folder / "folder.tcsettings");
  {
    std::ofstream huge(folder / "huge.tcsettings", std::ios::binary);
    // One byte written at this offset makes the file exactly one byte longer than the limit.
    huge.seekp(kMaxSettingsFileSize);
    huge.put('x');
  }
  struct Case {
    std::string name, reason;
  } cases[] = {
      {"good.tcsettings", ""},
      {"empty.tcsettings", ""},
      // Settings are read as UTF-8, which finds no section in UTF-16.
      {"utf16.tcsettings", "holds no settings section (read as UTF-8), not a settings file"},
      {"missing.tcsettings", "no such settings file"},
      {"folder.tcsettings", "not a settings file but a folder or special file"},
      {"huge.tcsettings", "too large for a settings file"},
      {"binary.tcsettings", "binary, not a settings file"},
      {"blank.tcsettings", ""},
      {"notes.tcsettings", "holds no settings section (read as UTF-8), not a settings file"},
      {"late.tcsettings", ""},
  };
  for (const Case& c : cases) {
    const std::string path = folder / c.name;
    EXPECT_EQ(SettingsFileProblem(path), c.reason.empty() ? "" : "textconv: " + path + ": " + c.reason) << c.name;
  }
}

TEST(SettingsFileCheck, AFileThatCannotBeOpenedIsReported) {
  // Permission bits do not stop root, so the file would open and the expected message never come.
  if (::geteuid() == 0) GTEST_SKIP() << "root opens every file";
  TempFolder folder;
  const std::string path = folder / "locked.tcsettings";
  WriteBytes(path, "[Window]\n");
  ::chmod(path.c_str(), 0);
  EXPECT_EQ(SettingsFileProblem(path), "textconv: " + path + ": the settings file cannot be read");
}

// A load of such a file fails as one of a file that cannot be opened, with the same line;
// a missing file is left to be looked for elsewhere.
TEST(SettingsFileCheck, ALoadRefusesAFileThereThatIsNoSettingsFile) {
  TempFolder folder;
  const std::string notes = folder / "notes.tcsettings";
  WriteBytes(notes, "notes\n");
  WriteBytes(folder / "good.tcsettings", "[Window]\nTop=1\n");
  EXPECT_NO_THROW(RefuseNonSettingsFile(folder / "missing.tcsettings"));
  EXPECT_NO_THROW(RefuseNonSettingsFile(folder / "good.tcsettings"));
  // Caught by hand because the message and the path are compared too, not just the type.
  try {
    RefuseNonSettingsFile(notes);
    ADD_FAILURE() << "not refused";
  } catch (const EFileOpenError& error) {
    EXPECT_EQ(std::string(error.what()), SettingsFileProblem(notes));
    EXPECT_EQ(error.Path(), notes);
  }
  EXPECT_THROW(RefuseNonSettingsFile(folder.path().string()), ENotSettingsFile);
}
