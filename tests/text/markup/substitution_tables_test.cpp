/*
 * Checks the substitution tables by applying them to short texts with a plain search and replace.
 * The same helper runs a table forwards and, once AdjustSubstitutionTable has swapped its sides,
 * backwards.
 */
#include "text/markup/substitution_tables.h"

#include <gtest/gtest.h>

#include "platform/case_mapping.h"

namespace {

// Each pair runs over the whole text before the next one, so the order of the table matters. The
// search goes on behind the replacement, which is therefore not matched again by its own pair.
// Find must not be empty, as it would match at every position.
std::string Apply(const TReplacementPairArray& table, std::string text) {
  for (const TReplacementPair& pair : table) {
    for (size_t pos = text.find(pair.Find); pos != std::string::npos; pos = text.find(pair.Find, pos)) {
      text.replace(pos, pair.Find.size(), pair.Replacement);
      pos += pair.Replacement.size();
    }
  }
  return text;
}

TEST(SubstitutionTableTest, TransliteratesCyrillicAndGreekOfEitherCase) {
  EXPECT_EQ(Apply(GetSubstitutionTable(kCyrillicToLatinTable, false), "Щука и Ёжик, объём"), "Shchuka i Yozhik, obyom");
  EXPECT_EQ(Apply(GetSubstitutionTable(-kCyrillicToLatinTable, true), "объём"), "ob\"yom");
  EXPECT_EQ(Apply(GetSubstitutionTable(kGreekToLatinTable, false), "Αθήνα ψυχή"), "Athina psychi");
}

// Each code ends with a space, so a space in the text shows as a second one. Digits are replaced
// only with the second argument true.
TEST(SubstitutionTableTest, MorseTableIsKeyedByLowerCaseLetters) {
  const TReplacementPairArray table = GetSubstitutionTable(kMorseCodeTable, false);
  for (const TReplacementPair& pair : table) EXPECT_EQ(UTF8LowerCase(pair.Find), pair.Find);
  EXPECT_EQ(Apply(table, "sos 1"), "... --- ...  1");
  EXPECT_EQ(Apply(GetSubstitutionTable(kMorseCodeTable, true), "sos 1"), "... --- ...  .---- ");
}

// Longest first is needed on the way back: sh must not be taken out of shch, nor the code of t out
// of the end of a longer code.
TEST(SubstitutionTableTest, ReversedLongestFirstTableUndoesTheTable) {
  for (int32_t id : {kCyrillicToLatinTable, kMorseCodeTable}) {
    const TReplacementPairArray table = GetSubstitutionTable(id, true);
    const TReplacementPairArray back = AdjustSubstitutionTable(true, true, table);
    const std::string text = id == kMorseCodeTable ? "the quick brown fox 0129" : "щука шея съел";
    EXPECT_EQ(Apply(back, Apply(table, text)), text) << id;
  }
}

TEST(SubstitutionTableTest, UnknownIdGivesNoTableAndAdjustingKeepsOrderOtherwise) {
  EXPECT_TRUE(GetSubstitutionTable(7, true).empty());
  const TReplacementPairArray table = {{"a", "1"}, {"bcd", ""}, {"ef", "2"}};
  const TReplacementPairArray adjusted = AdjustSubstitutionTable(false, true, table);
  ASSERT_EQ(adjusted.size(), 3u);
  EXPECT_EQ(adjusted[0].Find, "bcd");
  EXPECT_EQ(adjusted[1].Find, "ef");
  // Reversing drops the pair for bcd, whose empty replacement would become an empty search text.
  EXPECT_EQ(AdjustSubstitutionTable(true, false, table).size(), 2u);
}

}  // namespace
