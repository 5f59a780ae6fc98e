/*
 * Tests a combo box whose items carry a slot number, a key and a value beside the caption. Items
 * are added first and captioned afterwards; keys and values then select items from code, and a
 * pick or a finished edit reports the key and value of the chosen item. A lookup that finds
 * nothing leaves the selection as it was.
 */
#include "controls/choices/keyed_combo_box.h"

#include <gtest/gtest.h>

#include "controls/choices/combo_box_user_actions.h"

namespace {

// Three items as the owner fills them: keys, values, then the captions.
void AddYesNoItems(TKeyedComboBox& box) {
  // The arguments are the slot, the key and the value. The first and third items share the value 1
  // on purpose, so that lookups by value meet a duplicate.
  box.AddItem(147, "yes", 1);
  box.AddItem(148, "no", 2);
  box.AddItemWithText(-1, "Maybe", "maybe", 1);
  box.SetItemCaption(0, "Yes");
  box.SetItemCaption(1, "No");
  // The third item was added with its own text and slot -1, so its caption is taken from that
  // text.
  box.SetItemCaption(2, box.ItemText(2));
}

}  // namespace

TEST(KeyedComboBox, StartsEditableWithoutItemOrSelection) {
  TKeyedComboBox box;
  EXPECT_TRUE(box.Editable());
  EXPECT_EQ(box.Value(), -1);
  EXPECT_EQ(box.Key(), kNoKeyedItemKey);
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.AddItem(5, "a", 10), 0);
  EXPECT_EQ(box.AddItemWithText(-1, "Text", "b", 20), 1);
  EXPECT_EQ(box.currentIndex(), -1);  // adding selects nothing
  // Captions stay empty until SetItemCaption is called, even for an item added with a text.
  EXPECT_EQ(Captions(box), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(box.ItemSlot(0), 5);
  EXPECT_EQ(box.ItemText(1), "Text");
  // The nearest indexes outside the valid range 0 to 1; both getters answer with a neutral result.
  for (int index : {-1, 2}) {
    EXPECT_EQ(box.ItemSlot(index), -1);
    EXPECT_EQ(box.ItemText(index), "");
  }
  box.SetEditable(false);
  EXPECT_FALSE(box.Editable());
}

TEST(KeyedComboBox, ValuesAndKeysSelectTheirFirstItem) {
  TKeyedComboBox box;
  AddYesNoItems(box);
  box.SetValue(1);  // two items have it
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.Key(), "yes");
  // Reaches the third item, which SetValue(1) cannot, since a value selects the first item that
  // has it.
  box.SetKey("maybe");
  EXPECT_EQ(box.currentIndex(), 2);
  EXPECT_EQ(box.Value(), 1);
  box.SetKey("Maybe");  // keys match exactly
  box.SetKey("perhaps");
  // Neither the two unknown keys nor this unknown value may move the selection away from the third
  // item.
  box.SetValue(7);
  EXPECT_EQ(box.currentIndex(), 2);
  EXPECT_EQ(box.Key(), "maybe");
  EXPECT_EQ(box.IndexOfValue(2), 1);
  EXPECT_EQ(box.IndexOfKey("no"), 1);
  EXPECT_EQ(box.IndexOfKey("No"), -1);
}

TEST(KeyedComboBox, APickReportsKeyAndValueThenTheChange) {
  TKeyedComboBox box;
  AddYesNoItems(box);
  box.show();
  std::vector<std::string> events;
  box.OnKeyedChange = [&](TKeyedComboBox* sender, const std::string& key, int32_t value) {
    EXPECT_EQ(sender, &box);
    events.push_back(key + " " + std::to_string(value));
  };
  box.OnChange = [&](TChoiceComboBox*) { events.push_back("change"); };
  box.SetKey("no");
  box.SetValue(1);
  EXPECT_TRUE(events.empty());
  // SetValue(1) left row 0 selected, so this pick of row 1 is a real change.
  PickItem(&box, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"no 2", "change"}));
}

TEST(KeyedComboBox, TypedCaptionsSelectTheirItemWhenEditingEnds) {
  TKeyedComboBox box;
  AddYesNoItems(box);
  box.SetKey("yes");
  box.show();
  std::vector<std::string> keys;
  box.OnKeyedChange = [&](TKeyedComboBox*, const std::string& key, int32_t) { keys.push_back(key); };

  TypeText(&box, "ma");
  EXPECT_TRUE(keys.empty());  // nothing while typing
  TypeText(&box, "maybe");
  PressEnter(&box);
  EXPECT_EQ(keys, (std::vector<std::string>{"maybe"}));
  // The typed lower-case text is replaced by the caption as the item spells it.
  EXPECT_EQ(box.currentText().toStdString(), "Maybe");

  TypeText(&box, "Never");  // no such caption: the box shows its value again
  PressEnter(&box);
  // The rejected text must not report again; the one event is still that of "maybe".
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(box.Key(), "maybe");
  EXPECT_EQ(box.currentText().toStdString(), "Maybe");

  TypeText(&box, "No");
  PressEnter(&box);
  EXPECT_EQ(keys, (std::vector<std::string>{"maybe", "no"}));
  EXPECT_EQ(box.Value(), 2);
  EXPECT_EQ(box.count(), 3);  // typed text never joins the list
}
