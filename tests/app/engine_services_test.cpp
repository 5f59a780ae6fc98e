// What the window relies on of the engine and the language tables.
#include <gtest/gtest.h>

#include "app/window/conversion_choices.h"
#include "controls/options_panel/options_panel.h"
#include "controls/choices/selector_combo_box.h"
#include "lang/language_extension.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/temp_folder.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"
#include "text/settings/ini_store.h"
#include "text/strings/value_text.h"

namespace {

// Makes file opens of one access kind fail while it lives, then puts the earlier hook back. Files
// a test needs are prepared before it is created.
class TOpensFail {
 public:
  explicit TOpensFail(TFileAccess failing)
      : saved_(SetFileOpenHook([failing](const std::string&, TFileAccess access) { return access != failing; })) {}
  ~TOpensFail() { SetFileOpenHook(saved_); }

 private:
  TFileOpenHook saved_;
};

TEST(EngineServices, ANewJobDetectsAndKeepsEverything) {
  const TTextJob job;
  // Plain numbers pin the default values themselves, so renumbering the constants would fail here
  // too.
  EXPECT_EQ(job.InputLineBreak, 2);
  EXPECT_EQ(job.OutputLineBreakKind, 3);
  EXPECT_EQ(job.InputCodePage, 2);
  EXPECT_EQ(job.OutputCodePage, 3);
  EXPECT_EQ(job.BomMode, 3);
}

TEST(EngineServices, LoadFileIsFalseOnlyForAMissingFile) {
  TempFolder folder;
  TTextJob job;
  EXPECT_FALSE(job.LoadFile(folder / "missing.txt"));
  const std::string file = folder / "there.txt";
  WriteBytes(file, "x");
  const TOpensFail seam(TFileAccess::Read);
  // A file that exists but cannot be opened throws instead of returning false, so callers have to
  // handle both.
  EXPECT_THROW(job.LoadFile(file), EFileOpenError);
}

// Takes one job through four saves, loading the source again before each. The target written by
// the second save is the old file that the last one must leave alone.
TEST(EngineServices, ProcessAndSaveReportsWhatItWrote) {
  TempFolder folder;
  const std::string source = folder / "in.txt";
  const std::string target = folder / "out.txt";
  WriteBytes(source, "a\r\nb\r\n");
  TTextJob job;
  ASSERT_TRUE(job.LoadFile(source));
  EXPECT_EQ(job.ProcessAndSave(target), jsUnchanged);
  job.OutputLineBreakKind = lbLF;
  ASSERT_TRUE(job.LoadFile(source));
  EXPECT_EQ(job.ProcessAndSave(target), jsWritten);
  EXPECT_EQ(ReadBytes(target), "a\nb\n");
  job.OutputLineBreakKind = lbKeep;
  job.WriteOnlyWhenChanged = true;
  ASSERT_TRUE(job.LoadFile(source));
  // Keeping the breaks changes nothing in the text, so with WriteOnlyWhenChanged the target is not
  // even created.
  EXPECT_EQ(job.ProcessAndSave(folder / "never.txt"), jsNothingWritten);
  EXPECT_FALSE(FileExistsUTF8(folder / "never.txt"));
  // Switched off again, or the last save would stop at finding no change and never reach the
  // refused write.
  job.WriteOnlyWhenChanged = false;
  ASSERT_TRUE(job.LoadFile(source));
  const TOpensFail seam(TFileAccess::Write);
  EXPECT_EQ(job.ProcessAndSave(target), jsWriteFailed);
  EXPECT_EQ(ReadBytes(target), "a\nb\n");
}

// Turns each offered value into its name and back. Two values sharing a name would fail, since the
// name can lead back to only one of them.
TEST(EngineServices, OptionRowNamesReadBackAsTheirValues) {
  const TBaseLanguageLoaded language;
  TOptionsPanel panel;
  AddConversionChoices(panel);
  panel.CreateRowControls();
  auto entries = [&panel](int32_t row) {
    // The cast to a reference throws if a row has another kind of control, so a changed row type
    // cannot pass unnoticed.
    return dynamic_cast<TSelectorComboBox&>(*panel.RowWidgets(row).Control).EntryValues();
  };
  for (int32_t row : {kRowInputLineBreak, kRowOutputLineBreak}) {
    for (const int32_t kind : entries(row)) {
      EXPECT_EQ(LineBreakKindFromName(LineBreakAltName(kind)), kind) << row << " " << kind;
    }
  }
  for (int32_t row : {kRowInputCodePage, kRowOutputCodePage}) {
    for (const int32_t code_page : entries(row)) {
      EXPECT_EQ(CodePageFromName(CodePageAltName(code_page)), code_page) << row << " " << code_page;
    }
  }
}

TEST(EngineServices, BooleanTextsReadBackAsIntegers) {
  EXPECT_EQ(BoolToText(true), "1");
  EXPECT_EQ(BoolToText(false), "0");
}

// With the section given twice the two reads differ: ReadInteger takes the later 300 and
// TryReadInteger the earlier 250. Swapping one for the other changes the value callers get.
TEST(EngineServices, IntegerReadsTakeTheirSectionOfARepeatedName) {
  TIniStore store;
  ASSERT_TRUE(store.ParseText("[Window]\nSidePanelWidth=250\n[Window]\nSidePanelWidth=300\n"));
  EXPECT_EQ(store.ReadInteger("Window", "SidePanelWidth", 0), 300);
  int32_t first = 0;
  EXPECT_TRUE(store.TryReadInteger("Window", "SidePanelWidth", first));
  EXPECT_EQ(first, 250);
  EXPECT_FALSE(store.TryReadInteger("Window", "Missing", first));
}

TEST(LanguageTables, EverySlotTheWindowShowsHasATextInEveryLanguage) {
  InstallLanguageExtension();
  const std::vector<int> shown_slots{1,   2,   7,   9,   10,  49,  94,  101, 102, 109, 110, 111, 112, 113, 116, 119,
                               147, 148, 154, 158, 167, 170, 177, 187, 190, 191, 193, 194, 196, 200, 202, 241,
                               242, 243, 257, 266, 278, 279, 308, 450, 453, 455, 456, 457, 458, 475, 478, 480,
                               484, 487, 492, 493, 494, 495, 496, 497, 498, 499, 503, 504, 568, 598, 599, 614,
                               615, 786, 787, 790, 791, 792};
  // Goes through 13 languages, 0 to 12, each replacing the texts in the shared table, so the
  // checks must follow SetLanguage.
  for (TUILanguageId id = 0; id <= 12; ++id) {
    SetLanguage(id);
    for (int slot : shown_slots) EXPECT_FALSE(UIStrings[slot].empty()) << "language " << id << " slot " << slot;
    // Slot 455 must also keep its count placeholder, or there would be no place in the text to put
    // the number.
    EXPECT_NE(UIStrings[455].find(lang::kCountPlaceholder), std::string::npos) << "language " << id;
  }
  // The table is shared by the whole process, so language 0 is put back for tests that run later.
  SetLanguage(0);
}

}  // namespace
