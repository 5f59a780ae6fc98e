/*
 * Takes a CSV table from its locale-dependent defaults through appending, resizing and parsing to
 * writing back as text. The two parsing tests differ in their separator: with a single character,
 * quotes protect what they enclose, while with "::" they stay in the cells as ordinary text. The
 * tests that change process-wide state, the format settings and the message handler, put the
 * former value back themselves.
 */
#include "text/table/csv_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/format_settings.h"
#include "text/table/csv_codec.h"
#include "text/text_message.h"

namespace {

TEST(CsvTableTest, DefaultsFollowTheDecimalSeparator) {
  TFormatSettings& settings = DefaultFormatSettings();
  const char saved = settings.DecimalSeparator;
  settings.DecimalSeparator = ',';
  const TCsvTable comma_locale;
  settings.DecimalSeparator = '.';
  const TCsvTable point_locale;
  settings.DecimalSeparator = saved;
  EXPECT_NE(comma_locale.FieldSeparator, point_locale.FieldSeparator);
  EXPECT_NE(comma_locale.FieldSeparator, ",");
  EXPECT_TRUE(IsCsvLineBreak(point_locale.LineBreak));
  EXPECT_EQ(point_locale.Quote.size(), 1u);
  EXPECT_EQ(point_locale.ColumnCount(), 0);
}

TEST(CsvTableTest, AppendedRowsArePaddedToTheWidestRow) {
  TCsvTable table;
  table.AppendRows({{"a"}, {"b", "c"}});
  // The three-cell row also widens the two rows already stored, and the empty row becomes three
  // empty cells.
  table.AppendRows({{"d", "e", "f"}, {}});
  EXPECT_EQ(table.Rows, (TStringRows{{"a", "", ""}, {"b", "c", ""}, {"d", "e", "f"}, {"", "", ""}}));
  EXPECT_EQ(table.StoredColumnCount, 3);
  table.AppendRows({{"g"}});
  EXPECT_EQ(table.Rows.back(), (TStringArray{"g", "", ""}));
}

TEST(CsvTableTest, RowAndColumnCountsCutAndPad) {
  TCsvTable table;
  table.AppendRows({{"a", "b"}, {"c", "d"}});
  table.SetColumnCount(1);
  EXPECT_EQ(table.Rows, (TStringRows{{"a"}, {"c"}}));
  table.SetRowCount(3);
  EXPECT_EQ(table.Rows, (TStringRows{{"a"}, {"c"}, {""}}));
  table.Clear();
  EXPECT_EQ(table.RowCount(), 0);
  // Clear drops the rows but keeps the width, here 1 from the earlier cut.
  EXPECT_EQ(table.StoredColumnCount, 1);
}

TEST(CsvTableTest, CodecPathHonoursQuotesAndWritesBack) {
  TCsvTable table;
  table.FieldSeparator = ",";
  table.LineBreak = "\n";
  ASSERT_TRUE(table.AppendText("a,\"b,c\"\n\"line\r\nbreak\",d"));
  EXPECT_EQ(table.Rows, (TStringRows{{"a", "b,c"}, {"line\r\nbreak", "d"}}));
  EXPECT_EQ(table.GetText(), "a,\"b,c\"\n\"line\r\nbreak\",d\n");
}

TEST(CsvTableTest, SplitPathKeepsQuotesAndSkipsBlankLines) {
  TCsvTable table;
  table.FieldSeparator = "::";
  table.LineBreak = "\n";
  // Only LF ends a line here, so the CR stays in the third cell. The blank-only and empty lines
  // add no rows, and "d" is padded to three cells.
  ASSERT_TRUE(table.AppendText("\"a::b\":: c \r\n \t\n\nd"));
  EXPECT_EQ(table.Rows, (TStringRows{{"\"a", "b\"", " c \r"}, {"d", "", ""}}));
}

TEST(CsvTableTest, UnusableSettingsShowTheMessageAndAddNoRows) {
  std::vector<std::string> shown;
  const TTextMessageHandler previous = SetTextMessageHandler([&](const std::string& text) { shown.push_back(text); });
  TCsvTable table;
  table.AppendRows({{"kept"}});
  table.FieldSeparator = "";
  EXPECT_FALSE(table.AppendText("a,b"));
  SetTextMessageHandler(previous);
  EXPECT_EQ(shown, std::vector<std::string>{kCsvUnusableSettingsMessage});
  EXPECT_EQ(table.Rows, (TStringRows{{"kept"}}));
}

}  // namespace
