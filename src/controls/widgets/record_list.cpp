/*
 * Holds the records and reorders them by index permutations. A stored order of values is first
 * turned into such a permutation, which ApplyPermutation then carries out; both check it, so a bad
 * order leaves the records as they were.
 */
#include "controls/widgets/record_list.h"

#include <algorithm>
#include <utility>

#include "controls/widgets/permutation.h"

int TRecordList::AddRecord(TListRecord record) {
  records_.push_back(std::move(record));
  return Count() - 1;
}

void TRecordList::SetText(int index, std::string text) {
  if (index >= 0 && index < Count()) records_[index].Text = std::move(text);
}

int TRecordList::IndexOfValue(int32_t value) const {
  const auto found =
      std::find_if(records_.begin(), records_.end(), [value](const TListRecord& r) { return r.Value == value; });
  return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

TIntegerArray TRecordList::GetOrder() const {
  TIntegerArray order;
  order.reserve(records_.size());
  for (const TListRecord& record : records_) order.push_back(record.Value);
  return order;
}

std::optional<TIntegerArray> TRecordList::StoredOrderPermutation(TIntegerArray& values) const {
  if (values.size() > records_.size()) {
    std::erase_if(values, [this](int32_t value) { return !HasValue(value); });
  } else if (values.size() < records_.size()) {
    for (const TListRecord& record : records_)
      if (std::find(values.begin(), values.end(), record.Value) == values.end()) values.push_back(record.Value);
  }
  TIntegerArray order;
  order.reserve(values.size());
  // For records 10, 20, 30, the values {30, 10} were completed to {30, 10, 20} and give {2, 0, 1}.
  // Records that share a value map to the same index, so a list with such records has no valid
  // stored order.
  for (int32_t value : values) order.push_back(IndexOfValue(value));
  // Unknown values (-1) and repeated ones make no permutation.
  if (!IsPermutation(order, records_.size())) return std::nullopt;
  return order;
}

bool TRecordList::ApplyPermutation(const TIntegerArray& order) {
  // Checked before any move, as a repeated index would take a record already moved from.
  if (!IsPermutation(order, records_.size())) return false;
  std::vector<TListRecord> reordered;
  reordered.reserve(records_.size());
  for (int32_t index : order) reordered.push_back(std::move(records_[index]));
  records_ = std::move(reordered);
  return true;
}

void TRecordList::RemoveMarked(const std::vector<bool>& marked) {
  size_t kept = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (i < marked.size() && marked[i]) continue;
    // Kept records slide down over the gaps; the test avoids moving a record onto itself.
    if (kept != i) records_[kept] = std::move(records_[i]);
    ++kept;
  }
  records_.resize(kept);
}
