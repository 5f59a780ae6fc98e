#include "text/table/csv_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/text_message.h"

namespace {

struct ParseCase {
  std::string text;
  TStringRows rows;
};

class CsvParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, GivesTheRowsOfTheText) {
  const TCsvCodec codec("\r\n", ",", "\"", false);
  EXPECT_EQ(codec.ParseText(GetParam().text), GetParam().rows) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseTest,
    testing::Values(
        ParseCase{"", {}}, ParseCase{"a", {{"a"}}}, ParseCase{"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        // Any final break ends the last row and adds nothing.
        ParseCase{"a\r\n", {{"a"}}}, ParseCase{"a\n", {{"a"}}}, ParseCase{"a\r", {{"a"}}},
        ParseCase{"a\nb", {{"a"}, {"b"}}},
        // Empty lines and a break at the start make no rows.
        ParseCase{"\na\n\n\r\nb", {{"a"}, {"b"}}},
        // Empty cells at the start, in the middle, before a break and at the very end.
        ParseCase{",a,,b,\nc,", {{"", "a", "", "b", ""}, {"c", ""}}},
        // Quoted cells keep separators and breaks; quotes are removed and undoubled.
        ParseCase{"\"a,b\",\"c\r\nd\"\n\"x\"\"y\"", {{"a,b", "c\r\nd"}, {"x\"y"}}},
        ParseCase{"\"\"\"\",\"\"", {{"\"", ""}}},
        // A doubled quote never ends the cell: what follows stays inside.
        ParseCase{"\"a\"\",b\"", {{"a\",b"}}},
        // A quote inside an unquoted cell is a character.
        ParseCase{"a\"b,c", {{"a\"b", "c"}}},
        // Bytes after a closing quote stay with that quote.
        ParseCase{"\"a\"x,y", {{"a\"x", "y"}}},
        // Malformed cells at the very end lose nothing but their opening quote.
        ParseCase{"x,\"a\"x", {{"x", "a\"x"}}}, ParseCase{"x,\"ab", {{"x", "ab"}}},
        ParseCase{"\"a,b\n", {{"a,b\n"}}}));

TEST(CsvCodecTest, UnusableSettingsShowTheMessageAndGiveNoRows) {
  for (const TCsvCodec& codec : {TCsvCodec("\t", ",", "\"", false), TCsvCodec("\n", ",,", "\"", false),
                                 TCsvCodec("\n", ",", "", false)}) {
    std::vector<std::string> shown;
    const TTextMessageHandler previous = SetTextMessageHandler([&](const std::string& text) { shown.push_back(text); });
    EXPECT_TRUE(codec.ParseText("a,b\nc").empty());
    SetTextMessageHandler(previous);
    EXPECT_EQ(shown, std::vector<std::string>{kCsvUnusableSettingsMessage});
  }
}

struct WriteCase {
  TStringRows rows;
  std::string line_break;
  bool quote_all;
  std::string text;
};

class CsvWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(CsvWriteTest, WritesEveryRowWithItsBreak) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(TCsvCodec(c.line_break, ",", "\"", c.quote_all).WriteRows(c.rows), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvWriteTest,
    testing::Values(WriteCase{{}, "\r\n", false, ""}, WriteCase{{{}, {"a"}}, "\n", false, "a\n"},
                    WriteCase{{{"a", ""}, {"b,c", "q\""}}, "\r\n", false, "a,\r\n\"b,c\",\"q\"\"\"\r\n"},
                    WriteCase{{{"", "x"}}, "\n", true, "\"\",\"x\"\n"},
                    // A lone CR or LF is quoted whatever the row break, else it would end the row.
                    WriteCase{{{"a\rb", "c\nd"}}, "\r\n", false, "\"a\rb\",\"c\nd\"\r\n"},
                    WriteCase{{{"a\r\nb"}}, "\n", false, "\"a\r\nb\"\n"}));

TEST(CsvCodecTest, WrittenCellsReadBackUnchanged) {
  const TStringRows rows = {{"plain", "with,comma", "\"quoted\""}, {"cr\ronly", "lf\nonly", "crlf\r\nboth"},
                            {"", "end\"", "x"}};
  for (const char* line_break : {"\r\n", "\n", "\r"}) {
    const TCsvCodec codec(line_break, ",", "\"", false);
    EXPECT_EQ(codec.ParseText(codec.WriteRows(rows)), rows) << testing::PrintToString(line_break);
  }
}

TEST(CsvCodecTest, GeneratedTablesReadBackUnchanged) {
  const char* const kPieces[] = {"a", ",", "\"", "\r", "\n", "\r\n", " ", "\xC3\xA9", ";"};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> count(0, 4);
  for (int round = 0; round < 500; ++round) {
    TStringRows rows(1 + round % 5);
    for (TStringArray& row : rows) {
      row.resize(1 + count(random));
      for (std::string& cell : row)
        for (int n = count(random); n > 0; --n) cell += kPieces[pick(random)];
      // A row of one empty cell is an empty line, which reading drops.
      if (row.size() == 1 && row[0].empty()) row[0] = "x";
    }
    for (const char* line_break : {"\r\n", "\n", "\r"}) {
      const TCsvCodec codec(line_break, ",", "\"", round % 7 == 0);
      ASSERT_EQ(codec.ParseText(codec.WriteRows(rows)), rows) << testing::PrintToString(codec.WriteRows(rows));
    }
  }
}

}  // namespace
