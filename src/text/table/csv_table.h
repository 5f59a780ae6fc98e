#pragma once
// The job's table representation: rows of UTF-8 cells read from and written to
// delimiter-separated text.
#include <string>
#include <string_view>

#include "text/strings/char_conversions.h"
#include "text/text_types.h"

// Arithmetic of TCsvTable::CalculateColumn; other values change nothing.
using TColumnArithmetic = int32_t;
constexpr TColumnArithmetic caAdd = 0;
constexpr TColumnArithmetic caSubtract = 1;
constexpr TColumnArithmetic caMultiply = 2;
constexpr TColumnArithmetic caDivide = 3;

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

  // Column operations. A column is a 0-based index into every row; a cell is touched
  // only in rows that have the column, an index below 0 touches nothing. Operations
  // with a result give false when no row has the column; the list forms stop at the
  // first false unless they say otherwise.

  // Find replaced in the column's cells: with whole_cell a matching cell becomes the
  // replacement, else every occurrence is replaced. A regular expression when
  // is_regex, else byte-exact with match_case, else ignoring case.
  bool ReplaceInColumn(std::string_view find, std::string_view replacement, bool match_case, bool is_regex,
                       bool whole_cell, int32_t column);
  bool ReplaceInColumns(std::string_view find, std::string_view replacement, bool match_case, bool is_regex,
                        bool whole_cell, const TIntegerArray& columns);
  // Columns 0 to StoredColumnCount - 1.
  bool ReplaceInAllColumns(std::string_view find, std::string_view replacement, bool match_case, bool is_regex,
                           bool whole_cell);
  // Removes the cells at the listed columns; an index listed twice removes two cells.
  // StoredColumnCount stays.
  void DeleteColumns(const TIntegerArray& columns);
  // Trimming removes bytes below 0x21 from every cell (from the listed columns).
  bool TrimCells();
  bool TrimCellsLeft();
  bool TrimCellsRight();
  // Go on past indexes below 0; always true.
  bool TrimColumnsLeft(const TIntegerArray& columns);
  bool TrimColumnsRight(const TIntegerArray& columns);
  bool ChangeColumnCase(TCaseMode mode, int32_t column);
  // Goes on past a column no row has; true when every column was found.
  bool ChangeColumnsCase(TCaseMode mode, const TIntegerArray& columns);
  // Numeric cells (either decimal separator) get the operation with the operand and
  // are written in general format, 15 digits, with the default format settings;
  // other cells, and division by 0, stay.
  bool CalculateColumn(int32_t column, TColumnArithmetic operation, long double operand);
  bool CalculateColumns(TColumnArithmetic operation, const TIntegerArray& columns, long double operand);

  TStringRows Rows;
  int32_t StoredColumnCount = 0;
  std::string LineBreak;
  std::string FieldSeparator;
  std::string Quote;
  bool QuoteAll = false;

 private:
  TStringRows SplitIntoRows(std::string_view text) const;
};
