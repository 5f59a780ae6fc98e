#pragma once
// The job's table representation: rows of UTF-8 cells read from and written to
// delimiter-separated text.
#include <string>
#include <string_view>

#include "text/text_types.h"

class TCsvTable {
 public:
  TCsvTable();
  virtual ~TCsvTable();

  int32_t RowCount() const;
  // Cuts or extends the rows to n; every row then holds StoredColumnCount cells.
  void SetRowCount(int32_t n);
  // Cells of the first row; 0 without rows.
  int32_t ColumnCount() const;
  // Every row gets exactly n cells; n is stored.
  void SetColumnCount(int32_t n);
  // Appends copies, padding old and new rows with empty cells to one width.
  void AppendRows(const TStringRows& rows);
  // Parses the text and appends its rows (the table is not cleared first). False when
  // the settings cannot read any text: the message is shown and nothing is appended.
  bool AppendText(std::string_view text);
  std::string GetText() const;
  void Clear();

  TStringRows Rows;
  int32_t StoredColumnCount = 0;
  std::string LineBreak;
  std::string FieldSeparator;
  std::string Quote;
  bool QuoteAll = false;

 private:
  TStringRows SplitIntoRows(std::string_view text) const;
};
