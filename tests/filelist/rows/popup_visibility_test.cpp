/*
 * Checks which items of the list's popup menu are shown for a given state of the list. The menu is
 * first built as a full sequence of tags, then a parallel vector of flags says which of them show;
 * the tests compare the tags that remain. Separators are tags too, so their placement is tested
 * along with the commands. The last test covers the status sub-menus, whose flags come from the
 * statuses found in the rows.
 */
#include "filelist/rows/popup_visibility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shown items as their tags, so that a failure reads as the menu a user sees.
TIntegerArray ShownTags(const TPopupContext& context, const TExtraCommands& extras = {}) {
  const TIntegerArray tags = PopupMenuTags(extras);
  const std::vector<bool> shown = PopupItemsShown(tags, context, extras);
  TIntegerArray result;
  for (size_t k = 0; k < tags.size(); ++k)
    if (shown[k]) result.push_back(tags[k]);
  return result;
}

// Checks the separator rule apart from the expected lists, so that a mistake in a table entry
// cannot hide a stray separator.
void ExpectSeparatorsOnlyBetweenCommands(const TIntegerArray& shown, const std::string& name) {
  for (size_t k = 0; k < shown.size(); ++k) {
    if (shown[k] != lcSeparator) continue;
    EXPECT_GT(k, 0u) << name << ": a separator opens the menu";
    EXPECT_LT(k + 1, shown.size()) << name << ": a separator closes the menu";
    // The check above does not end the loop, so the next item may be read only if there is one.
    if (k + 1 < shown.size()) {
      EXPECT_NE(shown[k + 1], lcSeparator) << name << ": two separators";
    }
  }
}

constexpr int32_t S = lcSeparator;

struct PopupCase {
  const char* name;
  TPopupContext context;
  TIntegerArray expected;
};

TEST(PopupVisibilityTest, EachCommandShowsByItsRuleAndSeparatorsOnlyBetweenShownOnes) {
  // The flags act independently: removing the selected rows follows HasSelection, removing all
  // rows follows HasRows, and the two status commands need StatusShown as well as rows. The scan
  // options appear and vanish with the add commands. A group whose commands are all hidden takes
  // its separator with it, which is why removal alone leaves a single tag.
  const std::vector<PopupCase> cases{
      {"rows, a selection, the status column, custom columns",
       {.HasRows = true, .HasSelection = true, .StatusShown = true, .CustomColumns = true},
       {lcOpen, S, lcAddFiles, lcAddFolder, S, lcRemoveSelected, lcRemoveUnselected, lcRemoveWithStatus,
        lcRemoveWithoutStatus, lcRemoveAll, S, lcImportList, lcExportList, S, lcCopy, lcOpenFolders, S,
        lcShellAction, lcScanOptions, lcColumnDialog}},
      {"rows without a selection",
       {.HasRows = true, .StatusShown = true},
       {lcAddFiles, lcAddFolder, S, lcRemoveWithStatus, lcRemoveWithoutStatus, lcRemoveAll, S, lcImportList,
        lcExportList, S, lcScanOptions}},
      {"an empty list", {}, {lcAddFiles, lcAddFolder, S, lcImportList, S, lcScanOptions}},
      {"the status column hidden",
       {.HasRows = true, .HasSelection = true, .StatusShown = false},
       {lcOpen, S, lcAddFiles, lcAddFolder, S, lcRemoveSelected, lcRemoveUnselected, lcRemoveAll, S, lcImportList,
        lcExportList, S, lcCopy, lcOpenFolders, S, lcShellAction, lcScanOptions}},
      {"nothing offered but removal",
       {.HasRows = true,
        .OfferOpenCommand = false,
        .OfferAddCommands = false,
        .OfferImportList = false,
        .OfferExportList = false},
       {lcRemoveAll}},
      {"an empty list that offers nothing",
       {.OfferAddCommands = false, .OfferImportList = false}, {}},
      {"only the open command and the column chooser",
       {.HasSelection = true, .OfferAddCommands = false, .OfferImportList = false, .CustomColumns = true},
       {lcOpen, S, lcRemoveSelected, lcRemoveUnselected, S, lcCopy, lcOpenFolders, S, lcShellAction,
        lcColumnDialog}},
  };
  for (const PopupCase& c : cases) {
    const TIntegerArray shown = ShownTags(c.context);
    EXPECT_EQ(shown, c.expected) << c.name;
    ExpectSeparatorsOnlyBetweenCommands(shown, c.name);
  }
}

TEST(PopupVisibilityTest, ExtraCommandsStandAtTheirEndAndFollowTheirNeeds) {
  // An extra's tag is lcFirstExtra plus its place in this list, not its CommandId: the entry with
  // id 8 is lcFirstExtra + 1. Position 0 puts a command at the top of the menu, position 1 at the
  // bottom.
  const TExtraCommands extras{{.CommandId = 7, .Caption = "top", .Position = 0},
                              {.CommandId = 8, .Caption = "bottom", .Position = 1, .NeedsRows = true},
                              {.CommandId = 9, .Caption = "picked", .Position = 1, .NeedsSelection = true}};
  EXPECT_EQ(PopupMenuTags(extras).front(), lcFirstExtra);
  EXPECT_EQ(PopupMenuTags(extras).size(), kPopupCommandOrder.size() + 4);
  // With neither rows nor a selection the two bottom commands drop out, and the separator before
  // them goes too.
  const TPopupContext bare{.OfferAddCommands = false, .OfferImportList = false};
  EXPECT_EQ(ShownTags(bare, extras), (TIntegerArray{lcFirstExtra}));
  const TPopupContext rows{.HasRows = true, .OfferAddCommands = false, .OfferImportList = false,
                           .OfferExportList = false};
  // The top command counts as one before the first separator.
  EXPECT_EQ(ShownTags(rows, extras), (TIntegerArray{lcFirstExtra, S, lcRemoveAll, S, lcFirstExtra + 1}));
  const TPopupContext picked{.HasRows = true, .HasSelection = true};
  const TIntegerArray shown = ShownTags(picked, extras);
  EXPECT_EQ(TIntegerArray(shown.end() - 3, shown.end()), (TIntegerArray{S, lcFirstExtra + 1, lcFirstExtra + 2}));
  // An extra command with no entry behind it is never offered.
  EXPECT_FALSE(PopupCommandOffered(lcFirstExtra + 3, picked, extras));
}

TEST(PopupVisibilityTest, TheStatusSubMenusOfferOnlyTheStatusesTheRowsHave) {
  std::deque<TFileItem> items(4);
  items[0].Status = 1;
  items[1].Status = 10;
  items[2].Status = 10;
  items[3].Status = 12;  // no text: offered nowhere
  // The count 12 admits statuses 0 to 11, so the 12 in the last row must be ignored rather than
  // written past the end. Status 10 occurs twice and sets one flag.
  const std::vector<bool> present = PresentStatuses(items, 12);
  std::vector<bool> expected(12, false);
  expected[1] = expected[10] = true;
  EXPECT_EQ(present, expected);
  EXPECT_EQ(StatusItemsShown(12, present), expected);
  // The last status counts too.
  items[3].Status = 11;
  EXPECT_TRUE(PresentStatuses(items, 12)[11]);
  // A sub-menu of another size than the texts keeps its items.
  EXPECT_EQ(StatusItemsShown(3, present), std::vector<bool>(3, true));
}

}  // namespace
