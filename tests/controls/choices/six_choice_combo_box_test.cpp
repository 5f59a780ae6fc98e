/*
 * Checks a combo box of six fixed choices through its three views of one state: the number in
 * Value, the selected row and the stored text. The tests set one of them and read the others back,
 * then use PickItem to show that only a user's pick raises the events.
 */
#include "controls/choices/six_choice_combo_box.h"

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"
#include "text/strings/value_text.h"

TEST(SixChoiceComboBox, StartsAtTheFirstChoiceWithFixedCountsAfterIt) {
  TSixChoiceComboBox box;
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(Captions(box), (std::vector<std::string>{"Unchanged", "1", "2", "3", "4", "5"}));
}

TEST(SixChoiceComboBox, EveryValueReadsBackAndAnUnknownTextSelectsTheFirst) {
  TSixChoiceComboBox box;
  for (int32_t value = 0; value < 6; ++value) {
    std::string text;
    SixChoiceText(value, text);
    // Back to the first choice, so that a later value can only come from the text.
    box.SetValue(0);
    box.SetValueText(text);
    EXPECT_EQ(box.Value(), value);
    EXPECT_EQ(box.currentIndex(), value);
    EXPECT_EQ(box.GetValueText(), text);
  }
  box.SetValueText("six");
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(box.currentIndex(), 0);
}

TEST(SixChoiceComboBox, AValueOutsideTheChoicesIsStoredWithoutASelection) {
  TSixChoiceComboBox box;
  box.SetValue(4);
  box.SetValue(9);
  EXPECT_EQ(box.Value(), 9);
  // The row of the last listed value stays selected, so row and value differ here: 4 against 9.
  EXPECT_EQ(box.currentIndex(), 4);
  // No stored text belongs to 9, so the result is empty.
  EXPECT_EQ(box.GetValueText(), "");
}

TEST(SixChoiceComboBox, OnlyTheFirstCaptionChanges) {
  TSixChoiceComboBox box;
  box.SetFirstText("Unverändert");
  EXPECT_EQ(box.itemText(0).toStdString(), "Unverändert");
  EXPECT_EQ(box.count(), 6);
}

TEST(SixChoiceComboBox, APickReportsItsValueThenTheChange) {
  TSixChoiceComboBox box;
  box.show();
  std::vector<std::string> events;
  box.OnValueChange = [&](TChoiceComboBox*, int32_t value) { events.push_back("value " + std::to_string(value)); };
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change"); };
  // Moves the value to 3 in code, which must stay silent; the pick of row 5 below is then a real
  // change.
  box.SetValueText("three");
  box.SetFirstText("x");
  EXPECT_TRUE(events.empty());
  PickItem(&box, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"value 5", "change"}));
  EXPECT_EQ(box.GetValueText(), "five");
}
