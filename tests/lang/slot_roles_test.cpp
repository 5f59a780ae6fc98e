/*
 * Checks that captions shown side by side do not read the same in any of the thirteen languages.
 * ChoiceGroups lists what appears together, and the test compares the choices of a group pairwise
 * in each loaded table. Texts may repeat between different groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang_test_support.h"

using namespace lang_test;

namespace {

const std::vector<TUILanguageId> kAllIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// A group of captions shown side by side (one menu, one dialog); each entry is
// one choice, shown through any of its slots.
struct ChoiceGroup {
  const char* name;
  std::vector<std::pair<const char*, SlotSet>> choices;
};

// A choice with several slots has each of them compared with the other choices, but not with one
// another: 434 and 439 both mean "add folder" and may read the same.
const std::vector<ChoiceGroup>& ChoiceGroups() {
  static const std::vector<ChoiceGroup> groups = {
      {"file-list commands (popup and main menu)",
       {{"menu", {9}},
        {"convert", {170}},
        {"exit", {177}},
        {"open", {175}},
        {"add files", {432}},
        {"add folder", {434, 439}},
        {"remove selected", {50}},
        {"keep only selected", {51}},
        {"remove with status", {46}},
        {"keep only with status", {47}},
        {"remove all", {44}},
        {"import list", {212}},
        {"export list", {213}},
        {"copy to clipboard", {460}},
        {"open containing folders", {260}},
        {"show in file manager", {261}},
        {"scan options", {72}},
        {"columns", {491}}}},
      {"status sub-menu items",
       {{"new", {187}}, {"written", {266}}, {"unchanged", {475}}, {"skipped", {453}}, {"failed", {7}}}},
      {"failure details after the failed status",
       {{"source missing", {116}},
        {"naming failed", {110}},
        {"overwrite refused", {119}},
        {"load failed", {111}},
        {"conversion failed", {112}},
        {"writing failed", {113}}}},
      {"all-or-selected question buttons", {{"all", {308}}, {"selected", {49}}, {"cancel", {154}}}},
  };
  return groups;
}

}  // namespace

TEST(SlotRoles, ChoicesShownTogetherHaveDifferentTextsInEveryLanguage) {
  for (TUILanguageId id : kAllIds) {
    // Loaded once per language, outside the pair loops, because TableFor rebuilds and copies the
    // whole table.
    const StringTable table = TableFor(id);
    // The second index starts after the first, so each pair is met once. The 18 file-list choices
    // give 153 pairs, and the second slot of "add folder" raises that to 170 comparisons.
    for (const ChoiceGroup& group : ChoiceGroups())
      for (size_t a = 0; a < group.choices.size(); ++a)
        for (size_t b = a + 1; b < group.choices.size(); ++b)
          for (int slotA : group.choices[a].second)
            for (int slotB : group.choices[b].second)
              EXPECT_NE(table[slotA], table[slotB])
                  << "language " << id << ", " << group.name << ": " << group.choices[a].first << " (slot " << slotA
                  << ") and " << group.choices[b].first << " (slot " << slotB << ") read \"" << table[slotA] << "\"";
  }
}
