/*
 * Tests a panel that builds an output file name from a source path, three texts (folder, name
 * template, extension) and a few options, and its localized variant with a folder chooser. The
 * panel is driven from two sides: by setters and stored settings, and by typing, picks and clicks
 * in child widgets found by object name. Its fields hold the base form of the placeholders while
 * the boxes may show the form of the current language. OnChange separates the two sides, since
 * only user input raises it.
 */
#include "filelist/widgets/localized_output_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/choices/extension_presets.h"
#include "controls/widgets/wrap_buttons.h"
#include "filelist/naming/output_panel_presets.h"
#include "lang/ui_strings.h"
#include "support/gui/modal_dialog.h"
#include "support/temp_folder.h"
#include "text/settings/ini_store.h"
#include "text/strings/fixed_tokens.h"

namespace {

constexpr std::string_view kSection = "Output";

// findChild returns null when no child has both this name and this type, so the object names are
// part of what the panel must keep stable.
QComboBox* Combo(const QWidget& panel, const char* name) { return panel.findChild<QComboBox*>(name); }
QComboBox* FolderCombo(const QWidget& panel) { return Combo(panel, "folderCombo"); }
QComboBox* NameCombo(const QWidget& panel) { return Combo(panel, "nameCombo"); }
QComboBox* ExtensionCombo(const QWidget& panel) { return Combo(panel, "extensionCombo"); }

std::string Shown(const QComboBox* combo) { return combo->currentText().toStdString(); }

// What a user's typing over the whole text of a combo box does.
void Retype(QComboBox* combo, const char* text) {
  // With everything selected, the first key replaces the old text. Each key is an edit of its own,
  // so a text of three characters can raise three changes.
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), text);
}

// What a user's pick of entry `index` does.
void Pick(QComboBox* combo, int index) {
  // Setting the index from code does not emit activated, which Qt keeps for choices by the user,
  // so it is emitted by hand. The index comes first so that a handler already sees the new entry.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

std::string NameFor(TOutputPanel& panel, const std::string& source, bool create_folder_now = false) {
  std::string output;
  // A failure here does not end the test; the caller goes on with whatever the output holds, and
  // the source path is printed.
  EXPECT_TRUE(panel.GetOutputFileName(source, output, create_folder_now)) << source;
  return output;
}

// The language and UIStrings are shared by the whole program. Resetting in TearDown as well as
// SetUp keeps a change from reaching later tests, even when a fatal assertion leaves a test early.
class LanguageZero : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage(0); }
  void TearDown() override { SetLanguage(0); }
};

}  // namespace

TEST(OutputPanel, StartsWithOneEntryPerComboBoxAndANameThatIsNotTheSource) {
  TOutputPanel panel;
  EXPECT_EQ(panel.size(), QSize(150, 250));
  for (QComboBox* combo : {FolderCombo(panel), NameCombo(panel), ExtensionCombo(panel)}) {
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
  }
  EXPECT_EQ(panel.OutputFolder(), kSameAsSourceToken);
  EXPECT_EQ(panel.Extension(), kSameAsSourceToken);
  EXPECT_EQ(panel.NameTemplate(), kOutputDefaultNameTemplate);
  // The folder placeholder becomes "/data", the default template adds "_converted", and the
  // extension placeholder takes the source's extension in lower case.
  EXPECT_EQ(NameFor(panel, "/data/Report.TXT"), "/data/Report_converted.txt");
}

TEST(OutputPanel, WritingIntoTheSourceOnlyWhileItIsOffered) {
  TOutputPanel panel;
  panel.SetOutputFolder("/elsewhere");
  panel.SetWriteToSource(true);
  // The source path comes back untouched, capitals included, and the folder set above plays no
  // part.
  EXPECT_EQ(NameFor(panel, "/data/a b/Report.TXT"), "/data/a b/Report.TXT");
  panel.SetOfferWriteToSource(false);
  // The panel is never shown here, so isVisible would be false in any case; isVisibleTo tells
  // whether the choice would appear along with the panel.
  EXPECT_FALSE(panel.findChild<QWidget*>("writeToSourceChoice")->isVisibleTo(&panel));
  // The option is still set, but withdrawing the offer takes away its effect, and the folder,
  // template and extension count again.
  EXPECT_EQ(NameFor(panel, "/data/a b/Report.TXT"), "/elsewhere/Report_converted.txt");
}

