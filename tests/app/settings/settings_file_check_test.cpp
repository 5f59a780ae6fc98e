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
  WriteBytes(folder / "utf16.tcsettings", std::string("\xFF\xFE[\0W\0]\0\r\0\n\0", 12));
  WriteBytes(folder / "binary.tcsettings", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  std::filesystem::create_directory(folder / "folder.tcsettings");
  {
    std::ofstream huge(folder / "huge.tcsettings", std::ios::binary);
    huge.seekp(kMaxSettingsFileSize);
    huge.put('x');
  }
  struct Case {
    std::string name, reason;
  } cases[] = {
      {"good.tcsettings", ""},
      {"empty.tcsettings", ""},
      {"utf16.tcsettings", ""},
      {"missing.tcsettings", "no such settings file"},
      {"folder.tcsettings", "not a settings file but a folder or special file"},
      {"huge.tcsettings", "too large for a settings file"},
      {"binary.tcsettings", "binary, not a settings file"},
  };
  for (const Case& c : cases) {
    const std::string path = folder / c.name;
    EXPECT_EQ(SettingsFileProblem(path), c.reason.empty() ? "" : "textconv: " + path + ": " + c.reason) << c.name;
  }
}

TEST(SettingsFileCheck, AFileThatCannotBeOpenedIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens every file";
  TempFolder folder;
  const std::string path = folder / "locked.tcsettings";
  WriteBytes(path, "[Window]\n");
  ::chmod(path.c_str(), 0);
  EXPECT_EQ(SettingsFileProblem(path), "textconv: " + path + ": the settings file cannot be read");
}
