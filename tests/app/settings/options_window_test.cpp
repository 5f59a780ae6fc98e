// The options window: its pages and controls built from the registry, a user's changes
// read back into it, values pushed in without events, and the language passes.
#include "app/settings/options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/option_control_names.h"
#include "app/settings/options_controller.h"
#include "app/settings/options_window_texts.h"
#include "app/settings/three_value_combo_box.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/three_choice_combo_box.h"
#include "controls/widgets/color_edit.h"
#include "controls/widgets/padded_label.h"
#include "controls/widgets/text_field.h"
#include "support/base_language.h"
#include "support/gui/modal_answers.h"
#include "text/text_message.h"

namespace {

// One call of OnOptionChanged as it arrived. The defaulted equality lets a test compare the whole
// list, so the number and order of reports are checked along with their content.
struct TChange {
  int32_t index;
  std::string text;
  int32_t value;
  bool operator==(const TChange&) const = default;
};

// The language base is constructed before the controller and destroyed after it, because base
// classes are initialised ahead of members. Its private inheritance keeps it out of the tests'
// reach.
class OptionsWindowTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The callbacks capture the fixture and are in place before a test can open a window, so even a
  // report raised while the controls are being built would be recorded. The id returned by
  // AddGroup doubles as the page id passed to ShowOptionsWindow.
  OptionsWindowTest() {
    group = controller.AddGroup(14, "Files");
    controller.OnOptionChanged = [this](int32_t index, const std::string& text, int32_t value) {
      changes.push_back({index, text, value});
    };
    // The remaining callbacks share one counter, since most checks need just the fact that
    // something fired. A test that needs the reported value replaces the callback after this.
    controller.OnLanguageChanged = [this](int32_t) { ++other_events; };
    controller.OnEncodingDefaultsChanged = [this](TCodePageId, bool) { ++other_events; };
    controller.OnStorageFlagsChanged = [this] { ++other_events; };
  }
  // The window goes first, while the members that the callbacks write to are still alive. Some
  // tests switch the language, so language 0 is restored for whichever test runs next.
  ~OptionsWindowTest() override {
    CloseWindow();
    SetLanguage(0);
  }

  // Registers an option and then overwrites its kind. The call has to come before the window is
  // opened, as the kind decides which control is built and is also part of that control's name.
  // The index returned is the key for Items, for ItemControl and for the recorded changes.
  int32_t Add(TOptionItemKind kind, int32_t default_value, const std::string& default_text, bool same_row = false) {
    const int32_t index = controller.AddOption(group, 206, true, "Key", default_value, default_text, same_row, 0, 0);
    controller.Items[index].Kind = kind;
    return index;
  }

  // Yields null when no control of that name exists, which a test may check for as an expected
  // result.
  template <typename TControl>
  TControl* Named(const std::string& name) const {
    return FindNamed<TControl>(controller.Window.data(), name);
  }
  // The name is derived from the item's present kind and its index, so the kind must still be the
  // one the window was built with.
  template <typename TControl>
  TControl* ItemControl(int32_t index) const {
    return Named<TControl>(ItemControlName(controller.Items[index].Kind, index));
  }

  // No event loop runs between the statements of a test, so the deletion left pending by the close
  // has to be delivered by hand. After this controller.Window is null, and the next
  // ShowOptionsWindow builds a new window. Calling it with no window open does no harm.
  void CloseWindow() {
    if (controller.Window) controller.Window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TOptionsController controller;
  int32_t group = 0;
  std::vector<TChange> changes;
  int other_events = 0;
};

// The value is the integer that the whole text holds, blanks around it allowed, or else the item's
// default. For "12a" the keystrokes give 1, then 12, and the trailing letter brings back 5, which
// is the default and not the last good number.
TEST_F(OptionsWindowTest, AnEditStoresItsTextAndTheIntegerItHolds) {
  const int32_t item = Add(okEdit, 5, "5");
  controller.ShowOptionsWindow(group);
  auto* edit = ItemControl<QLineEdit>(item);
  ASSERT_NE(edit, nullptr);
  struct TCase {
    std::string typed;
    int32_t value;
  };
  for (const TCase& c : {TCase{" 12 ", 12}, TCase{"12a", 5}, TCase{"-3", -3}}) {
    // Emptying the edit leaves the item alone, so the next case starts with the previous text
    // still stored.
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(c.typed));
    EXPECT_EQ(controller.Items[item].Text, c.typed);
    EXPECT_EQ(controller.Items[item].Value, c.value) << c.typed;
    // Typing reports at each stored keystroke, so just the last report is compared with the full
    // text.
    EXPECT_EQ(changes.back(), (TChange{item, c.typed, c.value}));
  }
}

