#pragma once
// The file list: the rows of the files to convert, kept in the view's own array and shown
// through an owner-data model that builds a cell's text only when the cell is painted, so
// that a million rows cost no more to show than ten.
#include <QStringList>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "filelist/scan/directory_scanner.h"
#include "filelist/rows/file_cell_text.h"
#include "filelist/rows/file_columns.h"
#include "filelist/scan/file_entry.h"
#include "filelist/rows/file_item.h"
#include "filelist/rows/file_metadata.h"
#include "filelist/rows/file_row_fill.h"
#include "filelist/scan/name_filter.h"
#include "filelist/scan/regex_name_filter.h"
#include "text/containers/bit_hash_filter.h"

class TFileListModel;
class TIniStore;
class TScanProgressWindow;

// The extension of the program's list files (one path per line).
inline constexpr const char* kListFileExt = "tclist";

// The duplicate filter's first size and what it holds before it grows: key count over bit
// count stays below this.
inline constexpr int32_t kFirstDuplicateFilterBits = 4027;
inline constexpr int32_t kFirstDuplicateThreshold = 3500;
inline constexpr double kDuplicateLoadFactor = 0.87;

class TFileListView : public QTreeView {
  Q_OBJECT

 public:
  explicit TFileListView(QWidget* parent = nullptr);
  ~TFileListView() override;

  // Adding and scanning settings.
  std::string ListFileExt = kListFileExt;
  bool IncludeHidden = false;
  bool SkipBinary = false;
  bool SkipBinaryDefault = false;
  bool Scanning = false;
  bool FilterAddedFiles = false;
  bool AcceptFiles = true;
  bool ScanFolders = true;
  bool AcceptFolders = false;
  bool AllowDuplicates = true;
  bool ImportListFiles = true;
  int32_t AfterFilterChange = 2;  // 0 remove rows that no longer pass, 1 keep them, 2 ask
  int32_t SkippedByName = 0;
  int32_t SkippedByRegex = 0;
  int32_t SkippedDuplicates = 0;
  std::string LastFolder;
  bool ShowScanProgress = true;
  bool ScanRecursive = true;
  // Only when the skip-binary option is offered is it kept with the settings.
  bool OfferSkipBinary = false;

  // Rows and what they point into.
  std::vector<TFileItem> FileItems;
  TIntegerArray NewIndices;  // rows added since the last metadata start
  TStringArray RemovedPaths;
  bool KeepRemovedPaths = false;
  TNameFilter NameFilter;
  TRegexNameFilter RegexFilter;
  TBitHashFilter DuplicateFilter{kFirstDuplicateFilterBits};
  int32_t DuplicateThreshold = kFirstDuplicateThreshold;
  TRowFillSettings RowFill;
  TMetadataResults Results;
  bool SuspendMetadata = false;

  TFileColumns ColumnTable;
  TFileListDisplay Display;

  std::function<void(TFileListView* sender, int32_t index, const std::string& file_name, TFileItem& item)>
      OnFillExtra;
  std::function<void(TFileListView* sender, int32_t index, int32_t sub_key, const std::string& full_path,
                     TFileItem& item, std::string& target)>
      OnGetTargetName;
  std::function<void(TFileListView* sender)> OnItemsRemoved;
  std::function<void(TFileListView* sender, const TIntegerArray& new_indices)> OnFilesAdded;

  // No rows and no columns.
  void Clear();
  int32_t GetCount() const;
  // Shows the current rows; with none left, the metadata records go too.
  void RefreshList();
  // After every removal: the bookkeeping of an emptied list, OnItemsRemoved, and
  // RemovedPaths emptied (so it can be read only inside the event).
  void AfterRemove();
  void StartMetadata();
  void StartMetadataThreads();

