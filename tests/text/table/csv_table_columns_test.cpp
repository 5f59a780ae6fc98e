/*
 * Checks the column operations of TCsvTable: replacing, changing case, deleting, trimming and
 * calculating. Tests build a table directly from rows, run one or more operations and compare the
 * cells left behind. Operations differ in how they treat a column that does not exist: replacing
 * and calculating stop there, case changes go on but report failure, and trims skip it and still
 * succeed. Rows shorter than the table are allowed, and a cell they lack is passed over.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/format_settings.h"
#include "text/table/csv_table.h"

namespace {

TCsvTable TableOf(const TStringRows& rows) {
  TCsvTable table;
  table.Rows = rows;
  // The width comes from the first row alone, so tests with uneven rows put the widest one first.
  table.StoredColumnCount = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
  return table;
}

// Sets the default decimal separator for one test and puts the old one back.
class DecimalSeparatorScope {
 public:
  // The old separator is saved in the initialiser list, before the body overwrites it.
  explicit DecimalSeparatorScope(char separator) : saved_(DefaultFormatSettings().DecimalSeparator) {
    DefaultFormatSettings().DecimalSeparator = separator;
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
  ~DecimalSeparatorScope() { DefaultFormatSettings().DecimalSeparator = saved_; }

 private:
  char saved_;
};

struct ReplaceCase {
  const char* cell;
  const char* find;
  bool match_case;
  bool is_regex;
  bool whole_cell;
  const char* expected;
};

TEST(CsvTableColumnsTest, ReplaceInColumnByEachKindOfMatch) {
  const ReplaceCase cases[] = {
      {"abc abc", "abc", true, false, false, "X X"},
      {"ABC abc", "abc", true, false, false, "ABC X"},
      {"ABC aBc", "abc", false, false, false, "X X"},
      {"Ärger", "äRGER", false, false, true, "X"},        // upper-case forms equal
      {"Ärger", "äRGER", true, false, true, "Ärger"},
      {"straße", "STRASSE", false, false, true, "X"},     // full case mapping
      {"abc abc", "abc", true, false, true, "abc abc"},   // whole cell only
      {"abc", "abc", true, false, true, "X"},
      {"a1b22", "[0-9]+", true, true, false, "aXbX"},
      {"a1b22", "[0-9]+", false, true, true, "a1b22"},    // the expression must cover the cell
      {"22", "[0-9]+", false, true, true, "X"},
      {"ABC", "abc", false, true, false, "ABC"},          // case switch not used for regexes
  };
  for (const ReplaceCase& c : cases) {
    // Column 0 holds "abc", which many of the patterns would match, so a replacement that strays
    // outside column 1 shows up.
    TCsvTable table = TableOf({{"abc", c.cell}});
    // The result says that the column exists, not that something was replaced: it is true for the
    // rows whose cell stays unchanged as well.
    EXPECT_TRUE(table.ReplaceInColumn(c.find, "X", c.match_case, c.is_regex, c.whole_cell, 1));
    EXPECT_EQ(table.Rows[0][1], c.expected) << c.cell << " / " << c.find;
    EXPECT_EQ(table.Rows[0][0], "abc");
  }
}

TEST(CsvTableColumnsTest, ReplaceListsStopAtTheFirstMissingColumn) {
  const TStringRows rows{{"a", "a", "a"}, {"a"}};
  TCsvTable listed = TableOf(rows);
  EXPECT_FALSE(listed.ReplaceInColumns("a", "b", true, false, false, {-1, 0}));
  EXPECT_EQ(listed.Rows, rows);
  // Column 1 is replaced before 4 turns out to be missing. That change is not undone, and column 2
  // is not reached. The second row has no column 1, which is no failure.
  EXPECT_FALSE(listed.ReplaceInColumns("a", "b", true, false, false, {1, 4, 2}));
  EXPECT_EQ(listed.Rows, (TStringRows{{"a", "b", "a"}, {"a"}}));
  EXPECT_TRUE(listed.ReplaceInColumns("a", "b", true, false, false, {}));

  TCsvTable all = TableOf(rows);
  EXPECT_TRUE(all.ReplaceInAllColumns("a", "", true, false, false));
  EXPECT_EQ(all.Rows, (TStringRows{{"", "", ""}, {""}}));
}

TEST(CsvTableColumnsTest, ReplaceInAllColumnsAfterDeletingStopsAtTheLostColumn) {
  TCsvTable table = TableOf({{"a", "a", "a"}});
  table.DeleteColumns({0});
  // Deleting leaves StoredColumnCount at 3, so the walk still tries column 2, which the row no
  // longer has. Columns 0 and 1 have been replaced by then.
  EXPECT_FALSE(table.ReplaceInAllColumns("a", "b", true, false, false));
  EXPECT_EQ(table.Rows, (TStringRows{{"b", "b"}}));
}

TEST(CsvTableColumnsTest, ChangeColumnsCaseGoesOnPastMissingColumns) {
  TCsvTable table = TableOf({{"ab cd", "ab cd", "ab cd"}});
  // The result is false because of -1 and 5, yet columns 0 and 2 are still changed.
  EXPECT_FALSE(table.ChangeColumnsCase(cmUpper, {-1, 0, 5, 2}));
  EXPECT_EQ(table.Rows, (TStringRows{{"AB CD", "ab cd", "AB CD"}}));
  EXPECT_TRUE(table.ChangeColumnCase(cmTitle, 1));
  EXPECT_EQ(table.Rows[0][1], "Ab Cd");
  EXPECT_FALSE(table.ChangeColumnCase(cmLower, 3));
}

struct DeleteCase {
  TIntegerArray columns;
  TStringRows expected;
};

TEST(CsvTableColumnsTest, DeleteColumnsRemovesListedCellsOfRowsThatHaveThem) {
  // Rows of different widths: a column missing from a row is skipped there.
  const TStringRows rows{{"a", "b", "c", "d"}, {"e", "f"}};
  // For {1, 1} the first removal takes "b" and the second takes "c", which has moved to index 1,
  // leaving "a" and "d". The short row loses "f" and then has nothing at index 1.
  const DeleteCase cases[] = {
      {{}, rows},
      {{1}, {{"a", "c", "d"}, {"e"}}},
      {{3, 0}, {{"b", "c"}, {"f"}}},       // unsorted list: indexes refer to the table before
      {{1, 1}, {{"a", "d"}, {"e"}}},       // listed twice: two cells
      {{-1, 2, 9}, {{"a", "b", "d"}, {"e", "f"}}},
      {{0, 1, 2, 3}, {{}, {}}},
  };
  for (const DeleteCase& c : cases) {
    TCsvTable table = TableOf(rows);
    table.DeleteColumns(c.columns);
    EXPECT_EQ(table.Rows, c.expected) << ::testing::PrintToString(c.columns);
    // The stored count keeps the width from before the deletion, even when no cells are left.
    EXPECT_EQ(table.StoredColumnCount, 4);
  }
}

TEST(CsvTableColumnsTest, DeletingEveryColumnWritesAnEmptyText) {
  TCsvTable table = TableOf({{"a", "b"}, {"c", "d"}});
  table.DeleteColumns({0, 1});
  // The two rows still exist but have no cells, and such rows add neither text nor a line break.
  EXPECT_EQ(table.GetText(), "");
}

TEST(CsvTableColumnsTest, TrimsRemoveBlankBytesAtTheChosenEnds) {
  // The byte 0x01 counts as a blank like the space and tab, so a left trim of "\x01 b " gives "b
  // ".
  const TStringRows rows{{" a\t", "\x01 b "}, {"  c", ""}};
  TCsvTable both = TableOf(rows);
  EXPECT_TRUE(both.TrimCells());
  EXPECT_EQ(both.Rows, (TStringRows{{"a", "b"}, {"c", ""}}));
  TCsvTable left = TableOf(rows);
  EXPECT_TRUE(left.TrimCellsLeft());
  EXPECT_EQ(left.Rows, (TStringRows{{"a\t", "b "}, {"c", ""}}));
  TCsvTable right = TableOf(rows);
  EXPECT_TRUE(right.TrimCellsRight());
  EXPECT_EQ(right.Rows, (TStringRows{{" a", "\x01 b"}, {"  c", ""}}));
}

TEST(CsvTableColumnsTest, ColumnTrimsSkipBadIndexesAndGoOn) {
  TCsvTable table = TableOf({{" a ", " b ", " c "}, {" d "}});
  // Indexes outside the table do not make the result false, unlike in ChangeColumnsCase.
  EXPECT_TRUE(table.TrimColumnsLeft({-1, 1, 7}));
  EXPECT_TRUE(table.TrimColumnsRight({-3, 0, 2}));
  // The short row has no column 1 for the left trim, so only the right trim of column 0 alters it,
  // to " d".
  EXPECT_EQ(table.Rows, (TStringRows{{" a", "b ", " c"}, {" d"}}));
}

struct CalculateCase {
  const char* cell;
  TColumnArithmetic operation;
  long double operand;
  const char* expected;
};

TEST(CsvTableColumnsTest, CalculateColumnComputesNumericCells) {
  // The last three rows pass the limits of double: 1e308 times 10 is above its maximum, 1e400 is
  // so already, and 1e-320 divided by 1e10 falls below its smallest positive value.
  const CalculateCase cases[] = {
      {"1.5", caAdd, 2, "3.5"},
      {"10", caSubtract, 0.25L, "9.75"},
      {"-3", caMultiply, 4, "-12"},
      {"1", caDivide, 3, "0.333333333333333"},  // 15 significant digits
      {"0.1", caAdd, 0.2L, "0.3"},               // extended precision, then 15 digits
      {" 7 ", caAdd, 1, "8"},                    // blanks around a number are accepted
      {"1,5", caAdd, 1, "2.5"},                  // the other decimal separator
      {"7", caDivide, 0, "7"},                   // division by 0 leaves the cell
      {"7", 4, 1, "7"},                          // no such operation
      {"7", -1, 1, "7"},
      {"word", caAdd, 1, "word"},
      {"", caAdd, 1, ""},
      {"1e3", caMultiply, 2, "2000"},
      // Results that no double holds keep the cell rather than turn it into "Inf" or 0.
      {"1e308", caMultiply, 10, "1e308"},
      {"1e400", caAdd, 0, "1e400"},
      {"1e-320", caDivide, 1e10L, "1e-320"},
  };
  for (const CalculateCase& c : cases) {
    TCsvTable table = TableOf({{"x", c.cell}});
    // True even where the cell is left alone, as for a word, a division by 0 or an unknown
    // operation; only a missing column gives false.
    EXPECT_TRUE(table.CalculateColumn(1, c.operation, c.operand));
    EXPECT_EQ(table.Rows[0][1], c.expected) << c.cell << " op " << c.operation;
    EXPECT_EQ(table.Rows[0][0], "x");
  }
}

TEST(CsvTableColumnsTest, CalculationWritesTheSettingsDecimalSeparator) {
  const DecimalSeparatorScope comma(',');
  TCsvTable table = TableOf({{"1.25"}, {"2,5"}});
  EXPECT_TRUE(table.CalculateColumn(0, caMultiply, 2));
  // Either separator is read, but the one from the settings is written: 1.25 doubled becomes
  // "2,5", and "2,5" doubled becomes "5" with no trailing separator or zeros.
  EXPECT_EQ(table.Rows, (TStringRows{{"2,5"}, {"5"}}));
}

TEST(CsvTableColumnsTest, CalculateColumnsStopsAtTheFirstMissingColumn) {
  const TStringRows rows{{"1", "2", "3"}, {"4"}};
  struct Case {
    TIntegerArray columns;
    bool result;
    TStringRows expected;
  };
  // In the third row column 0 is calculated, 5 stops the run, and column 1 keeps its "2". An empty
  // list succeeds without touching a cell.
  const Case cases[] = {
      {{0, 2}, true, {{"2", "2", "4"}, {"5"}}},
      {{-1, 0}, false, rows},                   // a first entry below 0 changes nothing
      {{0, 5, 1}, false, {{"2", "2", "3"}, {"5"}}},
      {{}, true, rows},
  };
  for (const Case& c : cases) {
    TCsvTable table = TableOf(rows);
    EXPECT_EQ(table.CalculateColumns(caAdd, c.columns, 1), c.result) << ::testing::PrintToString(c.columns);
    EXPECT_EQ(table.Rows, c.expected) << ::testing::PrintToString(c.columns);
  }
  TCsvTable table = TableOf(rows);
  EXPECT_FALSE(table.CalculateColumn(-1, caAdd, 1));
  // The valid columns are 0 to 2, so 3 is the first index past the end.
  EXPECT_FALSE(table.CalculateColumn(3, caAdd, 1));
}

}  // namespace
