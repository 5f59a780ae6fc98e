#include "app/command_line/command_line_parameters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/settings/settings_extension.h"
#include "support/temp_folder.h"

namespace {

// A working folder with a folder, files (one named like an option, one whose name is not
// valid UTF-8) and a settings file.
class ParameterSorting : public testing::Test {
 protected:
  ParameterSorting() {
    std::filesystem::create_directory(work_.path() / "docs");
    for (const char* name : {"a.txt", "x=1", "\xFF\xFE.txt", "saved.tcsettings"}) WriteBytes(work_ / name, "text");
    defaults_.Add("folder", "<same-as-source>");
    defaults_.Add("recursive", "1");
  }
  TCommandLine Sort(const TStringArray& parameters) const {
    return SortParameters(parameters, defaults_, kSettingsExtension, work());
  }
  std::string work() const { return work_.path().string(); }

  TempFolder work_;
  TNameValueMap defaults_;
};

}  // namespace

TEST_F(ParameterSorting, EachParameterGoesWhereItsFirstMatchingRuleSays) {
  const std::string w = work();
  const TCommandLine sorted =
      Sort({"a.txt", "docs/", w + "/docs", "saved.tcsettings", "missing.TCSETTINGS", "x=1", "\xFF\xFE.txt", "--batch",
            "-b", "--hidden", "--wait", "--tray", "nothing-here", "", "/", "folder=out", "Folder=other"});
  EXPECT_EQ(sorted.Files, (TStringArray{w + "/a.txt", w + "/x=1", w + "/\xFF\xFE.txt"}));
  EXPECT_EQ(sorted.Folders, (TStringArray{w + "/docs", w + "/docs", "/"}));
  // A settings file is taken by its extension before anything else, whether it exists or not.
  EXPECT_EQ(sorted.SettingsFiles, (TStringArray{w + "/saved.tcsettings", w + "/missing.TCSETTINGS"}));
  // The batch switches are dropped; the other switches and whatever names nothing stay.
  EXPECT_EQ(sorted.OtherTexts, (TStringArray{"--hidden", "--wait", "--tray", "nothing-here", ""}));
  // Names are exact: a name that differs in case is a pair of its own.
  EXPECT_EQ(sorted.Options.Pairs, (std::vector<TNameValuePair>{
                                      {"folder", "out"}, {"recursive", "1"}, {"Folder", "other"}}));
}

TEST_F(ParameterSorting, OptionsSplitAtTheFirstEqualsSign) {
  struct Case {
    std::string parameter, name, value;
  } cases[] = {
      {"=v", "", "v"},
      {"a=b=c", "a", "b=c"},
      {"key=", "key", ""},
      {"=", "", ""},
      {" folder =x", " folder ", "x"},  // the name is not trimmed
      {"folder=\xFF\xFE", "folder", "\xFF\xFE"},
      {"out=/no/such/folder", "out", "/no/such/folder"},
  };
  for (const Case& c : cases) {
    const TCommandLine sorted = Sort({c.parameter});
    EXPECT_EQ(sorted.Options.GetValue(c.name, "<absent>"), c.value) << c.parameter;
    EXPECT_TRUE(sorted.OtherTexts.empty()) << c.parameter;
  }
}

TEST_F(ParameterSorting, LaterValuesReplaceEarlierOnesAndTheDefaults) {
  const TCommandLine sorted = Sort({"recursive=0", "new=1", "recursive=1", "new=2"});
  EXPECT_EQ(sorted.Options.Pairs,
            (std::vector<TNameValuePair>{{"folder", "<same-as-source>"}, {"recursive", "1"}, {"new", "2"}}));
}

TEST_F(ParameterSorting, NoSettingsExtensionTakesNoFileForSettings) {
  WriteBytes(work_ / "plain", "text");
  const TCommandLine sorted = SortParameters({"plain", "saved.tcsettings"}, defaults_, "", work());
  EXPECT_TRUE(sorted.SettingsFiles.empty());
  EXPECT_EQ(sorted.Files, (TStringArray{work() + "/plain", work() + "/saved.tcsettings"}));
}

// The list passes them over, so they are kept apart from the files.
TEST_F(ParameterSorting, WhatIsNeitherARegularFileNorAFolderIsASpecialFile) {
  ASSERT_EQ(::mkfifo((work_ / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory_symlink(work_.path() / "docs", work_.path() / "docs-link");
  std::filesystem::create_symlink(work_.path() / "pipe", work_.path() / "pipe-link");
  const TCommandLine sorted = Sort({"pipe", "/dev/null", "pipe-link", "docs-link", "a.txt"});
  EXPECT_EQ(sorted.SpecialFiles, (TStringArray{work() + "/pipe", "/dev/null", work() + "/pipe-link"}));
  EXPECT_EQ(sorted.Folders, (TStringArray{work() + "/docs-link"}));
  EXPECT_EQ(sorted.Files, (TStringArray{work() + "/a.txt"}));
  EXPECT_TRUE(sorted.OtherTexts.empty());
}

TEST_F(ParameterSorting, EveryGivenOptionIsKeptInOrderRepeatsToo) {
  const TCommandLine sorted = Sort({"recursive=0", "new=1", "a.txt", "recursive=1", "=x"});
  EXPECT_EQ(sorted.GivenOptions,
            (std::vector<TNameValuePair>{{"recursive", "0"}, {"new", "1"}, {"recursive", "1"}, {"", "x"}}));
}

// What a second start hands over sorts in the first one's folder as it did in its own.
TEST_F(ParameterSorting, HandedOverParametersNameWhatTheyNamedWhereTheyWereGiven) {
  const TStringArray given{"a.txt", "docs", "x=1", "out=a", "--hidden", "-b", "/abs/b.txt", "gone.txt", ""};
  const TStringArray absolute = WithAbsolutePaths(given, work());
  EXPECT_EQ(absolute, (TStringArray{work() + "/a.txt", work() + "/docs", work() + "/x=1", "out=a", "--hidden", "-b",
                                    "/abs/b.txt", work() + "/gone.txt", ""}));
  const TCommandLine here = Sort(given);
  const TCommandLine elsewhere = SortParameters(absolute, defaults_, kSettingsExtension, "/");
  EXPECT_EQ(elsewhere.Files, here.Files);
  EXPECT_EQ(elsewhere.Folders, here.Folders);
  EXPECT_EQ(elsewhere.Options.Pairs.size(), here.Options.Pairs.size());
}
