/*
 * Checks a folder dialog that either only picks a folder or also offers options for a scan. Tests
 * that need other settings write the dialog's public fields before they first call Form() or
 * Execute(), then act on the controls by object name and read the fields back. Execute() blocks
 * until the form closes, so the modal tests register their clicks with WhenModalShown beforehand.
 * The fields are where results are read, since the form no longer exists after Execute(). The last
 * test covers the variant that takes its captions from the interface texts.
 */
#include "controls/dialogs/folder_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/dialogs/localized_folder_dialog.h"
#include "controls/dialogs/modal_form.h"
#include "controls/folder_fixture.h"
#include "controls/scoped_language.h"
#include "controls/widgets/check_button_group.h"
#include "controls/widgets/folder_tree_view.h"
#include "support/gui/modal_dialog.h"

namespace {

using dialogs::TFolderDialog;

// Returns null when no such control exists, and finds hidden controls too, so it says nothing
// about visibility.
template <class Control>
Control* Find(TFolderDialog& dialog, const char* name) {
  return dialog.Form().findChild<Control*>(QString::fromLatin1(name));
}

// isVisibleTo asks whether the control would be visible once the form is, so the form need not be
// shown first. A control that was not created counts as not shown.
bool Shown(TFolderDialog& dialog, const char* name) {
  QWidget* control = Find<QWidget>(dialog, name);
  return control != nullptr && control->isVisibleTo(&dialog.Form());
}

// Needs a dialog with ChoosableTypes filled, because without them there is no typesGroup to read
// from. The index follows the order of that list.
QCheckBox* TypeBox(TFolderDialog& dialog, size_t index) {
  return Find<TCheckButtonGroup>(dialog, "typesGroup")->Items()[index].Control;
}

}  // namespace

TEST(FolderDialog, FolderOnlyShowsNoOptions) {
  TFolderDialog dialog(false);
  EXPECT_EQ(dialog.ViewMode, 0);
  for (const char* name : {"compactSubfoldersBox", "optionsColumn", "moreButton"}) EXPECT_FALSE(Shown(dialog, name)) << name;
  for (const char* name : {"pathEdit", "folderTree", "okButton", "cancelButton"}) EXPECT_TRUE(Shown(dialog, name)) << name;
}

TEST(FolderDialog, ViewModesOfTheScanMode) {
  struct TCase {
    int view_mode;
    bool column;
  };
  // Modes 0 and 1 both show the compact controls; only 2 opens with the column.
  for (const TCase c : {TCase{0, false}, TCase{1, false}, TCase{2, true}}) {
    TFolderDialog dialog(true);
    dialog.ViewMode = c.view_mode;
    EXPECT_EQ(Shown(dialog, "optionsColumn"), c.column) << c.view_mode;
    EXPECT_EQ(Shown(dialog, "compactSubfoldersBox"), !c.column) << c.view_mode;
    EXPECT_EQ(Shown(dialog, "moreButton"), !c.column) << c.view_mode;
  }
}

