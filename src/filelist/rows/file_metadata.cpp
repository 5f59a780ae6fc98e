/*
 * Appends the metadata records that rows point to by index, turns a text measurement into such a
 * record, and empties the whole store.
 */
#include "filelist/rows/file_metadata.h"

#include "text/encoding/text_file_stats.h"

namespace {

// Returns an index, 0 for the first record, because a reference might not survive: a later append
// can move the vector's contents.
template <class Record>
int32_t Append(std::vector<Record>& records) {
  records.push_back(Record{});
  return static_cast<int32_t>(records.size() - 1);
}

}  // namespace

TTextStatsRecord TextStatsRecordOf(const TTextFileStats& stats) {
  TTextStatsRecord record;
  record.CodePage = stats.CodePage;
  record.LineBreak = stats.LineBreakKind;
  record.Lines = stats.LineCount;
  record.Chars = stats.CharCount;
  record.Words = stats.WordCount;
  record.HasBom = stats.HasBom;
  return record;
}

int32_t TMetadataResults::AddAudioRecord() { return Append(Audio); }
int32_t TMetadataResults::AddVideoRecord() { return Append(Video); }
int32_t TMetadataResults::AddImageRecord() { return Append(Image); }
int32_t TMetadataResults::AddCat57Record() { return Append(Cat57); }
int32_t TMetadataResults::AddPairRecord() { return Append(Pair); }
int32_t TMetadataResults::AddFilePropsRecord() { return Append(FileProps); }
int32_t TMetadataResults::AddFolderInfoRecord() { return Append(FolderInfo); }
int32_t TMetadataResults::AddTextStatsRecord() { return Append(TextStats); }

int32_t TMetadataResults::AddFolderStats(const TFolderStatistics& statistics) {
  FolderStats.push_back(statistics);
  return static_cast<int32_t>(FolderStats.size() - 1);
}

void TMetadataResults::Clear() {
  // Read before the assignment, which resets Generation to 0 with everything else. From 4 it ends
  // at 5; left at 0, it would match results gathered under generation 0.
  const uint64_t next = Generation + 1;
  *this = TMetadataResults{};
  Generation = next;
}
