#pragma once
// The file list's metadata: which kinds are gathered, and the result records the rows'
// slots point into. Records are only appended while rows exist and emptied with the list.
// A record is found through its row, which holds the path: records keep no copy of it, so
// that a million rows do not hold their paths four times.
#include <cstdint>
#include <string>
#include <vector>

#include "filelist/scan/folder_statistics.h"
#include "text/text_types.h"

struct TMetadataKinds {
  bool Audio = false;
  bool Video = false;
  bool FileProps = false;
  bool Pair = false;
  bool FileTimes = false;
  bool FolderStats = true;
  bool FolderInfo = false;
  bool TextStats = false;
  bool Image = false;
  bool Cat57 = false;
};

struct TMetadataRecord {
  bool Done = false;
};

struct TTextStatsRecord {
  bool Done = false;
  TCodePageId CodePage = cpAscii;
  TLineBreakKind LineBreak = lbNone;
  int32_t Lines = 0;
  int32_t Chars = 0;
  int32_t Words = 0;
  bool HasBom = false;
};

struct TMetadataResults {
  std::vector<TMetadataRecord> Audio;
  std::vector<TMetadataRecord> Video;
  std::vector<TMetadataRecord> Image;
  std::vector<TMetadataRecord> Cat57;
  std::vector<TMetadataRecord> Pair;
  std::vector<TMetadataRecord> FolderInfo;
  std::vector<TTextStatsRecord> TextStats;
  std::vector<TFolderStatistics> FolderStats;  // one per folder row with statistics

  // Each appends an empty record and returns its index.
  int32_t AddAudioRecord();
  int32_t AddVideoRecord();
  int32_t AddImageRecord();
  int32_t AddCat57Record();
  int32_t AddPairRecord();
  int32_t AddFolderInfoRecord();
  int32_t AddTextStatsRecord();
  // Appends a folder row's statistics and returns their index.
  int32_t AddFolderStats(const TFolderStatistics& statistics);

  void Clear();
};
