/*
 * Checks how filter conditions on columns select rows, first through FilterRows alone and then
 * through the list that applies them. FilterRows returns row indexes in ascending order, and a row
 * is picked when at least one condition matches it. The list keeps the result of its last
 * filtering and maps shown positions to row indexes through it, so changes to rows or conditions
 * take effect when the filter is applied again.
 */
#include "filelist/rows/row_filter.h"

#include <gtest/gtest.h>

#include "filelist/file_entries.h"
#include "filelist/rows/file_list.h"

namespace {

class RowFilterTest : public testing::Test {
 protected:
  RowFilterTest() {
    // Needed before the rows are appended: the mp3 rows get audio records, and the constructor
    // indexes the results by the slot of row 2.
    list.Settings.RowFill.Kinds.Audio = true;
    for (const char* path : {"/home/Docs/a.txt", "/home/Work/b.txt", "/m/song1.mp3", "/m/pending.mp3"})
      list.AppendRow(path, FileEntryOfSize(0), false);
    TAudioRecord& song = list.Results.Audio[static_cast<size_t>(list.Item(2).AudioSlot)];
    // Row 2 has a finished record and row 3, also audio, does not, so tests on audio texts can
    // tell filled records from pending ones.
    song.Done = true;
    song.Texts[0] = "Title One";
  }

  TFileList list;
};

TEST_F(RowFilterTest, ConditionsPickTheRowsTheyMatch) {
  struct Case {
    const char* name;
    std::vector<TFilterCondition> conditions;
    TIntegerArray expected;
  };
  const auto path = [](const char* value, int32_t op, bool ignore_case = false) {
    return TFilterCondition{.ColumnId = fcFullPath, .Value = value, .Operator = op, .IgnoreCase = ignore_case};
  };
  // An expression has to match the whole path, so "home" alone picks nothing. An empty value
  // matches nothing with foContains or foStartsWith, yet foEquals accepts it for an empty audio
  // text. Ignoring case must not change the expression itself: upper-casing \d would give \D,
  // which rejects the 1 in song1.
  const Case cases[] = {
      {"no conditions", {}, {}},
      {"a folder without regard to case", {path("/docs/", foContains, true)}, {0}},
      {"a folder with regard to case", {path("/docs/", foContains)}, {}},
      {"the whole path", {path("/home/Work/b.txt", foEquals)}, {1}},
      {"a part is not equal", {path("/home/Work", foEquals)}, {}},
      {"a start", {path("/home/", foStartsWith)}, {0, 1}},
      {"a start that is inside", {path("Docs", foStartsWith)}, {}},
      {"an empty value contained", {path("", foContains)}, {}},
      {"an empty value at the start", {path("", foStartsWith)}, {}},
      {"an expression over the whole path", {path("/home/.*", foRegexMatches)}, {0, 1}},
      {"an expression over a part", {path("home", foRegexMatches)}, {}},
      {"an expression without regard to case keeps its classes", {path("/M/SONG\\d\\.MP3", foRegexMatches, true)}, {2}},
      {"an expression that does not compile", {path("(", foRegexMatches)}, {}},
      {"an unknown operator", {path("/home/Docs/a.txt", 7)}, {}},
      {"either of two, in row order", {path("/m/", foStartsWith), path("/home/Docs/a.txt", foEquals)}, {0, 2, 3}},
      {"a skipped condition", {TFilterCondition{.ColumnId = fcFullPath, .Value = "/", .Operator = foStartsWith, .Kind = 1}}, {}},
      {"an audio text, only audio rows with records",
       {TFilterCondition{.ColumnId = fcAudioText1, .Value = "title", .Operator = foStartsWith, .IgnoreCase = true}}, {2}},
      {"an empty audio text equals an empty value, of filled records",
       {TFilterCondition{.ColumnId = fcAudioText2, .Value = "", .Operator = foEquals}}, {2}},
      {"a column without a text", {TFilterCondition{.ColumnId = fcName, .Value = "a.txt", .Operator = foEquals}}, {}},
      {"the fourth audio text is not tested",
       {TFilterCondition{.ColumnId = fcAudioText4, .Value = "", .Operator = foEquals}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterRows(list.Items(), list.Results, c.conditions), c.expected) << c.name;
}

TEST_F(RowFilterTest, TheListShowsTheFilteredRowsWhileTheFilterIsOn) {
  list.FilterConditions = {{.ColumnId = fcFullPath, .Value = "/m/", .Operator = foStartsWith}};
  EXPECT_EQ(list.RowCount(), 4);
  ASSERT_TRUE(list.SetFiltered(true));
  // False because the filter was already on and nothing changed.
  EXPECT_FALSE(list.SetFiltered(true));
  EXPECT_EQ(list.RowCount(), 2);
  // Rows 2 and 3 pass, so shown position 0 is row 2 and position 2 is past the end.
  EXPECT_EQ(list.ItemIndex(0), 2);
  EXPECT_EQ(list.ItemIndex(2), -1);
  // Added rows wait for the next application of the filter.
  list.AppendRow("/m/new.mp3", FileEntryOfSize(0), false);
  EXPECT_EQ(list.RowCount(), 2);
  list.ApplyFilter();
  EXPECT_EQ(list.RowCount(), 3);
  // While suspended, ApplyFilter keeps the earlier result: the conditions are gone, yet the three
  // rows stay.
  list.FilterSuspended = true;
  list.FilterConditions.clear();
  list.ApplyFilter();
  EXPECT_EQ(list.RowCount(), 3);
  list.SetFiltered(false);
  EXPECT_EQ(list.RowCount(), 5);
  EXPECT_EQ(list.ItemIndex(4), 4);
}

}  // namespace
