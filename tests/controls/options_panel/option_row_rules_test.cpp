/*
 * Checks the rules that turn an options row's stored slots and values into labels, captions, flags
 * and number ranges, including what they give for missing or impossible entries.
 */
#include "controls/options_panel/option_row_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "lang/ui_strings.h"
#include "controls/scoped_language.h"

namespace {

// Caption and default text differ, so a result shows which one was used, and the ampersand shows
// whether it was escaped.
TOptionRow RowOf(TOptionRowKind kind, int32_t caption_slot) {
  TOptionRow row;
  row.Kind = kind;
  row.InUse = true;
  row.CaptionSlot = caption_slot;
  row.Caption = "Fixed";
  row.TextDefault = "Save & close";
  return row;
}

}  // namespace

TEST(OptionRowRules, CaptionsComeFromSlotsThatMayLieOutsideTheTable) {
  ScopedLanguage language(0);
  EXPECT_EQ(RowLabelText(RowOf(TOptionRowKind::rkCodePage, 167)), UIStrings[167] + ":");
  EXPECT_EQ(RowLabelText(RowOf(TOptionRowKind::rkCodePage, -1)), "Fixed");  // no slot: the caption stays
  // A slot past the end of the table reads as empty text, which leaves only the colon of the
  // label.
  EXPECT_EQ(RowLabelText(RowOf(TOptionRowKind::rkCodePage, 5000)), ":");
  EXPECT_EQ(RowCaptionText(RowOf(TOptionRowKind::rkButton, -1)), "Save & close");
  // Qt takes a single ampersand in a check box caption as a shortcut mark, so it is doubled to be
  // shown.
  EXPECT_EQ(RowCaptionText(RowOf(TOptionRowKind::rkCheckBox, -1)), "Save && close");
  EXPECT_EQ(RowCaptionText(RowOf(TOptionRowKind::rkChoice, -1)), "Save && close");
  EXPECT_EQ(RowCaptionText(RowOf(TOptionRowKind::rkRadio, 19)), UIStrings[19]);
  EXPECT_EQ(RowCaptionText(RowOf(TOptionRowKind::rkText, -2)), "Save & close");

  TOptionRow bar = RowOf(TOptionRowKind::rkEditBar, -1);
  EXPECT_EQ(RowCaptionBarTexts(bar).Left, "");  // no slots at all
  EXPECT_EQ(RowCaptionBarTexts(bar).Right, "");
  // The first value is the slot of the left text, which gets a colon, the second that of the right
  // one.
  bar.ItemValues = {167, 158};
  EXPECT_EQ(RowCaptionBarTexts(bar).Left, UIStrings[167] + ":");
  EXPECT_EQ(RowCaptionBarTexts(bar).Right, UIStrings[158]);
}

TEST(OptionRowRules, ExtensionSlotsStayInTheExtensionRange) {
  EXPECT_EQ(ExtensionSlot(0), 786);
  EXPECT_EQ(ExtensionSlot(2), 788);
  EXPECT_EQ(ExtensionSlot(10), 796);
  // The range has to be tested before 786 is added, since the largest value would overflow in the
  // sum.
  for (int64_t outside : {int64_t{11}, int64_t{-1}, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min()}) {
    EXPECT_EQ(ExtensionSlot(outside), -1) << outside;
  }
}

TEST(OptionRowRules, SelectorFlagsAndNumberRangesReadMissingEntriesAsDefaults) {
  TOptionRow row = RowOf(TOptionRowKind::rkNumberLabeled, -1);
  EXPECT_EQ(NumberRowRange(row), TNumberRange{});
  row.ItemValues = {-5};
  // The one entry given sets the lower bound; the missing ones keep their defaults of 10 and 1.
  EXPECT_EQ(NumberRowRange(row), (TNumberRange{-5, 10, 1}));
  row.ItemValues = {20, 10, 1};  // upside down
  // A lower bound of 20 above an upper bound of 10 drops the whole range, not just one end.
  EXPECT_EQ(NumberRowRange(row), TNumberRange{});
  row.ItemValues = {1, 0, 2};
  EXPECT_FALSE(RowFlag(row, 1));
  EXPECT_FALSE(RowFlag(row, 2));  // only 1 switches a flag on
  EXPECT_TRUE(RowFlag(row, 0));
  // An index past the three entries reads as off.
  EXPECT_FALSE(RowFlag(row, 7));
}
