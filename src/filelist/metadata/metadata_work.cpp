/*
 * Turns list rows into work for the background workers and copies file-property results back. A
 * row holds a slot, an index into the record vector of a kind, and a rule per kind says which rows
 * apply and which slot value means that no record was made yet. Collecting appends records and
 * stores their slots in the rows before a worker runs, so a worker needs only paths and slots. A
 * record counts as waiting until its Done flag is set, whereas file properties go by which texts
 * are still empty.
 */
#include "filelist/metadata/metadata_work.h"

#include <algorithm>

namespace {

// How a kind's rows point at its records.
struct TRowRule {
  // A pointer to the slot member lets the same loops serve kinds that keep their slots in
  // different fields.
  int32_t TFileItem::*Slot;
  // The slot of a row that applies but has no record yet.
  int32_t Waiting;
  bool (*Applies)(const TFileItem&);
};

bool IsFileRow(const TFileItem& item) { return !item.IsFolder; }
bool IsImageRow(const TFileItem& item) { return item.Category == ctImage; }
bool IsAudioRow(const TFileItem& item) { return item.Category == ctAudio; }
bool IsVideoRow(const TFileItem& item) { return item.Category == ctVideo; }
bool IsCat57Row(const TFileItem& item) { return item.Category == ctDocument || item.Category == ctArchive; }

// Kinds tied to a category wait on kRecordPending, so kNoRecord can mark a row that is to be left
// alone. For the other kinds kNoRecord itself is the waiting value, and a file row without a
// record is due.
TRowRule RuleOf(TMetadataKind kind) {
  switch (kind) {
    case TMetadataKind::Image: return {&TFileItem::ImageSlot, kRecordPending, IsImageRow};
    case TMetadataKind::Audio: return {&TFileItem::AudioSlot, kRecordPending, IsAudioRow};
    case TMetadataKind::Video: return {&TFileItem::VideoSlot, kRecordPending, IsVideoRow};
    case TMetadataKind::Cat57: return {&TFileItem::Cat57Slot, kRecordPending, IsCat57Row};
    case TMetadataKind::Pair: return {&TFileItem::PairSlot, kNoRecord, IsFileRow};
    case TMetadataKind::FolderInfo: return {&TFileItem::FolderInfoSlot, kNoRecord, IsFileRow};
    case TMetadataKind::FileProps: return {&TFileItem::FilePropsSlot, kNoRecord, IsFileRow};
    case TMetadataKind::TextStats: break;
  }
  return {&TFileItem::TextStatsSlot, kNoRecord, IsFileRow};
}

// The record kinds with a done flag, by kind.
template <class Visit>
auto VisitRecords(TMetadataResults& results, TMetadataKind kind, Visit visit) {
  switch (kind) {
    case TMetadataKind::Image: return visit(results.Image);
    case TMetadataKind::Audio: return visit(results.Audio);
    case TMetadataKind::Video: return visit(results.Video);
    case TMetadataKind::Cat57: return visit(results.Cat57);
    case TMetadataKind::Pair: return visit(results.Pair);
    case TMetadataKind::FolderInfo: return visit(results.FolderInfo);
    case TMetadataKind::TextStats:
    case TMetadataKind::FileProps: break;
  }
  return visit(results.TextStats);
}

// An audio row whose file the analysis does not read keeps no record.
bool GetsRecord(TMetadataKind kind, const TFileItem& item) {
  return kind != TMetadataKind::Audio || IsAnalysedAudioExtension(item.Ext());
}

// A row waits either before it has a record or while its record is not done. The second case picks
// up files whose earlier run was stopped before their results were posted.
template <class Record>
bool Waits(const std::vector<Record>& records, int32_t slot, int32_t waiting) {
  if (slot == waiting) return true;
  const Record* record = RecordAt(records, slot);
  return record != nullptr && !record->Done;
}

template <class Record>
bool IsDone(const std::vector<Record>& records, int32_t slot) {
  const Record* record = RecordAt(records, slot);
  return record != nullptr && record->Done;
}

// From the end: the first row of the trailing rows that need work, stopping at a filled one.
template <class Record>
int32_t FirstWaitingRow(const TFileList& list, const std::vector<Record>& records, const TRowRule& rule) {
  // With rows 0 waiting, 1 done, 2 and 3 waiting, the scan sets first to 3, then 2, and breaks at
  // row 1. Row 0 is left to a run from the start. The result stays -1 when no row waits after the
  // last done one.
  int32_t first = -1;
  for (int32_t row = list.GetCount() - 1; row >= 0; --row) {
    const TFileItem& item = list.Item(row);
    if (!rule.Applies(item)) continue;
    const int32_t slot = item.*rule.Slot;
    if (IsDone(records, slot)) break;
    if (Waits(records, slot, rule.Waiting)) first = row;
  }
  return first;
}

// Rows are visited in list order, and done ones are skipped, so collecting again from row 0 does
// not repeat finished files.
template <class Record>
TMetadataWorkList CollectFrom(TFileList& list, std::vector<Record>& records, TMetadataKind kind, int32_t first) {
  const TRowRule rule = RuleOf(kind);
  TMetadataWorkList work;
  for (int32_t row = first; row < list.GetCount(); ++row) {
    TFileItem& item = list.EditItem(row);
    if (!rule.Applies(item)) continue;
    int32_t& slot = item.*rule.Slot;
    if (slot == rule.Waiting) {
      if (!GetsRecord(kind, item)) {
        // For audio kNoRecord differs from the waiting value, so this row is not considered again
        // by later collections.
        slot = kNoRecord;
        continue;
      }
      records.emplace_back();
      // The slot is the index of the record just appended: with five records before, the new one
      // gets slot 5.
      slot = static_cast<int32_t>(records.size() - 1);
    } else if (!Waits(records, slot, rule.Waiting)) {
      continue;
    }
    work.push_back({item.FullPath(), slot});
  }
  return work;
}

TMetadataWorkList CollectPairWork(TFileList& list) {
  const TRowRule rule = RuleOf(TMetadataKind::Pair);
  std::vector<TPairRecord>& records = list.Results.Pair;
  bool any_waiting = false;
  for (int32_t row = 0; row < list.GetCount() && !any_waiting; ++row)
    any_waiting = rule.Applies(list.Item(row)) && Waits(records, list.Item(row).PairSlot, rule.Waiting);
  if (!any_waiting) return {};
  // A new file can be the twin of any listed one: every group is made again.
  for (TPairRecord& record : records) record.Done = false;
  return CollectFrom(list, records, TMetadataKind::Pair, 0);
}

// The order must match the property columns, since the distance from fcProperty1 is the index here
// and in the record's texts. A distance of 2 gives kPropertyGroup, id 2002, stored in text 2.
constexpr std::array<int32_t, kFilePropertyCount> kPropertyIds{kPropertyMimeType,   kPropertyOwner,
                                                               kPropertyGroup,      kPropertyPermissions,
                                                               kPropertyInode,      kPropertyLinkCount,
                                                               kPropertyStatusChanged, kPropertyLinkTarget};

// Only the requested texts count, so a newly shown column brings back rows that already have a
// record. A property that was read as empty also counts as not fetched.
bool NeedsAny(const TFilePropsRecord* record, const std::vector<TFilePropertyRequest>& requests) {
  if (record == nullptr) return true;
  return std::ranges::any_of(requests, [&](const TFilePropertyRequest& request) {
    return record->Texts[static_cast<size_t>(request.ValueIndex)].empty();
  });
}

}  // namespace

