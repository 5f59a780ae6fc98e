#pragma once
// One row of the file list: the file or folder, what its directory entry said when the row
// was made, the slots of its metadata records and the status of its last conversion.
// A row holds its path once: the name and the extension are places in it, so that a list of
// a million files costs little more than their paths.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filelist/scan/file_category.h"
#include "platform/date_format.h"
#include "text/text_types.h"

// Metadata slot values below 0; 0 or more is the index of the row's record of that kind.
constexpr int32_t kNoRecord = -1;       // the kind does not apply, or no record exists yet
constexpr int32_t kRecordPending = -2;  // the kind applies but was off when the row was added

// The extension column of folder rows.
inline constexpr std::string_view kFolderMarkerText = "<DIR>";

// The owner's extra columns; most lists have none, so rows without them carry no vectors.
struct TFileItemExtras {
  TStringArray Texts;
  std::vector<int64_t> Values;
};

struct TFileItem {
  // The path as added, the duplicate key; the name and extension are read from it.
  void SetFullPath(std::string path, bool is_folder);
  const std::string& FullPath() const { return full_path_; }
  // Without the folder part.
  std::string_view Name() const;
  // Upper case without the dot; the folder marker for folder rows.
  std::string Ext() const;
  // The extension as the path spells it, without the dot; empty for folder rows.
  std::string_view PathExt() const;

  // The owner's extra texts and values; empty unless the list asks for extra columns.
  TStringArray& ExtraTexts();
  std::vector<int64_t>& ExtraValues();
  const TStringArray& ExtraTexts() const;
  const std::vector<int64_t>& ExtraValues() const;
  void SizeExtras(int32_t texts, int32_t values);

  int32_t State = 0;  // the owner's value, 0 when the row is made
  int32_t PathLength = 0;  // UTF-8 characters of the full path
  int32_t Depth = 0;       // path delimiters in the full path minus one, at least 0
  int64_t Size = 0;
  TDateTime Modified = 0;
  int32_t IconIndex = 0;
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
  TDateTime Created = 0;  // 0 where the file system keeps no birth time
  TDateTime Accessed = 0;
  TDateTime Written = 0;
  TJobStatus Status = 0;  // 0 until the row is converted
  bool Hidden = false;
  bool ReadOnly = false;
  bool IsFolder = false;
  bool Checked = false;

 private:
  std::string full_path_;
  uint32_t name_start_ = 0;
  uint32_t ext_start_ = 0;  // the path's length when there is no extension
  // A copied row gets its own extras.
  struct TExtrasBox {
    TExtrasBox() = default;
    TExtrasBox(const TExtrasBox& other) : Extras(other.Extras ? new TFileItemExtras(*other.Extras) : nullptr) {}
    TExtrasBox& operator=(const TExtrasBox& other) {
      if (this != &other) *this = TExtrasBox(other);
      return *this;
    }
    TExtrasBox(TExtrasBox&&) noexcept = default;
    TExtrasBox& operator=(TExtrasBox&&) noexcept = default;
    std::unique_ptr<TFileItemExtras> Extras;
  };
  TExtrasBox extras_;
};
