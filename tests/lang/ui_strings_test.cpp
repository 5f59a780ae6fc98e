/*
 * Checks how SetLanguage rebuilds the global UIStrings table, how some slots are put together from
 * others, and what the lookups for codes, URL tags and menu positions return. Most tests work on
 * copies from TableFor and compare slots with each other rather than with literal texts. The table
 * and the hook are shared by all tests, so the test that removes the hook and the one that empties
 * the table put them back.
 */
#include "lang/ui_strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "lang/ui_text_constants.h"
#include "lang_test_support.h"

using namespace lang_test;

namespace {

const std::vector<TUILanguageId> kAllIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Every text of the fixed, table and overlay slots in any language.
std::set<std::string> AllSlotTexts() {
  std::set<std::string> texts;
  for (TUILanguageId id : kAllIds) {
    const StringTable table = TableFor(id);
    texts.insert(table.begin(), table.end());
  }
  return texts;
}

}  // namespace

TEST(UIStrings, EverySlotIsWrittenInEveryCall) {
  InstallLanguageExtension();
  for (TUILanguageId id : kAllIds) {
    // The marker text shows any slot that SetLanguage skips, and the five extra entries show
    // whether it cuts the table to size.
    UIStrings.assign(UIStringCountExt + 5, "stale");
    SetLanguage(id);
    ASSERT_EQ(UIStrings.size(), static_cast<size_t>(UIStringCountExt)) << id;
    // Slot 0 must be empty, which is why the loop for non-empty texts starts at 1.
    EXPECT_EQ(UIStrings[0], "") << id;
    for (int slot = 1; slot < UIStringCountExt; ++slot) {
      EXPECT_NE(UIStrings[slot], "stale") << "language " << id << " slot " << slot;
      EXPECT_FALSE(UIStrings[slot].empty()) << "language " << id << " slot " << slot;
    }
  }
}

TEST(UIStrings, WithoutExtensionHookTheTableEndsAtTheCoreSlots) {
  const TLanguageExtensionHook saved = LanguageExtensionHook;
  LanguageExtensionHook = nullptr;
  UIStrings.assign(UIStringCountExt, "stale");
  SetLanguage(1);
  // EXPECT rather than ASSERT, because a failure must not leave the test before the hook is
  // restored below.
  EXPECT_EQ(UIStrings.size(), static_cast<size_t>(UIStringCount));
  LanguageExtensionHook = saved;
}

TEST(UIStrings, UITextIsEmptyOutsideTheLoadedTable) {
  const std::vector<std::string> saved = UIStrings;
  UIStrings.clear();
  EXPECT_EQ(UIText(170), "");
  SetLanguage(0);
  EXPECT_EQ(UIText(170), UIStrings[170]);
  EXPECT_FALSE(UIText(19).empty());
  // Covers negative slots, the first index past the end and a very large one.
  for (int slot : {-1, -786, static_cast<int>(UIStrings.size()), 1 << 30}) EXPECT_EQ(UIText(slot), "") << slot;
  UIStrings = saved;
}

TEST(UIStrings, SwitchingBackAndForthGivesIdenticalTables) {
  for (TUILanguageId id : kAllIds) {
    const StringTable first = TableFor(id);
    for (TUILanguageId other : {0, 1, 4, 6, 12}) {
      TableFor(other);
      // Compares the whole table, so a text left over from the other language in any slot is
      // noticed.
      EXPECT_EQ(TableFor(id), first) << id << " after " << other;
    }
  }
}

// Language 11 is a real language whose table equals the base; the other three ids belong to no
// language and fall back to it.
TEST(UIStrings, UnknownIdsAndLanguage11ShowTheBaseTable) {
  for (TUILanguageId id : {11, 13, -1, 100})
    EXPECT_EQ(TableFor(id), BaseTable()) << id;
}

TEST(UIStrings, FixedSlotsAreTheSameInEveryLanguage) {
  const SlotSet fixed = Slots("0, 762-767, 774-775");
  for (TUILanguageId id : kAllIds) {
    const StringTable table = TableFor(id);
    for (int slot : fixed) EXPECT_EQ(table[slot], BaseTable()[slot]) << id << " slot " << slot;
  }
  EXPECT_EQ(BaseTable()[762], "Deutsch");
  EXPECT_EQ(BaseTable()[763], "Ελληνικά");
  EXPECT_EQ(BaseTable()[764], "English");
  EXPECT_EQ(BaseTable()[765], "Français");
  EXPECT_EQ(BaseTable()[766], "Русский");
  EXPECT_EQ(BaseTable()[767], "Português");
}

