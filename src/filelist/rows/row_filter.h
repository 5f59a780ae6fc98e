#pragma once
// The row filter: conditions on a row's texts, joined by OR, that pick the rows a view shows
// without removing any. Only the full path and the audio texts as stored can be tested (of
// filled audio records); a condition on another column never matches.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_metadata.h"
#include "text/text_types.h"

enum TFilterOperator : int32_t { foEquals = 0, foContains = 1, foStartsWith = 2, foRegexMatches = 3 };

struct TFilterCondition {
  TFileColumnId ColumnId = 0;
  std::string Value;  // the text compared with, or the regular expression
  int32_t Operator = foEquals;
  // Both sides compare upper-cased; an expression matches without regard to case.
  bool IgnoreCase = false;
  int32_t Kind = 0;  // any other value skips the condition
};

// The indices of the rows that meet at least one condition, in row order. An empty value
// never matches contains or starts-with; an expression that does not compile, or whose
// search outruns its budget, matches no row.
TIntegerArray FilterRows(const std::deque<TFileItem>& items, const TMetadataResults& results,
                         const std::vector<TFilterCondition>& conditions);
