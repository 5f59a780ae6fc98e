#include "app/window_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

class WindowSettingsTest : public testing::Test {
 protected:
  WindowSettingsTest() { environment.Set("XDG_CONFIG_HOME", folder.path().string()); }

  std::string UserFile() const { return folder / "textconv/textconv/textconv.ini"; }

  TempFolder folder;
  TScopedEnvironment environment;
};

}  // namespace

TEST_F(WindowSettingsTest, WhatTheWindowSavedIsReadAtTheNextStart) {
  EXPECT_EQ(ReadWindowSettings().Store.Sections.size(), 0u);
  TIniStore store;
  store.WriteString("Encodings", "Output", "UTF-16BE");
  ASSERT_TRUE(SaveWindowSettings(store));
  EXPECT_TRUE(std::filesystem::exists(UserFile()));
  const TWindowSettings read = ReadWindowSettings();
  EXPECT_EQ(read.Store.ReadString("Encodings", "Output", ""), "UTF-16BE");
  EXPECT_TRUE(read.SaveAtClose);
  EXPECT_TRUE(read.Problem.empty());
}

// Writing the defaults over a file that could not be read would lose it.
TEST_F(WindowSettingsTest, AFileThatCannotBeReadIsNotSavedOver) {
  TIniStore store;
  store.WriteString("Encodings", "Output", "UTF-16BE");
  ASSERT_TRUE(SaveWindowSettings(store));
  const TFileOpenHook saved = SetFileOpenHook([](const std::string&, TFileAccess access) {
    return access != TFileAccess::Read;
  });
  const TWindowSettings read = ReadWindowSettings();
  SetFileOpenHook(saved);
  EXPECT_FALSE(read.SaveAtClose);
  EXPECT_FALSE(read.Problem.empty());
  EXPECT_EQ(read.Store.Sections.size(), 0u);
}
