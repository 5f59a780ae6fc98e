#include "filelist/rows/file_list.h"

#include <algorithm>

#include "platform/case_mapping.h"
#include "text/encoding/code_page_names.h"
#include "text/encoding/text_file_stats.h"
#include "text/strings/file_paths.h"

std::string TFileList::GetFileName(int32_t index) const {
  return IsValidIndex(index) ? Item(index).FullPath() : std::string();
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
    if (!Settings.IncludeHidden && entry.Hidden) return false;
    if (Settings.SkipBinary && !scanning && IsBinaryFile(path)) return false;
  }
  if (!is_folder && !Settings.NameFilter.PassAll() &&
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
    if (const auto statistics = GetFolderStatistics(path, false)) {
      item.FolderStatsSlot = Results.AddFolderStats(*statistics);
      item.Size = statistics->TotalSize;
    }
  }
  new_indices_.push_back(index);
  if ((Settings.RowFill.ExtraTextCount > 0 || Settings.RowFill.ExtraValueCount > 0) && FillExtra)
    FillExtra(index, path, items_[static_cast<size_t>(index)]);
  NoteRowPath(path);
  return index;
}

void TFileList::SetExtraTextCount(int32_t count) { SetExtraCount(Settings.RowFill.ExtraTextCount, count); }

void TFileList::SetExtraValueCount(int32_t count) { SetExtraCount(Settings.RowFill.ExtraValueCount, count); }

void TFileList::SetExtraCount(int32_t& field, int32_t count) {
  if (count != 0 && count <= field) return;
  field = std::max(count, 0);
  for (TFileItem& item : items_) item.SizeExtras(Settings.RowFill.ExtraTextCount, Settings.RowFill.ExtraValueCount);
}

bool TFileList::IsDuplicate(const std::string& path) const {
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
  if (may_add) item.TextStatsSlot = Results.AddTextStatsRecord();
  TTextStatsRecord& record = Results.TextStats[static_cast<size_t>(item.TextStatsSlot)];
  record.Done = true;
  record.CodePage = stats.CodePage;
  record.HasBom = stats.HasBom;
  record.LineBreak = stats.LineBreakKind;
  record.Lines = stats.LineCount;
  record.Chars = stats.CharCount;
  record.Words = stats.WordCount;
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

bool TFileList::RefreshFileSize(int32_t index) {
  if (!IsValidIndex(index)) return false;
  TFileEntry entry;
  items_[static_cast<size_t>(index)].Size = ReadFileEntry(Item(index).FullPath(), entry) ? entry.Size : -1;
  return true;
}

void TFileList::RemoveRows(int32_t first, int32_t count) {
  const auto begin = items_.begin() + first;
  const auto end = begin + count;
  if (Settings.KeepRemovedPaths)
    for (auto row = begin; row != end; ++row) removed_paths_.push_back(row->FullPath());
  items_.erase(begin, end);
  // Indices after the gap moved; rows still waiting for metadata keep their place.
  std::erase_if(new_indices_, [&](int32_t index) { return index >= first && index < first + count; });
  for (int32_t& index : new_indices_)
    if (index >= first + count) index -= count;
}

TStringArray TFileList::AfterRemove() {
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

void TFileList::Clear() {
  items_.clear();
  new_indices_.clear();
  ForgetRowPaths();
  Results.Clear();
}
