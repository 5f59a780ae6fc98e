#pragma once
// What the file list is told about adding and scanning, and its own section of the
// settings file: the filters, the scan options and the folder the user last added from.
#include <cstdint>
#include <string>
#include <string_view>

#include "filelist/rows/file_row_fill.h"
#include "filelist/scan/name_filter.h"
#include "filelist/scan/regex_name_filter.h"

class TIniStore;

// The extension of the program's list files (one path per line).
inline constexpr const char* kListFileExt = "tclist";

struct TFileListSettings {
  TFileListSettings();

  std::string ListFileExt = kListFileExt;
  bool IncludeHidden = false;
  bool SkipBinary = false;
  bool SkipBinaryDefault = false;
  bool FilterAddedFiles = false;
  bool AcceptFiles = true;
  bool ScanFolders = true;
  bool AcceptFolders = false;
  bool AllowDuplicates = true;
  bool ImportListFiles = true;
  int32_t AfterFilterChange = 2;  // 0 remove rows that no longer pass, 1 keep them, 2 ask
  std::string LastFolder;         // the program folder at first
  bool ShowScanProgress = true;
  bool ScanRecursive = true;
  // Only when the skip-binary option is offered is it kept with the settings.
  bool OfferSkipBinary = false;
  // The user chooses the shown columns and their order; the set is kept with the settings.
  bool CustomColumns = false;
  bool KeepRemovedPaths = false;
  bool SuspendMetadata = false;
  TNameFilter NameFilter;
  TRegexNameFilter RegexFilter;
  TRowFillSettings RowFill;
};

// A key that is absent leaves its value as it is; a stored expression that does not
// compile is shown as a message and kept as plain text.
void SaveFileListSettings(const TFileListSettings& settings, TIniStore& store, std::string_view section);
void LoadFileListSettings(TFileListSettings& settings, const TIniStore& store, std::string_view section);
// The scan options and filters of a new list; the last folder stays.
void ResetFileListSettings(TFileListSettings& settings);
