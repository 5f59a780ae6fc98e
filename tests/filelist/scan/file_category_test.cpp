/*
 * Checks how a file extension leads to a category and to a dialog filter group, and how a category
 * leads to its captions. The tables are checked as a whole, by row counts and duplicates, and the
 * lookups by sample extensions. Group 7 is what the lookup gives for an extension outside the
 * group table, whose own groups run from 0 to 6. The caption test changes the shared language
 * selection and sets it to 0 when it ends.
 */
#include "filelist/scan/file_category.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "lang/language_extension.h"
#include "lang/ui_strings.h"

namespace {

template <class Entries>
std::map<int32_t, int> CountByValue(const Entries& table) {
  // operator[] starts a missing value at 0, so a value without rows is absent from the map. The
  // expected maps therefore also fail when a table gains a category or group they do not list.
  std::map<int32_t, int> counts;
  for (const TExtensionEntry& entry : table) ++counts[entry.Value];
  return counts;
}

template <class Entries>
bool AllDistinct(const Entries& table) {
  // Compares exact bytes, so spellings that differ only in letter case count as distinct.
  std::set<std::string_view> seen;
  for (const TExtensionEntry& entry : table)
    if (!seen.insert(entry.Ext).second) return false;
  return true;
}

}  // namespace

TEST(FileCategoryTables, HoldTheCountsPerCategoryAndGroup) {
  EXPECT_EQ(CategoryTable().size(), 101u);
  EXPECT_TRUE(AllDistinct(CategoryTable()));
  // The counts add up to the 101 rows checked above, so a new row means changing both figures.
  EXPECT_EQ(CountByValue(CategoryTable()),
            (std::map<int32_t, int>{{1, 1}, {2, 22}, {3, 21}, {4, 14}, {5, 8}, {6, 3},
                                    {7, 2}, {8, 12}, {9, 5}, {10, 6}, {11, 7}}));
  EXPECT_EQ(DialogGroupTable().size(), 38u);
  EXPECT_TRUE(AllDistinct(DialogGroupTable()));
  EXPECT_EQ(CountByValue(DialogGroupTable()),
            (std::map<int32_t, int>{{0, 1}, {1, 11}, {2, 4}, {3, 4}, {4, 4}, {5, 2}, {6, 12}}));
}

TEST(FileCategoryTables, AnalysedMediaExtensionsLieInsideTheirCategories) {
  EXPECT_EQ(AnalysedAudioExtensions().size(), 11u);
  EXPECT_EQ(AnalysedVideoExtensions().size(), 6u);
  for (std::string_view ext : AnalysedAudioExtensions()) EXPECT_EQ(ExtensionCategory(ext), ctAudio) << ext;
  for (std::string_view ext : AnalysedVideoExtensions()) EXPECT_EQ(ExtensionCategory(ext), ctVideo) << ext;
  EXPECT_TRUE(IsAnalysedAudioExtension("flac"));
  EXPECT_FALSE(IsAnalysedAudioExtension("MID"));
  EXPECT_TRUE(IsAnalysedVideoExtension("Mkv"));
  EXPECT_FALSE(IsAnalysedVideoExtension("MP3"));
}

struct ExtensionCase {
  const char* ext;
  TFileCategory category;
  int32_t group;
};

class ExtensionLookupTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionLookupTest, FindsCategoryAndGroupInAnyLetterCase) {
  EXPECT_EQ(ExtensionCategory(GetParam().ext), GetParam().category);
  EXPECT_EQ(FilterGroupOfExtension(GetParam().ext), GetParam().group);
}

INSTANTIATE_TEST_SUITE_P(
    FileCategory, ExtensionLookupTest,
    testing::Values(ExtensionCase{"txt", ctText, 0}, ExtensionCase{"TxT", ctText, 0},
                    ExtensionCase{"jpeg", ctImage, 1}, ExtensionCase{"heic", ctImage, 7},
                    ExtensionCase{"Mp3", ctAudio, 2}, ExtensionCase{"ts", ctVideo, 7},
                    ExtensionCase{"docx", ctDocument, 4}, ExtensionCase{"zip", ctArchive, 5},
                    ExtensionCase{"html", ctMarkup, 6}, ExtensionCase{"csv", ctOther, 7},
                    ExtensionCase{"", ctUnknown, 7}, ExtensionCase{"unknown", ctUnknown, 7},
                    // ASCII upper-casing leaves other letters as given.
                    ExtensionCase{"t\xC3\xBFt", ctUnknown, 7}, ExtensionCase{".txt", ctUnknown, 7}));

TEST(FileCategory, GroupExtensionsKeepsFirstAppearanceOrder) {
  EXPECT_TRUE(GroupExtensions({}).empty());
  // png opens group 1, txt group 0 and log group 7; gif, csv and TXT then join groups that are
  // already open. Extensions keep the spelling they came in with.
  EXPECT_EQ(GroupExtensions({"png", "txt", "log", "gif", "csv", "TXT"}),
            (std::vector<TExtensionGroup>{{1, {"png", "gif"}}, {0, {"txt", "TXT"}}, {7, {"log", "csv"}}}));
}

TEST(FileCategory, NamesComeFromTheLanguageTableExceptTheUnknownKind) {
  InstallLanguageExtension();
  SetLanguage(1);
  EXPECT_EQ(CategoryCaption(ctFolder), UIStrings[200]);
  EXPECT_EQ(CategoryCaptionAlt(ctFolder), UIStrings[202]);
  EXPECT_EQ(CategoryCaption(ctArchive), UIStrings[487]);
  EXPECT_EQ(CategoryCaptionAlt(ctArchive), UIStrings[484]);
  EXPECT_EQ(CategoryCaptionAlt(ctOther), UIStrings[568]);
  EXPECT_EQ(CategoryCaption(ctUnknown), CategoryText(ctUnknown, false));
  for (TFileCategory category = 0; category < kFileCategoryCount; ++category) {
    EXPECT_FALSE(CategoryCaption(category).empty()) << category;
    EXPECT_FALSE(CategoryText(category, true).empty()) << category;
  }
  // A number outside the categories gives an empty text, on either side of the range.
  EXPECT_EQ(CategoryCaption(13), "");
  EXPECT_EQ(CategoryText(-1, false), "");
  // The checks above are EXPECTs, which do not end the test, so a failed one still reaches this
  // reset.
  SetLanguage(0);
}
