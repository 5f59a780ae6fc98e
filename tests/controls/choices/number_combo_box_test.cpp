#include "controls/choices/number_combo_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "controls/choices/combo_box_user_actions.h"

namespace {

using Items = std::vector<std::string>;

// Max before Min, so that a Min above the default Max is taken; a wide step first, so
// that no list on the way holds billions of numbers.
void SetRange(TNumberComboBox& box, int32_t min, int32_t max, int32_t step) {
  box.SetStep(std::numeric_limits<int32_t>::max());
  box.SetMax(max);
  box.SetMin(min);
  box.SetStep(step);
}

}  // namespace

TEST(NumberComboBox, StartsWithZeroToTenAndTheFirstSelected) {
  TNumberComboBox box;
  EXPECT_EQ(Captions(box), (Items{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(box.maxVisibleItems(), 15);
  EXPECT_FALSE(box.isEditable());
}

TEST(NumberComboBox, ListsFromMinByStepUpToMax) {
  struct Case {
    int32_t min, max, step;
    Items items;
  };
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  for (const Case& c : {
           Case{0, 10, 5, {"0", "5", "10"}},
           Case{5, 12, 3, {"5", "8", "11"}},
           Case{-3, 0, 2, {"-3", "-1"}},
           Case{4, 4, 1, {"4"}},
           // The number after the last would overflow in 32 bits.
           Case{kTop - 3, kTop, 2, {"2147483644", "2147483646"}},
           Case{kTop - 1, kTop, 1, {"2147483646", "2147483647"}},
       }) {
    TNumberComboBox box;
    SetRange(box, c.min, c.max, c.step);
    EXPECT_EQ(Captions(box), c.items) << c.min << ".." << c.max << " by " << c.step;
  }
}

TEST(NumberComboBox, RefusesARangeUpsideDownAndAStepBelowOne) {
  TNumberComboBox box;
  box.SetMin(20);  // above Max 10
  EXPECT_EQ(box.Min(), 0);
  EXPECT_EQ(box.count(), 11);
  box.SetMax(-1);  // below Min 0
  EXPECT_EQ(box.Max(), 10);
  for (int32_t step : {0, -3}) {
    box.SetStep(step);  // would never reach Max
    EXPECT_EQ(box.Step(), 1);
    EXPECT_EQ(box.count(), 11);
  }
  box.SetMax(50);
  box.SetMin(20);
  EXPECT_EQ(box.count(), 31);
  EXPECT_EQ(box.itemText(0).toStdString(), "20");
  EXPECT_EQ(box.itemText(30).toStdString(), "50");
}

TEST(NumberComboBox, SetRangeTakesAWholeRangeAtOnceOrNothing) {
  TNumberComboBox box;
  box.SetRange({20, 50, 10});  // Min above the old Max
  EXPECT_EQ(Captions(box), (Items{"20", "30", "40", "50"}));
  EXPECT_EQ(box.Range(), (TNumberRange{20, 50, 10}));
  for (const TNumberRange& invalid : {TNumberRange{5, 4, 1}, TNumberRange{0, 10, 0}}) {
    box.SetRange(invalid);
    EXPECT_EQ(box.Range(), (TNumberRange{20, 50, 10}));
  }
  box.SetValue(40);
  box.SetValue(45);  // between two steps
  EXPECT_EQ(box.Value(), 40);
}

TEST(NumberComboBox, SetValueSelectsOnlyListedNumbersInRange) {
  TNumberComboBox box;
  box.SetStep(5);
  EXPECT_EQ(box.currentIndex(), -1);  // a rebuild shows no selection
  box.SetValue(7);
  EXPECT_EQ(box.Value(), 0);
  box.SetValue(15);
  EXPECT_EQ(box.Value(), 0);
  box.SetValue(5);
  EXPECT_EQ(box.Value(), 5);
  EXPECT_EQ(box.currentIndex(), 1);
  box.SetValueText("10");
  EXPECT_EQ(box.currentIndex(), 2);
  box.SetValueText("1x");
  box.SetValueText("");
  EXPECT_EQ(box.Value(), 10);
  EXPECT_EQ(box.GetValueText(), "10");
}

TEST(NumberComboBox, TheSameValueIsShownAgainAfterARebuild) {
  TNumberComboBox box;
  box.SetMax(100);
  ASSERT_EQ(box.currentIndex(), -1);
  box.SetValue(0);  // what a stored 0 pushed back does
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.currentText().toStdString(), "0");
}

TEST(NumberComboBox, TypedIntegersAreTakenAndOtherTextStillReports) {
  TNumberComboBox box;
  box.SetEditable(true);
  ASSERT_TRUE(box.isEditable());
  box.show();
  int changes = 0;
  box.OnChange = [&](TChoiceComboBox*) { ++changes; };
  TypeText(&box, "12");  // not listed, still taken
  EXPECT_EQ(box.Value(), 12);
  const int after_number = changes;
  EXPECT_GT(after_number, 0);
  TypeText(&box, "1x");
  EXPECT_EQ(box.Value(), 1);  // "1" on the way to "1x"
  EXPECT_GT(changes, after_number);
  EXPECT_EQ(box.count(), 11);  // typing adds nothing to the list
  PressEnter(&box);
  EXPECT_EQ(box.count(), 11);
  EXPECT_EQ(box.Value(), 1);
}

TEST(NumberComboBox, APickReportsAndCodeDoesNot) {
  TNumberComboBox box;
  box.show();
  int changes = 0;
  box.OnChange = [&](TChoiceComboBox*) { ++changes; };
  box.SetValue(3);
  box.SetMax(20);
  box.SetEditable(true);
  box.SetEditable(false);
  EXPECT_EQ(changes, 0);
  PickItem(&box, 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.Value(), 4);
}
