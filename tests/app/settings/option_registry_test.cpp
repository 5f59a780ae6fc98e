// The options registry without its window: registration, resets, the storage flags, the
// simple persisted controls and what integration B is given.
#include "app/settings/options_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/base_language.h"
#include "text/settings/ini_store.h"

namespace {

// Records its resets under its type, so the order of the registry shows.
class TResetRecorder : public TPersistedControl {
 public:
  // The recorder keeps a reference, so the log must live as long as resets can happen. The
  // fixture's controller outlives a test's local log; that works because destroying a recorder
  // never touches log_.
  TResetRecorder(TPersistedControlType type, std::vector<std::string>& log) : TPersistedControl(type), log_(log) {}
  // The type goes into the log as its number, so an expected entry such as "2" stands for
  // pcOutputPanel. Renumbering the enumeration changes what the test must expect.
  void Reset() override { log_.push_back(std::to_string(Type())); }

 private:
  std::vector<std::string>& log_;
};

// Base classes are constructed before members, so TBaseLanguageLoaded is in place when the
// controller is built and goes away after it.
class OptionRegistryTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TOptionsController controller;
};

TEST_F(OptionRegistryTest, ResetRestoresEveryRegistryInOrderAndThenReports) {
  std::vector<std::string> log;
  // The types are registered in an order that is not sorted by number (2, 0, 1). A reset that went
  // by type instead of by registration would log 0, 1, 2 and fail.
  for (TPersistedControlType type : {pcOutputPanel, pcOptionsPanel, pcFileList})
    controller.PersistedControls.push_back(std::make_unique<TResetRecorder>(type, log));
  const int32_t group = controller.AddGroup(14, "Files");
  const int32_t item = controller.AddOption(group, 206, true, "Width", 40, "40", false, 0, 0);
  controller.Items[item].Kind = okEdit;
  // Value and Text are both moved off their defaults, because a reset has to restore the number
  // and the shown text separately.
  controller.Items[item].Value = 7;
  controller.Items[item].Text = "7";
  controller.DefaultCodePage = 1252;
  controller.DefaultBom = true;
  // The check inside the event proves the order: the item must already be back at 40 when OnReset
  // is called, not just after ResetToDefaults returns.
  controller.OnReset = [&] {
    log.push_back("OnReset");
    EXPECT_EQ(controller.Items[item].Value, 40);
  };

  controller.ResetToDefaults();

  EXPECT_EQ(log, (std::vector<std::string>{"2", "0", "1", "OnReset"}));
  EXPECT_EQ(controller.Items[item].Text, "40");
  EXPECT_EQ(controller.DefaultCodePage, 65001);
  EXPECT_FALSE(controller.DefaultBom);
}

TEST_F(OptionRegistryTest, StorageFlagSettersReportOnlyAChange) {
  int changes = 0;
  controller.OnStorageFlagsChanged = [&] { ++changes; };
  controller.SetPortable(true);
  controller.SetPortable(true);
  // AutoSave is already false here, so this call is no change, like the second SetPortable(true).
  // Of the three calls one counts.
  controller.SetAutoSave(false);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(controller.Portable);
}

TEST_F(OptionRegistryTest, GroupQueriesOutsideTheGroupsChangeNothing) {
  controller.AddGroup(14, "Files");
  // GroupTitle writes through its second parameter. The preset text shows whether an index just
  // past the single group leaves the caller's string alone.
  std::string title = "unchanged";
  EXPECT_FALSE(controller.GroupFlag(1));
  controller.GroupTitle(1, title);
  EXPECT_EQ(title, "unchanged");
  controller.GroupTitle(0, title);
  // The title comes from the string number given to AddGroup, 14, and not from the section name
  // "Files".
  EXPECT_EQ(title, UIText(14));
}

TEST_F(OptionRegistryTest, ChoicesJoinTheirGroupAndNothingElse) {
  const int32_t group = controller.AddGroup(14, "Files");
  const int32_t text = controller.AddTextOption(group, 443, false, false, 0, 0);
  const int32_t choices = controller.AddOption(group, 206, true, "Side", 0, "", false, 0, 0);
  controller.Items[choices].Kind = okChoiceGroup;
  const int32_t left = controller.AddChoice(choices, 1, "left", false, 0);

  // The target is a text option and not an okChoiceGroup, so the choice is refused with -1 instead
  // of an item index.
  EXPECT_EQ(controller.AddChoice(text, 1, "nowhere", false, 0), -1);
  // A group lists its choices by their index in Items, and each choice points back through Parent.
  // The text option must not appear in the list.
  EXPECT_EQ(controller.Items[choices].Choices, (TIntegerArray{left}));
  EXPECT_EQ(controller.Items[left].Parent, choices);
  EXPECT_EQ(controller.Items[left].Group, group);
  EXPECT_EQ(controller.Items[left].ChoiceText, "left");
}

