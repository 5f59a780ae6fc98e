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
  // The handler collects messages in the fixture instead of showing them, so a test can count
  // them. The one it replaces is kept for TearDown.
  void SetUp() override {
    previous_ = SetTextMessageHandler([this](const std::string& text) { messages.push_back(text); });
  }
  // The handler captured this, so it has to be replaced before the fixture is destroyed; a later
  // message would otherwise be written to a dead object.
  void TearDown() override { SetTextMessageHandler(previous_); }

  TempFolder folder;
  std::vector<std::string> messages;

 private:
  TTextMessageHandler previous_;
};

TEST_F(FileListSettingsTest, WhatIsSavedComesBackInAFreshList) {
  TFileListView saved;
  saved.Settings().NameFilter.SetSelectedText("txt;log");
  saved.Settings().RegexFilter.SetExpression("^rep[0-9]+$", true, false);
  saved.Settings().ScanRecursive = false;
  saved.Settings().IncludeHidden = true;
  saved.Settings().FilterAddedFiles = true;
  // The folder must exist when the settings are loaded, since a stored folder that is gone is
  // ignored. TempFolder provides one for the length of the test.
  saved.Settings().LastFolder = folder.path().string();
  saved.Settings().OfferSkipBinary = true;
  saved.Settings().SkipBinary = true;
  TIniStore store;
  saved.SaveSettings(store, true, kSection);

  TFileListView loaded;
  // The offer has to be made before loading: the stored SkipBinary is taken over only by a list
  // that offers it.
  loaded.Settings().OfferSkipBinary = true;
  loaded.LoadSettings(store, kSection);
  // The selection comes back split at the semicolon and in upper case.
  EXPECT_EQ(loaded.Settings().NameFilter.Selected(), (TStringArray{"TXT", "LOG"}));
  EXPECT_EQ(loaded.Settings().RegexFilter.Expression, "^rep[0-9]+$");
  EXPECT_TRUE(loaded.Settings().RegexFilter.UseRegex);
  EXPECT_FALSE(loaded.Settings().RegexFilter.CaseSensitive);
  // REP12 matches because case is ignored. In rep1x the digits are followed by a letter, which the
  // closing anchor does not allow.
  EXPECT_TRUE(loaded.Settings().RegexFilter.Matches("REP12"));
  EXPECT_FALSE(loaded.Settings().RegexFilter.Matches("rep1x"));
  EXPECT_FALSE(loaded.Settings().ScanRecursive);
  EXPECT_TRUE(loaded.Settings().IncludeHidden);
  EXPECT_TRUE(loaded.Settings().FilterAddedFiles);
  EXPECT_EQ(loaded.Settings().LastFolder, folder.path().string());
  EXPECT_TRUE(loaded.Settings().SkipBinary);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FileListSettingsTest, AbsentKeysAndAGoneFolderLeaveTheListAsItIs) {
  TFileListView list;
  list.Settings().ScanRecursive = false;
  list.Settings().SkipBinary = true;
  const std::string last_folder = list.Settings().LastFolder;
  TIniStore store;
  // The path lies inside the temporary folder but is not created, so the load finds a folder that
  // does not exist and keeps the old value.
  store.WriteString(kSection, "LastFolder", folder / "gone");
  store.WriteBool(kSection, "SkipBinary", false);
  list.LoadSettings(store, kSection);
  // No ScanRecursive key was stored, so the false set above must survive instead of being replaced
  // by a default.
  EXPECT_FALSE(list.Settings().ScanRecursive);
  EXPECT_EQ(list.Settings().LastFolder, last_folder);
  // Skipping binary files is kept only where it is offered.
  EXPECT_TRUE(list.Settings().SkipBinary);
  TIniStore written;
  list.SaveSettings(written, true, kSection);
  std::string ignored;
  // Where skipping is not offered, the key is not written at all, even though the setting itself
  // is true.
  EXPECT_FALSE(written.TryReadString(kSection, "SkipBinary", ignored));
}

TEST_F(FileListSettingsTest, AStoredExpressionThatDoesNotCompileIsShownAndTheRestIsRead) {
  TIniStore store;
  store.WriteString(kSection, "Regex", "(unclosed");
  store.WriteBool(kSection, "UseRegex", true);
  store.WriteBool(kSection, "IncludeHidden", true);
  TFileListView list;
  list.LoadSettings(store, kSection);
  // The bad expression is reported once. This is an ASSERT because the checks below describe what
  // follows such a report.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(list.Settings().IncludeHidden);
  // Taken as plain text, as the filter does with an expression it cannot compile.
  EXPECT_FALSE(list.Settings().RegexFilter.UseRegex);
  // As plain text the parenthesis is an ordinary character, and the text may be found anywhere in
  // the name.
  EXPECT_TRUE(list.Settings().RegexFilter.Matches("a(unclosed"));
}

}  // namespace
