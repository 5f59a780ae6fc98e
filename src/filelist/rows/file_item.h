#pragma once
// One row of the file list: the file or folder, what its directory entry said when the row
// was made, the slots of its metadata records and the status of its last conversion.
#include <cstdint>
#include <string>
#include <vector>

#include "filelist/scan/file_category.h"
#include "platform/date_format.h"
#include "text/text_types.h"

// Metadata slot values below 0; 0 or more is the index of the row's record of that kind.
constexpr int32_t kNoRecord = -1;       // the kind does not apply, or no record exists yet
constexpr int32_t kRecordPending = -2;  // the kind applies but was off when the row was added

struct TFileItem {
  int32_t State = 0;  // the owner's value, 0 when the row is made
  std::string Name;   // without the folder part
  std::string FullPath;
  std::string Ext;  // upper case without the dot; the folder marker for folder rows
  std::string SortText;
  int32_t PathLength = 0;  // UTF-8 characters of FullPath
  int32_t Depth = 0;       // path delimiters in FullPath minus one, at least 0
  int64_t Size = 0;
  int64_t SortNumber = 0;
  TDateTime Modified = 0;
  double SortFloat = 0;
  int32_t IconIndex = 0;
  TStringArray ExtraTexts;
  std::vector<int64_t> ExtraValues;
  int32_t FolderStatsSlot = kNoRecord;  // kRecordPending for folders without statistics
  int32_t FolderInfoSlot = kNoRecord;
  int32_t TextStatsSlot = kNoRecord;
  int32_t AudioSlot = kNoRecord;
  int32_t VideoSlot = kNoRecord;
  int32_t ImageSlot = kNoRecord;
  int32_t Cat57Slot = kNoRecord;
  int32_t PairSlot = kNoRecord;
  int32_t FilePropsSlot = kNoRecord;
  TFileCategory Category = ctFolder;
  bool Hidden = false;
  bool ReadOnly = false;
  TDateTime Created = 0;  // the three times only when file times were asked for
  TDateTime Accessed = 0;
  TDateTime Written = 0;
  TJobStatus Status = 0;  // 0 until the row is converted
  bool IsFolder = false;
  int32_t SortIndex = 0;
  bool Checked = false;
};
