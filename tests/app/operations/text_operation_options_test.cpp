// The text operations' options: what a value does to the job, that the defaults convert
// as if the options were not there, and operations set in a settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/operations/operation_settings.h"
#include "app/operations/text_operation_options.h"
#include "app/operations/text_operation_registration.h"
#include "text/strings/value_text.h"
#include "app/settings/options_controller.h"
#include "lang/ui_strings.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"

namespace {

// An option's Page is an index into TextOperationPages(), so it has to be in range. The section
// comes from the page, and a key is looked up together with it.
std::string_view SectionOf(const TTextOperationOption& option) {
  return TextOperationPages()[option.Page].Section;
}

// Every option's value as the registry holds it before anything changed it.
void ApplyDefaults(TTextJob& job) {
  // An option without a key has nothing stored in the settings and is passed over.
  for (const TTextOperationOption& option : TextOperationOptions())
    if (!option.Key.empty())
      ApplyTextOperationOption(SectionOf(option), option.Key, std::string(option.DefaultText), option.DefaultValue,
                               job);
}

// Each option's text as the settings file gives it, its value as loading reads it from there.
void ApplySettings(const TIniStore& store, TTextJob& job) {
  for (const TTextOperationOption& option : TextOperationOptions()) {
    if (option.Key.empty()) continue;
    // A key missing from the file gives the option's default text, so a file that sets a few
    // options still sets the job completely.
    const std::string text = store.ReadString(SectionOf(option), option.Key, option.DefaultText);
    // Text that is not a number has the value 0. "descending" arrives that way too, so such
    // options have to go by their text.
    ApplyTextOperationOption(SectionOf(option), option.Key, text, IntegerOr(text, 0), job);
  }
}

// What the job writes for the input.
std::string Converted(TTextJob& job, const std::string& input) {
  // The folder lives until the function returns. The output is read into the returned string
  // before that.
  const TempFolder folder;
  const std::string in = folder.path() / "in.txt";
  const std::string out = folder.path() / "out.txt";
  WriteBytes(in, input);
  // A failure comes back as words instead of a text, so the comparison in the test prints what
  // went wrong.
  if (!job.LoadFile(in)) return "not loaded";
  job.ProcessAndSave(out);
  return std::filesystem::exists(out) ? ReadBytes(out) : "not written";
}

// One case: the text and value handed over for an option, and a check of the job afterwards. Both
// are given separately because they need not agree.
struct TValueCase {
  const char* what;
  std::string_view section;
  std::string_view key;
  std::string text;
  int32_t value;
  std::function<bool(const TTextJob&)> holds;
};

TEST(TextOperationOptions, EachValueSetsWhatItsOptionNames) {
  // The values show where the text decides. "12a" and an empty number both come with value 0, yet
  // the limit has to stay at -1, which means off, and not become 0. "3, 1-2" is counted from 1:
  // the range gives 1 and 2, and each number less one, in rising order, gives 0, 1, 2.
  const TValueCase cases[] = {
      {"a switch", "OperationsReplace", "DoReplace", "1", 1, [](const TTextJob& job) { return job.DoReplace; }},
      {"a text as typed", "OperationsReplace", "ReplaceWith", " a\tb ", 0,
       [](const TTextJob& job) { return job.ReplaceWith == " a\tb "; }},
      {"a flag of its own operation only", "OperationsReplace", "DeleteCaseSensitive", "0", 0,
       [](const TTextJob& job) { return !job.DeleteCaseSensitive && job.ReplaceCaseSensitive; }},
      {"a number with blanks", "OperationsFilter", "MaxLineLength", " 12 ", 12,
       [](const TTextJob& job) { return job.MaxLineLength == 12; }},
      {"a number that is none leaves the limit off", "OperationsFilter", "MaxLineLength", "12a", 0,
       [](const TTextJob& job) { return job.MaxLineLength == -1; }},
      {"an empty number as a file gives it, value 0", "OperationsFilter", "MinLineLength", "", 0,
       [](const TTextJob& job) { return job.MinLineLength == -1; }},
      {"line numbers become indexes", "OperationsLines", "ReplaceInLineNumbers", "3, 1-2", 0,
       [](const TTextJob& job) { return job.ReplaceInLineNumbers == TIntegerArray{0, 1, 2}; }},
      {"columns become indexes", "OperationsTable", "DeleteColumns", "2", 0,
       [](const TTextJob& job) { return job.DeleteColumns == TIntegerArray{1}; }},
      {"every line for both ends of the lines", "OperationsLines", "AddToAllLines", "0", 0,
       [](const TTextJob& job) { return !job.LineStartAllLines && !job.LineEndAllLines; }},
      {"the condition for both ends", "OperationsLines", "AddToLinesContaining", "x", 0,
       [](const TTextJob& job) { return job.LineStartIfContains == "x" && job.LineEndIfContains == "x"; }},
      {"the order by its text, whatever index its choice has", "OperationsSort", "SortOrder", "descending", 57,
       [](const TTextJob& job) { return job.SortOrder == 2; }},
      {"ascending", "OperationsSort", "SortOrder", "ascending", 2, [](const TTextJob& job) { return job.SortOrder == 1; }},
      {"terms with their line breaks", "OperationsFilter", "FilterTerms", "a\nb", 0,
       [](const TTextJob& job) { return job.FilterTerms == "a\nb"; }},
  };
  for (const TValueCase& c : cases) {
    // A new job for each case, so a check sees the effect of its own option against untouched
    // defaults.
    TTextJob job;
    EXPECT_TRUE(ApplyTextOperationOption(c.section, c.key, c.text, c.value, job)) << c.what;
    EXPECT_TRUE(c.holds(job)) << c.what;
  }
}

TEST(TextOperationOptions, AKeyOfAnotherSectionOrNoKeySetsNothing) {
  TTextJob job;
  // The key exists, but under OperationsReplace: section and key have to match together.
  EXPECT_FALSE(ApplyTextOperationOption("OperationsFilter", "DoReplace", "1", 1, job));
  // Options without a key exist in the table, so an empty key must not be matched with one of
  // them.
  EXPECT_FALSE(ApplyTextOperationOption("OperationsReplace", "", "1", 1, job));
  EXPECT_FALSE(job.DoReplace);
}

// Two options under one key would overwrite each other in the settings file; a caption
// still reserved would show as such in the window.
TEST(TextOperationOptions, KeysAreDistinctPerSectionAndEveryCaptionIsWritten) {
  // UIText answers in the current language, so it is fixed before the captions are read.
  SetLanguage(0);
  std::set<std::pair<std::string_view, std::string_view>> keys;
  for (const TTextOperationOption& option : TextOperationOptions()) {
    if (!option.Key.empty()) {
      // emplace reports false when the pair is already there. The section is part of the pair, so
      // the same key may appear in two sections.
      EXPECT_TRUE(keys.emplace(SectionOf(option), option.Key).second) << option.Key;
      EXPECT_NE(option.Apply, nullptr) << option.Key;
    }
    // A slot of 0 or less means that the option has no caption to check.
    if (option.CaptionSlot > 0) {
      EXPECT_FALSE(UIText(option.CaptionSlot).starts_with("Reserved")) << option.CaptionSlot;
    }
  }
  for (const TTextOperationPage& page : TextOperationPages())
    EXPECT_FALSE(UIText(page.TitleSlot).starts_with("Reserved")) << page.TitleSlot;
}

TEST(TextOperationOptions, UnderTheDefaultsAConversionWritesTheBytesItRead) {
  // Each part gives some operation a reason to act: a repeated line, an empty one, blanks at both
  // ends, comma columns, tags with a comment, and a long line. A default that is switched on by
  // mistake would show in the output.
  const std::string input =
      "b,1\r\n\r\n  a, 2  \r\nb,1\r\n<p>x</p><!-- c -->\r\n"
      "a line that is far longer than fifty characters, so that wrapping would cut it\r\n";
  TTextJob job;
  ApplyDefaults(job);
  EXPECT_EQ(Converted(job, input), input);
}

TEST(TextOperationOptions, OperationsOfASettingsFileConvertTheText) {
  TTextJob job;
  // Goes straight from the store to the job, without the controller that the next test adds.
  ApplySettings(OperationSettings(), job);
  EXPECT_EQ(Converted(job, kOperationInput), kOperatedOutput);
}

TEST(TextOperationRegistration, ALoadedSettingsFileSetsTheJobAndAResetSwitchesItOff) {
  const TempFolder folder;
  const std::string file = folder.path() / "operations.tcsettings";
  ASSERT_TRUE(OperationSettings().SaveToFile(file));
  TOptionsController controller;
  // The options have to be registered before the file is loaded. The count checked next expects
  // one group for each page and none besides.
  RegisterTextOperationOptions(controller);
  ASSERT_EQ(controller.GroupCount(), static_cast<int32_t>(TextOperationPages().size()));
  ASSERT_TRUE(controller.LoadSettings(file));
  TTextJob job;
  ApplyTextOperationItems(controller, job);
  EXPECT_EQ(Converted(job, kOperationInput), kOperatedOutput);

  // The reset changes the controller alone; the job keeps its old values until the items are
  // applied again.
  controller.ResetToDefaults();
  // The same job is used again on purpose: the defaults have to overwrite what the file switched
  // on, which a new job would not show.
  ApplyTextOperationItems(controller, job);
  EXPECT_EQ(Converted(job, kOperationInput), kOperationInput);
  // 1 is ascending, the default; the loaded file had set 2.
  EXPECT_EQ(job.SortOrder, 1);
}

}  // namespace
