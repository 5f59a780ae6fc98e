#pragma once
// The file list's rows and what is known of them: adding with its tests and refusal
// counters, the duplicate test, statuses, removal, sorting, the metadata records the rows
// point into, and the row filter with the mapping from shown rows to items.
// Plain data: the window changes it only through its model, which announces each change.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "filelist/rows/file_item.h"
#include "filelist/rows/file_list_settings.h"
#include "filelist/rows/file_metadata.h"
#include "filelist/rows/row_filter.h"
#include "filelist/rows/sort_keys.h"
#include "filelist/scan/file_entry.h"
#include "text/containers/bit_hash_filter.h"
#include "text/text_types.h"

// The duplicate filter's first size and what it holds before it grows: key count over bit
// count stays below this.
inline constexpr int32_t kFirstDuplicateFilterBits = 4027;
inline constexpr int32_t kFirstDuplicateThreshold = 3500;
inline constexpr double kDuplicateLoadFactor = 0.87;

class TFileList {
 public:
  TFileListSettings Settings;
  TMetadataResults Results;
  int32_t SkippedByName = 0;
  int32_t SkippedByRegex = 0;
  int32_t SkippedDuplicates = 0;
  // Fills a new row's extra texts and values when the list has extra columns.
  std::function<void(int32_t index, const std::string& path, TFileItem& item)> FillExtra;

  int32_t GetCount() const { return static_cast<int32_t>(items_.size()); }
  bool IsValidIndex(int32_t index) const { return index >= 0 && index < GetCount(); }
  const std::deque<TFileItem>& Items() const { return items_; }
  const TFileItem& Item(int32_t index) const { return items_[static_cast<size_t>(index)]; }
  // For the list's owner, which sets a row's metadata slots.
  TFileItem& EditItem(int32_t index) { return items_[static_cast<size_t>(index)]; }
  // Empty outside the rows.
  std::string GetFileName(int32_t index) const;

  // Equal sort keys keep their rows' order.
  bool StableSort = true;
  // The row filter's conditions; they take effect at the next ApplyFilter.
  std::vector<TFilterCondition> FilterConditions;
  // While set, ApplyFilter keeps the shown rows as they are.
  bool FilterSuspended = false;

  // The rows a view shows and the item each one stands for: every item in its order, or
  // the items the filter let through while it is on. The one place that maps a shown row;
  // -1 outside the shown rows.
  int32_t RowCount() const;
  int32_t ItemIndex(int32_t row) const;
  // The shown row of an item, -1 when it is not shown.
  int32_t RowOfItem(int32_t index) const;
  // The number of shown rows whose items come before item `index`.
  int32_t RowsBefore(int32_t index) const;

  bool Filtered() const { return filtered_; }
  // False when nothing changed; switched on, the filter is applied.
  bool SetFiltered(bool value);
  // The items that meet the conditions now, unless the filter is suspended.
  void ApplyFilter();
  const TIntegerArray& FilteredIndices() const { return filtered_indices_; }

  // Moves the rows into the order of the column's key (see MakeSortKeys) and returns where
  // each went (entry k the new index of the row that was at k); empty, and nothing moved,
  // for fewer than two rows or an id that is no column kind. Shown rows follow their items.
  TIntegerArray SortByColumn(TFileColumnId id, int32_t sub_key, bool ascending, const TSortKeyContext& context);
  // The items in `order` (entry k the old index of the item that goes to k, every index
  // once), each moved once; returns the new index of every old one. Shown rows follow.
  TIntegerArray Reorder(const TIntegerArray& order);

  // The tests every new row passes, in order (duplicates, the expression, hidden and binary
  // files, extensions), then the row; true when it was added. A scan has tested hidden and
  // binary files itself, and the extensions with the same test where added files are filtered.
  bool AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder, bool scanning);
  // Appends the row for `path` (a folder row with its statistics when they are asked for),
  // notes the path for the duplicate test and returns the row's index.
  int32_t AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder);
  // Whether a row has exactly this full path (bytes, letter case counts).
  bool IsDuplicate(const std::string& path) const;
  const TBitHashFilter& DuplicateFilter() const { return duplicate_filter_; }
  int32_t DuplicateThreshold() const { return duplicate_threshold_; }
  int32_t GetSkippedCount() const;
  void ResetSkippedCounts();
  // The rows added since the last call.
  TIntegerArray TakeNewIndices();
  const TIntegerArray& NewIndices() const { return new_indices_; }

  // The rows' extra arrays follow a new count: 0 empties them, a larger count grows them
  // (new texts empty, values 0), a smaller one changes nothing.
  void SetExtraTextCount(int32_t count);
  void SetExtraValueCount(int32_t count);

  bool SetItemStatus(int32_t index, TJobStatus status);
  // Measures the row's file again into its text-statistics record (made now when the kind
  // is on and the row has none yet); false without one, or when the file is gone or cannot
  // be read (the record keeps what it had).
  bool RefreshTextStats(int32_t index);
  // Counts every folder row that has no statistics yet; a folder that is gone stays without.
  void FillFolderStatistics();
  bool RefreshFileSize(int32_t index);

  // Removes `count` items from `first`; their paths are kept for TakeRemovedPaths when asked.
  void RemoveRows(int32_t first, int32_t count);
  // Removes the items at these ascending indices in one pass, however scattered.
  void RemoveItems(const TIntegerArray& ascending);
  // After every removal: an emptied list forgets its duplicate keys and metadata records.
  // The paths kept since the last removal come back once.
  TStringArray AfterRemove();
  // No rows, no records.
  void Clear();

 private:
  void NoteRowPath(const std::string& path);
  void GrowDuplicateFilter();
  // After rows went: the exact set is built again when it is next asked.
  void ForgetRowPaths();
  void SetExtraCount(int32_t& field, int32_t count);

  // A deque: a million rows grow without moving the ones there, and with no room to spare.
  std::deque<TFileItem> items_;
  TIntegerArray new_indices_;
  bool filtered_ = false;
  // Ascending item indices, kept in step with removals and sorts.
  TIntegerArray filtered_indices_;
  TStringArray removed_paths_;
  TBitHashFilter duplicate_filter_{kFirstDuplicateFilterBits};
  int32_t duplicate_threshold_ = kFirstDuplicateThreshold;
  // The rows' full paths, which confirm the duplicate filter's possible hits. Built when a
  // duplicate is first asked about, then kept in step with every row appended, so that a
  // list that allows duplicates never keeps this second copy of its paths.
  mutable std::unordered_set<std::string> row_paths_;
  mutable bool row_paths_ready_ = false;
};