// Each row gives a target slot, the slot its text begins with, and a number for the ending added.
// Rows with the same number must share one ending: 348 and 349 both use suffix 1, so 17 rows need
// 14 suffixes.
TEST(DerivedStrings, SuffixedSlotsFollowTheirSourceWithFourteenSuffixes) {
  struct Case {
    int target, source, suffix;
  };
  const Case cases[] = {
      {348, 336, 1},  {349, 337, 1},  {350, 338, 2},  {351, 339, 3},  {352, 340, 2},  {353, 341, 3},
      {354, 344, 4},  {406, 326, 5},  {407, 367, 6},  {408, 368, 7},  {409, 369, 8},  {410, 370, 9},
      {411, 371, 10}, {412, 372, 11}, {413, 373, 12}, {414, 374, 13}, {442, 441, 14},
  };
  const std::set<std::string> slotTexts = AllSlotTexts();
  for (TUILanguageId id : {0, 1, 4, 6, 12}) {
    const StringTable table = TableFor(id);
    // Created anew for each language, so endings are compared within a language and not between
    // languages.
    std::map<int, std::string> suffixes;
    for (const Case& c : cases) {
      const std::string& target = table[c.target];
      const std::string& source = table[c.source];
      ASSERT_TRUE(target.starts_with(source)) << id << " slot " << c.target;
      const std::string suffix = target.substr(source.size());
      EXPECT_FALSE(suffix.empty()) << c.target;
      // The ending must be a text of its own, not a copy of some slot in any language.
      EXPECT_FALSE(slotTexts.contains(suffix)) << suffix;
      auto [known, inserted] = suffixes.emplace(c.suffix, suffix);
      EXPECT_EQ(known->second, suffix) << "suffix " << c.suffix << " in slot " << c.target;
    }
    std::set<std::string> distinct;
    for (const auto& [number, suffix] : suffixes) distinct.insert(suffix);
    // Fourteen different texts prove that no two suffix numbers stand for the same ending.
    EXPECT_EQ(distinct.size(), 14u) << id;
  }
}

TEST(DerivedStrings, LanguageNameSlotsJoinBothNamesUnlessTheyAreEqual) {
  // Row n describes slot 768 + n: first the slot with the language's own name, then the slot with
  // its name in the current language. Row 0 joins 762 and 382 into 768.
  const std::pair<int, int> rows[] = {{762, 382}, {763, 378}, {764, 381}, {765, 384}, {766, 383}, {767, 385}};
  std::set<std::string> joins, closings;
  for (TUILanguageId id : kAllIds) {
    const StringTable table = TableFor(id);
    for (int row = 0; row < 6; ++row) {
      const auto [own, current] = rows[row];
      const std::string& target = table[768 + row];
      if (table[own] == table[current]) {
        EXPECT_EQ(target, table[own]) << id << " slot " << 768 + row;
        continue;
      }
      ASSERT_TRUE(target.starts_with(table[own])) << id << " slot " << 768 + row;
      // The search starts after the own name, so a match inside that name is not taken for the
      // second one.
      const size_t at = target.find(table[current], table[own].size());
      ASSERT_NE(at, std::string::npos) << target;
      joins.insert(target.substr(table[own].size(), at - table[own].size()));
      closings.insert(target.substr(at + table[current].size()));
    }
  }
  // All languages and rows must agree on one joining text and one closing text; a set of size one
  // also makes the dereferences below valid.
  ASSERT_EQ(joins.size(), 1u);
  ASSERT_EQ(closings.size(), 1u);
  for (const std::string& constant : {*joins.begin(), *closings.begin()}) {
    EXPECT_FALSE(constant.empty());
    EXPECT_LE(constant.size(), 3u);
    EXPECT_FALSE(AllSlotTexts().contains(constant)) << constant;
  }
}

