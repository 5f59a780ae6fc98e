#pragma once
// The records a record list box shows, in display order. The box keeps one empty line per
// record and draws from here; its value is the records' values in this order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/text_types.h"

struct TListRecord {
  int32_t Slot = -1;    // interface text slot of the caption, -1 for none
  std::string Data;     // free text of the owner
  int32_t Value = 0;    // identifies the record
  std::string Text;     // the caption drawn
  bool Enabled = true;  // false draws the caption gray
};

class TRecordList {
 public:
  const std::vector<TListRecord>& Records() const { return records_; }
  int Count() const { return static_cast<int>(records_.size()); }

  // Appends and returns the new record's index.
  int AddRecord(TListRecord record);
  void SetText(int index, std::string text);
  void Clear() { records_.clear(); }

  // The first record with that value, -1 for none.
  int IndexOfValue(int32_t value) const;
  TIntegerArray GetOrder() const;

  // The permutation that shows a stored order. When the counts differ, values no record
  // has are dropped (with more values than records) or the values of records it lacks are
  // appended in record order (with fewer); `values` keeps that change. Nothing when the
  // counts still differ or a value is unknown or repeated.
  std::optional<TIntegerArray> StoredOrderPermutation(TIntegerArray& values) const;
  // Record i becomes the former record `order[i]`; false, nothing changed, unless `order`
  // is a permutation of the records.
  bool ApplyPermutation(const TIntegerArray& order);
  // Removes the records whose flag is set; flags past the end count as unset.
  void RemoveMarked(const std::vector<bool>& marked);

 private:
  bool HasValue(int32_t value) const { return IndexOfValue(value) >= 0; }

  std::vector<TListRecord> records_;
};
