// Which files are profiles, the list of names offered, and the names a profile may take.
#include "app/settings/profile_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ProfileNames, ProfilesAreTheSettingsFilesInAnyCaseExceptTheDefaultFileItself) {
  // The extension is compared ignoring case but the default file's name exactly:
  // "Textconv.tcsettings" counts as a profile, "textconv.tcsettings" does not. A bare "tcsettings"
  // has no dot and so no extension.
  const struct {
    std::string file_name;
    bool profile;
  } cases[] = {
      {"job.tcsettings", true},     {"Job.TCSETTINGS", true},       {"textconv.tcsettings", false},
      {"Textconv.tcsettings", true}, {"job.tcsettings.bak", false}, {"job.txt", false},
      {"tcsettings", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsProfileFileName(c.file_name, "tcsettings", "textconv.tcsettings"), c.profile) << c.file_name;
  // An empty extension matches nothing here, although "job." does end in a dot followed by that
  // extension.
  EXPECT_FALSE(IsProfileFileName("job.", "", "textconv"));
}

TEST(ProfileNames, NamesAreSortedIgnoringCaseAndOnlyExactDuplicatesGo) {
  // Seven paths give five names: "b" is in both folders and merges, "Work" and "work" differ in
  // case and both stay, and ".tcsettings" leaves an empty name, which is dropped.
  const TStringArray files{"/user/b.tcsettings", "/app/a.tcsettings",   "/user/R&D.tcsettings",
                           "/app/b.tcsettings",  "/user/work.tcsettings", "/user/Work.tcsettings",
                           "/user/.tcsettings"};
  EXPECT_EQ(ProfileNamesOf(files), (TStringArray{"a", "b", "R&D", "Work", "work"}));
  EXPECT_TRUE(ProfileNamesOf({}).empty());
}

// A name becomes folder + name + extension: it must stay in the folder and leave the
// default file alone.
TEST(ProfileNames, ATypedNameIsTrimmedAndRefusedWhenItWouldLeaveTheFolderOrHitTheDefaultFile) {
  // Trimming comes before the checks, so " textconv " is refused like "textconv". Only the whole
  // names "." and ".." are refused, not a leading "..", and control characters within the name are
  // refused too.
  const struct {
    std::string typed;
    std::optional<std::string> accepted;
  } cases[] = {
      {" job ", "job"},
      {"job.tcsettings", "job.tcsettings"},
      {"Textconv", "Textconv"},
      {"..job", "..job"},
      {"Grüße", "Grüße"},
      {"", std::nullopt},
      {" \t ", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {"../x", std::nullopt},
      {"a/b", std::nullopt},
      {"/abs", std::nullopt},
      {"a\tb", std::nullopt},
      {"a\nb", std::nullopt},
      {"a\x7f", std::nullopt},
      {"textconv", std::nullopt},
      {" textconv ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceptedProfileName(c.typed, "textconv"), c.accepted) << c.typed;
}

}  // namespace