TEST(OutputPanel, CountersAndClock) {
  TOutputPanel panel;
  // A fixed clock makes the %DATE% part of the folder predictable.
  panel.Clock = [] { return EncodeDate(2024, 3, 5); };
  panel.SetOutputFolder("/o/%DATE%");
  panel.SetNameTemplate("%NAME%_%PADINDEX%_of_%TOTAL%");
  // The padding follows the number of digits in FileCount: 12 has two, so index 3 becomes "03".
  panel.FileCount = 12;
  panel.FileIndex = 3;
  EXPECT_EQ(NameFor(panel, "/d/a.txt"), "/o/2024-03-05/a_03_of_12.txt");
}

TEST(OutputPanel, ANamingFailureIsNoName) {
  TOutputPanel panel;
  panel.SetNameTemplate("%NAME%/x");
  std::string output;
  // Cut at its last dot, "..txt" leaves the name ".", and with the slash from the template the
  // call returns false.
  EXPECT_FALSE(panel.GetOutputFileName("/d/..txt", output, true));
  panel.SetNameTemplate("");
  panel.SetExtension("");
  // An empty template with an empty extension leaves nothing to name the file with.
  EXPECT_FALSE(panel.GetOutputFileName("/d/a.txt", output, false));
}

TEST(OutputPanel, ADescribedExtensionIsKeptWholeButNamesOnlyTheExtension) {
  TOutputPanel panel;
  const std::string described = DescribedExtensionText(kDescribedExtensions[1]);
  panel.SetExtension(described);
  // The field returns the whole described text, while the name below uses only its extension,
  // "csv".
  EXPECT_EQ(panel.Extension(), described);
  EXPECT_EQ(NameFor(panel, "/d/a.txt"), "/d/a_converted.csv");

  TIniStore ini;
  panel.SaveSettings(ini, kSection);
  TOutputPanel loaded;
  loaded.LoadSettings(ini, kSection);
  EXPECT_EQ(loaded.Extension(), described);
  EXPECT_EQ(NameFor(loaded, "/d/a.txt"), "/d/a_converted.csv");

  // A pick keeps only the extension.
  loaded.FillCombos(3);
  QComboBox* combo = ExtensionCombo(loaded);
  // In mode 3 the described extensions are shifted by one, so kDescribedExtensions[1] is entry 2.
  ASSERT_EQ(combo->itemText(2).toStdString(), described);
  Pick(combo, 2);
  EXPECT_EQ(loaded.Extension(), "csv");
}

TEST(OutputPanel, FolderCreation) {
  TempFolder temp;
  TOutputPanel panel;
  panel.SetOutputFolder(temp / "new/sub");
  const std::string source = temp / "a.txt";
  // Without create_folder_now the call only works out the name; not even the parent "new" is made.
  // The same call with true creates both levels.
  EXPECT_EQ(NameFor(panel, source, false), temp / "new/sub/a_converted.txt");
  EXPECT_FALSE(std::filesystem::exists(temp / "new"));
  EXPECT_EQ(NameFor(panel, source, true), temp / "new/sub/a_converted.txt");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "new/sub"));

  // A regular file in the place of a parent folder makes the creation fail whatever rights the
  // test runs with. The name itself is still valid, so the call succeeds whenever no folder is to
  // be made, either by its argument or by CreateFolder.
  WriteBytes(temp / "blocker", "a file where a folder should be");
  panel.SetOutputFolder(temp / "blocker/sub");
  std::string output;
  EXPECT_FALSE(panel.GetOutputFileName(source, output, true));
  EXPECT_TRUE(panel.GetOutputFileName(source, output, false));
  panel.CreateFolder = false;
  EXPECT_TRUE(panel.GetOutputFileName(source, output, true));
  panel.CreateFolder = true;

  panel.SetOutputFolder("");
  EXPECT_EQ(NameFor(panel, "a.txt", true), "a_converted.txt");  // no folder to make
}

