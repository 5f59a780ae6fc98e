/*
 * Picks the rows of a typed list that a set of conditions lets through. FilterRows asks RowPasses
 * about each row, which asks ConditionPasses, which sends the condition on to the text or the
 * number test. Those answer pass, fail or, as nullopt, that the condition does not apply, and only
 * a fail hides a row.
 */
#include "controls/widgets/typed_row_filter.h"

#include <optional>

namespace {

std::optional<bool> TextPasses(const TTypedRow& row, const TRowFilterCondition& condition) {
  if (condition.DataIndex < 0 || static_cast<size_t>(condition.DataIndex) >= row.Texts.size()) return std::nullopt;
  const std::string& text = row.Texts[static_cast<size_t>(condition.DataIndex)];
  switch (condition.Operator) {
    case tfEqual:
      return text == condition.Text;
    case tfNotEqual:
      return text != condition.Text;
    case tfContains:
      return text.find(condition.Text) != std::string::npos;
    case tfStartsWith:
      return text.starts_with(condition.Text);
  }
  return std::nullopt;
}

// Only the equality operators apply to numbers; tfContains or tfStartsWith gives nullopt and so
// hides no row.
std::optional<bool> NumberPasses(const TTypedRow& row, const TRowFilterCondition& condition) {
  if (condition.DataIndex < 0 || static_cast<size_t>(condition.DataIndex) >= row.Numbers.size()) return std::nullopt;
  const int64_t number = row.Numbers[static_cast<size_t>(condition.DataIndex)];
  if (condition.Operator == tfEqual) return number == condition.Number;
  if (condition.Operator == tfNotEqual) return number != condition.Number;
  return std::nullopt;
}

std::optional<bool> ConditionPasses(const TTypedRow& row, const TRowFilterCondition& condition) {
  if (condition.ConditionType == tfText && condition.Kind == ckText) return TextPasses(row, condition);
  if (condition.ConditionType == tfNumber && condition.Kind == ckNumber) return NumberPasses(row, condition);
  return std::nullopt;
}

bool RowPasses(const TTypedRow& row, const std::vector<TRowFilterCondition>& conditions) {
  for (const TRowFilterCondition& condition : conditions) {
    // An empty optional does not equal false, so a condition that does not apply is passed over;
    // with no conditions each row passes.
    if (ConditionPasses(row, condition) == false) return false;
  }
  return true;
}

}  // namespace

TIntegerArray FilterRows(const TTypedRows& rows, const std::vector<TRowFilterCondition>& conditions) {
  TIntegerArray passing;
  for (int32_t index = 0; index < rows.RowCount(); ++index) {
    if (RowPasses(rows.Rows[static_cast<size_t>(index)], conditions)) passing.push_back(index);
  }
  return passing;
}
