/*
 * Checks the installed hook and slots 786 to 796. Two of these slots join the texts of other
 * slots, two add a suffix to slot 695, and seven hold texts of their own. The tests compare slots
 * within one table and collect the differing parts in sets, so they pin down how texts relate
 * without spelling them out.
 */
#include "lang/language_extension.h"

#include <gtest/gtest.h>

#include "lang_test_support.h"

using namespace lang_test;

namespace {

const std::vector<TUILanguageId> kIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1};

}  // namespace

TEST(LanguageExtension, InstallSetsTheHook) {
  LanguageExtensionHook = nullptr;
  InstallLanguageExtension();
  EXPECT_EQ(LanguageExtensionHook, &ExtendLanguage);
}

TEST(LanguageExtension, PathColumnTitlesJoinSlot234WithSourceAndTargetWords) {
  std::set<std::string> joins;
  for (TUILanguageId id : kIds) {
    const StringTable table = TableFor(id);
    for (const auto& [slot, second] : {std::pair{786, 188}, std::pair{787, 187}}) {
      const std::string& text = table[slot];
      ASSERT_TRUE(text.starts_with(table[234]) && text.ends_with(table[second])) << id << " slot " << slot;
      // Strictly longer means that the two words do not overlap and that the length subtraction
      // below cannot wrap around.
      ASSERT_GT(text.size(), table[234].size() + table[second].size());
      joins.insert(text.substr(table[234].size(), text.size() - table[234].size() - table[second].size()));
    }
  }
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_LE(joins.begin()->size(), 3u);
}

TEST(LanguageExtension, OptionNotesUseTheVariantSuffixesOfTheLanguageGroup) {
  // Groups: id 1; id 4; id 6; every other id.
  auto group = [](TUILanguageId id) { return id == 1 || id == 4 || id == 6 ? id : 0; };
  std::map<int, std::pair<std::string, std::string>> suffixesByGroup;
  for (TUILanguageId id : kIds) {
    const StringTable table = TableFor(id);
    ASSERT_TRUE(table[788].starts_with(table[695]) && table[789].starts_with(table[695])) << id;
    const std::pair suffixes{table[788].substr(table[695].size()), table[789].substr(table[695].size())};
    EXPECT_FALSE(suffixes.first.empty() || suffixes.second.empty()) << id;
    EXPECT_NE(suffixes.first, suffixes.second) << id;
    // emplace keeps the first pair stored for a group, so later languages of that group are
    // compared with it.
    auto [known, inserted] = suffixesByGroup.emplace(group(id), suffixes);
    EXPECT_EQ(known->second, suffixes) << "language " << id;
  }
  ASSERT_EQ(suffixesByGroup.size(), 4u);
  std::set<std::string> all;
  for (const auto& [g, pair] : suffixesByGroup) all.insert({pair.first, pair.second});
  // Four groups with two suffixes each give eight distinct texts only if no suffix is shared
  // between groups.
  EXPECT_EQ(all.size(), 8u);
}

TEST(LanguageExtension, SixLanguagesTranslateAllSevenExtensionTexts) {
  const StringTable base = TableFor(0);
  const std::set<TUILanguageId> translating = {1, 4, 5, 6, 7, 12};
  for (TUILanguageId id : kIds) {
    const StringTable table = TableFor(id);
    for (int slot = 790; slot <= 796; ++slot) {
      EXPECT_FALSE(table[slot].empty());
      // Works both ways: language 12 must differ from the base in each of these slots, and
      // language 2 must equal it.
      EXPECT_EQ(table[slot] != base[slot], translating.contains(id)) << "language " << id << " slot " << slot;
    }
  }
  std::set<std::string> translations;
  for (TUILanguageId id : translating) translations.insert(TableFor(id)[790]);
  EXPECT_EQ(translations.size(), translating.size());
}