// Typing 7 stores and reports it. The backspace then empties the edit, yet the item keeps "7" and
// the list of changes stays at one entry.
TEST_F(OptionsWindowTest, AnEmptyTextIsNeitherStoredNorReported) {
  const int32_t item = Add(okEdit, 0, "");
  controller.ShowOptionsWindow(group);
  auto* edit = ItemControl<QLineEdit>(item);
  QTest::keyClicks(edit, "7");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(changes, (std::vector<TChange>{{item, "7", 7}}));
  EXPECT_EQ(controller.Items[item].Text, "7");
}

// The flag's default text is the set of characters it stands for, and its check mark is worked out
// from the linked text. With "xa" and the set "ab" the box starts unchecked, because having just
// one of the two characters is not enough.
TEST_F(OptionsWindowTest, ACharacterFlagAddsAndRemovesItsCharactersInTheLinkedText) {
  const int32_t linked = Add(okEdit, 0, "xa");
  const int32_t flag = Add(okCharFlag, 0, "ab");
  controller.Items[flag].Linked = linked;
  controller.ShowOptionsWindow(group);
  auto* box = ItemControl<QCheckBox>(flag);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());

  box->click();
  // Checking adds just the character that is lacking, so "xa" becomes "xab" and not "xaab".
  // Unchecking takes out both and leaves "x".
  EXPECT_EQ(controller.Items[linked].Text, "xab");
  EXPECT_EQ(ItemControl<QLineEdit>(linked)->text(), "xab");
  box->click();
  EXPECT_EQ(controller.Items[linked].Text, "x");
  // The reports name the linked item, not the flag. Their value is 0 because neither text is an
  // integer and the linked item's default is 0.
  EXPECT_EQ(changes, (std::vector<TChange>{{linked, "xab", 0}, {linked, "x", 0}}));

  // Typing the characters in checks the flag again.
  QTest::keyClicks(ItemControl<QLineEdit>(linked), "ba");
  // The text is now "xba", so the order of the characters does not matter for the check.
  EXPECT_TRUE(box->isChecked());
}

// Qt makes radio buttons with a common parent exclude one another unless they are grouped, so a
// click in one group could clear the choice in another on the same page. The click on "bottom"
// must leave "left" checked.
TEST_F(OptionsWindowTest, ChoicesOfTwoGroupsOnOnePageStayApart) {
  const auto add_group = [&](const std::string& first, const std::string& second) {
    const int32_t parent = Add(okChoiceGroup, 0, first);
    const int32_t a = controller.AddChoice(parent, 1, first, false, 0);
    const int32_t b = controller.AddChoice(parent, 2, second, false, 0);
    // A choice group's value is the item index of the chosen choice, not the number given to
    // AddChoice. It can therefore be set only once the choices have been added.
    controller.Items[parent].DefaultValue = controller.Items[parent].Value = a;
    return std::vector<int32_t>{parent, a, b};
  };
  const std::vector<int32_t> sides = add_group("left", "right");
  const std::vector<int32_t> ends = add_group("top", "bottom");
  controller.ShowOptionsWindow(group);
  ASSERT_TRUE(ItemControl<QRadioButton>(sides[1])->isChecked());

  ItemControl<QRadioButton>(ends[2])->click();
  EXPECT_TRUE(ItemControl<QRadioButton>(sides[1])->isChecked());
  EXPECT_EQ(controller.Items[ends[0]].Text, "bottom");
  EXPECT_EQ(controller.Items[ends[0]].Value, ends[2]);
  // Choosing one radio button also unchecks another, yet one report comes out, for the parent item
  // with the chosen text and index.
  EXPECT_EQ(changes, (std::vector<TChange>{{ends[0], "bottom", ends[2]}}));

  // A radio button that is not checked reports nothing.
  controller.OptionControlChanged(ItemControl<QRadioButton>(sides[2]));
  EXPECT_EQ(changes.size(), 1u);
}

