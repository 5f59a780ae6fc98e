/*
 * Keeps the rows in a deque and carries two index lists beside it: rows not yet taken for
 * metadata, and rows the filter lets through. A new row passes the admission tests, is appended,
 * and is then noted for the duplicate test. Sorts and removals shift items, so they rewrite both
 * lists in the same call, as the lists hold positions. The duplicate test asks a bit filter first
 * and a set of full paths second. A removal leaves that set out of date, so AfterRemove has to
 * follow RemoveRows or RemoveItems.
 */
#include "filelist/rows/file_list.h"

#include <algorithm>

#include "platform/case_mapping.h"
#include "text/encoding/code_page_names.h"
#include "text/encoding/text_file_stats.h"
#include "text/strings/file_paths.h"

namespace {

// Index lists into the items after `count` items from `first` went.
void DropRemovedIndices(TIntegerArray& indices, int32_t first, int32_t count) {
  // Erasing goes before shifting: with first 3 and count 2, {1, 4, 6} loses 4 and its 6 becomes 4,
  // giving {1, 4}. Shifted first, the old 6 would look like a removed row.
  std::erase_if(indices, [&](int32_t index) { return index >= first && index < first + count; });
  for (int32_t& index : indices)
    if (index >= first + count) index -= count;
}

// Index lists into the items after they moved: `moved` holds each old index's new one, -1
// for an item that went.
void MoveIndices(TIntegerArray& indices, const TIntegerArray& moved) {
  std::erase_if(indices, [&](int32_t index) { return moved[static_cast<size_t>(index)] < 0; });
  for (int32_t& index : indices) index = moved[static_cast<size_t>(index)];
}

}  // namespace

std::string TFileList::GetFileName(int32_t index) const {
  return IsValidIndex(index) ? Item(index).FullPath() : std::string();
}

int32_t TFileList::RowCount() const {
  return filtered_ ? static_cast<int32_t>(filtered_indices_.size()) : GetCount();
}

int32_t TFileList::ItemIndex(int32_t row) const {
  if (row < 0 || row >= RowCount()) return -1;
  return filtered_ ? filtered_indices_[static_cast<size_t>(row)] : row;
}

int32_t TFileList::RowOfItem(int32_t index) const {
  if (!IsValidIndex(index)) return -1;
  if (!filtered_) return index;
  const int32_t row = RowsBefore(index);
  // RowsBefore gives the place where the item would stand, so the entry there has to be compared:
  // with {2, 5, 9}, item 6 lands on row 2, which holds 9, and yields -1. The row test comes first
  // because an item past 9 lands on row 3, outside the list.
  return row < RowCount() && filtered_indices_[static_cast<size_t>(row)] == index ? row : -1;
}

int32_t TFileList::RowsBefore(int32_t index) const {
  if (!filtered_) return std::clamp(index, 0, GetCount());
  // A binary search, so filtered_indices_ must be ascending.
  return static_cast<int32_t>(std::lower_bound(filtered_indices_.begin(), filtered_indices_.end(), index) -
                              filtered_indices_.begin());
}

bool TFileList::SetFiltered(bool value) {
  if (value == filtered_) return false;
  filtered_ = value;
  if (filtered_) ApplyFilter();
  return true;
}

// Rebuilds the whole set from the items. AppendRow does not add to it, so while the filter is on a
// new row stays hidden until this runs again.
void TFileList::ApplyFilter() {
  if (FilterSuspended) return;
  filtered_indices_ = FilterRows(items_, Results, FilterConditions);
}

TIntegerArray TFileList::SortByColumn(TFileColumnId id, int32_t sub_key, bool ascending,
                                      const TSortKeyContext& context) {
  if (GetCount() < 2 || SortKeyKindOf(id) == TSortKeyKind::None) return {};
  return Reorder(SortedOrder(MakeSortKeys(items_, Results, id, sub_key, context), ascending, StableSort));
}

// `order` must name every item, since one left out is lost when items_ is replaced. For {2, 0, 1}
// the result is {1, 2, 0}: the row at 0 went to 1, the one at 1 to 2 and the one at 2 to 0.
TIntegerArray TFileList::Reorder(const TIntegerArray& order) {
  TIntegerArray new_position(order.size());
  for (size_t position = 0; position < order.size(); ++position)
    new_position[static_cast<size_t>(order[position])] = static_cast<int32_t>(position);
  std::deque<TFileItem> sorted;
  // The rows are read in random order: asking for a few rows ahead hides most of the wait
  // for memory, which grows with the list.
  constexpr size_t kPrefetchDistance = 8;
  for (size_t position = 0; position < order.size(); ++position) {
    if (position + kPrefetchDistance < order.size())
      __builtin_prefetch(&items_[static_cast<size_t>(order[position + kPrefetchDistance])]);
    sorted.push_back(std::move(items_[static_cast<size_t>(order[position])]));
  }
  items_ = std::move(sorted);
  // Rows waiting for metadata and the filtered rows stay the same rows; the filter's set
  // stays in row order.
  for (int32_t& index : new_indices_) index = new_position[static_cast<size_t>(index)];
  for (int32_t& index : filtered_indices_) index = new_position[static_cast<size_t>(index)];
  // Mapping can break the order RowsBefore searches by: filtered rows {0, 2} under new positions
  // {1, 2, 0} become {1, 0} and are sorted back to {0, 1}.
  std::sort(filtered_indices_.begin(), filtered_indices_.end());
  return new_position;
}