TEST(OutputPanel, SettingsRoundTripWithEachOptionOffered) {
  struct Offer {
    bool write_to_source, delete_source, open_output;
  };
  // The first case offers everything and each of the others withdraws one option, so an option
  // that depends on its neighbour's offer would show.
  for (const Offer offer : {Offer{true, true, true}, Offer{false, true, true}, Offer{true, false, true},
                            Offer{true, true, false}}) {
    const auto make = [&offer] {
      auto panel = std::make_unique<TOutputPanel>();
      panel->SetOfferWriteToSource(offer.write_to_source);
      panel->SetOfferDeleteSource(offer.delete_source);
      panel->SetOfferOpenOutput(offer.open_output);
      return panel;
    };
    auto saved = make();
    saved->SetOutputFolder("/x/%DIR-1%");
    saved->SetNameTemplate("%NAME%_y");
    saved->SetExtension("md");
    // All three options are switched on even where one is not offered, so it is up to SaveSettings
    // to leave that one out.
    saved->SetWriteToSource(true);
    saved->SetDeleteSource(true);
    saved->SetOpenOutput(true);
    TIniStore ini;
    saved->SaveSettings(ini, kSection);
    // Only the return values matter, which tell whether the key was written; the value read is
    // ignored.
    bool value = false;
    EXPECT_EQ(ini.TryReadBool(kSection, "WriteToSource", value), offer.write_to_source);
    EXPECT_EQ(ini.TryReadBool(kSection, "DeleteSource", value), offer.delete_source);
    EXPECT_EQ(ini.TryReadBool(kSection, "OpenOutput", value), offer.open_output);

    // The second panel has the same offers. An option that is not offered has no key to load and
    // stays off, while the three texts come back in every case.
    auto loaded = make();
    loaded->LoadSettings(ini, kSection);
    EXPECT_EQ(loaded->OutputFolder(), "/x/%DIR-1%");
    EXPECT_EQ(Shown(FolderCombo(*loaded)), "/x/%DIR-1%");
    EXPECT_EQ(loaded->NameTemplate(), "%NAME%_y");
    EXPECT_EQ(loaded->Extension(), "md");
    EXPECT_EQ(loaded->WriteToSource(), offer.write_to_source);
    EXPECT_EQ(loaded->DeleteSource(), offer.delete_source);
    EXPECT_EQ(loaded->OpenOutput(), offer.open_output);
  }
}

TEST(OutputPanel, AnyTextInTheSettingsIsStoredNeverACrash) {
  TIniStore ini;
  // This is 1,048,576 percent signs, each a possible start of a placeholder, and the field must
  // still return them all.
  const std::string huge(1 << 20, '%');
  ini.WriteString(kSection, "OutputFolder", huge);
  // The first two bytes are not valid UTF-8 and the number does not fit in 32 bits. The text must
  // come back byte for byte, which a detour through a QString would not give.
  ini.WriteString(kSection, "NameTemplate", "\xff\xfe%DIR999999999999%");
  ini.WriteString(kSection, "Extension", "");
  ini.WriteString(kSection, "WriteToSource", "maybe");
  ini.WriteString(kSection, "DeleteSource", "1");
  ini.WriteString(kSection, "OpenOutput", "-7");
  TOutputPanel panel;
  panel.LoadSettings(ini, kSection);
  EXPECT_EQ(panel.OutputFolder(), huge);
  EXPECT_EQ(panel.NameTemplate(), "\xff\xfe%DIR999999999999%");
  // An empty extension is a value of its own and is not replaced by the default placeholder.
  EXPECT_EQ(panel.Extension(), "");
  // Of the three stored values only "1" reads as true; "maybe" and "-7" leave their options off.
  EXPECT_FALSE(panel.WriteToSource());
  EXPECT_TRUE(panel.DeleteSource());
  EXPECT_FALSE(panel.OpenOutput());
  std::string output;
  // The result is not checked, as the call only has to return for such texts.
  panel.GetOutputFileName("/d/a.txt", output, false);
}

TEST(OutputPanel, ResetKeepsTheTextsAndClearsOnlyOfferedOptions) {
  TOutputPanel panel;
  panel.SetOutputFolder("/kept");
  panel.SetWriteToSource(true);
  panel.SetDeleteSource(true);
  panel.SetOpenOutput(true);
  // Withdrawn after it was set, this option is skipped by the reset and stays on, while the two
  // offered ones go off.
  panel.SetOfferOpenOutput(false);
  panel.ResetToDefaults();
  EXPECT_EQ(panel.OutputFolder(), "/kept");
  EXPECT_EQ(panel.NameTemplate(), kOutputDefaultNameTemplate);
  EXPECT_FALSE(panel.WriteToSource());
  EXPECT_FALSE(panel.DeleteSource());
  EXPECT_TRUE(panel.OpenOutput());
  // The buttons must follow the fields, or the user would see options that no longer apply.
  EXPECT_TRUE(panel.findChild<QAbstractButton*>("writeElsewhereChoice")->isChecked());
  EXPECT_FALSE(panel.findChild<QAbstractButton*>("deleteSourceBox")->isChecked());
}