// Setting a Qt control from code can emit the same change signals as a user's action, so the
// refresh has to keep them from being taken for edits. One control of each of several kinds is
// covered, together with the controls of the fixed pages.
TEST_F(OptionsWindowTest, ValuesPushedIntoTheOpenWindowRaiseNoEvents) {
  // The code page radio buttons and the BOM box looked up below belong to the encodings page, so
  // that page has to be switched on before the window opens.
  controller.ShowEncodingsPage = true;
  const int32_t check = Add(okCheckBox, 0, "0");
  const int32_t edit = Add(okEditCaptionRight, 0, "a");
  const int32_t combo = Add(okComboCaptionAbove, 0, "b");
  const int32_t color = Add(okColorRight, 0, "000000");
  const int32_t field = Add(okFieldAbove, 0, "c");
  const int32_t code_page = Add(okCodePageRight, 65001, "UTF-8");
  const int32_t three_choice = Add(okThreeChoiceRight, 0, "on");
  const int32_t three_value = Add(okThreeValueAbove, 0, "yes");
  controller.ShowOptionsWindow(group);

  // Writes straight to the registry, which leaves the open window untouched until
  // UpdateWindowControls is called. For the colour the text reads red, green, blue, while the
  // integer has red in its lowest byte, so "FF8000" goes with 0x0080FF.
  const auto set = [&](int32_t index, const std::string& text, int32_t value) {
    controller.Items[index].Text = text;
    controller.Items[index].Value = value;
  };
  set(check, "1", 1);
  set(edit, "edited", 0);
  set(combo, "combo", 0);
  set(color, "FF8000", 0x0080FF);
  set(field, "field", 0);
  set(code_page, "windows-1252", 1252);
  set(three_choice, "auto", 2);
  set(three_value, "no", 2);
  controller.DefaultCodePage = 1252;
  controller.DefaultBom = true;
  controller.AutoSave = true;
  controller.Portable = true;
  // Refreshes the controls of other pages too: those checked last are looked up while the group's
  // page is in front.
  controller.UpdateWindowControls();

  EXPECT_TRUE(ItemControl<QCheckBox>(check)->isChecked());
  EXPECT_EQ(ItemControl<QLineEdit>(edit)->text(), "edited");
  EXPECT_EQ(ItemControl<QComboBox>(combo)->currentText(), "combo");
  EXPECT_EQ(ItemControl<TColorEdit>(color)->Text(), "FF8000");
  EXPECT_EQ(ItemControl<TTextField>(field)->Text(), "field");
  EXPECT_EQ(ItemControl<TCodePageComboBox>(code_page)->CodePage(), 1252);
  EXPECT_EQ(ItemControl<TThreeChoiceComboBox>(three_choice)->Value(), 2);
  EXPECT_EQ(ItemControl<TThreeValueComboBox>(three_value)->GetValueText(), "no");
  EXPECT_TRUE(Named<QRadioButton>(NumberedName(kCodePageRadioPrefix, 1252))->isChecked());
  EXPECT_TRUE(Named<QCheckBox>(std::string(kBomCheckBoxName))->isChecked());
  EXPECT_TRUE(Named<QCheckBox>(std::string(kAutoSaveCheckBoxName))->isChecked());
  EXPECT_TRUE(Named<QRadioButton>(std::string(kPortableRadioName))->isChecked());
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(other_events, 0);
}