TEST(DerivedStrings, OwnNameStandsAloneWhereTheLanguageWritesItThatWay) {
  struct Case {
    TUILanguageId id;
    int slot;
    bool alone;
  };
  const Case cases[] = {{0, 770, true},   {11, 770, true},  {1, 768, true},  {4, 771, true},
                        {0, 768, false},  {0, 769, false},  {1, 770, false}, {4, 770, false},
                        {6, 770, false},  {6, 768, false},  {12, 771, false}, {12, 770, false}};
  for (const Case& c : cases) {
    if (c.id != 0 && c.id != 11 && !OverlayIsWritten(c.id)) continue;
    const StringTable table = TableFor(c.id);
    // The joined slots lie six above the own names, so slot 770 is compared with 764, "English".
    EXPECT_EQ(table[c.slot] == table[c.slot - 6], c.alone) << "language " << c.id << " slot " << c.slot;
  }
}

TEST(LanguageLookups, CodesAndUrlTags) {
  // Indexed by language id, so the order has to match the ids: codes[4] is "fr".
  const char* codes[] = {"en", "de", "sv", "tr", "fr", "it", "nl", "pt-br", "hu", "cs", "pl", "en-gb", "es"};
  const std::set<std::string> slotTexts = AllSlotTexts();
  // Id 13 is one past the last language, so this is the tag that unknown ids receive.
  const std::string defaultTag = LanguageUrlTag(13, false);
  std::set<std::string> tags;
  for (TUILanguageId id : kAllIds) {
    EXPECT_EQ(LanguageCode(id), codes[id]);
    const std::string tag = LanguageUrlTag(id, false);
    EXPECT_NE(tag, defaultTag);
    // A URL tag must not equal the plain code of any language.
    EXPECT_EQ(std::find(std::begin(codes), std::end(codes), tag), std::end(codes)) << tag;
    EXPECT_FALSE(slotTexts.contains(tag)) << tag;
    EXPECT_FALSE(slotTexts.contains(codes[id])) << codes[id];
    tags.insert(tag);
  }
  EXPECT_EQ(tags.size(), 13u);
  EXPECT_FALSE(slotTexts.contains(defaultTag));
  for (TUILanguageId id : {13, -1, 1000}) {
    EXPECT_EQ(LanguageCode(id), "") << id;
    EXPECT_EQ(LanguageUrlTag(id, false), defaultTag) << id;
  }
}

TEST(LanguageLookups, UpperCaseUrlTagChangesOnlyAsciiLetters) {
  for (TUILanguageId id : {0, 7, 11, 13}) {
    const std::string tag = LanguageUrlTag(id, false);
    const std::string upper = LanguageUrlTag(id, true);
    ASSERT_EQ(upper.size(), tag.size());
    for (size_t i = 0; i < tag.size(); ++i) {
      // std::toupper is undefined for negative values, which a plain char may hold for bytes above
      // 127.
      const unsigned char c = tag[i];
      EXPECT_EQ(upper[i], c >= 'a' && c <= 'z' ? static_cast<char>(std::toupper(c)) : tag[i]) << tag;
    }
  }
}

TEST(LanguageLookups, MenuOrderAndDisplayNames) {
  // Holds the language id at each menu position: position 3 is id 4.
  const int order[] = {0, 1, 2, 4, 6, 9, 8, 12, 3, 7, 11, 10, 5};
  const std::set<std::string> slotTexts = AllSlotTexts();
  std::set<std::string> names;
  for (int pos = 0; pos < 13; ++pos) {
    EXPECT_EQ(LanguageIdAtMenuPos(pos), order[pos]) << pos;
    const std::string name = LanguageMenuName(pos);
    EXPECT_FALSE(name.empty()) << pos;
    EXPECT_FALSE(slotTexts.contains(name)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 13u);
  // Positions 0 and 10 hold ids 0 and 11, with the codes "en" and "en-gb".
  EXPECT_NE(LanguageMenuName(0), LanguageMenuName(10));  // the two English variants
  for (int pos : {13, -1, 100}) {
    EXPECT_EQ(LanguageIdAtMenuPos(pos), -1) << pos;
    EXPECT_EQ(LanguageMenuName(pos), "") << pos;
  }
}