TEST(OutputPanel, SetFromPath) {
  TOutputPanel panel;
  EXPECT_TRUE(panel.SetFromPath("/out/x.TXT"));
  EXPECT_EQ(panel.OutputFolder(), "/out");
  EXPECT_EQ(panel.NameTemplate(), "x");
  // The capitals of the given extension are kept here; a source's own extension is put in lower
  // case when the name is built.
  EXPECT_EQ(panel.Extension(), "TXT");
  EXPECT_TRUE(panel.SetFromPath("%NAME%_2.md"));
  // A path without a folder part leaves the folder as it was.
  EXPECT_EQ(panel.OutputFolder(), "/out");
  EXPECT_EQ(panel.NameTemplate(), "%NAME%_2");
  EXPECT_FALSE(panel.SetFromPath(""));
  // Neither an empty path nor one without an extension is accepted, and the template keeps its
  // earlier value.
  EXPECT_FALSE(panel.SetFromPath("/out/noext"));
  EXPECT_EQ(panel.NameTemplate(), "%NAME%_2");
}

TEST(OutputPanel, EntriesPerMode) {
  // Odd modes offer 3 folders and 8 names, even modes no folders and 2 names. From mode 5 on the
  // extension can be edited.
  struct Case {
    int mode;
    int folders, names, extensions;
    bool editable;
  } cases[] = {
      {1, 3, 8, 4, false}, {2, 0, 2, 3, false},  {3, 3, 8, 30, false}, {4, 0, 2, 29, false},
      {5, 3, 8, 3, true},  {6, 0, 2, 2, true},   {7, 3, 8, 6, true},   {8, 0, 2, 5, true},
  };
  for (const Case& c : cases) {
    // A new panel for each case keeps entries and texts of one mode out of the next.
    TOutputPanel panel;
    panel.FillCombos(c.mode);
    EXPECT_EQ(panel.Mode(), c.mode);
    EXPECT_EQ(FolderCombo(panel)->count(), c.folders) << c.mode;
    EXPECT_EQ(NameCombo(panel)->count(), c.names) << c.mode;
    EXPECT_EQ(ExtensionCombo(panel)->count(), c.extensions) << c.mode;
    EXPECT_EQ(ExtensionCombo(panel)->isEditable(), c.editable) << c.mode;
    EXPECT_EQ(panel.ExtensionEditable(), c.editable) << c.mode;
    // What the boxes show is what names the files.
    EXPECT_EQ(Shown(FolderCombo(panel)), panel.OutputFolder()) << c.mode;
    EXPECT_EQ(Shown(NameCombo(panel)), panel.NameTemplate()) << c.mode;
  }
  TOutputPanel seven;
  seven.FillCombos(7);
  EXPECT_EQ(NameCombo(seven)->currentIndex(), 1);
  EXPECT_EQ(seven.NameTemplate(), kOutputDefaultNameTemplate);
  // Entry 5 is the last of the six in mode 7 and shows the bare extension without its description.
  EXPECT_EQ(ExtensionCombo(seven)->itemText(5).toStdString(), kDescribedExtensions[2].Extension);

  TOutputPanel four;
  four.FillCombos(4);
  // The box holds 29 entries, so the list scrolls after 25.
  EXPECT_EQ(ExtensionCombo(four)->maxVisibleItems(), 25);
  EXPECT_EQ(four.Extension(), kDescribedExtensions[0].Extension);  // the first entry is shown
  // The two names of the even mode 4 start at preset 4, not at the first preset.
  EXPECT_EQ(NameCombo(four)->itemText(0).toStdString(), kOutputNamePresets[4]);
}

TEST(OutputPanel, FillCombosIgnoresTheCurrentModeZeroAndModesOutsideTheRange) {
  TOutputPanel panel;
  for (int mode : {0, -1, 9, 1000}) {
    panel.FillCombos(mode);
    EXPECT_EQ(panel.Mode(), 0);
    EXPECT_EQ(NameCombo(panel)->count(), 1) << mode;
  }
  panel.FillCombos(1);
  // The pick marks the box: filling it again for the same mode would lose entry 4.
  Pick(NameCombo(panel), 4);
  panel.FillCombos(1);
  EXPECT_EQ(NameCombo(panel)->currentIndex(), 4);
  panel.FillCombos(0);
  EXPECT_EQ(panel.Mode(), 0);
  // Going back to mode 0 changes the mode but leaves the 8 entries of mode 1 in place.
  EXPECT_EQ(NameCombo(panel)->count(), 8);
}