TEST_F(OptionsWindowTest, AReopenedWindowShowsTheValuesOfNow) {
  const int32_t check = Add(okCheckBox, 0, "0");
  controller.ShowOptionsWindow(group);
  EXPECT_FALSE(ItemControl<QCheckBox>(check)->isChecked());
  CloseWindow();
  EXPECT_FALSE(controller.Window);

  // Changed while no window exists, so the new state can come only from building the window out of
  // the registry again.
  controller.Items[check].Value = 1;
  controller.ShowOptionsWindow(group);
  EXPECT_TRUE(ItemControl<QCheckBox>(check)->isChecked());
}

TEST_F(OptionsWindowTest, EscClosesTheWindow) {
  controller.ShowOptionsWindow(group);
  // Qt matches shortcuts in the active window, so the test waits for activation before it sends
  // the key.
  controller.Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(controller.Window.data()));
  QTest::keyClick(controller.Window.data(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(controller.Window);
}

// The mask has one bit per language: 3 is binary 11 and gives two radio buttons, 0x1FFF has
// thirteen bits set and gives thirteen, and 0 gives an empty choice.
TEST_F(OptionsWindowTest, TheLanguagesPageOffersTheLanguagesOfTheMask) {
  struct TCase {
    int32_t mask;
    int radios;
  };
  for (const TCase& c : {TCase{3, 2}, TCase{0x1FFF, 13}, TCase{0, 0}}) {
    controller.LanguageMask = c.mask;
    controller.ShowOptionsWindow(kLanguagesPageId);
    int radios = 0;
    // The search covers the whole window, and other pages have radio buttons as well, so the name
    // prefix picks out those for languages.
    for (const QRadioButton* radio : controller.Window->findChildren<QRadioButton*>())
      radios += radio->objectName().startsWith(QString::fromStdString(std::string(kLanguageRadioPrefix)));
    EXPECT_EQ(radios, c.radios) << c.mask;
    // Closing here makes the next mask apply to a newly built window.
    CloseWindow();
  }
}

// The label found before the switch is read again after it, so captions have to be renewed on the
// existing controls and not by building the page again.
TEST_F(OptionsWindowTest, PickingALanguageCaptionsTheWindowAnewAndReportsOnce) {
  controller.LanguageMask = 3;
  controller.ShowOptionsWindow(kLanguagesPageId);
  auto* store = Named<TPaddedLabel>(std::string(kStoreLanguageButtonName));
  ASSERT_NE(store, nullptr);
  const QString english = store->text();
  std::vector<int32_t> picked;
  controller.OnLanguageChanged = [&](int32_t language) { picked.push_back(language); };

  Named<QRadioButton>(NumberedName(kLanguageRadioPrefix, LanguageIdAtMenuPos(1)))->click();

  EXPECT_EQ(picked, (std::vector<int32_t>{LanguageIdAtMenuPos(1)}));
  EXPECT_EQ(controller.LanguageId, LanguageIdAtMenuPos(1));
  EXPECT_NE(store->text(), english);
  // UIText is called after the click and so answers in the language just picked.
  EXPECT_EQ(store->text().toStdString(), UIText(670));
  EXPECT_EQ(controller.Window->windowTitle().toStdString(), UIText(11));
}

// The group's page is not in front when the language changes, and its heading must still be in the
// new language once it is shown. The expected text is fetched after the click for that reason.
TEST_F(OptionsWindowTest, AGroupPageComingToTheFrontTakesTheLanguageChosenMeanwhile) {
  const int32_t heading = controller.AddTextOption(group, 663, true, false, 0, 0);
  controller.LanguageMask = 3;
  controller.ShowOptionsWindow(kLanguagesPageId);
  Named<QRadioButton>(NumberedName(kLanguageRadioPrefix, LanguageIdAtMenuPos(1)))->click();
  const std::string german = UIText(663);
  controller.ShowOptionsWindow(group);
  EXPECT_EQ(ItemControl<QLabel>(heading)->text().toStdString(), german);
}

// A default code page without a radio button must not fall back to checking some other one. The
// setting stays 65002 until the user clicks, and the click then stores and reports 1252 once.
TEST_F(OptionsWindowTest, UtfEightWithBomHasNoRadioSoNoneIsChecked) {
  controller.ShowEncodingsPage = true;
  controller.DefaultCodePage = 65002;
  controller.ShowOptionsWindow(kEncodingsPageId);
  EXPECT_EQ(Named<QRadioButton>(NumberedName(kCodePageRadioPrefix, 65002)), nullptr);
  for (const QRadioButton* radio : controller.Window->findChildren<QRadioButton*>())
    if (radio->objectName().startsWith(QString::fromStdString(std::string(kCodePageRadioPrefix))))
      EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();

  std::vector<TCodePageId> reported;
  controller.OnEncodingDefaultsChanged = [&](TCodePageId code_page, bool) { reported.push_back(code_page); };
  Named<QRadioButton>(NumberedName(kCodePageRadioPrefix, 1252))->click();
  EXPECT_EQ(reported, (std::vector<TCodePageId>{1252}));
  EXPECT_EQ(controller.DefaultCodePage, 1252);
}

TEST_F(OptionsWindowTest, APageIdWithoutAPageKeepsThePageInFront) {
  controller.ShowOptionsWindow(kSettingsPageId);
  // The pointer is used again after the second ShowOptionsWindow, which relies on an open window
  // being reused and not replaced.
  auto* window = static_cast<TOptionsWindow*>(controller.Window.data());
  ASSERT_EQ(window->ActivePageId(), kSettingsPageId);
  controller.ShowOptionsWindow(5);
  EXPECT_EQ(window->ActivePageId(), kSettingsPageId);
  EXPECT_EQ(controller.Window->windowTitle().toStdString(), UIText(11));
}

TEST_F(OptionsWindowTest, ACaptionAboveOnTheSameRowIsReportedEachTimeThePageIsLaidOut) {
  std::vector<std::string> shown;
  // The handler is shared beyond this test and captures a local by reference, so the previous one
  // has to be put back before the test returns.
  const TTextMessageHandler previous = SetTextMessageHandler([&](const std::string& text) { shown.push_back(text); });
  Add(okText, 0, "");
  Add(okEditCaptionAbove, 0, "x", true);
  controller.ShowOptionsWindow(group);
  const size_t first_pass = shown.size();
  // How often opening the window lays the page out is left open, so the test asks for at least one
  // message and later for more than before.
  EXPECT_GE(first_pass, 1u);
  controller.ShowOptionsWindow(kSettingsPageId);
  controller.ShowOptionsWindow(group);
  SetTextMessageHandler(previous);
  EXPECT_GT(shown.size(), first_pass);
  for (const std::string& text : shown) EXPECT_EQ(text, kSameRowDiagnostic);
}

// The button's default text lists the item indices to reset. "0, 2" names the first and third
// items, so their values go back to "1" and 0, while the second keeps "changed".
TEST_F(OptionsWindowTest, AResetButtonResetsTheItemsItListsByClickAndByKey) {
  const int32_t first = Add(okEdit, 1, "1");
  const int32_t second = Add(okEdit, 2, "2");
  const int32_t third = Add(okThreeValueRight, 0, "yes");
  const int32_t reset = Add(okResetButton, 0, "0, 2");
  for (int32_t index : {first, second, third}) {
    controller.Items[index].Text = "changed";
    controller.Items[index].Value = 2;
  }
  controller.ShowOptionsWindow(group);
  auto* button = ItemControl<TPaddedLabel>(reset);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(ItemControl<QLineEdit>(first)->text(), "1");
  EXPECT_EQ(ItemControl<QLineEdit>(second)->text(), "changed");
  EXPECT_EQ(ItemControl<TThreeValueComboBox>(third)->Value(), 0);

  // Puts the first item out of its default again, so that the Space key has something to reset.
  controller.Items[first].Text = "again";
  controller.UpdateWindowControls();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(controller.Items[first].Text, "1");
}

TEST_F(OptionsWindowTest, AControlAsWideAsThePageFollowsTheWindow) {
  // Calls AddOption directly because Add passes 0 in the last place, where -1 is what makes the
  // control as wide as the page.
  const int32_t item = controller.AddOption(group, 206, true, "Key", 0, "", false, 0, -1);
  controller.Items[item].Kind = okEdit;
  controller.ShowOptionsWindow(group);
  auto* edit = ItemControl<QLineEdit>(item);
  const int margin = edit->parentWidget()->width() - edit->width();
  controller.Window->resize(controller.Window->width() + 100, controller.Window->height());
  // Lets pending resize and layout events take effect before the geometry is read.
  QApplication::processEvents();
  // The difference between page and edit stays constant, so when the page grows by 100 the edit
  // must grow by 100 as well.
  EXPECT_EQ(edit->parentWidget()->width() - edit->width(), margin);
  EXPECT_EQ(edit->x(), controller.MarginLeft);
}

TEST_F(OptionsWindowTest, TheToolkitsValueControlsStoreWhatTheUserPicked) {
  const int32_t color = Add(okColorAbove, 0, "000000");
  const int32_t code_page = Add(okCodePageRight, 65001, "UTF-8");
  const int32_t three_choice = Add(okThreeChoiceAbove, 0, "on");
  const int32_t three_value = Add(okThreeValueRight, 0, "yes");
  const int32_t field = Add(okFieldRight, 4, "");
  controller.ShowOptionsWindow(group);

  auto* edit = ItemControl<TColorEdit>(color);
  // Replaces the colour dialog, which would otherwise wait for a user. The value 0x0080FF has red
  // in its low byte and is therefore stored with the text "FF8000".
  edit->ChooseColor = [](TColor) { return std::optional<TColor>(0x0080FF); };
  edit->PickColor();
  EXPECT_EQ(changes.back(), (TChange{color, "FF8000", 0x0080FF}));
  // Half a colour is kept in the edit but not stored.
  QTest::keyClick(edit->findChild<QLineEdit*>(), Qt::Key_Backspace);
  EXPECT_EQ(controller.Items[color].Text, "FF8000");

  // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is emitted
  // by hand after the index is set.
  const auto pick = [](QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  };
  auto* code_pages = ItemControl<TCodePageComboBox>(code_page);
  const TIntegerArray& entries = code_pages->CodePages();
  // The position of a code page in the array is also its row in the combo box.
  pick(code_pages, static_cast<int>(std::find(entries.begin(), entries.end(), 1252) - entries.begin()));
  EXPECT_EQ(controller.Items[code_page].Value, 1252);
  EXPECT_EQ(controller.Items[code_page].Text, code_pages->GetCodePageName());
  pick(ItemControl<TThreeChoiceComboBox>(three_choice), 2);
  EXPECT_EQ(changes.back(), (TChange{three_choice, "auto", 2}));
  pick(ItemControl<TThreeValueComboBox>(three_value), 1);
  // The two three-way controls number their entries differently: "auto" is 1 here but 2 in the
  // three-choice box above.
  EXPECT_EQ(changes.back(), (TChange{three_value, "auto", 1}));
  QTest::keyClicks(ItemControl<TTextField>(field), "x");
  // "x" holds no integer, so the item's default of 4 is reported as its value.
  EXPECT_EQ(changes.back(), (TChange{field, "x", 4}));
}

TEST_F(OptionsWindowTest, ATextButtonEditsTheTextInTheMemoDialog) {
  const int32_t item = Add(okTextButton, 0, "old");
  controller.ShowOptionsWindow(group);
  auto* button = ItemControl<TPaddedLabel>(item);
  // Builds an answer that fills the memo and presses the button captioned with text 146. The text
  // is captured by value because the answer runs later, when the dialog is open.
  const auto type = [](const std::string& text) {
    return [text](QDialog& dialog) {
      dialog.findChild<QPlainTextEdit*>()->setPlainText(QString::fromStdString(text));
      ClickButtonCaptioned(UIText(146))(dialog);
    };
  };
  {
    // The answer has to be in place before the click, since the click does not return until the
    // modal dialog has closed.
    TModalAnswers answers({type("12\nmore")});
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // A text with a second line is not an integer as a whole, so the value is the default 0 and not
  // 12.
  EXPECT_EQ(changes, (std::vector<TChange>{{item, "12\nmore", 0}}));
  {
    TModalAnswers answers({type("")});
    QTest::mouseClick(button, Qt::LeftButton);
  }
  {
    TModalAnswers answers({CloseBox()});
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Neither confirming an empty text nor closing the dialog by its close box stores or reports
  // anything, so the first edit is still there.
  EXPECT_EQ(controller.Items[item].Text, "12\nmore");
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(OptionsWindowTest, TheSettingsPageButtonsCarryTheNamesTheirHandlersTellApart) {
  controller.ShowOptionsWindow(kSettingsPageId);
  for (std::string_view name : {kSaveButtonName, kLoadButtonName, kSaveProfileButtonName, kLoadProfileButtonName,
                                kExportButtonName, kImportButtonName})
    EXPECT_NE(Named<TPaddedLabel>(std::string(name)), nullptr) << name;
  auto* portable = Named<QRadioButton>(std::string(kPortableRadioName));
  auto* per_user = Named<QRadioButton>(std::string(kPerUserRadioName));
  ASSERT_TRUE(per_user->isChecked());
  // A click on a disabled button does nothing in Qt, so the radio button is enabled explicitly and
  // the test does not depend on whether the page allows it.
  portable->setEnabled(true);
  portable->click();
  EXPECT_TRUE(controller.Portable);
  per_user->click();
  EXPECT_FALSE(controller.Portable);
  Named<QCheckBox>(std::string(kAutoSaveCheckBoxName))->click();
  EXPECT_TRUE(controller.AutoSave);
  // One event for each of the three clicks. The radio button that loses its check in a switch adds
  // none.
  EXPECT_EQ(other_events, 3);
}

TEST_F(OptionsWindowTest, TheIntegrationPageShowsItsBlocksInTheirOrder) {
  controller.IntegrationA = controller.IntegrationB = controller.IntegrationC = true;
  controller.ShowOptionsWindow(kIntegrationPageId);
  std::vector<std::pair<int, std::string>> headings;
  // Headings are told apart by their bold font. Labels on pages that are not in front are hidden
  // and drop out through isVisibleTo.
  for (const QLabel* label : controller.Window->findChildren<QLabel*>())
    if (label->font().bold() && label->isVisibleTo(controller.Window))
      headings.emplace_back(label->y(), label->text().toStdString());
  // findChildren does not follow the positions on screen, so sorting by y gives the order that the
  // user sees from top to bottom.
  std::sort(headings.begin(), headings.end());
  // Ends the test on a wrong count, because the lines below index three entries.
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[0].second, UIText(623));
  EXPECT_EQ(headings[1].second, UIText(637));
  EXPECT_EQ(headings[2].second, UIText(643));

  std::vector<std::string> shown;
  const TTextMessageHandler previous = SetTextMessageHandler([&](const std::string& text) { shown.push_back(text); });
  QTest::mouseClick(Named<TPaddedLabel>(NumberedName("IntegrationButton", 637)), Qt::LeftButton);
  SetTextMessageHandler(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{SendToText(0)}));
}

// Every text of a fixed page stays within the page, wrapping where it is longer, also when
// the page is laid out again for another language.
TEST_F(OptionsWindowTest, TheFixedPagesTextsWrapAtThePagesEdge) {
  controller.IntegrationB = true;
  for (const int32_t language : {0, 1}) {
    controller.ShowOptionsWindow(kIntegrationPageId);
    // Lays the page out again in the open window, so the second round also covers going from one
    // language's text lengths to another's.
    controller.ApplyLanguage(language);
    for (const QLabel* label : controller.Window->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(controller.Window) || label->text().isEmpty()) continue;
      EXPECT_LE(label->x() + label->width(), label->parentWidget()->width()) << label->text().toStdString();
    }
  }
}

}  // namespace
