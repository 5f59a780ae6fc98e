// Column operations of TCsvTable.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/number_format.h"
#include "text/table/csv_table.h"
#include "text/strings/string_sort.h"
#include "text/strings/text_match_rules.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

using TCellEdit = std::function<void(std::string&)>;

// Applies the edit to the column's cell in every row that has it; false when none has.
bool EditColumn(TStringRows& rows, int32_t column, const TCellEdit& edit) {
  // Refused before the cast below, which would turn -1 into a huge index.
  if (column < 0) return false;
  const auto index = static_cast<size_t>(column);
  bool found = false;
  for (TStringArray& row : rows) {
    // Rows may differ in length, and a short one is skipped, not padded. With rows of 3 and 1
    // cells, column 2 edits the first row alone and the result is still true.
    if (index >= row.size()) continue;
    edit(row[index]);
    // Records that the cell exists, not that the edit changed it.
    found = true;
  }
  return found;
}

// Every column of the list in order, stopping at the first column no row has.
bool EditColumnsWhileFound(TStringRows& rows, const TIntegerArray& columns, const TCellEdit& edit) {
  // Columns edited before the stop keep their edits. An empty list gives true, and a column listed
  // twice is edited twice.
  return std::all_of(columns.begin(), columns.end(),
                     [&](int32_t column) { return EditColumn(rows, column, edit); });
}

void EditEveryCell(TStringRows& rows, const TCellEdit& edit) {
  for (TStringArray& row : rows)
    for (std::string& cell : row) edit(cell);
}

// The lambdas capture the views by value, which copies the pointers but not the characters, so the
// returned edit must not outlive the strings behind find and replacement. The methods below use it
// up within their own call.
TCellEdit ReplaceInCell(std::string_view find, std::string_view replacement, bool match_case, bool is_regex,
                        bool whole_cell) {
  const TMatchRule rule{is_regex, match_case, TMatchPlace::WholeText};
  if (whole_cell)
    return [=](std::string& cell) {
      if (MatchesRule(cell, find, rule)) cell = replacement;
    };
  return [=](std::string& cell) { cell = ReplaceByRule(cell, find, replacement, rule); };
}

void TrimCellBothEnds(std::string& cell) { cell = Trim(cell); }
void TrimCellStart(std::string& cell) { cell = TrimLeft(cell); }
void TrimCellEnd(std::string& cell) { cell = TrimRight(cell); }

// Returns false, with result left as it was, for a division by zero or an operation outside the
// four; the caller then keeps the cell.
bool Calculate(long double x, TColumnArithmetic operation, long double operand, long double& result) {
  switch (operation) {
    case caAdd: result = x + operand; return true;
    case caSubtract: result = x - operand; return true;
    case caMultiply: result = x * operand; return true;
    case caDivide:
      if (operand == 0) return false;
      result = x / operand;
      return true;
    default: return false;
  }
}

// The number formatter takes doubles: a finite result beyond their range would be
// written as "Inf" or 0, so its cell keeps the number it holds.
bool FitsDouble(long double value) {
  const auto narrowed = static_cast<double>(value);
  // Infinity and NaN pass as they are. A finite value must stay finite and must not turn into
  // zero: where long double is the wider type, 1e400 narrows to infinity and 1e-400 to 0, so both
  // are refused.
  return !std::isfinite(value) || (std::isfinite(narrowed) && (narrowed == 0) == (value == 0));
}

TCellEdit CalculateCell(TColumnArithmetic operation, long double operand) {
  return [operation, operand](std::string& cell) {
    long double x = 0;
    long double result = 0;
    // The tests run in this order because each needs the value from the one before. Failing one of
    // them leaves the cell's text untouched, so a heading in a column of numbers survives.
    if (!TryTextToFloat(cell, x) || !Calculate(x, operation, operand, result) || !FitsDouble(result)) return;
    // A cell that gets here is rewritten in the formatter's form even when its value stays the
    // same, as when 0 is added.
    cell = FloatToStrF(static_cast<double>(result), ffGeneral, 15, 0, DefaultFormatSettings());
  };
}

}  // namespace