TEST(OutputPanel, UserChangesRaiseOnChangeOnceSettersNever) {
  TempFolder temp;
  TOutputPanel panel;
  int changes = 0;
  panel.OnChange = [&](TOutputPanel* sender) {
    EXPECT_EQ(sender, &panel);
    ++changes;
  };
  // None of the calls up to the first check may raise OnChange, although they alter the same boxes
  // that the user edits.
  panel.SetOutputFolder("/a");
  panel.SetNameTemplate("b");
  panel.SetExtension("c");
  panel.SetWriteToSource(true);
  panel.SetDeleteSource(true);
  panel.SetOpenOutput(true);
  panel.ResetToDefaults();
  panel.FillCombos(7);
  TIniStore ini;
  panel.SaveSettings(ini, kSection);
  panel.LoadSettings(ini, kSection);
  EXPECT_EQ(changes, 0);

  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // A single character makes a single edit, and so exactly one change.
  Retype(NameCombo(panel), "z");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(panel.NameTemplate(), "z");
  // The cursor goes to the end first, so that the space trails the extension instead of splitting
  // it.
  QTest::keyClick(ExtensionCombo(panel)->lineEdit(), Qt::Key_End);
  QTest::keyClicks(ExtensionCombo(panel)->lineEdit(), " ");  // the same extension once trimmed
  EXPECT_EQ(changes, 1);
  Pick(FolderCombo(panel), 1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(panel.OutputFolder(), kOutputFolderPresets[0]);
  for (const char* box : {"deleteSourceBox", "openOutputBox", "writeToSourceChoice"}) {
    // The three options were switched off by ResetToDefaults, so each click switches one on and
    // the count goes from 2 to 5. Clicking near the left edge hits the indicator; the middle of a
    // wide button may lie outside the part that reacts.
    auto* button = panel.findChild<QAbstractButton*>(box);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
  }
  EXPECT_EQ(changes, 5);
  EXPECT_TRUE(panel.DeleteSource() && panel.OpenOutput() && panel.WriteToSource());
  auto* chosen = panel.findChild<QAbstractButton*>("writeToSourceChoice");
  QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(5, chosen->height() / 2));  // already chosen
  EXPECT_EQ(changes, 5);
}

TEST(OutputPanel, TypingReachesTheExtensionOnceItIsEditableAgain) {
  TOutputPanel panel;
  panel.SetExtension("md");
  panel.SetExtensionEditable(false);
  // Qt gives a combo box a line edit only while it is editable and makes a new one on the way
  // back, so the panel has to connect to typing again each time.
  EXPECT_EQ(ExtensionCombo(panel)->lineEdit(), nullptr);
  panel.SetExtensionEditable(true);
  EXPECT_EQ(Shown(ExtensionCombo(panel)), "md");
  int changes = 0;
  panel.OnChange = [&](TOutputPanel*) { ++changes; };
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  Retype(ExtensionCombo(panel), "csv");
  EXPECT_EQ(panel.Extension(), "csv");
  // The extension passes through "c", "cs" and "csv", and each of them counts as a change.
  EXPECT_EQ(changes, 3);
  QTest::keyClicks(ExtensionCombo(panel)->lineEdit(), " - described");
  // What follows the dash is description, so the extension stays "csv" while the box shows more.
  EXPECT_EQ(panel.Extension(), "csv");
}