TMetadataWorkList CollectMetadataWork(TFileList& list, TMetadataKind kind, bool from_start) {
  if (kind == TMetadataKind::FileProps || list.GetCount() == 0) return {};
  if (kind == TMetadataKind::Pair) return CollectPairWork(list);
  return VisitRecords(list.Results, kind, [&](auto& records) {
    const int32_t first = from_start ? 0 : FirstWaitingRow(list, records, RuleOf(kind));
    return first < 0 ? TMetadataWorkList{} : CollectFrom(list, records, kind, first);
  });
}

std::vector<TFilePropertyRequest> FilePropertyRequests(const TIntegerArray& shown_ids) {
  std::vector<TFilePropertyRequest> requests;
  for (TFileColumnId id : shown_ids) {
    if (id < fcProperty1 || id > fcProperty8) continue;
    const int32_t index = id - fcProperty1;
    requests.push_back({kPropertyIds[static_cast<size_t>(index)], index});
  }
  return requests;
}

std::vector<TFilePropertyWork> CollectFilePropertyWork(TFileList& list, const std::vector<TFilePropertyRequest>& requests,
                                                       bool from_start) {
  if (requests.empty() || list.GetCount() == 0) return {};
  int32_t first = from_start ? 0 : -1;
  if (!from_start) {
    // Walks back over the trailing rows without a record and keeps the topmost file among them;
    // folders are passed over but never become the starting row.
    for (int32_t row = list.GetCount() - 1; row >= 0 && list.Item(row).FilePropsSlot == kNoRecord; --row)
      if (!list.Item(row).IsFolder) first = row;
    if (first < 0) return {};
  }
  std::vector<int32_t> rows;
  for (int32_t row = first; row < list.GetCount(); ++row)
    if (!list.Item(row).IsFolder) rows.push_back(row);
  // Row numbers are sorted, not the rows, so the list keeps its order. Sizes 250, 120 and 199 fall
  // in bands 2, 1 and 1 and are fetched as 120, 199, 250.
  std::ranges::stable_sort(rows, {}, [&](int32_t row) { return list.Item(row).Size / 100; });
  std::vector<TFilePropsRecord>& records = list.Results.FileProps;
  std::vector<TFilePropertyWork> work;
  for (int32_t row : rows) {
    TFileItem& item = list.EditItem(row);
    const TFilePropsRecord* record = RecordAt(records, item.FilePropsSlot);
    if (!NeedsAny(record, requests)) continue;
    TFilePropertyWork& entry = work.emplace_back();
    if (record != nullptr) {
      // Texts already known go along with the work, so the worker can skip them. The record
      // pointer is not used after the other branch, where appending may move the records.
      entry.Values = record->Texts;
    } else {
      records.emplace_back();
      item.FilePropsSlot = static_cast<int32_t>(records.size() - 1);
    }
    entry.Path = item.FullPath();
    entry.Slot = item.FilePropsSlot;
  }
  return work;
}

bool PublishFileProperties(std::vector<TFilePropsRecord>& records, uint64_t current_generation, uint64_t generation,
                           const std::vector<TFilePropertyRequest>& requests,
                           const std::vector<TFilePropertyWork>& done_work) {
  // Slots are meaningful only for the records they were collected from; after a change of
  // generation the same index could belong to another file.
  if (generation != current_generation) return false;
  bool copied = false;
  for (const TFilePropertyWork& work : done_work) {
    if (work.Slot < 0 || static_cast<size_t>(work.Slot) >= records.size()) continue;
    TFilePropsRecord& record = records[static_cast<size_t>(work.Slot)];
    for (const TFilePropertyRequest& request : requests) {
      std::string& text = record.Texts[static_cast<size_t>(request.ValueIndex)];
      if (!text.empty()) continue;
      text = work.Values[static_cast<size_t>(request.ValueIndex)];
      copied = true;
    }
  }
  return copied;
}
