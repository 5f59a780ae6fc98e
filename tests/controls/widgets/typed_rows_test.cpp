/*
 * Tests for a table whose cells are addressed by a kind and a field number, with view columns
 * mapped onto those fields. Most row, filter and export cases start from a small table of names
 * and sizes, run one operation and compare the cells, names or row indexes that result. The
 * formatting cases need only a column definition and a value. The last group turns rows into lists
 * of strings and back, where position alone says which cell a string belongs to.
 */
#include "controls/widgets/typed_rows.h"

#include <gtest/gtest.h>

#include "controls/dialogs/dialog_results.h"
#include "controls/widgets/typed_cell_format.h"
#include "controls/widgets/typed_row_filter.h"
#include "controls/widgets/typed_row_table.h"

namespace {

// Names in text field 0, sizes in number field 0.
TTypedRows NamesAndSizes(const std::vector<std::pair<std::string, int64_t>>& rows) {
  // The order of these two calls matters to the tests: view column 0 becomes text field 0 and view
  // column 1 number field 0, so SetCellText(0, 1, ...) writes a size. Columns come before rows, so
  // each new row already has a field 0 of both kinds to fill.
  TTypedRows table;
  table.AddColumn(ckText, 0, "Name", 100, 0, 0, ekNone, 0, {});
  table.AddColumn(ckNumber, 0, "Size", 60, 0, 1, ekNone, 0, {});
  for (const auto& [name, size] : rows) {
    // Ids are the row count before the add plus 10, so they run 10, 11, 12 and differ from the row
    // indexes.
    const int32_t index = table.AddRow(static_cast<int32_t>(table.RowCount()) + 10, false);
    table.Rows[static_cast<size_t>(index)].Texts[0] = name;
    table.Rows[static_cast<size_t>(index)].Numbers[0] = size;
  }
  return table;
}

TStringArray Names(const TTypedRows& table) {
  TStringArray names;
  for (const TTypedRow& row : table.Rows) names.push_back(row.Texts[0]);
  return names;
}

TEST(TypedRowsTest, SortIgnoresCaseAndKeepsTheOrderOfEqualKeysBothWays) {
  TTypedRows table = NamesAndSizes({{"b", 1}, {"A", 3}, {"a", 2}});
  ASSERT_TRUE(table.Sort(ckText, 0, false));
  // Without case, "A" and "a" are equal keys and stay in the order they were added.
  EXPECT_EQ(Names(table), (TStringArray{"A", "a", "b"}));
  ASSERT_TRUE(table.Sort(ckText, 0, true));
  // Descending is not the ascending result reversed, which would give b, a, A. Equal keys keep
  // their order in this direction too.
  EXPECT_EQ(Names(table), (TStringArray{"b", "A", "a"}));
  ASSERT_TRUE(table.Sort(ckNumber, 0, true));
  EXPECT_EQ(Names(table), (TStringArray{"A", "a", "b"}));
}

TEST(TypedRowsTest, SortNeedsTwoRowsAndAKeyedKind) {
  TTypedRows one = NamesAndSizes({{"x", 1}});
  // A single row has nothing to reorder, so Sort reports false even for a valid key.
  EXPECT_FALSE(one.Sort(ckText, 0, false));
  TTypedRows two = NamesAndSizes({{"y", 1}, {"x", 2}});
  EXPECT_FALSE(two.Sort(ckCustom, 0, false));
  EXPECT_FALSE(two.Sort(ckText, 5, false));
  // Both refused sorts must leave the rows alone; a sort by name would have put x first.
  EXPECT_EQ(Names(two), (TStringArray{"y", "x"}));
}

TEST(TypedRowsTest, ColumnsGrowEveryRowAndRedefineByKey) {
  TTypedRows table = NamesAndSizes({{"a", 1}});
  EXPECT_EQ(table.AddColumn(ckNone, 0, "x", 1, 0, 0, ekNone, 0, {}), -1);
  // The result is the view column index. The refused column above took no index, so this is 2,
  // after Name and Size. Field 2 also brings field 1 into being, which makes three text fields,
  // and the existing row grows with them.
  EXPECT_EQ(table.AddColumn(ckText, 2, "Third", 50, 0, 0, ekNone, 0, {}), 2);
  EXPECT_EQ(table.TextFieldCount(), 3);
  EXPECT_EQ(table.Rows[0].Texts.size(), 3u);
  // The same key again: one definition, shown by two view columns.
  table.AddColumn(ckText, 0, "Renamed", 100, 0, 0, ekNone, 0, {});
  // Four view columns share three definitions: text 0, number 0 and text 2. View column 0
  // therefore shows the caption given by the later call.
  EXPECT_EQ(table.Defs().size(), 3u);
  EXPECT_EQ(table.ColumnDef(0)->Caption, "Renamed");
  EXPECT_TRUE(table.SetColumnCaption(ckNumber, 0, "Bytes"));
  EXPECT_FALSE(table.SetColumnCaption(ckNumber, 7, "None"));
}

TEST(TypedRowsTest, AddTextRowSkipsNoValueTextsAndTextsPastTheFields) {
  TTypedRows table;
  for (int32_t field = 0; field < 5; ++field) table.AddColumn(ckText, field, "c", 10, 0, 0, ekNone, 0, {});
  const std::string none(dialogs::DialogNoValue);
  struct Case {
    TStringArray texts;
    TStringArray stored;
  };
  // Texts 6 and 7 have no field and are dropped. The no-value marker leaves its field empty,
  // except in the first place, where the last case expects it to be stored like any other text.
  const Case cases[] = {
      {{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5"}},
      {{"1", none, "3", none, "5"}, {"1", "", "3", "", ""}},
      {{none, "2"}, {none, "2", "", "", ""}},
  };
  for (const Case& c : cases) {
    const int32_t index = table.AddTextRow(true, 1, c.texts);
    EXPECT_EQ(table.Rows[static_cast<size_t>(index)].Texts, c.stored);
    EXPECT_TRUE(table.Rows[static_cast<size_t>(index)].Checked);
  }
}

TEST(TypedRowsTest, NumbersTakeOnlyWhole64BitTexts) {
  TTypedRows table = NamesAndSizes({{"a", 7}});
  // Surrounding spaces and one leading sign are accepted. 1099511627776 is 2 to the 40th, so a
  // 32-bit parse would fail here, while twenty nines exceed even 64 bits and must be refused
  // rather than clamped.
  struct Case {
    const char* text;
    int64_t stored;
  };
  // Texts that are no whole number leave the 7 there.
  const Case cases[] = {{" 1099511627776 ", 1099511627776}, {"-5", -5}, {"+12", 12}, {"12x", 7},
                        {"", 7},  {"+-3", 7}, {"99999999999999999999", 7}};
  for (const Case& c : cases) {
    // Resetting to 7 tells a refused text from one read as 0, and keeps the previous case's value
    // out of this one.
    table.Rows[0].Numbers[0] = 7;
    table.SetCellText(0, 1, c.text);
    EXPECT_EQ(table.Rows[0].Numbers[0], c.stored) << c.text;
  }
}

TEST(TypedRowsTest, RowLimitOfZeroOrBelowKeepsEveryRow) {
  // Zero and negative limits mean no limit, not an empty table.
  for (int32_t limit : {0, -1}) {
    TTypedRows table = NamesAndSizes({{"a", 1}, {"b", 2}});
    table.CutToLimit(limit);
    EXPECT_EQ(table.RowCount(), 2) << limit;
  }
  TTypedRows table = NamesAndSizes({{"a", 1}, {"b", 2}, {"c", 3}});
  table.CutToLimit(2);
  EXPECT_EQ(Names(table), (TStringArray{"a", "b"}));
}

TEST(TypedCellFormatTest, NumberFormats) {
  struct Case {
    int32_t format;
    int64_t value;
    std::string shown;
  };
  // A value list is indexed by the number, so 1 gives "one", while 5 and -1 lie outside its two
  // entries and show as digits. 3725 seconds are 3600 + 2 * 60 + 5, and 1536 / 1024 is 1.5. Time 0
  // and times too large for a date show nothing. Padding sets a least width, so 12345 is not cut
  // to four digits.
  const Case cases[] = {
      {cfPlain, int64_t{1} << 40, "1099511627776"},
      {cfValueList, 1, "one"},
      {cfValueList, 5, "5"},
      {cfValueList, -1, "-1"},
      {cfDuration, 3725, "01:02:05"},
      {cfKilobytes, 1536, "1.5 KB"},
      {cfKilobytes, 0, "0.0 KB"},
      {cfUnixDateTime, 0, ""},
      {cfUnixDateTime, int64_t{1} << 60, ""},
      {cfPad2, 7, "07"},
      {cfPad3, 7, "007"},
      {cfPad4, 12345, "12345"},
  };
  for (const Case& c : cases) {
    TTypedColumnDef def;
    def.Kind = ckNumber;
    def.Format = c.format;
    def.Values = {"zero", "one"};
    EXPECT_EQ(FormatNumberCell(def, c.value), c.shown) << c.format << " " << c.value;
  }
}

TEST(TypedCellFormatTest, UnixSecondsPastThirtyTwoBitsShowALaterDate) {
  TTypedColumnDef def;
  def.Kind = ckNumber;
  def.Format = cfUnixDateTime;
  // The first number is the start of 2100 in UTC. Thirty days more keep the date inside that year
  // in every time zone, and the sum is above the signed 32-bit maximum of 2147483647.
  const std::string in_2100 = FormatNumberCell(def, 4102444800 + 86400 * 30);
  EXPECT_NE(in_2100.find("2100"), std::string::npos) << in_2100;
}

TEST(TypedCellFormatTest, TextValueListShowsTheValueOfAListedName) {
  TTypedRows table;
  table.AddColumn(ckText, 0, "Kind", 50, 0, 0, ekCombo, cfValueList, {" doc = Document ", "raw"});
  const TTypedColumnDef& def = *table.ColumnDef(0);
  // An entry is split at "=" and trimmed, and its right side is the value to show. An entry
  // without "=" is both name and value.
  EXPECT_EQ(def.Values, (TStringArray{"Document", "raw"}));
  EXPECT_EQ(FormatTextCell(def, "doc"), "Document");
  EXPECT_EQ(FormatTextCell(def, "raw"), "raw");
  EXPECT_EQ(FormatTextCell(def, "other"), "other");
}

TEST(TypedRowFilterTest, EveryApplicableConditionMustPass) {
  const TTypedRows table = NamesAndSizes({{"apple", 1}, {"apricot", 2}, {"banana", 1}, {"apple pie", 1}});
  struct Case {
    const char* name;
    std::vector<TRowFilterCondition> conditions;
    TIntegerArray shown;
  };
  const TRowFilterCondition starts_ap{ckText, 0, "ap", 0, tfStartsWith, tfText};
  const TRowFilterCondition size_one{ckNumber, 0, "", 1, tfEqual, tfNumber};
  const TRowFilterCondition not_apple{ckText, 0, "apple", 0, tfNotEqual, tfText};
  const TRowFilterCondition contains_an{ckText, 0, "an", 0, tfContains, tfText};
  const TRowFilterCondition mismatched{ckNumber, 0, "x", 0, tfEqual, tfText};
  const TRowFilterCondition missing_field{ckText, 4, "x", 0, tfEqual, tfText};
  // "ap" fits rows 0, 1 and 3 and size 1 fits rows 0, 2 and 3, so both together leave 0 and 3, and
  // excluding "apple" leaves 3. A condition that does not apply is passed over; if it counted as
  // failed, the last two lists would be empty.
  const Case cases[] = {
      {"none", {}, {0, 1, 2, 3}},
      {"one", {starts_ap}, {0, 1, 3}},
      {"two", {starts_ap, size_one}, {0, 3}},
      {"three", {starts_ap, size_one, not_apple}, {3}},
      {"contains", {contains_an}, {2}},
      {"a type that does not fit its kind does not apply", {mismatched, size_one}, {0, 2, 3}},
      {"a field the rows lack does not apply", {missing_field}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterRows(table, c.conditions), c.shown) << c.name;
}

TEST(TypedRowTableTest, ExportAndImportKeepIdsChecksAndWholeNumbers) {
  TTypedRows table = NamesAndSizes({{"a", int64_t{1} << 40}, {"b", -3}});
  table.AddColumn(ckText, 1, "Note", 50, 0, 0, ekNone, 0, {});
  table.Rows[0].Id2 = 4;
  table.Rows[1].Checked = true;
  const TStringRows exported = ExportRowTable(table, true, true, false);
  ASSERT_EQ(exported.size(), 2u);
  // The order is Id, Id2, check mark, text fields, number fields. Note comes before the size
  // although its column was added later. The width is 2 + 1 + 2 + 1 = 6.
  EXPECT_EQ(exported[0], (TStringArray{"10", "4", "0", "a", "", "1099511627776"}));
  EXPECT_EQ(TableRowWidth(table, true, true), 6);

  TTypedRows copy = NamesAndSizes({});
  // The copy needs the same fields, because the exported rows carry no header and are read by
  // position.
  copy.AddColumn(ckText, 1, "Note", 50, 0, 0, ekNone, 0, {});
  ImportRowTable(copy, true, true, exported);
  ASSERT_EQ(copy.RowCount(), 2);
  EXPECT_EQ(copy.Rows[0].Numbers[0], int64_t{1} << 40);
  EXPECT_EQ(copy.Rows[0].Id, 10);
  EXPECT_EQ(copy.Rows[0].Id2, 4);
  EXPECT_TRUE(copy.Rows[1].Checked);
  EXPECT_EQ(copy.Rows[1].Numbers[0], -3);
}

TEST(TypedRowTableTest, ImportSkipsShortRowsAndReadsNonNumbersAsZero) {
  TTypedRows table = NamesAndSizes({});
  // A full row here has two ids, one text and one number, so four strings. The first row has three
  // and is skipped whole. "1e5" is no whole number and becomes 0, not 100000.
  ImportRowTable(table, true, false, {{"1", "2", "x"}, {"id", "7", "kept", "many"}, {"3", "4", "big", "1e5"}});
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Rows[0].Id, 0);
  EXPECT_EQ(table.Rows[0].Id2, 7);
  EXPECT_EQ(table.Rows[0].Numbers[0], 0);
  EXPECT_EQ(table.Rows[1].Texts[0], "big");
  EXPECT_EQ(table.Rows[1].Numbers[0], 0);
}

TEST(TypedRowTableTest, HeaderPutsEachCaptionAtItsFieldsPlace) {
  TTypedRows table;
  // View columns in another order than the fields.
  table.AddColumn(ckNumber, 0, "Size", 50, 0, 0, ekNone, 0, {});
  table.AddColumn(ckText, 1, "Second", 50, 0, 0, ekNone, 0, {});
  table.AddColumn(ckText, 0, "First", 50, 0, 0, ekNone, 0, {});
  const TStringRows exported = ExportRowTable(table, false, true, true);
  ASSERT_EQ(exported.size(), 1u);
  // The blank first caption stands over the check mark column. The table has no rows, so the
  // header is the only line.
  EXPECT_EQ(exported[0], (TStringArray{"", "First", "Second", "Size"}));
}

}  // namespace
