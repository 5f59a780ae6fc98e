/*
 * Checks a combo box of three choices whose captions can be translated while the texts it stores
 * stay the same. Values go in as numbers or stored texts and are read back as value, row and text.
 * The later tests separate captions from stored texts and changes made in code from a user's pick.
 */
#include "controls/choices/three_choice_combo_box.h"

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"
#include "controls/choices/choice_stored_texts.h"
#include "text/strings/value_text.h"

TEST(ThreeChoiceComboBox, StartsAtTheFirstChoice) {
  TThreeChoiceComboBox box;
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_FALSE(box.isEditable());
  EXPECT_EQ(box.maxVisibleItems(), 3);
  EXPECT_EQ(Captions(box), (std::vector<std::string>{"On", "Off", "Auto"}));
  EXPECT_EQ(box.GetValueText(), kThreeChoiceStoredTexts[0]);
}

TEST(ThreeChoiceComboBox, StoredTextsReadBackAndOthersChangeNothing) {
  TThreeChoiceComboBox box;
  // Counts down because a new box already stands at 0: starting with 2 makes each step a real
  // change, the one to 0 included.
  for (int32_t value : {2, 1, 0}) {
    box.SetValueText(std::string(kThreeChoiceStoredTexts[value]));
    EXPECT_EQ(box.Value(), value);
    EXPECT_EQ(box.currentIndex(), value);
    EXPECT_EQ(box.GetValueText(), kThreeChoiceStoredTexts[value]);
  }
  box.SetValue(2);
  // Captions and numbers are not stored texts: "On" would select 0 and "1" would select 1 if they
  // were accepted, and " off" shows that a leading blank is not trimmed.
  for (const char* text : {"On", "AUTO", "", "1", " off"}) {
    box.SetValueText(text);
    EXPECT_EQ(box.Value(), 2) << text;
  }
  for (std::string_view text : kThreeChoiceStoredTexts) {
    int32_t number = 0;
    EXPECT_FALSE(IsIntegerText(text, &number)) << text;  // a stored number would read as the value itself
  }
}

TEST(ThreeChoiceComboBox, AValueOutsideTheChoicesKeepsTheSelection) {
  TThreeChoiceComboBox box;
  box.SetValue(1);
  box.SetValue(7);
  EXPECT_EQ(box.Value(), 7);
  // Value 7 has no row, so the one chosen for 1 stays selected.
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(box.GetValueText(), "");
}

TEST(ThreeChoiceComboBox, LanguageTextsAreNotStored) {
  TThreeChoiceComboBox box;
  box.SetChoiceTexts("Ein", "Aus", "Automatisch");
  EXPECT_EQ(Captions(box), (std::vector<std::string>{"Ein", "Aus", "Automatisch"}));
  box.SetFirstText("On");  // still the stored text: nothing changes
  EXPECT_EQ(box.itemText(0).toStdString(), "Ein");
  box.SetFirstText("Marche");
  // "Auto" is the third text the box began with, and SetChoiceTexts did not replace it for this
  // comparison. The call therefore counts as no change and "Automatisch" stays, as "Ein" did for
  // "On".
  box.SetThirdText("Auto");
  EXPECT_EQ(Captions(box), (std::vector<std::string>{"Marche", "Aus", "Automatisch"}));
  box.SetSecondText("Arrêt");
  EXPECT_EQ(box.itemText(1).toStdString(), "Arrêt");
}

TEST(ThreeChoiceComboBox, APickReportsItsValueThenTheChange) {
  TThreeChoiceComboBox box;
  box.show();
  std::vector<std::string> events;
  box.OnValueChange = [&](TChoiceComboBox* sender, int32_t value) {
    EXPECT_EQ(sender, &box);
    events.push_back("value " + std::to_string(value));
  };
  // Reads the box inside the handler: "change on" shows that the new value is already stored when
  // OnChange runs.
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change " + box.GetValueText()); };
  box.SetValue(1);
  box.SetValueText("auto");
  box.SetChoiceTexts("a", "b", "c");
  EXPECT_TRUE(events.empty());
  PickItem(&box, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"value 0", "change on"}));
}