  // Updates nest; rows appended inside are announced once, when the outermost ends.
  void BeginUpdate();
  void EndUpdate();
  // Appends the row for `path` (a folder row with its statistics when they are asked for),
  // notes the path for the duplicate test and returns the row's index.
  int32_t AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder);

  // Adding (file_list_adding.cpp). Paths are made absolute against the working folder
  // first; only regular files (links to them too) and folders give rows. While a scan
  // runs, every adding command does nothing.
  // One path: a file row, or a folder's row and scan as the settings say.
  void AddFile(const std::string& path, bool start_metadata);
  // Each path in one update; the metadata start once, when asked, for a non-empty batch.
  void AddFiles(const TStringArray& paths, bool start_metadata);
  // The folders first, then the files: the command line's paths.
  void AddFileLists(const TStringArray& files, const TStringArray& folders, bool start_metadata);
  // The names a file dialog chose.
  void AddFileStrings(const QStringList& list, bool start_metadata);
  void AddFolder(const std::string& path);
  // Walks the folder and adds what the walk reports, showing its progress when asked. An
  // error of the walk (an expression over the engine's limits) ends it: the message is
  // shown and the rows found so far stay.
  void ScanFolder(const std::string& path, bool recursive, bool start_metadata);
  // The scan's callbacks.
  void ScanFileFound(TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry, int64_t total_size,
                     const TScanCounters& counters, bool is_folder);
  void ScanFolderFound(TDirectoryScanner& sender, const std::string& folder, const TScanCounters& counters);
  // Whether a row has exactly this full path (bytes, letter case counts).
  bool IsDuplicate(const std::string& path) const;
  // Ends a running scan after the current entry.
  void StopScan();
  int32_t GetSkippedCount() const;
  void ResetSkippedCounts();

  // The filters, the scan options and the last folder in one settings section
  // (file_list_settings.cpp). A key that is absent leaves its value as it is; a stored
  // expression that does not compile is shown as a message and kept as plain text.
  void SaveSettings(TIniStore& store, std::string_view section) const;
  void LoadSettings(const TIniStore& store, std::string_view section);

  int32_t AddColumn(TFileColumnId id, bool visible, int32_t width);
  void SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption);
  bool IsColumnVisible(TFileColumnId id) const;
  // Column titles, status texts and category names from the interface texts.
  void ApplyLanguage();

  // Empty outside the rows.
  std::string GetFileName(int32_t index) const;
  bool SetItemStatus(int32_t index, TJobStatus status);
  // Measures the row's file again into its text-statistics record; false without one.
  bool RefreshTextStats(int32_t index);
  bool RefreshFileSize(int32_t index);
  bool IsValidIndex(int32_t index) const;
  std::string GetStatusText(TJobStatus status) const;
  // The text of row `row` in the column shown at `position`.
  std::string CellText(int32_t row, int32_t position);

  int32_t SelectedCount() const;
  bool IsRowSelected(int32_t row) const;
  // Repaints the rows on screen from their records.
  void Redraw();

 private:
  // What one scan keeps for its callbacks.
  struct TScanState {
    TScanProgressWindow* Window = nullptr;
    int32_t FirstRow = 0;
    int32_t FilesAdded = 0;
    bool StopAsked = false;
  };

  void RebuildColumns();
  // The tests every new row passes, in order, then the row; true when it was added.
  bool AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder);
  void RunScan(const std::string& folder, bool recursive);
  void UpdateScanWindow(TDirectoryScanner& sender, const TScanCounters& counters);
  void NoteRowPath(const std::string& path);
  void GrowDuplicateFilter();
  // After rows went: the exact set is built again when it is next asked.
  void ForgetRowPaths();

  TFileListModel* model_;
  QAbstractItemDelegate* path_delegate_;
  int update_depth_ = 0;
  // The rows' full paths, which confirm the duplicate filter's possible hits. Built when a
  // duplicate is first asked about, then kept in step with every row appended, so that a
  // list that allows duplicates never keeps this second copy of its paths.
  mutable std::unordered_set<std::string> row_paths_;
  mutable bool row_paths_ready_ = false;
  TScanState scan_;
};

// Holds an update of the list for its lifetime.
class TFileListUpdate {
 public:
  explicit TFileListUpdate(TFileListView& view) : view_(view) { view_.BeginUpdate(); }
  ~TFileListUpdate() { view_.EndUpdate(); }
  TFileListUpdate(const TFileListUpdate&) = delete;
  TFileListUpdate& operator=(const TFileListUpdate&) = delete;

 private:
  TFileListView& view_;
};