bool TFileList::AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder, bool scanning) {
  if (!Settings.AllowDuplicates && IsDuplicate(path)) {
    ++SkippedDuplicates;
    return false;
  }
  if (Settings.FilterAddedFiles) {
    if (Settings.RegexFilter.HasExpression() && !Settings.RegexFilter.Matches(path)) {
      ++SkippedByRegex;
      return false;
    }
    // Hidden and binary refusals raise no counter, so GetSkippedCount leaves them out.
    if (!Settings.IncludeHidden && entry.Hidden) return false;
    if (Settings.SkipBinary && !scanning && IsBinaryFile(path)) return false;
  }
  // With FilterAddedFiles off, a scanned file still has its extension tested here.
  const bool extension_tested = scanning && Settings.FilterAddedFiles;
  if (!is_folder && !extension_tested && !Settings.NameFilter.PassAll() &&
      !Settings.NameFilter.Matches(UTF8UpperCase(ExtractExtNoDot(path)), !Settings.FilterAddedFiles)) {
    ++SkippedByName;
    return false;
  }
  AppendRow(path, entry, is_folder);
  return true;
}

int32_t TFileList::AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder) {
  const int32_t index = GetCount();
  TFileItem& item = items_.emplace_back(MakeFileItem(path, entry, is_folder, Settings.RowFill, Results));
  if (is_folder && Settings.RowFill.Kinds.FolderStats) {
    // Without statistics the slot and size stay as MakeFileItem set them; FillFolderStatistics
    // tries again for folder rows whose slot is kRecordPending.
    if (const auto statistics = GetFolderStatistics(path, false)) {
      item.FolderStatsSlot = Results.AddFolderStats(*statistics);
      item.Size = statistics->TotalSize;
    }
  }
  new_indices_.push_back(index);
  if ((Settings.RowFill.ExtraTextCount > 0 || Settings.RowFill.ExtraValueCount > 0) && FillExtra)
    FillExtra(index, path, items_[static_cast<size_t>(index)]);
  // The row must already be in items_: noting the path can grow the duplicate filter, which is
  // refilled from items_ and would otherwise miss this row.
  NoteRowPath(path);
  return index;
}

void TFileList::SetExtraTextCount(int32_t count) { SetExtraCount(Settings.RowFill.ExtraTextCount, count); }

void TFileList::SetExtraValueCount(int32_t count) { SetExtraCount(Settings.RowFill.ExtraValueCount, count); }

void TFileList::SetExtraCount(int32_t& field, int32_t count) {
  if (count != 0 && count <= field) return;
  // `field` refers to one of the two counts in Settings, so it is set before the loop hands both
  // to SizeExtras.
  field = std::max(count, 0);
  for (TFileItem& item : items_) item.SizeExtras(Settings.RowFill.ExtraTextCount, Settings.RowFill.ExtraValueCount);
}

bool TFileList::IsDuplicate(const std::string& path) const {
  // A miss in the bit filter settles the answer, so the path set is built only after a possible
  // hit.
  if (!duplicate_filter_.MayContain(path)) return false;
  if (!row_paths_ready_) {
    row_paths_.reserve(items_.size());
    for (const TFileItem& row : items_) row_paths_.insert(row.FullPath());
    row_paths_ready_ = true;
  }
  return row_paths_.contains(path);
}

void TFileList::NoteRowPath(const std::string& path) {
  duplicate_filter_.Add(path);
  if (row_paths_ready_) row_paths_.insert(path);
  if (duplicate_filter_.AddedCount() > duplicate_threshold_) GrowDuplicateFilter();
}

void TFileList::GrowDuplicateFilter() {
  const int32_t bits = duplicate_filter_.BitCount();
  constexpr int32_t kSmallFilterBits = 5000;
  constexpr int32_t kFirstGrowthBits = 64937;
  // The new filter is filled from the rows, which also sheds the paths of removed ones. From 4027
  // bits it goes to 64937 with threshold 56495, then to 3 * 64937 + 13 = 194824 with threshold
  // 169496.
  const int32_t grown = bits < kSmallFilterBits ? kFirstGrowthBits : 3 * bits + 13;
  duplicate_filter_ = TBitHashFilter(grown);
  for (const TFileItem& row : items_) duplicate_filter_.Add(row.FullPath());
  duplicate_threshold_ = static_cast<int32_t>(grown * kDuplicateLoadFactor);
}

void TFileList::ForgetRowPaths() {
  row_paths_.clear();
  row_paths_ready_ = false;
}

int32_t TFileList::GetSkippedCount() const { return SkippedByName + SkippedByRegex + SkippedDuplicates; }

