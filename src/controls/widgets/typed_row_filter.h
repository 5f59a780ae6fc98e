#pragma once
// Which rows of a typed list the filter lets through. A row is shown when every condition
// that applies passes; a condition of the wrong type for its kind, or naming a field the
// rows lack, does not apply.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/widgets/typed_rows.h"
#include "text/text_types.h"

enum TTypedFilterOperator : int32_t { tfEqual = 0, tfNotEqual = 1, tfContains = 2, tfStartsWith = 3 };
enum TTypedFilterType : int32_t { tfText = 0, tfNumber = 1 };

struct TRowFilterCondition {
  TTypedColumnKind Kind = ckText;
  int32_t DataIndex = 0;
  std::string Text;
  int64_t Number = 0;
  TTypedFilterOperator Operator = tfEqual;
  TTypedFilterType ConditionType = tfText;
};

// The indices of the rows that pass, in row order. Texts compare byte for byte.
TIntegerArray FilterRows(const TTypedRows& rows, const std::vector<TRowFilterCondition>& conditions);