TEST(FolderDialog, MoreOptionsWidensByTwoHundredPixels) {
  TFolderDialog dialog(true);
  dialog.Form().show();
  // Taken before the click, so the difference is exactly what the button adds.
  const int width = dialog.Form().width();
  QTest::mouseClick(Find<QPushButton>(dialog, "moreButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.Form().width(), width + TFolderDialog::kMoreOptionsWidth);
  EXPECT_TRUE(Shown(dialog, "optionsColumn"));
  EXPECT_FALSE(Shown(dialog, "compactSubfoldersBox"));
  EXPECT_FALSE(Shown(dialog, "moreButton"));
}

TEST(FolderDialog, CheckedTypesBecomeTheSelectedText) {
  TFolderDialog dialog(true);
  dialog.ViewMode = 2;
  dialog.ChoosableTypes = "TXT;CSV;LOG";
  dialog.SelectedTypes = "TXT";
  dialog.Form().show();
  // A list of choosable types replaces the free text field: typesEdit and typesGroup are not there
  // together.
  EXPECT_EQ(Find<QLineEdit>(dialog, "typesEdit"), nullptr);
  ASSERT_NE(Find<TCheckButtonGroup>(dialog, "typesGroup"), nullptr);
  EXPECT_EQ(Find<TCheckButtonGroup>(dialog, "typesGroup")->Columns(), 3);
  EXPECT_TRUE(TypeBox(dialog, 0)->isChecked());
  // TXT starts ticked. Ticking CSV and LOG and then clearing TXT leaves "CSV;LOG", with no
  // separator left over from the removed first entry.
  QTest::mouseClick(TypeBox(dialog, 1), Qt::LeftButton);
  QTest::mouseClick(TypeBox(dialog, 2), Qt::LeftButton);
  QTest::mouseClick(TypeBox(dialog, 0), Qt::LeftButton);
  EXPECT_EQ(dialog.SelectedTypes, "CSV;LOG");
}

TEST(FolderDialog, TypedFieldsReachTheFields) {
  TFolderDialog dialog(true);
  dialog.ViewMode = 2;
  dialog.Form().show();
  EXPECT_EQ(Find<TCheckButtonGroup>(dialog, "typesGroup"), nullptr);
  QTest::keyClicks(Find<QLineEdit>(dialog, "typesEdit"), "txt;log");
  QTest::keyClicks(Find<QLineEdit>(dialog, "regexEdit"), "^a.*");
  QTest::mouseClick(Find<QCheckBox>(dialog, "regexOption1Box"), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>(dialog, "regexOption2Box"), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>(dialog, "extraOption1Box"), Qt::LeftButton);
  EXPECT_EQ(dialog.SelectedTypes, "txt;log");
  EXPECT_EQ(dialog.RegexText, "^a.*");
  // One click turned this off, so RegexOption1 starts ticked, while the other two start clear.
  EXPECT_FALSE(dialog.RegexOption1);
  EXPECT_TRUE(dialog.RegexOption2);
  EXPECT_TRUE(dialog.ExtraOption1);
  // Stays hidden unless ExtraOption2Visible is set, as the test of the closing results does.
  EXPECT_FALSE(Shown(dialog, "extraOption2Box"));
}

TEST(FolderDialog, TheTwoSubfolderBoxesFollowEachOtherSilently) {
  TFolderDialog dialog(true);
  dialog.Form().show();
  auto* compact = Find<QCheckBox>(dialog, "compactSubfoldersBox");
  auto* column = Find<QCheckBox>(dialog, "subfoldersBox");
  // Watches the box that is not clicked. A plain setChecked would emit toggled, so a count of 0
  // means the partner is updated without a signal and cannot echo the change back.
  QSignalSpy column_toggles(column, &QCheckBox::toggled);
  QTest::mouseClick(compact, Qt::LeftButton);
  EXPECT_FALSE(dialog.IncludeSubfolders);
  EXPECT_FALSE(column->isChecked());
  EXPECT_EQ(column_toggles.count(), 0);

  // The column has to be open before its box can take a mouse click.
  QTest::mouseClick(Find<QPushButton>(dialog, "moreButton"), Qt::LeftButton);
  // Created only now, so that the direct click on the compact box above is not counted.
  QSignalSpy compact_toggles(compact, &QCheckBox::toggled);
  QTest::mouseClick(column, Qt::LeftButton);
  EXPECT_TRUE(dialog.IncludeSubfolders);
  EXPECT_TRUE(compact->isChecked());
  EXPECT_EQ(compact_toggles.count(), 0);
}

TEST(FolderDialog, ResultsAndFieldsAfterClosing) {
  struct TCase {
    const char* how;
    bool ok;
  };
  for (const TCase c : {TCase{"okButton", true}, TCase{"cancelButton", false}, TCase{"window", false}}) {
    TFolderDialog dialog(true);
    dialog.ViewMode = 2;
    dialog.ExtraOption2Visible = true;
    // Runs inside Execute(), so capturing the loop's variables by reference is fine: they outlive
    // the call.
    WhenModalShown([&](QWidget& form) {
      QTest::keyClicks(form.findChild<QLineEdit*>("regexEdit"), "x");
      QTest::mouseClick(form.findChild<QCheckBox*>("extraOption2Box"), Qt::LeftButton);
      // "window" is not an object name but stands for closing the form itself; the other values
      // name the button to click.
      if (std::string(c.how) == "window")
        form.close();
      else
        form.findChild<QPushButton*>(c.how)->click();
    });
    EXPECT_EQ(dialog.Execute(), c.ok) << c.how;
    // The form is gone once Execute() returns, so the checks below read the fields and not the
    // controls.
    EXPECT_FALSE(dialog.HasForm());
    // Edits stay in the fields, whatever closed the dialog.
    EXPECT_EQ(dialog.RegexText, "x") << c.how;
    EXPECT_TRUE(dialog.ExtraOption2) << c.how;
  }
}

TEST(FolderDialog, PathEditAndTreeFollowEachOther) {
  TFolderFixture folders;
  TFolderDialog dialog(false);
  dialog.Path = folders.Path("a");
  dialog.Form().show();
  auto* edit = Find<QLineEdit>(dialog, "pathEdit");
  auto* tree = Find<TFolderTreeView>(dialog, "folderTree");
  EXPECT_EQ(tree->SelectedPath(), folders.Path("a"));
  EXPECT_EQ(edit->text().toStdString(), folders.Path("a"));

  // Typing walks the tree but is never overwritten by it, not even at a trailing "/".
  edit->clear();
  // The keys arrive one by one, so the tree sees each partial path on the way. At the end it
  // stands on a/b, while the edit and Path keep the trailing "/".
  QTest::keyClicks(edit, QString::fromStdString(folders.Path("a/b/")));
  EXPECT_EQ(tree->SelectedPath(), folders.Path("a/b"));
  EXPECT_EQ(edit->text().toStdString(), folders.Path("a/b/"));
  EXPECT_EQ(dialog.Path, folders.Path("a/b/"));

  // A typed folder that does not exist is kept as typed.
  QTest::keyClicks(edit, "new");
  EXPECT_EQ(dialog.Path, folders.Path("a/b/new"));
  // The tree stays on the deepest folder that exists while Path already names the new one.
  EXPECT_EQ(tree->SelectedPath(), folders.Path("a/b"));

  // Choosing in the tree fills the edit.
  tree->setFocus();
  // Stands in for a choice by the user: with the focus out of the edit, the tree's new selection
  // is written to the edit and to Path.
  tree->SetPath(folders.Path("c"));
  EXPECT_EQ(edit->text().toStdString(), folders.Path("c"));
  EXPECT_EQ(dialog.Path, folders.Path("c"));
}

TEST(FolderDialog, EnterInThePathEditMovesTheTreeAndKeepsTheDialogOpen) {
  TFolderFixture folders;
  TFolderDialog dialog(false);
  bool still_open = false;
  std::string selected;
  WhenModalShown([&](QWidget& form) {
    auto* edit = form.findChild<QLineEdit*>("pathEdit");
    edit->setText(QString::fromStdString(folders.Path("Beta")));  // set in code: no walk yet
    // Return must be used up by the edit: if it reached the default button it would end the
    // dialog, and still_open would be false.
    QTest::keyClick(edit, Qt::Key_Return);
    // Recorded here because the form cannot be asked after Execute() has returned.
    still_open = form.isVisible();
    selected = form.findChild<TFolderTreeView*>("folderTree")->SelectedPath();
    // Ends Execute(), which would otherwise keep waiting.
    form.findChild<QPushButton*>("okButton")->click();
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(still_open);
  EXPECT_EQ(selected, folders.Path("Beta"));
}

TEST(LocalizedFolderDialog, CaptionsComeFromTheInterfaceTexts) {
  {
    // Has to come before ScopedLanguage below, while no texts are loaded: the captions then keep
    // their built-in defaults.
    dialogs::TLocalizedFolderDialog plain(false);
    EXPECT_EQ(plain.Captions.FormCaption, dialogs::TFolderDialogCaptions().FormCaption);  // no language loaded
  }
  ScopedLanguage language(0);
  struct TCase {
    bool scan_mode;
    int title_slot;
  };
  // Only the title depends on the mode: slot 429 for picking a folder, 439 for a scan.
  for (const TCase c : {TCase{false, 429}, TCase{true, 439}}) {
    dialogs::TLocalizedFolderDialog dialog(c.scan_mode);
    EXPECT_EQ(dialog.Form().windowTitle().toStdString(), UIText(c.title_slot));
    // Found in both modes, because the box exists even where it is not shown.
    EXPECT_EQ(Find<QCheckBox>(dialog, "subfoldersBox")->text().toStdString(), UIText(259));
    EXPECT_EQ(Find<QPushButton>(dialog, "cancelButton")->text().toStdString(), UIText(154));
    // This caption is not taken from the interface texts, so it keeps its default even with a
    // language loaded.
    EXPECT_EQ(dialog.Captions.ExtraOption2Caption, dialogs::TFolderDialogCaptions().ExtraOption2Caption);
  }
}