void TFileList::ResetSkippedCounts() { SkippedByName = SkippedByRegex = SkippedDuplicates = 0; }

TIntegerArray TFileList::TakeNewIndices() {
  TIntegerArray added = std::move(new_indices_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  new_indices_.clear();
  return added;
}

bool TFileList::SetItemStatus(int32_t index, TJobStatus status) {
  if (!IsValidIndex(index)) return false;
  items_[static_cast<size_t>(index)].Status = status;
  return true;
}

bool TFileList::RefreshTextStats(int32_t index) {
  if (!IsValidIndex(index)) return false;
  TFileItem& item = items_[static_cast<size_t>(index)];
  // A row its worker has not reached yet is measured now, when the kind is on.
  const bool may_add = item.TextStatsSlot == kNoRecord && Settings.RowFill.Kinds.TextStats && !item.IsFolder;
  if (!may_add && RecordAt(Results.TextStats, item.TextStatsSlot) == nullptr) return false;
  TTextFileStats stats;
  // A file that is gone or cannot be read keeps what was measured; a binary one is news.
  if (!stats.LoadFromFile(item.FullPath()) && stats.CodePage != cpBinary) return false;
  // The record is made only once there is a result, so a failed read leaves no waiting record
  // behind. The reference below is taken afterwards, as appending can move the array.
  if (may_add) item.TextStatsSlot = Results.AddTextStatsRecord();
  TTextStatsRecord& record = Results.TextStats[static_cast<size_t>(item.TextStatsSlot)];
  record = TextStatsRecordOf(stats);
  record.Done = true;
  return true;
}

void TFileList::FillFolderStatistics() {
  for (TFileItem& item : items_) {
    if (item.Category != ctFolder || item.FolderStatsSlot != kRecordPending) continue;
    if (const auto statistics = GetFolderStatistics(item.FullPath(), false)) {
      item.FolderStatsSlot = Results.AddFolderStats(*statistics);
      item.Size = statistics->TotalSize;
    }
  }
}

// True means the index was valid, not that the file was read: an entry that cannot be read sets
// Size to -1.
bool TFileList::RefreshFileSize(int32_t index) {
  if (!IsValidIndex(index)) return false;
  TFileEntry entry;
  items_[static_cast<size_t>(index)].Size = ReadFileEntry(Item(index).FullPath(), entry) ? entry.Size : -1;
  return true;
}

// The range must lie within the rows, as it is not checked here. Paths are collected before the
// erase destroys their items.
void TFileList::RemoveRows(int32_t first, int32_t count) {
  const auto begin = items_.begin() + first;
  const auto end = begin + count;
  if (Settings.KeepRemovedPaths)
    for (auto row = begin; row != end; ++row) removed_paths_.push_back(row->FullPath());
  items_.erase(begin, end);
  // Indices after the gap moved; rows still waiting for metadata and the filtered rows
  // keep their place.
  DropRemovedIndices(new_indices_, first, count);
  DropRemovedIndices(filtered_indices_, first, count);
}

// Walks the items and `ascending` together, sliding kept items down over the gaps. With five items
// and {1, 3}, `moved` becomes {0, -1, 1, -1, 2} and the last two places are erased. A repeated or
// out-of-order entry stops the matching: with {2, 2, 4} the second 2 is never passed, and item 4
// stays.
void TFileList::RemoveItems(const TIntegerArray& ascending) {
  TIntegerArray moved(items_.size());
  size_t next_gone = 0;
  int32_t kept = 0;
  for (int32_t index = 0; index < GetCount(); ++index) {
    auto& item = items_[static_cast<size_t>(index)];
    if (next_gone < ascending.size() && ascending[next_gone] == index) {
      ++next_gone;
      moved[static_cast<size_t>(index)] = -1;
      if (Settings.KeepRemovedPaths) removed_paths_.push_back(item.FullPath());
      continue;
    }
    // `kept` never runs ahead of `index`, so a move overwrites only places already visited.
    if (kept != index) items_[static_cast<size_t>(kept)] = std::move(item);
    moved[static_cast<size_t>(index)] = kept++;
  }
  items_.erase(items_.begin() + kept, items_.end());
  MoveIndices(new_indices_, moved);
  MoveIndices(filtered_indices_, moved);
}

TStringArray TFileList::AfterRemove() {
  // Records go only with the last row, because the slots of remaining rows are positions in those
  // arrays.
  if (items_.empty()) {
    duplicate_filter_.Clear();
    Results.Clear();
  }
  // Any rows may have gone; the duplicate filter keeps their bits, which only costs a
  // look-up in the exact set.
  ForgetRowPaths();
  TStringArray removed = std::move(removed_paths_);
  removed_paths_.clear();
  return removed;
}

// The duplicate filter keeps its bits; a possible hit is still checked against a set built from
// the current rows. `filtered_` stays as it was too, so a list with its filter on shows no new
// rows until ApplyFilter runs.
void TFileList::Clear() {
  items_.clear();
  new_indices_.clear();
  filtered_indices_.clear();
  ForgetRowPaths();
  Results.Clear();
}
