/*
 * Checks how the options dialog moves values between its public fields and the controls of its
 * form. The first call of Form() reads the fields and captions, so the tests set them before they
 * look up a control. Later changes to the fields do not reach the controls, while closing the form
 * in whatever way copies the controls back. Execute() runs the same form modally, and some tests
 * call done() on it instead to get the copying without a modal run.
 */
#include "controls/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/dialogs/dialog_results.h"
#include "controls/dialogs/modal_form.h"
#include "controls/widgets/check_button_group.h"
#include "support/gui/modal_dialog.h"

namespace {

using dialogs::TOptionsDialog;

// Looks a control up by object name and type, and gives nullptr when the form has none, which some
// tests expect. A base class such as QAbstractButton works too.
template <class Control>
Control* Find(TOptionsDialog& dialog, const char* name) {
  return dialog.Form().findChild<Control*>(QString::fromLatin1(name));
}

void Click(TOptionsDialog& dialog, const char* name) { QTest::mouseClick(Find<QAbstractButton>(dialog, name), Qt::LeftButton); }

}  // namespace

TEST(OptionsDialog, ExtensionsAreAnEditOrAFourColumnGroup) {
  TOptionsDialog typed;
  typed.SelectedExtensions = "txt;log";
  typed.Captions.ExtensionHint = "hint";
  ASSERT_NE(Find<QLineEdit>(typed, "extensionsEdit"), nullptr);
  EXPECT_EQ(Find<QLineEdit>(typed, "extensionsEdit")->text(), QStringLiteral("txt;log"));
  EXPECT_EQ(Find<QLineEdit>(typed, "extensionsEdit")->placeholderText(), QStringLiteral("hint"));
  EXPECT_EQ(Find<TCheckButtonGroup>(typed, "extensionsGroup"), nullptr);

  // A list of permitted extensions replaces the free edit with one check box for each entry, five
  // here in four columns.
  TOptionsDialog offered;
  offered.PermittedExtensions = "TXT;CSV;LOG;XML;INI";
  offered.SelectedExtensions = "CSV;INI";
  auto* group = Find<TCheckButtonGroup>(offered, "extensionsGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Find<QLineEdit>(offered, "extensionsEdit"), nullptr);
  EXPECT_EQ(group->Columns(), 4);
  EXPECT_EQ(group->Items().size(), 5u);
  EXPECT_EQ(group->GetCheckedText(";"), "CSV;INI");
}

TEST(OptionsDialog, ClosingCopiesTheControlsWhateverClosedIt) {
  struct TCase {
    const char* how;
    int result;
  };
  // The result still tells OK, 1, from Cancel and the window button, both 2, although the values
  // are copied in all three cases.
  for (const TCase c : {TCase{"okButton", 1}, TCase{"cancelButton", 2}, TCase{"window", 2}}) {
    TOptionsDialog dialog;
    dialog.PermittedExtensions = "TXT;CSV";
    dialog.SelectedExtensions = "TXT";
    WhenModalShown([&](QWidget& form) {
      auto* expression = form.findChild<QLineEdit*>("expressionEdit");
      QTest::keyClicks(expression, " a+ ");
      // Each option is clicked once, so the checks below expect the opposite of its default: case
      // sensitivity and recursion end up off, the others on.
      for (const char* name : {"caseSensitiveBox", "useRegexBox", "recursiveBox", "includeHiddenBox",
                               "filterAddedOnChoice", "keepChoice"})
        form.findChild<QAbstractButton*>(name)->click();
      // Item 1 is "CSV". Checking it next to the preset "TXT" gives "TXT;CSV".
      form.findChild<TCheckButtonGroup*>("extensionsGroup")->Items()[1].Control->click();
      if (std::string(c.how) == "window")
        form.close();
      else
        form.findChild<QPushButton*>(c.how)->click();
    });
    EXPECT_EQ(dialog.Execute(), c.result) << c.how;
    EXPECT_EQ(dialog.Expression, " a+ ") << c.how;  // not trimmed
    EXPECT_FALSE(dialog.CaseSensitive) << c.how;
    EXPECT_TRUE(dialog.UseRegex) << c.how;
    EXPECT_FALSE(dialog.Recursive) << c.how;
    EXPECT_TRUE(dialog.IncludeHidden) << c.how;
    EXPECT_TRUE(dialog.FilterAddedFiles) << c.how;
    EXPECT_EQ(dialog.AfterFilterChange, dialogs::afKeep) << c.how;
    EXPECT_EQ(dialog.SelectedExtensions, "TXT;CSV") << c.how;
  }
}

TEST(OptionsDialog, HiddenSkipBinaryIsStillWrittenBack) {
  TOptionsDialog dialog;
  dialog.SkipBinary = true;
  auto* box = Find<QCheckBox>(dialog, "skipBinaryBox");
  // The form is not on screen yet, so isVisible() would be false for every control. isVisibleTo()
  // tells whether the box would show along with the form.
  EXPECT_FALSE(box->isVisibleTo(&dialog.Form()));
  // The box was set from true when the form was built, and closing overwrites this later false
  // with it.
  dialog.SkipBinary = false;
  dialog.Form().done(dialogs::mrCancel);
  EXPECT_TRUE(dialog.SkipBinary);

  TOptionsDialog shown;
  shown.ShowSkipBinary = true;
  EXPECT_TRUE(Find<QCheckBox>(shown, "skipBinaryBox")->isVisibleTo(&shown.Form()));
}

TEST(OptionsDialog, TypedExtensionsAreTrimmed) {
  TOptionsDialog dialog;
  dialog.Form().show();
  QTest::keyClicks(Find<QLineEdit>(dialog, "extensionsEdit"), "  txt;log ");
  dialog.Form().done(dialogs::mrOk);
  // Outer spaces are dropped here, unlike in the expression, where a space can be part of what is
  // searched for.
  EXPECT_EQ(dialog.SelectedExtensions, "txt;log");
}

TEST(OptionsDialog, FilterChangeChoicesFollowTheValue) {
  const char* names[] = {"removeChoice", "keepChoice", "askChoice"};
  // Values 0 to 2 are the positions in `names`. 3 stands for no choice: it checks no button and
  // has to come back unchanged.
  for (int value = 0; value < 4; ++value) {
    TOptionsDialog dialog;
    dialog.AfterFilterChange = value;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Find<QRadioButton>(dialog, names[i])->isChecked(), i == value) << value;
    // Exactly one of the two buttons for added files is checked, whatever the other group shows.
    EXPECT_NE(Find<QRadioButton>(dialog, "filterAddedOffChoice")->isChecked(),
              Find<QRadioButton>(dialog, "filterAddedOnChoice")->isChecked());
    dialog.Form().done(dialogs::mrOk);
    EXPECT_EQ(dialog.AfterFilterChange, value);  // none checked: unchanged
  }
  TOptionsDialog dialog;
  dialog.Form().show();
  Click(dialog, "removeChoice");
  EXPECT_FALSE(Find<QRadioButton>(dialog, "askChoice")->isChecked());
  // The two groups of choices do not exclude each other.
  EXPECT_TRUE(Find<QRadioButton>(dialog, "filterAddedOffChoice")->isChecked());
}

TEST(OptionsDialog, ASecondRunShowsTheSameFormWithoutRereadingTheValues) {
  TOptionsDialog dialog;
  dialog.Captions.Title = "Scan";
  dialog.Captions.BehaviourTabTitle = "More";
  EXPECT_EQ(dialog.Form().windowTitle(), QStringLiteral("Scan"));
  auto* pages = Find<QTabWidget>(dialog, "pages");
  EXPECT_EQ(pages->tabText(0), QStringLiteral("Scan"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("More"));
  WhenModalShown([](QWidget& form) { form.findChild<QPushButton*>("okButton")->click(); });
  EXPECT_EQ(dialog.Execute(), 1);
  // Too late to have an effect: the form exists, so its box stays checked and the second run
  // writes true back.
  dialog.Recursive = false;
  QWidget* form = &dialog.Form();
  WhenModalShown([](QWidget& shown) { shown.findChild<QPushButton*>("okButton")->click(); });
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(&dialog.Form(), form);
  EXPECT_TRUE(dialog.Recursive);  // the box kept its state and was read back
}
