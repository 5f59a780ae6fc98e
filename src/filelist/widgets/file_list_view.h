#pragma once
// The file list as the window shows it: a tree view over the list's model, which owns the
// rows. The view keeps the display (column widths, the path columns cut in the middle), the
// adding commands with their scans, and the list's events; what it holds of the rows it
// reads from the model.
#include <QStringList>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "filelist/rows/file_list.h"
#include "filelist/widgets/file_list_model.h"

class TFolderScanRun;
class TIniStore;

class TFileListView : public QTreeView {
  Q_OBJECT

 public:
  explicit TFileListView(QWidget* parent = nullptr);
  ~TFileListView() override;

  TFileListModel& Model() { return *model_; }
  const TFileListModel& Model() const { return *model_; }
  const TFileList& List() const { return model_->List(); }
  TFileListSettings& Settings() { return model_->Settings(); }
  const TFileListSettings& Settings() const { return model_->List().Settings; }

  std::function<void(TFileListView* sender, int32_t index, const std::string& file_name, TFileItem& item)>
      OnFillExtra;
  std::function<void(TFileListView* sender, int32_t index, int32_t sub_key, const std::string& full_path,
                     const TFileItem& item, std::string& target)>
      OnGetTargetName;
  std::function<void(TFileListView* sender)> OnItemsRemoved;
  std::function<void(TFileListView* sender, const TIntegerArray& new_indices)> OnFilesAdded;

  // No rows and no columns.
  void Clear();
  int32_t GetCount() const { return List().GetCount(); }
  // Rows appended inside an update are shown now.
  void RefreshList();
  // After every removal: the bookkeeping of an emptied list, then OnItemsRemoved, inside
  // which RemovedPaths holds the paths the removal kept.
  void AfterRemove();
  const TStringArray& RemovedPaths() const { return removed_paths_; }
  void StartMetadata();
  // Raises OnFilesAdded with the rows added since the last start; no metadata worker is
  // built yet, so none is started.
  void StartMetadataThreads();

  // Updates nest; rows appended inside are announced once, when the outermost ends.
  void BeginUpdate() { model_->BeginUpdate(); }
  void EndUpdate() { model_->EndUpdate(); }

  // Adding. Paths are made absolute against the working folder first; only regular files
  // (links to them too) and folders give rows. While a scan runs, every adding command
  // does nothing.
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
  bool Scanning() const { return scan_ != nullptr; }
  // Ends a running scan after the current entry.
  void StopScan();
  bool IsDuplicate(const std::string& path) const { return List().IsDuplicate(path); }
  int32_t GetSkippedCount() const { return List().GetSkippedCount(); }
  void ResetSkippedCounts() { model_->ResetSkippedCounts(); }

  void SaveSettings(TIniStore& store, std::string_view section) const;
  void LoadSettings(const TIniStore& store, std::string_view section);

  int32_t AddColumn(TFileColumnId id, bool visible, int32_t width);
  void SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption);
  bool IsColumnVisible(TFileColumnId id) const { return model_->Columns().IsColumnVisible(id); }
  // Column titles, status texts and category names from the interface texts.
  void ApplyLanguage();

  // Empty outside the rows.
  std::string GetFileName(int32_t index) const { return List().GetFileName(index); }
  bool SetItemStatus(int32_t index, TJobStatus status) { return model_->SetItemStatus(index, status); }
  bool IsValidIndex(int32_t index) const { return List().IsValidIndex(index); }
  std::string GetStatusText(TJobStatus status) const { return model_->Display().GetStatusText(status); }
  // The text of row `row` in the column shown at `position`.
  std::string CellText(int32_t row, int32_t position) const { return model_->CellText(row, position); }

  int32_t SelectedCount() const;
  bool IsRowSelected(int32_t row) const;
  // The items of the selected rows, in row order.
  TIntegerArray SelectedItems() const;

 private:
  void RebuildColumns();
  void RunScan(const std::string& folder, bool recursive);

  TFileListModel* model_;
  QAbstractItemDelegate* path_delegate_;
  TFolderScanRun* scan_ = nullptr;  // while a scan runs
  TStringArray removed_paths_;      // while OnItemsRemoved runs
};

// Holds an update of the list for its lifetime.
class TFileListUpdate : public TFileListModelUpdate {
 public:
  explicit TFileListUpdate(TFileListView& view) : TFileListModelUpdate(view.Model()) {}
};
