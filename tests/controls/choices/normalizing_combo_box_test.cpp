/*
 * Tests an editable box that respells bracketed words in its text and items when its mode changes.
 * SetMode works silently on what the box already holds; typing and picking report the text with
 * its canonical form, followed by the general change event.
 */
#include "controls/choices/normalizing_combo_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/choices/combo_box_user_actions.h"

namespace {

using Items = std::vector<std::string>;

// Collects both events in one list, so comparing it checks their order too. The handlers keep a
// pointer to this object, so it must stay in place while the box can report.
struct TEvents {
  std::vector<std::string> seen;

  void Watch(TNormalizingComboBox& box) {
    box.OnNormalizedChange = [this](TNormalizingComboBox*, const std::string& text, const std::string& canonical) {
      seen.push_back(text + " | " + canonical);
    };
    box.OnChange = [this](TChoiceComboBox*) { seen.push_back("change"); };
  }
};

void AddItems(TNormalizingComboBox& box, const Items& items) {
  for (const std::string& item : items) box.AddItemText(item);
}

}  // namespace

TEST(NormalizingComboBox, IsEditableAndKeepsTypedTextOutOfItsList) {
  TNormalizingComboBox box;
  AddItems(box, {"1"});
  EXPECT_TRUE(box.isEditable());
  EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);
  TypeText(&box, "<none>");
  PressEnter(&box);
  EXPECT_EQ(Captions(box), Items{"1"});
  EXPECT_EQ(box.Text(), "<none>");
}

TEST(NormalizingComboBox, AModeSwitchRespellsTheTextAndEveryItemWithoutAnEvent) {
  TNormalizingComboBox box;
  TEvents events;
  events.Watch(box);
  AddItems(box, {"<none>", "<default> 2", "plain", "<same-as-source>"});
  box.SetText("<same-as-source>");
  box.SetMode(1);
  EXPECT_EQ(box.Mode(), 1);
  EXPECT_EQ(box.Text(), "<wie-Quelle>");
  EXPECT_EQ(Captions(box), (Items{"<keine>", "<Standard> 2", "plain", "<wie-Quelle>"}));
  // Starts from the spellings of mode 1, so "<Standard> 2" must be recognised and become
  // "<par-défaut> 2". The number after the bracket and the word "plain" pass through unchanged.
  box.SetMode(4);
  EXPECT_EQ(Captions(box), (Items{"<aucun>", "<par-défaut> 2", "plain", "<comme-la-source>"}));
  // Neither SetText nor a mode switch fills the canonical text.
  EXPECT_EQ(box.GetCanonicalText(), "");
  EXPECT_TRUE(events.seen.empty());
}

TEST(NormalizingComboBox, ATypedTextOverASelectedItemIsRespelledItself) {
  TNormalizingComboBox box;
  AddItems(box, {"<none>", "<default>"});
  box.setCurrentIndex(0);
  // The text now differs from item 0, so respelling it by copying that item would wrongly give
  // "<geen>".
  TypeText(&box, "<default> 3");
  box.SetMode(6);
  EXPECT_EQ(box.Text(), "<standaardwaarde> 3");
  EXPECT_EQ(Captions(box), (Items{"<geen>", "<standaardwaarde>"}));
}

TEST(NormalizingComboBox, AnEmptyTextStaysEmpty) {
  TNormalizingComboBox box;
  box.SetMode(1);
  EXPECT_EQ(box.Text(), "");
}

TEST(NormalizingComboBox, TypingAndPickingReportTheTextAndItsCanonicalFormBeforeTheChange) {
  TNormalizingComboBox box;
  // With this rule off, "<default>" keeps its spelling in mode 1, where it would otherwise become
  // "<Standard>".
  box.Rules.UseFamilyB = false;
  AddItems(box, {"<none> 1", "<default>"});
  box.SetMode(1);
  box.show();
  TEvents events;
  events.Watch(box);

  TypeText(&box, "<k");
  // One pair of events for each keystroke; the Delete that TypeText sends first changes nothing in
  // an empty edit.
  EXPECT_EQ(events.seen, (Items{"< | <", "change", "<k | <k", "change"}));

  events.seen.clear();
  PickItem(&box, 0);
  // The item was respelled by the mode, so the shown text and the canonical form differ here.
  EXPECT_EQ(events.seen, (Items{"<keine> 1 | <=none> 1", "change"}));
  events.seen.clear();
  PickItem(&box, 1);
  EXPECT_EQ(events.seen, (Items{"<default> | <default>", "change"}));
}
