#pragma once
// Which rows a metadata worker examines and how its results come back into the records:
// the plain half of the workers, run on the GUI thread before a worker starts and when its
// results arrive.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "filelist/metadata/metadata_analysers.h"
#include "filelist/metadata/metadata_kind.h"
#include "filelist/rows/file_list.h"

struct TMetadataWorkItem {
  std::string Path;
  int32_t Slot = 0;
};
using TMetadataWorkList = std::vector<TMetadataWorkItem>;

// The rows of `kind` that wait for their record, from the first such row (from row 0 when
// `from_start`, else from the last run of rows still waiting): a waiting row gets a new
// record, and every record not filled yet is in the list. The pair kind compares every file
// with every other, so it lists all file rows whenever one waits, and their records wait
// again.
TMetadataWorkList CollectMetadataWork(TFileList& list, TMetadataKind kind, bool from_start);

// One file-property value to fetch: the property id and where it goes in the record.
struct TFilePropertyRequest {
  int32_t PropertyId = 0;
  int32_t ValueIndex = 0;
};

struct TFilePropertyWork {
  std::string Path;
  int32_t Slot = 0;
  std::array<std::string, kFilePropertyCount> Values;  // those known already are kept
};

// The requests the shown property columns make, in their order.
std::vector<TFilePropertyRequest> FilePropertyRequests(const TIntegerArray& shown_ids);
// The rows whose shown properties are not all fetched, small files first (bands of 100
// bytes, list order within a band); rows without a record get one.
std::vector<TFilePropertyWork> CollectFilePropertyWork(TFileList& list, const std::vector<TFilePropertyRequest>& requests,
                                                       bool from_start);

// Results of one worker for the records of one generation.
template <class Record>
using TMetadataResultBatch = std::vector<std::pair<int32_t, Record>>;

// Copies each result into its record when the records are still of `generation` and the
// record waits; the record is then done. True when anything was copied.
template <class Record>
bool PublishMetadataResults(std::vector<Record>& records, uint64_t current_generation, uint64_t generation,
                            TMetadataResultBatch<Record>& batch) {
  if (generation != current_generation) return false;
  bool copied = false;
  for (auto& [slot, result] : batch) {
    if (slot < 0 || static_cast<size_t>(slot) >= records.size() || records[static_cast<size_t>(slot)].Done) continue;
    result.Done = true;
    records[static_cast<size_t>(slot)] = std::move(result);
    copied = true;
  }
  return copied;
}

// The requested values of the work into the records, where they are still empty.
bool PublishFileProperties(std::vector<TFilePropsRecord>& records, uint64_t current_generation, uint64_t generation,
                           const std::vector<TFilePropertyRequest>& requests,
                           const std::vector<TFilePropertyWork>& done_work);
