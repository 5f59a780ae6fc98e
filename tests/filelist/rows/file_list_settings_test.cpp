// The file list's section of the settings file: what is written, what comes back, and what
// a load leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/widgets/file_list_view.h"
#include "support/base_language.h"
#include "support/temp_folder.h"
#include "text/settings/ini_store.h"
#include "text/text_message.h"

namespace {

constexpr std::string_view kSection = "FileList";

class FileListSettingsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  void SetUp() override {
    previous_ = SetTextMessageHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { SetTextMessageHandler(previous_); }

  TempFolder folder;
  std::vector<std::string> messages;

 private:
  TTextMessageHandler previous_;
};

TEST_F(FileListSettingsTest, WhatIsSavedComesBackInAFreshList) {
  TFileListView saved;
  saved.NameFilter.SetSelectedText("txt;log");
  saved.RegexFilter.SetExpression("^rep[0-9]+$", true, false);
  saved.ScanRecursive = false;
  saved.IncludeHidden = true;
  saved.FilterAddedFiles = true;
  saved.LastFolder = folder.path().string();
  saved.OfferSkipBinary = true;
  saved.SkipBinary = true;
  TIniStore store;
  saved.SaveSettings(store, kSection);

  TFileListView loaded;
  loaded.OfferSkipBinary = true;
  loaded.LoadSettings(store, kSection);
  EXPECT_EQ(loaded.NameFilter.Selected(), (TStringArray{"TXT", "LOG"}));
  EXPECT_EQ(loaded.RegexFilter.Expression, "^rep[0-9]+$");
  EXPECT_TRUE(loaded.RegexFilter.UseRegex);
  EXPECT_FALSE(loaded.RegexFilter.CaseSensitive);
  EXPECT_TRUE(loaded.RegexFilter.Matches("REP12"));
  EXPECT_FALSE(loaded.RegexFilter.Matches("rep1x"));
  EXPECT_FALSE(loaded.ScanRecursive);
  EXPECT_TRUE(loaded.IncludeHidden);
  EXPECT_TRUE(loaded.FilterAddedFiles);
  EXPECT_EQ(loaded.LastFolder, folder.path().string());
  EXPECT_TRUE(loaded.SkipBinary);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileListSettingsTest, AbsentKeysAndAGoneFolderLeaveTheListAsItIs) {
  TFileListView list;
  list.ScanRecursive = false;
  list.SkipBinary = true;
  const std::string last_folder = list.LastFolder;
  TIniStore store;
  store.WriteString(kSection, "LastFolder", folder / "gone");
  store.WriteBool(kSection, "SkipBinary", false);
  list.LoadSettings(store, kSection);
  EXPECT_FALSE(list.ScanRecursive);
  EXPECT_EQ(list.LastFolder, last_folder);
  // Skipping binary files is kept only where it is offered.
  EXPECT_TRUE(list.SkipBinary);
  TIniStore written;
  list.SaveSettings(written, kSection);
  std::string ignored;
  EXPECT_FALSE(written.TryReadString(kSection, "SkipBinary", ignored));
}

TEST_F(FileListSettingsTest, AStoredExpressionThatDoesNotCompileIsShownAndTheRestIsRead) {
  TIniStore store;
  store.WriteString(kSection, "Regex", "(unclosed");
  store.WriteBool(kSection, "UseRegex", true);
  store.WriteBool(kSection, "IncludeHidden", true);
  TFileListView list;
  list.LoadSettings(store, kSection);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(list.IncludeHidden);
  // Taken as plain text, as the filter does with an expression it cannot compile.
  EXPECT_FALSE(list.RegexFilter.UseRegex);
  EXPECT_TRUE(list.RegexFilter.Matches("a(unclosed"));
}

}  // namespace
