#pragma once
// The file list: the rows of the files to convert, kept in the view's own array and shown
// through an owner-data model that builds a cell's text only when the cell is painted, so
// that a million rows cost no more to show than ten.
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "filelist/file_cell_text.h"
#include "filelist/file_columns.h"
#include "filelist/file_entry.h"
#include "filelist/file_item.h"
#include "filelist/file_metadata.h"
#include "filelist/file_row_fill.h"
#include "text/containers/bit_hash_filter.h"

class TFileListModel;

// The extension of the program's list files (one path per line).
inline constexpr const char* kListFileExt = "tclist";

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

  // Rows and what they point into.
  std::vector<TFileItem> FileItems;
  TIntegerArray NewIndices;  // rows added since the last metadata start
  TStringArray RemovedPaths;
  bool KeepRemovedPaths = false;
  TBitHashFilter DuplicateFilter{4027};
  int32_t DuplicateThreshold = 3500;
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
  // Appends the row for `path` and returns its index.
  int32_t AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder);
  // A row for every path that names a regular file; nothing for anything else.
  void AddFiles(const TStringArray& paths, bool start_metadata);
  void AddFileLists(const TStringArray& files, const TStringArray& folders, bool start_metadata);
  int32_t GetSkippedCount() const;
  void ResetSkippedCounts();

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
  void RebuildColumns();

  TFileListModel* model_;
  int update_depth_ = 0;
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
