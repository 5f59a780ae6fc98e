/*
 * Checks which table slots each language overlay changes from the base text, and the rules that
 * table texts keep, such as one count placeholder per question and French spacing. OverlayCases
 * lists the slots a language assigns and those among them that keep the base wording; the
 * parameterized test compares the remainder with what SlotsDifferingFromBase finds in the loaded
 * tables. An overlay that still equals the base counts as not written, and the tests that depend
 * on its translations pass over it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "lang/ui_text_constants.h"
#include "lang_test_support.h"

using namespace lang_test;

namespace {

// TableSlots cut off after 719. Languages described as "all but these slots" start from here and
// add 721-760 separately, which leaves 720 at the base text.
const SlotSet& BaseUpTo719() {
  static const SlotSet slots = Slots("1-347, 355-405, 415-441, 443-719");
  return slots;
}

// One expected overlay. The slots that must differ from the base are assigned minus unchanged, so
// a slot listed in unchanged but not in assigned has no effect.
struct OverlayCase {
  TUILanguageId id;
  SlotSet assigned;
  SlotSet unchanged;  // assigned, but with the base text
};

// GoogleTest finds this through the argument's namespace and prints "language 5" in place of the
// raw bytes of the struct.
void PrintTo(const OverlayCase& c, std::ostream* out) { *out << "language " << c.id; }

// Languages 0 and 11 have no row because both show the base table.
std::vector<OverlayCase> OverlayCases() {
  // Slots that languages 5 and 7 leave to the base.
  const SlotSet listB = Slots(
      "17, 55, 61, 80, 107, 197-199, 208, 210-211, 235-236, 246, 253-255, 264, 279, 302, 380, 453, 586");
  // Slots that languages 3 and 8 leave to the base; it contains all of listB.
  const SlotSet listD = Slots(
      "17, 55, 61, 66-67, 78-80, 98, 107, 109, 114, 197-199, 207-208, 210-213, 235-236, 246, 253-255, 264, 272, "
      "274, 276, 279, 290-291, 302, 355-359, 363-365, 380, 404, 453, 586, 588, 590-597, 651-652, 703, 705, 708-710");
  // Captions of the text operations that every overlay translates, the run past 720.
  const SlotSet operationCaptions = Slots("721-760");
  return {
      {1, TableSlots() - Slots("246"),
       Slots("1, 17, 72, 146, 161, 163, 190, 194, 241, 258, 264, 392, 419, 478, 485-486, 494-495, 526, 561, 563, "
             "598, 604-605, 607, 609, 614-615, 620-621, 659, 661")},
      {2,
       Slots("1-12, 14-16, 19-26, 28-40, 42-43, 45, 48, 52-54, 56, 58, 62-65, 68-70, 72-75, 77, 83-89, 92-97, "
             "99-102, 115-118, 120-150, 154-155, 157-158, 160, 163-166, 168-170, 172-187, 190-194, 196, 200, "
             "202-206, 209, 214-221, 234, 240-242, 244-245, 256-257, 259-262, 265-271, 273, 275, 277-278, 281-285, "
             "288-289, 292-297, 299-301, 303-308, 310-326, 329-332, 334-347, 360-362, 366-374, 388-403, 415-418, "
             "420-423, 427-440, 444-452, 459-466, 468-480, 482-484, 487-536, 538-541, 543-544, 547-549, 559-571, "
             "573-575, 580-582, 587, 598-607, 613-615, 620-638, 641-650, 653-668, 670-702, 704, 706-707, 711-719") |
           operationCaptions,
       Slots("1, 4, 72, 87, 146, 182-184, 191, 194, 241, 260, 278, 303-304, 503, 520-521, 526, 530, 561, 563, 604, "
             "607, 614-615, 620-621, 643, 645, 659, 661")},
      {3, (BaseUpTo719() - listD) | operationCaptions,
       Slots("146, 194, 258, 303, 328, 375-379, 381-385, 387, 485-486, 508, 561, 576-577, 583-584, 659, 661, 691")},
      {4, TableSlots() - Slots("61, 98, 246, 255, 279"), Slots("7, 14, 17, 146, 148, 303, 517, 558, 598, 659, 691")},
      {5, (BaseUpTo719() - listB) | Slots("776-777") | operationCaptions, {}},
      {6, TableSlots() - Slots("61, 98, 224, 225, 246, 255, 279"),
       Slots("1-2, 4-5, 17, 19, 21, 57, 88, 146, 169, 191, 241, 245, 263, 298, 302-303, 309, "
             "392-393, 492-493, 496-499, 507, 526, 533-534, 539-540, 546, 588-589, 598, 604, 607, 658, 720")},
      {7, (BaseUpTo719() - listB) | Slots("776-777") | operationCaptions, Slots("146")},
      {8, (BaseUpTo719() - listD) | operationCaptions,
       Slots("72-73, 95, 146, 161, 163, 184, 191, 194, 329-330, 398, 405, 492, 503, 558, 604, 607, 614-615, "
             "659, 661")},
      {9,
       (BaseUpTo719() -
        Slots("17, 49, 55, 61, 66-67, 71, 78-80, 98, 107, 109, 114, 197-199, 207-208, 210-213, 222-223, 235-236, "
              "246-248, 251-255, 264, 272, 274, 276, 279-280, 290-291, 302, 309, 355-359, 363-365, 380, 404, "
              "453-458, 485-486, 537, 557, 586, 588, 590-597, 608-612, 617, 651-652, 703, 705, 708-710")) |
           operationCaptions,
       Slots("9-10, 146, 148, 258, 563-564, 598, 604, 614, 659, 661")},
      {10,
       (BaseUpTo719() - Slots("17, 55, 61, 66-67, 78-80, 107, 114, 197-199, 207-208, 210-213, 235-236, 246, 253-255, "
                              "264, 272, 274, 276, 279, 290-291, 302, 355-359, 380, 404, 453, 586")) |
           operationCaptions,
       {}},
      {12,
       (BaseUpTo719() - Slots("55, 80, 107, 197-198, 208, 210-211, 235-236, 246, 253-255, 279, 380, 453, 586")) |
           Slots("776-779") | operationCaptions,
       Slots("146, 161, 194, 200, 241, 419, 485, 598, 604, 621, 661")},
  };
}

}  // namespace

class OverlaySlotSet : public testing::TestWithParam<OverlayCase> {};

TEST_P(OverlaySlotSet, ChangesExactlyItsSlotsFromTheBase) {
  // Language 5 as an example: BaseUpTo719 has 702 slots, less 23 in listB, plus 776-777 and the 40
  // operation captions, makes 721. A new row in OverlayCases needs an entry here too, because at()
  // throws for an unknown id.
  const std::map<TUILanguageId, size_t> counts = {{1, 753}, {2, 543}, {3, 679}, {4, 749}, {5, 721}, {6, 747},
                                                  {7, 721}, {8, 679}, {9, 654}, {10, 700}, {12, 728}};
  const OverlayCase& c = GetParam();
  ASSERT_EQ(c.assigned.size(), counts.at(c.id));  // the lists above are typed right
  if (!OverlayIsWritten(c.id)) GTEST_SKIP() << "overlay of language " << c.id << " is not written yet";
  const SlotSet differing = SlotsDifferingFromBase(c.id);
  const SlotSet expected = c.assigned - c.unchanged;
  // Two one-sided differences instead of one comparison, so a failure lists stray slots and
  // missing slots separately.
  EXPECT_EQ(differing - expected, SlotSet{}) << "slots outside the set or kept-unchanged slots that differ";
  EXPECT_EQ(expected - differing, SlotSet{}) << "slots of the set still showing the base text";
}

INSTANTIATE_TEST_SUITE_P(LanguageTables, OverlaySlotSet, testing::ValuesIn(OverlayCases()),
                         [](const testing::TestParamInfo<OverlayCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in this name
                           // and needs it to be unique, so ids must not be negative or repeated.
                           return "Language" + std::to_string(info.param.id);
                         });

TEST(LanguageTables, FixedOwnNamesMatchTheTablesWhereRequired) {
  struct Case {
    int fixedSlot;
    TUILanguageId id;
    int tableSlot;
  };
  // The first case says that in language 1 table slot 382 reads the same as fixed slot 762,
  // "Deutsch". Where such a pair is equal, the derived slots from 768 on show the name once
  // instead of twice.
  for (const Case& c : {Case{762, 1, 382}, Case{764, 0, 381}, Case{764, 3, 381}, Case{765, 4, 384},
                        Case{767, 7, 385}}) {
    // Language 0 is the base itself and differs in no slot, so OverlayIsWritten would report false
    // for it and the case would be lost.
    if (c.id != 0 && !OverlayIsWritten(c.id)) continue;
    const StringTable table = TableFor(c.id);
    EXPECT_EQ(table[c.fixedSlot], table[c.tableSlot]) << "language " << c.id << " slot " << c.tableSlot;
  }
}

TEST(LanguageTables, OwnNamesEqualNoOtherTableText) {
  // Each own-language name may appear only in the one language and slot that names it.
  const std::map<int, std::set<std::pair<TUILanguageId, int>>> allowed = {
      {762, {{1, 382}}}, {763, {}}, {764, {{0, 381}, {11, 381}, {2, 381}, {3, 381}}}, {765, {{4, 384}}},
      {766, {}}, {767, {{7, 385}}}};
  for (TUILanguageId id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    // Languages 0 and 11 equal the base, so they look unwritten but still have to be checked.
    if (id != 0 && id != 11 && !OverlayIsWritten(id)) continue;
    const StringTable table = TableFor(id);
    // TableSlots leaves out 762-767, so a fixed slot is not compared with itself.
    for (const auto& [fixedSlot, places] : allowed)
      for (int slot : TableSlots())
        if (table[slot] == table[fixedSlot]) {
          // Checks one direction only: a match outside the allowed places fails, but an allowed
          // place without a match does not.
          EXPECT_TRUE(places.contains({id, slot})) << "language " << id << " slot " << slot << " " << table[slot];
        }
  }
}

TEST(LanguageTables, BaseTableGroupsShareOneText) {
  const std::vector<SlotSet> groups = {Slots("27-28"),  Slots("52-53"),   Slots("72-73"),
                                       Slots("161-162"), Slots("163-164"), Slots("165-166"),
                                       Slots("182-183"), Slots("305, 327, 572"), Slots("310-311"),
                                       Slots("687, 714")};
  // The set is sorted, so each slot is compared with the lowest of its group: 327 and 572 with
  // 305, for example.
  for (const SlotSet& group : groups)
    for (int slot : group) EXPECT_EQ(BaseTable()[slot], BaseTable()[*group.begin()]) << slot;
}

TEST(LanguageTables, SlotsLeftToTheBaseEverywhereShowTheBaseText) {
  struct Case {
    int slot;
    std::vector<TUILanguageId> translatedBy;
  };
  // Each row names a slot and the languages with their own text there. An empty list, as for 246,
  // means that all languages show the base text.
  const Case cases[] = {{246, {}}, {720, {1, 4}}, {761, {1, 4, 6}}, {776, {1, 4, 5, 6, 7, 12}},
                        {779, {1, 4, 6, 12}}, {785, {1, 4, 6}}, {380, {1, 4, 6}}};
  for (const Case& c : cases)
    for (TUILanguageId id = 0; id <= 12; ++id) {
      const bool translated = std::ranges::find(c.translatedBy, id) != c.translatedBy.end();
      // Only a missing translation is excused while an overlay is unwritten; a language that
      // should keep the base text is checked in any case.
      if (translated && !OverlayIsWritten(id)) continue;
      EXPECT_EQ(TableFor(id)[c.slot] != BaseTable()[c.slot], translated) << "language " << id << " slot " << c.slot;
    }
}

TEST(LanguageTables, PlaceholdersAndSuffixConventionsHoldInEveryLanguage) {
  for (TUILanguageId id = 0; id <= 12; ++id) {
    const StringTable table = TableFor(id);
    // The two slots are joined before counting, so a language may put the count in either part as
    // long as the whole question holds it exactly once.
    const std::string question = table[455] + table[456];
    size_t count = 0;
    for (size_t at = question.find(lang::kCountPlaceholder); at != std::string::npos;
         at = question.find(lang::kCountPlaceholder, at + 1))
      ++count;
    EXPECT_EQ(count, 1u) << "language " << id << ": " << question;
    for (int slot : TableSlots()) {
      const std::string& text = table[slot];
      EXPECT_EQ(text.find(lang::kStatusRemovedPlaceholder), std::string::npos) << id << " slot " << slot;
      if (slot != 455 && slot != 456) {
        EXPECT_EQ(text.find(lang::kCountPlaceholder), std::string::npos) << id << " slot " << slot;
      }
      // Table texts are stored bare: an ending of this kind, or a line break, must not be part of
      // the text itself.
      EXPECT_FALSE(text.ends_with(lang::kCommandSuffix)) << id << " slot " << slot << " " << text;
      EXPECT_FALSE(text.ends_with(lang::kLabelSuffix)) << id << " slot " << slot << " " << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << id << " slot " << slot;
    }
  }
}

TEST(LanguageTables, FrenchPutsANoBreakSpaceBeforeHighPunctuation) {
  const std::string noBreakSpace = "\u00A0";
  const std::string narrowNoBreakSpace = "\u202F";  // the other kind, not used
  const StringTable table = TableFor(4);
  // Runs over the whole extended table, so derived and extension texts are held to the rule as
  // well, not just TableSlots.
  for (int slot = 1; slot < UIStringCountExt; ++slot) {
    const std::string& text = table[slot];
    EXPECT_EQ(text.find(narrowNoBreakSpace), std::string::npos) << "slot " << slot << ": " << text;
    // Searching byte by byte works because these ASCII marks cannot occur inside a multi-byte
    // UTF-8 character.
    for (size_t at = text.find_first_of("?:!;"); at != std::string::npos; at = text.find_first_of("?:!;", at + 1)) {
      // The test for at > 0 keeps a mark at the very start of a text from reading before the
      // string.
      EXPECT_FALSE(at > 0 && text[at - 1] == ' ') << "slot " << slot << ": " << text;
      // A mark followed by a letter belongs to an example ("txt;csv"), not to the sentence.
      const bool endsPhrase = at + 1 == text.size() || text[at + 1] == ' ';
      if (endsPhrase) {
        // The no-break space takes two bytes in UTF-8, so the end of the preceding text is
        // compared rather than the single byte before the mark.
        EXPECT_TRUE(text.substr(0, at).ends_with(noBreakSpace)) << "slot " << slot << ": " << text;
      }
    }
  }
}
