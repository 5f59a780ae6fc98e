#pragma once
// The keys the file list sorts its rows by, one per row, worked out once before the sort so
// that comparisons read only a prepared value, and the order they give. The keys live beside
// the rows for the length of one sort: rows carry no sort fields.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_metadata.h"
#include "text/text_types.h"

enum class TSortKeyKind { None, Number, Text, Float };

struct TSortKeys {
  TSortKeyKind Kind = TSortKeyKind::None;
  // Only the vector of the kind is filled, one entry per row.
  std::vector<int64_t> Numbers;
  TStringArray Texts;
  std::vector<double> Floats;
};

// What the keys of some kinds need beyond the rows.
struct TSortKeyContext {
  int32_t FolderLevel = 0;
  // The target name of an item; unset, every row's key is the not-available text.
  std::function<std::string(int32_t item, int32_t sub_key)> TargetName;
};

// The key kind of a column kind; None for an id that is no column kind.
TSortKeyKind SortKeyKindOf(TFileColumnId id);

// Every row's key by the column (id, sub_key). Names, paths, extensions, folders, extra
// texts and target names compare without letter case; record texts as stored. A record not
// filled yet gives the keys of zero values and empty texts; a row without one the kind's
// no-record key.
TSortKeys MakeSortKeys(const std::deque<TFileItem>& items, const TMetadataResults& results, TFileColumnId id,
                       int32_t sub_key, const TSortKeyContext& context);

// The rows' new order: entry k is the index of the row that goes to position k. Texts
// compare byte for byte, NaN before every other floating-point value. With `stable`, rows
// with equal keys keep their order.
TIntegerArray SortedOrder(const TSortKeys& keys, bool ascending, bool stable);