TEST_F(LanguageZero, CaptionsFromTheLanguageWithBoundsCheckedSlots) {
  TLocalizedOutputPanel panel;
  panel.SetExtensionCaptionKind(1);
  // A caption of 17 characters is still used. One more and the label falls back to slot 245, as
  // the second half shows.
  UIStrings[244] = std::string(17, 'x');
  panel.ApplyLanguage(0);
  const auto caption = [&panel](const char* label) { return panel.findChild<QLabel*>(label)->text().toStdString(); };
  EXPECT_EQ(caption("extensionLabel"), std::string(17, 'x') + ":");
  UIStrings[244] = std::string(18, 'x');
  panel.ApplyLanguage(0);
  EXPECT_EQ(caption("extensionLabel"), UIStrings[245] + ":");
  panel.SetExtensionCaptionKind(2);
  panel.ApplyLanguage(0);
  // Kind 2 joins two texts with a dash.
  EXPECT_EQ(caption("extensionLabel"), UIStrings[241] + " - " + UIStrings[245] + ":");
  EXPECT_EQ(caption("folderLabel"), UIStrings[200] + ":");
  EXPECT_EQ(panel.findChild<QAbstractButton*>("writeElsewhereChoice")->text().toStdString(), UIStrings[424] + ":");

  // Every slot is now out of range, so the captions must shrink to the bare colon instead of
  // reading past the end. The language id is taken over all the same.
  UIStrings.clear();  // no language loaded
  panel.ApplyLanguage(3);
  EXPECT_EQ(caption("nameLabel"), ":");
  EXPECT_EQ(panel.LanguageId(), 3);
}

TEST_F(LanguageZero, TheComboBoxesStartAtOneX) {
  for (int language : {0, 1, 4}) {
    for (bool offer : {true, false}) {
      SetLanguage(language);
      TLocalizedOutputPanel panel;
      panel.SetOfferWriteToSource(offer);
      panel.SetExtensionCaptionKind(2);
      panel.FillCombos(7);
      panel.ApplyLanguage(language);
      panel.resize(420, 300);
      panel.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
      // The boxes and labels may sit in different parents, so their positions are compared in the
      // panel's coordinates.
      const auto left = [&panel](QWidget* w) { return w->mapTo(&panel, QPoint(0, 0)).x(); };
      EXPECT_EQ(left(FolderCombo(panel)), left(NameCombo(panel))) << language;
      EXPECT_EQ(left(NameCombo(panel)), left(ExtensionCombo(panel))) << language;
      for (const char* label : {"folderLabel", "nameLabel", "extensionLabel"}) {
        auto* l = panel.findChild<QLabel*>(label);
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << label;  // never clipped
        EXPECT_LT(left(l) + l->width(), left(FolderCombo(panel)));
      }
      // The label is indented only while the write-to-source choice is offered; without it, it
      // starts at the panel's left edge.
      EXPECT_EQ(left(panel.findChild<QLabel*>("folderLabel")) > 0, offer);
    }
  }
}

TEST(OutputPanel, TextsSetInCodeShowTheirStartInANarrowBox) {
  TOutputPanel panel;
  panel.FillCombos(7);
  panel.SetOutputFolder("/a/rather/long/folder/for/results/that/does/not/fit");
  panel.resize(160, 300);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // A line edit scrolls to its cursor, so a cursor left at the end would show the tail of a long
  // text and hide its start.
  for (QComboBox* combo : {FolderCombo(panel), NameCombo(panel), ExtensionCombo(panel)})
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << combo->objectName().toStdString();
}

TEST_F(LanguageZero, DisplayFormsInTheBoxesBaseFormsInTheFields) {
  SetLanguage(1);
  TLocalizedOutputPanel panel;
  panel.FillCombos(7);
  panel.ApplyLanguage(1);
  // Under language 1 the boxes show translated placeholders, while the field checked below keeps
  // the base form that naming works with.
  EXPECT_EQ(Shown(FolderCombo(panel)), kSameAsSourceTokenLanguage1);
  EXPECT_EQ(Shown(NameCombo(panel)), "%DATEINAME%_converted");
  EXPECT_EQ(NameCombo(panel)->itemText(0).toStdString(), kSameAsSourceTokenLanguage1);
  EXPECT_EQ(panel.NameTemplate(), kOutputDefaultNameTemplate);

  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  Retype(NameCombo(panel), "%DATEINAME%_%NUMMER0%");
  // Typed placeholders of the current language are turned back into base form before they are
  // stored.
  EXPECT_EQ(panel.NameTemplate(), "%NAME%_%PADINDEX%");
  Pick(ExtensionCombo(panel), 0);
  EXPECT_EQ(panel.Extension(), kSameAsSourceToken);
  panel.FileCount = 10;
  panel.FileIndex = 2;
  // FileCount 10 has two digits, so index 2 becomes "02"; the picked extension placeholder gives
  // "txt" from "TXT".
  EXPECT_EQ(NameFor(panel, "/d/a.TXT"), "/d/a_02.txt");

  TIniStore ini;
  // These settings use placeholders of another language than the panel's. Loading turns them into
  // base form and the boxes show them in language 1, so a settings file stays usable after a
  // change of language.
  ini.WriteString(kSection, "OutputFolder", std::string(kSameAsSourceTokenLanguage4) + "/x");
  ini.WriteString(kSection, "NameTemplate", "%NOM%");
  panel.LoadSettings(ini, kSection);
  EXPECT_EQ(panel.OutputFolder(), std::string(kSameAsSourceToken) + "/x");
  EXPECT_EQ(Shown(FolderCombo(panel)), std::string(kSameAsSourceTokenLanguage1) + "/x");
  EXPECT_EQ(panel.NameTemplate(), "%NAME%");
  EXPECT_EQ(Shown(NameCombo(panel)), "%DATEINAME%");
  TIniStore saved;
  panel.SaveSettings(saved, kSection);
  // Only the base form is saved, whatever the box shows.
  EXPECT_EQ(saved.ReadString(kSection, "NameTemplate", ""), "%NAME%");

  // Changing the language rewrites both the current text and the entries of the list.
  panel.ApplyLanguage(0);
  EXPECT_EQ(Shown(NameCombo(panel)), "%NAME%");
  EXPECT_EQ(NameCombo(panel)->itemText(0).toStdString(), kSameAsSourceToken);
}

