#pragma once
// The file list as the window shows it: a tree view over the list's model, which owns the
// rows. The view keeps the display (column widths, the path columns cut in the middle), the
// adding commands with their scans, and the list's events; what it holds of the rows it
// reads from the model.
#include <QItemSelection>
#include <QStringList>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "filelist/rows/file_list.h"
#include "filelist/rows/list_commands.h"
#include "filelist/rows/list_hit_info.h"
#include "filelist/scan/list_file.h"
#include "filelist/widgets/column_chooser_form.h"
#include "filelist/widgets/file_list_model.h"

class QMenu;
class QMimeData;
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
  // Every metadata worker has ended.
  std::function<void(TFileListView* sender)> OnMetadataDone;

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
  // Starts the metadata workers of the kinds that are on, then raises OnFilesAdded with the
  // rows added since the last start.
  void StartMetadataThreads();

  // Updates nest; rows appended inside are announced once, when the outermost ends.
  void BeginUpdate() { model_->BeginUpdate(); }
  void EndUpdate() { model_->EndUpdate(); }

  // Adding. Paths are made absolute against the working folder first; only regular files
  // (links to them too) and folders give rows. While a scan runs, every adding command
  // does nothing.
  // One path: a file row, or a folder's row and scan as the settings say. A list file's
  // paths come before its own row when the settings import list files.
  void AddFile(const std::string& path, bool start_metadata);
  // Each path in one update; the metadata start once, when asked, for a non-empty batch.
  void AddFiles(const TStringArray& paths, bool start_metadata);
  // The folders first, then the files: the command line's paths.
  void AddFileLists(const TStringArray& files, const TStringArray& folders, bool start_metadata);
  // The names a file dialog chose.
  void AddFileStrings(const QStringList& list, bool start_metadata);
  void AddFolder(const std::string& path);
  // Adds the existing files a list file names, each as AddFile does (a list named there is
  // imported in turn, once per ring). False, adding nothing, for a list under way already,
  // nested too deep, missing or not readable as a list.
  bool ImportList(const std::string& file_name, bool start_metadata);
  // Each list in order, the metadata start once at the end when asked. Always true.
  bool ImportLists(const TStringArray& files, bool start_metadata);
  // Writes every row's path, hidden rows too; false when the file cannot be written.
  // `left_out` counts the paths a list cannot hold (with CR or LF), for the user to hear of.
  bool ExportList(const std::string& file_name, int32_t& left_out) const;
  bool ExportList(const std::string& file_name) const;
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

  // The widths are written only when asked (the user keeps the window's layout); the
  // column set only with custom columns.
  void SaveSettings(TIniStore& store, bool save_widths, std::string_view section);
  void LoadSettings(const TIniStore& store, std::string_view section);
  // Scan options and filters as in a new list, default widths, and with custom columns
  // the set the owner built; the last folder stays.
  void ResetSettings();

  int32_t AddColumn(TFileColumnId id, bool visible, int32_t width);
  void SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption);
  bool IsColumnVisible(TFileColumnId id) const { return model_->Columns().IsColumnVisible(id); }
  bool GetVisibleColumn(int32_t position, TFileColumnId& id, int32_t& sub_key) const {
    return model_->Columns().GetVisibleColumn(position, id, sub_key);
  }
  void ApplyColumnSet(const TColumnSetEntries& entries);
  // The widths the user dragged go into the column table. Not while the columns fill the
  // view: the header then shows scaled widths, which are not the columns' own.
  void SyncColumnWidths();
  // The columns are scaled to fill the view, now and on every resize; off, they take
  // their own widths again.
  void SetAutoWidth(bool value);
  bool AutoWidth() const { return auto_width_; }
  // The column chooser; true when the user applied it.
  bool ExecuteColumnDialog();
  const TColumnChooserTexts& ChooserTexts() const { return chooser_texts_; }
  // Column titles, status texts, category names, the chooser's texts and the popup menu's
  // captions from the interface texts; nothing while none are loaded.
  void ApplyLanguage();

  // The list commands (menus, popup menu and keys call them). Removal works on the shown
  // rows and never drops a row the row filter hides; each removal ends with AfterRemove.
  // Asked for each row about to go; the handler may keep it.
  std::function<void(TFileListView* sender, int32_t index, int32_t state, bool& remove)> OnRemoveItem;
  void RemoveSelected();
  // Keeps only the selected rows.
  void RemoveUnselected();
  void RemoveItems(bool invert);
  void RemoveAll();
  // The rows whose status equals `status` (`equal`), or differs from it.
  void RemoveByStatus(TJobStatus status, bool equal);
  // The rows the filters and scan options now refuse.
  void RemoveFilteredOut();
  bool PassesFilters(int32_t index) const;
  bool HasFilteredOut() const;
  // Asks, then removes the rows the filters refuse.
  void AskRemoveFiltered();
  // Opens the item's file or folder when it is there.
  void OpenItem(int32_t index);
  void OpenSelected();
  // The folder holding the item (a folder row: the folder above it); empty outside the rows.
  std::string ItemFolder(int32_t index) const;
  // Each selected row's folder, each folder once.
  void OpenSelectedFolders();
  // Shows each selected row in the file manager.
  void ShellActionOnSelected();
  void ShellActionOnRow(int32_t index);
  void CopySelectedToClipboard();
  void ExecuteAddFiles();
  void ExecuteAddFolder();
  // True when a folder was chosen (and added when asked).
  bool RunFolderDialog(bool add_afterwards);
  void ExecuteImportList();
  void ExecuteExportList();
  void ExecuteScanOptions();

  // Empty outside the rows.
  std::string GetFileName(int32_t index) const { return List().GetFileName(index); }
  bool SetItemStatus(int32_t index, TJobStatus status) { return model_->SetItemStatus(index, status); }
  bool IsValidIndex(int32_t index) const { return List().IsValidIndex(index); }
  std::string GetStatusText(TJobStatus status) const { return model_->Display().GetStatusText(status); }
  // The text of row `row` in the column shown at `position`.
  std::string CellText(int32_t row, int32_t position) const { return model_->CellText(row, position); }

  // A header click sorts by its column: descending first, then the direction alternates,
  // one alternation for the whole view.
  bool SortOnHeaderClick = true;
  bool HeaderSortToggle = true;  // the next header sort is descending
  void ColumnClick(int32_t position);

  int32_t SelectedCount() const;
  bool IsRowSelected(int32_t row) const;
  // The items of the selected rows, in row order.
  TIntegerArray SelectedItems() const;

  // After the owner built the list: the metadata kinds on now stay on whatever columns
  // are shown.
  void FinishSetup();

  // The popup menu, its commands and keys. Every command runs through RunCommand by its
  // number; while a scan runs, none does.
  bool OfferOpenCommand = true;
  bool OfferAddCommands = true;  // add files, add folder, scan options
  bool OfferImportList = true;
  bool OfferExportList = true;
  bool DeleteKeyRemoves = true;
  // The owner's commands; filled before the menu is built, answered by OnExtraCommand with
  // the selected row (an empty path, state 0 and index -1 without one).
  TExtraCommands ExtraCommands;
  std::function<void(TFileListView* sender, int32_t command_id, const std::string& full_path, int32_t state,
                     int32_t index)>
      OnExtraCommand;
  bool ShowPopupMenu() const { return popup_menu_ != nullptr; }
  // On builds a fresh menu; off drops it.
  void SetShowPopupMenu(bool value);
  QMenu* PopupMenu() const { return popup_menu_; }
  void BuildPopupMenu();
  // Shows the items that apply to the list now: run each time the menu opens.
  void UpdatePopupItems();
  void ApplyPopupCaptions();
  // `status`: the status of the two removal commands by status.
  void RunCommand(int32_t tag, TJobStatus status = 0);

  // Double-click opens the selected row's file or folder, unless the cell under the mouse
  // has a click action of its own.
  bool OpenOnDoubleClick = true;
  std::function<void(TFileListView* sender, int32_t row, int32_t state, const std::string& full_path)>
      OnItemDblClick;

  // Check marks in the first column; a click in its first pixels toggles the row's mark.
  void SetShowCheckMarks(bool value) { model_->SetShowCheckMarks(value); }
  bool ShowCheckMarks() const { return model_->ShowCheckMarks(); }
  std::function<void(TFileListView* sender, int32_t row, const std::string& full_path, int32_t state, int32_t index,
                     bool checked)>
      OnCheckToggled;

  // Raised for each row whose selection changed; a change of more rows than a user picks
  // one by one is reported once, for the current row.
  std::function<void(TFileListView* sender, int32_t row, bool selected, int32_t index, int32_t state,
                     const std::string& full_path)>
      OnSelectionChanged;
  // The item last reported, -1 after a row that stands for none.
  int32_t LastSelectedIndex = -1;
  void SelectItem(int32_t row, bool selected);

  // Dragging the selected rows within the list moves them (not while the row filter is on);
  // files dragged in from outside go on to the window.
  void SetAllowDragReorder(bool value);
  bool AllowDragReorder() const { return allow_drag_reorder_; }
  std::function<void(TFileListView* sender)> OnRowsMoved;
  // What a drag of this view's rows carries.
  QMimeData* NewRowDragData() const;
  bool IsOwnRowDrag(const QMimeData* data) const;
  // Drops the selected rows on the shown row `target` (outside the rows: at the end).
  void DropSelectedRows(int32_t target);

  // The row and cell at a point of the viewport.
  TListHitInfo HitTest(int x, int y) const;
  // The shown row at height `y` of the viewport, -1 below the rows.
  int32_t RowAt(int y) const;
  // The plain text of an item's cell of the kind (id, sub_key); empty outside the items.
  std::string GetCellText(int32_t item, TFileColumnId id, int32_t sub_key) const;
  // The same for the column shown at `position`; empty where none is.
  std::string CellTextAt(int32_t item, int32_t position) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void startDrag(Qt::DropActions supported_actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The header takes the shown columns' widths (scaled when they fill the view) and the
  // path columns their delegate; captions, count and alignment come from the model.
  void RebuildColumns();
  void RunScan(const std::string& folder, bool recursive);
  // A file path given to AddFile: a list file's paths first, then its row.
  void AddFileRow(const std::string& full_path, const TFileEntry& entry);
  // `row_path`: where the list gets its row after it was read, empty for none.
  bool ImportListPaths(const std::string& list_file, const std::string& row_path);
  void AddStatusMenu(TListCommand tag);
  void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  // A drag this view takes: its own rows, while it moves them.
  bool AcceptsDrag(const QDropEvent& event) const;
  // The first selected row's item, -1 without a selection.
  int32_t SelectedItem() const;
  // The shown rows whose items are `wanted` (and that OnRemoveItem lets go) are removed,
  // then AfterRemove; the selection is cleared.
  void RemoveShownRowsWhere(const std::function<bool(int32_t item)>& wanted);
  void RemoveItemRuns(const TIntegerArray& ascending_items);

  TFileListModel* model_;
  QAbstractItemDelegate* path_delegate_;
  TFolderScanRun* scan_ = nullptr;  // while a scan runs
  TListImportGuard list_imports_;   // the list files being read
  TStringArray removed_paths_;      // while OnItemsRemoved runs
  bool auto_width_ = false;
  TColumnChooserTexts chooser_texts_;
  QMenu* popup_menu_ = nullptr;
  bool allow_drag_reorder_ = false;
};

// Holds an update of the list for its lifetime.
class TFileListUpdate : public TFileListModelUpdate {
 public:
  explicit TFileListUpdate(TFileListView& view) : TFileListModelUpdate(view.Model()) {}
};
