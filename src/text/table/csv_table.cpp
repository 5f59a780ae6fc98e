/*
 * Holds a table in memory and moves it to and from delimited text by the settings in its public
 * fields, which are read anew at each call. AppendText picks the way in: TCsvCodec when the
 * settings suit it, else a plain cut by SplitIntoRows that knows no quotes. Both ways end in
 * AppendRows, which brings old and new rows to one width.
 */
#include "text/table/csv_table.h"

#include <algorithm>

#include "platform/format_settings.h"
#include "text/table/csv_codec.h"
#include "text/text_message.h"
#include "text/strings/text_split.h"

namespace {

constexpr const char* kDefaultLineBreak = "\r\n";
constexpr const char* kDefaultQuote = "\"";
// With a decimal comma, numbers hold commas, so the cells are separated by semicolons.
constexpr const char* kSeparatorForDecimalComma = ";";
constexpr const char* kSeparatorForDecimalPoint = ",";

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace

TCsvTable::TCsvTable()
    : LineBreak(kDefaultLineBreak),
      FieldSeparator(DefaultFormatSettings().DecimalSeparator == ',' ? kSeparatorForDecimalComma
                                                                    : kSeparatorForDecimalPoint),
      Quote(kDefaultQuote) {}

TCsvTable::~TCsvTable() { Clear(); }

int32_t TCsvTable::RowCount() const { return static_cast<int32_t>(Rows.size()); }

void TCsvTable::SetRowCount(int32_t n) {
  Rows.resize(std::max(n, 0));
  // Existing rows are resized as well, so cells beyond StoredColumnCount are lost.
  for (TStringArray& row : Rows) row.resize(std::max(StoredColumnCount, 0));
}

int32_t TCsvTable::ColumnCount() const { return Rows.empty() ? 0 : static_cast<int32_t>(Rows.front().size()); }

void TCsvTable::SetColumnCount(int32_t n) {
  for (TStringArray& row : Rows) row.resize(std::max(n, 0));
  StoredColumnCount = n;
}

void TCsvTable::AppendRows(const TStringRows& rows) {
  int32_t width = ColumnCount();
  size_t widest = 0;
  for (const TStringArray& row : rows) widest = std::max(widest, row.size());
  // Widening comes first so that the old rows are padded and StoredColumnCount follows. Adding
  // rows of 3 and 1 cells to a table 2 wide makes everything 3 wide.
  if (width < static_cast<int32_t>(widest)) {
    width = static_cast<int32_t>(widest);
    SetColumnCount(width);
  }
  Rows.reserve(Rows.size() + rows.size());
  for (const TStringArray& row : rows) {
    Rows.push_back(row);
    Rows.back().resize(width);
  }
}

TStringRows TCsvTable::SplitIntoRows(std::string_view text) const {
  TStringRows rows;
  // A text ending in LineBreak yields an empty last piece, which counts as blank and adds no row.
  for (const std::string& line : SplitText(LineBreak, text))
    if (!IsBlankLine(line)) rows.push_back(SplitText(FieldSeparator, line));
  return rows;
}

bool TCsvTable::AppendText(std::string_view text) {
  const TCsvCodec codec(LineBreak, FieldSeparator, Quote, QuoteAll);
  if (codec.SettingsUsable()) {
    AppendRows(codec.ParseText(text));
    return true;
  }
  // Cutting at an empty text would be meaningless: the settings cannot read anything.
  if (LineBreak.empty() || FieldSeparator.empty()) {
    ShowTextMessage(kCsvUnusableSettingsMessage);
    return false;
  }
  AppendRows(SplitIntoRows(text));
  return true;
}

std::string TCsvTable::GetText() const {
  return TCsvCodec(LineBreak, FieldSeparator, Quote, QuoteAll).WriteRows(Rows);
}

// The settings and StoredColumnCount survive, so a later SetRowCount makes rows of the former
// width.
void TCsvTable::Clear() { Rows.clear(); }
