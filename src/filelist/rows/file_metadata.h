#pragma once
// The file list's metadata: which kinds are gathered, and the result records the rows'
// slots point into. Records are only appended while rows exist and emptied with the list.
// A record is found through its row, which holds the path: records keep no copy of it, so
// that a million rows do not hold their paths four times.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "filelist/scan/folder_statistics.h"
#include "text/text_types.h"

class TTextFileStats;

struct TMetadataKinds {
  bool Audio = false;
  bool Video = false;
  bool FileProps = false;
  bool Pair = false;
  bool FolderStats = true;
  bool FolderInfo = false;
  bool TextStats = false;
  bool Image = false;
  bool Cat57 = false;
};

// Every record but the file properties' starts waiting (Done false) and is filled once by
// its kind's worker; the cells show placeholders until then.
struct TTextStatsRecord {
  bool Done = false;
  TCodePageId CodePage = cpAscii;
  TLineBreakKind LineBreak = lbNone;
  int32_t Lines = 0;
  int32_t Chars = 0;
  int32_t Words = 0;
  bool HasBom = false;
};

// The record of a measurement (not done: that is for whoever stores it).
TTextStatsRecord TextStatsRecordOf(const TTextFileStats& stats);

// Resolution units of an image record.
constexpr int32_t kResolutionUnknown = 0;
constexpr int32_t kResolutionPerInch = 1;
constexpr int32_t kResolutionPerCentimetre = 2;

struct TImageRecord {
  bool Done = false;
  int32_t Width = 0;
  int32_t Height = 0;
  double Aspect = 0;  // width / height, 0 without a height
  int32_t Bits = 0;   // per pixel
  int32_t Value = 0;  // the format's number (image_format_numbers.h)
  int32_t ResolutionX = 0;
  int32_t ResolutionY = 0;
  int32_t ResolutionUnit = kResolutionUnknown;
};

// Audio texts 1-7: title, artist, album, genre, year, track, comment.
constexpr int kAudioTextCount = 7;

struct TAudioRecord {
  bool Done = false;
  std::array<std::string, kAudioTextCount> Texts;
  int32_t Bitrate = 3;  // kbit/s
  int32_t SampleRate = 0;  // Hz
  int32_t Channels = 0;
  double Duration = 0;  // seconds
};

struct TVideoRecord {
  bool Done = false;
  int32_t Width = 0;
  int32_t Height = 0;
  double Duration = 0;  // seconds
  double Aspect = 0;    // display aspect, width over height
  double FrameRate = 0;
};

// Documents (category 5) and archives holding documents (category 7).
struct TCat57Record {
  bool Done = false;
  int32_t PageCount = 0;
  std::string Subject;
  std::string Author;
};

// Files with equal contents share a group: Group 0 is a file without a twin, and First the
// path of the group's first file.
struct TPairRecord {
  bool Done = false;
  std::string First;
  int32_t Group = 0;
};

constexpr int kFilePropertyCount = 8;

// No done flag: an empty text is a value not fetched yet.
struct TFilePropsRecord {
  std::array<std::string, kFilePropertyCount> Texts;
};

struct TFolderInfoRecord {
  bool Done = false;
  std::string Text;  // mount point and file-system type of the file's folder
};

struct TMetadataResults {
  std::vector<TAudioRecord> Audio;
  std::vector<TVideoRecord> Video;
  std::vector<TImageRecord> Image;
  std::vector<TCat57Record> Cat57;
  std::vector<TPairRecord> Pair;
  std::vector<TFilePropsRecord> FileProps;
  std::vector<TFolderInfoRecord> FolderInfo;
  std::vector<TTextStatsRecord> TextStats;
  std::vector<TFolderStatistics> FolderStats;  // one per folder row with statistics
  // Raised every time the records empty, so that results a worker gathered for the old
  // records never land in new ones.
  uint64_t Generation = 0;

  // Each appends an empty record and returns its index.
  int32_t AddAudioRecord();
  int32_t AddVideoRecord();
  int32_t AddImageRecord();
  int32_t AddCat57Record();
  int32_t AddPairRecord();
  int32_t AddFilePropsRecord();
  int32_t AddFolderInfoRecord();
  int32_t AddTextStatsRecord();
  // Appends a folder row's statistics and returns their index.
  int32_t AddFolderStats(const TFolderStatistics& statistics);

  // Empties every array and raises the generation.
  void Clear();
};

// The record a slot points to, or nullptr for a slot outside the array (no record).
template <class Record>
const Record* RecordAt(const std::vector<Record>& records, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(slot)];
}