TEST(LocalizedOutputPanel, BrowsePicksTheFolderACancelKeepsIt) {
  TempFolder temp;
  TLocalizedOutputPanel panel;
  int changes = 0;
  panel.OnChange = [&](TOutputPanel*) { ++changes; };
  std::string start_seen = "unset";
  std::optional<std::string> answer = temp.path().string();
  // The lambda captures by reference, so assigning to answer later changes what the chooser
  // returns on the next call.
  panel.ChooseFolder = [&](QWidget* parent, const std::string&, const std::string& start) {
    EXPECT_EQ(parent, &panel);
    start_seen = start;
    return answer;
  };
  QTest::mouseClick(panel.findChild<QToolButton*>("browseButton"), Qt::LeftButton);
  EXPECT_EQ(start_seen, "");  // the template is no folder
  EXPECT_EQ(panel.OutputFolder(), temp.path().string());
  EXPECT_EQ(Shown(FolderCombo(panel)), temp.path().string());
  // A chosen folder counts as one change by the user, although the panel sets the text itself.
  EXPECT_EQ(changes, 1);

  // An empty optional stands for a cancelled chooser: the folder stays and OnChange is not raised.
  answer = std::nullopt;
  panel.BrowseClick();
  EXPECT_EQ(start_seen, temp.path().string());  // an existing folder is where it starts
  EXPECT_EQ(panel.OutputFolder(), temp.path().string());
  EXPECT_EQ(changes, 1);
}

TEST(LocalizedOutputPanel, TheFolderChooserIsTheFolderDialogWithoutOptions) {
  TempFolder temp;
  // This folder does not exist, and accepting the dialog must return it all the same.
  const std::string typed = temp / "made later";
  struct TCase {
    const char* button;
    std::optional<std::string> chosen;
  };
  for (const TCase& c : {TCase{"okButton", typed}, TCase{"cancelButton", std::nullopt}}) {
    std::string start_shown;
    // Starting from true makes the check below fail if the dialog handler never ran.
    bool options_shown = true;
    QString title;
    // The handler must be in place before ChooseFolderWithDialog is called, since that call does
    // not return until the dialog closes. The button click inside the handler is what closes it;
    // after Cancel the typed path is dropped.
    WhenModalShown([&](QWidget& form) {
      title = form.windowTitle();
      auto* edit = form.findChild<QLineEdit*>("pathEdit");
      start_shown = edit->text().toStdString();
      options_shown = form.findChild<QWidget*>("optionsColumn")->isVisibleTo(&form);
      edit->clear();
      QTest::keyClicks(edit, QString::fromStdString(typed));
      form.findChild<QPushButton*>(c.button)->click();
    });
    EXPECT_EQ(ChooseFolderWithDialog(nullptr, "Output", temp.path().string()), c.chosen) << c.button;
    EXPECT_EQ(start_shown, temp.path().string());
    EXPECT_FALSE(options_shown);
    EXPECT_EQ(title, QStringLiteral("Output"));
  }
}