// True means that some row has the column, even if nothing in it matched.
bool TCsvTable::ReplaceInColumn(std::string_view find, std::string_view replacement, bool match_case,
                                bool is_regex, bool whole_cell, int32_t column) {
  return EditColumn(Rows, column, ReplaceInCell(find, replacement, match_case, is_regex, whole_cell));
}

bool TCsvTable::ReplaceInColumns(std::string_view find, std::string_view replacement, bool match_case,
                                 bool is_regex, bool whole_cell, const TIntegerArray& columns) {
  return EditColumnsWhileFound(Rows, columns, ReplaceInCell(find, replacement, match_case, is_regex, whole_cell));
}

bool TCsvTable::ReplaceInAllColumns(std::string_view find, std::string_view replacement, bool match_case,
                                    bool is_regex, bool whole_cell) {
  // The clamp keeps a negative count from becoming an enormous size in the cast.
  TIntegerArray columns(static_cast<size_t>(std::max(StoredColumnCount, 0)));
  std::iota(columns.begin(), columns.end(), 0);
  // If the count exceeds the widest row, the existing columns are all edited before the result
  // turns false: with a count of 5 and a widest row of 3 cells, columns 0 to 2 are edited and
  // column 3 ends the run.
  return ReplaceInColumns(find, replacement, match_case, is_regex, whole_cell, columns);
}

void TCsvTable::DeleteColumns(const TIntegerArray& columns) {
  // Sorting a copy leaves the caller's list in its order. For columns {0, 2} of a row a, b, c, d,
  // first c and then a is removed, which leaves b, d.
  TIntegerArray sorted = columns;
  SortInts(sorted);
  // From the highest index down, so a removal never shifts a column still to go.
  for (auto it = sorted.rbegin(); it != sorted.rend() && *it >= 0; ++it) {
    const auto index = static_cast<size_t>(*it);
    for (TStringArray& row : Rows)
      if (index < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

bool TCsvTable::TrimCells() {
  EditEveryCell(Rows, TrimCellBothEnds);
  return true;
}

bool TCsvTable::TrimCellsLeft() {
  EditEveryCell(Rows, TrimCellStart);
  return true;
}

bool TCsvTable::TrimCellsRight() {
  EditEveryCell(Rows, TrimCellEnd);
  return true;
}

// A column that no row has is passed over and the rest are still trimmed, unlike the replacing and
// calculating methods, which stop there. The result is true either way.
bool TCsvTable::TrimColumnsLeft(const TIntegerArray& columns) {
  for (int32_t column : columns) EditColumn(Rows, column, TrimCellStart);
  return true;
}

bool TCsvTable::TrimColumnsRight(const TIntegerArray& columns) {
  for (int32_t column : columns) EditColumn(Rows, column, TrimCellEnd);
  return true;
}

bool TCsvTable::ChangeColumnCase(TCaseMode mode, int32_t column) {
  return EditColumn(Rows, column, [mode](std::string& cell) { cell = ChangeCase(cell, mode); });
}

bool TCsvTable::ChangeColumnsCase(TCaseMode mode, const TIntegerArray& columns) {
  bool every_found = true;
  // The call stands left of && so that it runs for each column even after one was missing; the
  // other way round, the first false would skip the rest. For {0, 9, 1} on rows of two cells,
  // columns 0 and 1 are changed and the result is false.
  for (int32_t column : columns) every_found = ChangeColumnCase(mode, column) && every_found;
  return every_found;
}

bool TCsvTable::CalculateColumn(int32_t column, TColumnArithmetic operation, long double operand) {
  return EditColumn(Rows, column, CalculateCell(operation, operand));
}

// Stops at the first column no row has; columns calculated before it are not set back.
bool TCsvTable::CalculateColumns(TColumnArithmetic operation, const TIntegerArray& columns, long double operand) {
  return EditColumnsWhileFound(Rows, columns, CalculateCell(operation, operand));
}
