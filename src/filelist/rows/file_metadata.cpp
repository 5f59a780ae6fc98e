#include "filelist/rows/file_metadata.h"

namespace {

template <class Record>
int32_t Append(std::vector<Record>& records, const std::string& path) {
  records.push_back(Record{.Path = path});
  return static_cast<int32_t>(records.size() - 1);
}

}  // namespace

int32_t TMetadataResults::AddAudioRecord(const std::string& path) { return Append(Audio, path); }
int32_t TMetadataResults::AddVideoRecord(const std::string& path) { return Append(Video, path); }
int32_t TMetadataResults::AddImageRecord(const std::string& path) { return Append(Image, path); }
int32_t TMetadataResults::AddCat57Record(const std::string& path) { return Append(Cat57, path); }
int32_t TMetadataResults::AddPairRecord(const std::string& path) { return Append(Pair, path); }
int32_t TMetadataResults::AddFolderInfoRecord(const std::string& path) { return Append(FolderInfo, path); }
int32_t TMetadataResults::AddTextStatsRecord(const std::string& path) { return Append(TextStats, path); }

int32_t TMetadataResults::AddFolderStats(const TFolderStatistics& statistics) {
  FolderStats.push_back(statistics);
  return static_cast<int32_t>(FolderStats.size() - 1);
}

void TMetadataResults::Clear() { *this = TMetadataResults{}; }
