#pragma once
// The file list's model: it owns the rows (TFileList), the column table and the display
// texts, and is the window's only way to change them, announcing every change as Qt's
// model contract asks, so that proxies, filters and workers can sit on it. A cell's text is
// made when a view asks for it.
#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <string>

#include "controls/widgets/system_image_list.h"
#include "filelist/metadata/metadata_workers.h"
#include "filelist/rows/column_settings.h"
#include "filelist/rows/file_cell_text.h"
#include "filelist/rows/file_columns.h"
#include "filelist/rows/file_list.h"

class TFileListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TFileListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const TFileList& List() const { return list_; }
  TFileListSettings& Settings() { return list_.Settings; }
  const TFileColumns& Columns() const { return columns_; }
  const TFileListDisplay& Display() const { return display_; }
  // New display settings; every cell is read again.
  void SetDisplay(const TFileListDisplay& display);
  // The target-name column's text of an item; unanswered, the column shows "n/a".
  std::function<std::string(int32_t item, int32_t sub_key)> TargetName;

  // Updates nest; rows appended inside are announced once, when the outermost ends.
  void BeginUpdate();
  void EndUpdate();
  // Rows appended since the last announcement are announced now, as one insertion.
  void AnnounceRows();

  bool AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder, bool scanning);
  int32_t AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder);
  void ResetSkippedCounts() { list_.ResetSkippedCounts(); }
  TIntegerArray TakeNewIndices() { return list_.TakeNewIndices(); }
  void SetFillExtra(std::function<void(int32_t, const std::string&, TFileItem&)> fill);
  // The list's section with the column set (when custom) and, when asked, the widths.
  void SaveSettings(TIniStore& store, std::string_view section, bool save_widths) const;
  TColumnSettingsChange LoadSettings(const TIniStore& store, std::string_view section);
  // The scan options, the filters, the default widths and (when custom) the default set.
  TColumnSettingsChange ResetSettings();

  bool SetItemStatus(int32_t index, TJobStatus status);
  // The first column shows each row's file-type icon while this is on (the default): one
  // icon per extension, one for all folders, from the icon source given (the desktop's
  // icon theme unless a test gives its own).
  void SetShowIcons(bool value);
  bool ShowIcons() const { return show_icons_; }
  void SetIconSource(std::unique_ptr<TIconSource> source);
  // The first column shows each row's check mark while this is on.
  void SetShowCheckMarks(bool value);
  bool ShowCheckMarks() const { return show_check_marks_; }
  bool SetItemChecked(int32_t index, bool checked);
  // The row's size and text statistics measured again.
  void RefreshRow(int32_t index);
  // Every cell may read something new: the naming of targets changed, say.
  void RefreshAll();
  // Removes `count` items from `first` (item indices, not shown rows).
  void RemoveRows(int32_t first, int32_t count);
  // Removes the items at these ascending indices in one pass, announced as a reset: for
  // many scattered items, where one removal per span would move the rows once per span.
  void RemoveItems(const TIntegerArray& ascending);
  // See TFileList::AfterRemove; an emptied list stops its workers first.
  TStringArray AfterRemove();
  // No rows, no columns.
  void Clear();

  int32_t AddColumn(TFileColumnId id, bool visible, int32_t width);
  // An entry of any kind and sub key; the rows' extra arrays grow to hold its sub key.
  int32_t AddColumnEntry(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition);
  // A change of the shown columns is announced as a reset: they may be reordered at will,
  // which moves of single columns would announce only piecemeal, and the views then ask
  // again for every column. A change that leaves them as they are announces nothing.
  void SetVisibleColumns(const TIntegerArray& ids);
  void ApplyColumnSet(const TColumnSetEntries& entries);
  // The set in its order, each entry's visibility what is shown now.
  TColumnSetEntries CurrentColumnSet();
  void SetShownWidth(int32_t position, int32_t width) { columns_.SetShownWidth(position, width); }
  void SetExtraTextCount(int32_t count);
  void SetExtraValueCount(int32_t count);
  void SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption);
  // Column titles, status texts and category names from the interface texts.
  void ApplyLanguage();

  // The text of row `row` in the column shown at `position`.
  std::string CellText(int32_t row, int32_t position) const;

  // Metadata. The workers read files through the factory's analysers; without one, none runs.
  TMetadataWorkers& Workers() { return *workers_; }
  void SetAnalyserFactory(std::shared_ptr<const TMetadataAnalyserFactory> factory);
  // After rows were added: the kinds that are on examine the rows that wait.
  void StartMetadataWorkers() { workers_->StartEnabled(); }
  // The kinds the shown columns read are switched on (kinds already on stay on).
  void UpdateMetadataKinds();
  // The kinds that stay on whatever columns are shown.
  void SetBaseKinds(const TMetadataKinds& kinds) { base_kinds_ = kinds; }
  const TMetadataKinds& BaseKinds() const { return base_kinds_; }

  // Sorts every item (not only the shown ones) by the key of the column (id, sub_key), then
  // raises OnSorted; fewer than two rows or an id that is no column kind do nothing. Views
  // see a layout change: rows keep their count, header and scroll position, and a selection
  // follows its rows.
  void SortByColumn(TFileColumnId id, int32_t sub_key, bool ascending);
  void SortAscending(TFileColumnId id, int32_t sub_key) { SortByColumn(id, sub_key, true); }
  void SortDescending(TFileColumnId id, int32_t sub_key) { SortByColumn(id, sub_key, false); }
  void SetStableSort(bool stable) { list_.StableSort = stable; }
  std::function<void(TFileListModel* sender)> OnSorted;
  // Moves the items into `order` (entry k the old index of the item that goes to k); an
  // order that is not one entry per item moves nothing. Views see a layout change as for
  // a sort.
  void ReorderRows(const TIntegerArray& order);

  // The row filter (see TFileList). A change of the shown rows resets the views.
  void SetFilterConditions(std::vector<TFilterCondition> conditions);
  void SetFilterSuspended(bool suspended) { list_.FilterSuspended = suspended; }
  void SetFiltered(bool value);
  void ApplyFilter();

 signals:
  // Rows appeared or went (after the views were told).
  void countChanged();
  // Every metadata worker has ended.
  void metadataDone();
  // The shown columns changed (after the views were told): which metadata the cells
  // need may have changed with them.
  void columnSetChanged();

 private:
  void AnnounceColumns();
  // The icon of the row just appended, when icons are shown.
  void NoteIcon(int32_t index);
  TIntegerArray ShownColumnIds() const;
  int32_t InsertShownColumn(bool visible, const std::function<int32_t()>& add);
  void ChangeColumns(const std::function<void(TFileColumns&)>& change);
  // An item's shown row, if it is shown, changed.
  void RowChanged(int32_t index);
  // The rows shown changed as a whole.
  template <class Change>
  void ResetRows(Change change);
  // `reorder` moves the items and returns the new index of every old one; the views keep
  // their rows, selection and scroll position, which follow the items.
  template <class Reorder>
  void ChangeOrder(Reorder reorder);

  TFileList list_;
  TFileColumns columns_;
  TFileListDisplay display_;
  std::unique_ptr<TSystemImageList> icons_;
  TMetadataWorkers* workers_;
  // The kinds that are on whatever the columns show.
  TMetadataKinds base_kinds_;
  int update_depth_ = 0;
  int shown_rows_ = 0;
  bool show_check_marks_ = false;
  bool show_icons_ = true;
};

// Holds an update of the list for its lifetime.
class TFileListModelUpdate {
 public:
  explicit TFileListModelUpdate(TFileListModel& model) : model_(model) { model_.BeginUpdate(); }
  ~TFileListModelUpdate() { model_.EndUpdate(); }
  TFileListModelUpdate(const TFileListModelUpdate&) = delete;
  TFileListModelUpdate& operator=(const TFileListModelUpdate&) = delete;

 private:
  TFileListModel& model_;
};