TEST_F(OptionRegistryTest, IntegrationBGetsTheSettingsTypeThenTheNamedAssociations) {
  controller.SetSettingsExtension("tcsettings");
  // Entries without a name or without a separator are dropped, which leaves three of the five.
  // Blanks around name and value are trimmed, and the split is at the first equals sign, so "a==b"
  // gives the value "=b".
  controller.SetAssociationList({"txt=Text file", "=no name", "no separator", " log = Log file ", "a==b"});
  const TNameValueMap map = controller.IntegrationAssociations();
  ASSERT_EQ(map.Count(), 4);
  EXPECT_EQ(map.NameAt(0), "tcsettings");
  EXPECT_EQ(map.ValueAt(0), UIText(11));
  EXPECT_EQ(map.NameAt(1), "txt");
  EXPECT_EQ(map.ValueAt(1), "Text file");
  EXPECT_EQ(map.NameAt(2), "log");
  EXPECT_EQ(map.ValueAt(2), "Log file");
  EXPECT_EQ(map.ValueAt(3), "=b");

  // Without the program's own extension its entry at position 0 goes away, and the listed ones
  // move up.
  controller.IncludeOwnExtension = false;
  EXPECT_EQ(controller.IntegrationAssociations().NameAt(0), "txt");
}

// A check box, a radio button and a combo box kept under their keys.
class SimplePersistedControlsTest : public OptionRegistryTest {
 protected:
  SimplePersistedControlsTest() {
    // setEditText has an effect only on an editable combo box, so this must come before any test
    // types into it.
    combo->setEditable(true);
    controller.RegisterControl(check, pcCheckBox, "Simple", "Check", 1);
    controller.RegisterControl(radio, pcRadioButton, "Simple", "Radio", 0);
    controller.RegisterControl(combo, pcTextCombo, "Simple", "Combo", 0, "default text");
  }

  void Load(const std::string& text) {
    TIniStore store;
    // A failed ASSERT leaves just this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(store.ParseText(text));
    for (const auto& control : controller.PersistedControls) control->Load(store);
  }

  // The window is declared before the controls because their initialisers pass its address as
  // parent. It owns and deletes them.
  QWidget window;
  QCheckBox* check = new QCheckBox(&window);
  QRadioButton* radio = new QRadioButton(&window);
  QComboBox* combo = new QComboBox(&window);
};

TEST_F(SimplePersistedControlsTest, SavedStatesComeBackAndResetGivesTheDefaults) {
  check->setChecked(false);
  radio->setChecked(true);
  combo->setEditText("typed");
  TIniStore store;
  for (const auto& control : controller.PersistedControls) control->Save(store, true);
  // The fallback "?" differs from every expected value, so a key that was not written cannot pass
  // for a stored one.
  EXPECT_EQ(store.ReadString("Simple", "Check", "?"), "0");
  EXPECT_EQ(store.ReadString("Simple", "Radio", "?"), "1");
  EXPECT_EQ(store.ReadString("Simple", "Combo", "?"), "typed");

  // The reset puts every control in the opposite state from the saved one, so the load below has
  // real work to do.
  controller.ResetToDefaults();
  EXPECT_TRUE(check->isChecked());
  EXPECT_FALSE(radio->isChecked());
  EXPECT_EQ(combo->currentText(), "default text");

  for (const auto& control : controller.PersistedControls) control->Load(store);
  EXPECT_FALSE(check->isChecked());
  EXPECT_TRUE(radio->isChecked());
  EXPECT_EQ(combo->currentText(), "typed");
}

TEST_F(SimplePersistedControlsTest, MissingKeysAndValuesThatAreNoBooleanKeepTheState) {
  struct TCase {
    std::string file;
    bool checked;
    std::string combo;
  };
  // A missing key and an empty value differ: without "Combo" the text stays "kept", while "Combo="
  // clears it. "yes" is not taken as a boolean, so the check box keeps its state.
  for (const TCase& c : {TCase{"[Simple]\n", true, "kept"}, TCase{"[Simple]\nCheck=yes\n", true, "kept"},
                         TCase{"[Simple]\nCheck=0\nCombo=\n", false, ""}}) {
    check->setChecked(true);
    combo->setEditText("kept");
    Load(c.file);
    EXPECT_EQ(check->isChecked(), c.checked) << c.file;
    EXPECT_EQ(combo->currentText().toStdString(), c.combo) << c.file;
  }
}

TEST_F(SimplePersistedControlsTest, AControlOfAnotherClassIsLeftAlone) {
  controller.RegisterControl(combo, pcCheckBox, "Simple", "Wrong", 1);
  TIniStore store;
  // Just the wrongly registered entry is saved. The three from the constructor would create the
  // section themselves and hide the result.
  controller.PersistedControls.back()->Save(store, true);
  EXPECT_FALSE(store.SectionExists("Simple"));
}

}  // namespace
