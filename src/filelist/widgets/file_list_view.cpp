#include "filelist/widgets/file_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

#include "filelist/widgets/file_list_model.h"
#include "text/encoding/text_file_stats.h"
#include "text/strings/program_info.h"

namespace {

// Cuts its texts in the middle: a path keeps both its start and the file's name in sight.
class TMiddleElideDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
  }
};

bool ShowsPath(TFileColumnId id) { return id == fcFullPath || id == fcFolder || id == fcTargetName; }

}  // namespace

TFileListView::TFileListView(QWidget* parent)
    : QTreeView(parent),
      LastFolder(AppFolder()),
      model_(new TFileListModel(*this)),
      path_delegate_(new TMiddleElideDelegate(this)) {
  setModel(model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths are the columns' own: nothing is measured from the rows' texts.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Interactive);
  header()->setMinimumSectionSize(20);
  RebuildColumns();
}

TFileListView::~TFileListView() = default;

void TFileListView::Clear() {
  FileItems.clear();
  ForgetRowPaths();
  ColumnTable.ClearColumnSet();
  RebuildColumns();
  RefreshList();
}

int32_t TFileListView::GetCount() const { return static_cast<int32_t>(FileItems.size()); }

void TFileListView::RefreshList() {
  if (update_depth_ == 0) model_->SyncRows();
  Redraw();
  if (FileItems.empty()) {
    Results.Clear();
    ForgetRowPaths();
  }
}

void TFileListView::AfterRemove() {
  if (FileItems.empty()) {
    DuplicateFilter.Clear();
    Results.Clear();
  }
  // Any rows may have gone; the duplicate filter keeps their bits, which only costs a
  // look-up in the exact set.
  ForgetRowPaths();
  if (OnItemsRemoved) OnItemsRemoved(this);
  RemovedPaths.clear();
}

void TFileListView::StartMetadata() {
  if (SuspendMetadata) return;
  RefreshList();
  StartMetadataThreads();
}

void TFileListView::StartMetadataThreads() {
  const TIntegerArray added = std::move(NewIndices);
  NewIndices.clear();
  if (OnFilesAdded) OnFilesAdded(this, added);
}

void TFileListView::BeginUpdate() { ++update_depth_; }

void TFileListView::EndUpdate() {
  if (update_depth_ == 0 || --update_depth_ > 0) return;
  model_->SyncRows();
  Redraw();
}

int32_t TFileListView::AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder) {
  const int32_t index = GetCount();
  TFileItem& item = FileItems.emplace_back(MakeFileItem(path, entry, is_folder, RowFill, Results));
  if (is_folder && RowFill.Kinds.FolderStats) {
    if (const auto statistics = GetFolderStatistics(path, false)) {
      item.FolderStatsSlot = Results.AddFolderStats(*statistics);
      item.Size = statistics->TotalSize;
    }
  }
  NewIndices.push_back(index);
  if ((RowFill.ExtraTextCount > 0 || RowFill.ExtraValueCount > 0) && OnFillExtra)
    OnFillExtra(this, index, path, FileItems[index]);
  NoteRowPath(path);
  if (update_depth_ == 0) model_->SyncRows();
  return index;
}

bool TFileListView::IsDuplicate(const std::string& path) const {
  if (!DuplicateFilter.MayContain(path)) return false;
  if (!row_paths_ready_) {
    row_paths_.reserve(FileItems.size());
    for (const TFileItem& row : FileItems) row_paths_.insert(row.FullPath);
    row_paths_ready_ = true;
  }
  return row_paths_.contains(path);
}

void TFileListView::NoteRowPath(const std::string& path) {
  DuplicateFilter.Add(path);
  if (row_paths_ready_) row_paths_.insert(path);
  if (DuplicateFilter.AddedCount() > DuplicateThreshold) GrowDuplicateFilter();
}

void TFileListView::GrowDuplicateFilter() {
  const int32_t bits = DuplicateFilter.BitCount();
  constexpr int32_t kSmallFilterBits = 5000;
  constexpr int32_t kFirstGrowthBits = 64937;
  const int32_t grown = bits < kSmallFilterBits ? kFirstGrowthBits : 3 * bits + 13;
  DuplicateFilter = TBitHashFilter(grown);
  for (const TFileItem& row : FileItems) DuplicateFilter.Add(row.FullPath);
  DuplicateThreshold = static_cast<int32_t>(grown * kDuplicateLoadFactor);
}

void TFileListView::ForgetRowPaths() {
  row_paths_.clear();
  row_paths_ready_ = false;
}

int32_t TFileListView::GetSkippedCount() const { return SkippedByName + SkippedByRegex + SkippedDuplicates; }

void TFileListView::ResetSkippedCounts() { SkippedByName = SkippedByRegex = SkippedDuplicates = 0; }

int32_t TFileListView::AddColumn(TFileColumnId id, bool visible, int32_t width) {
  const int32_t position = ColumnTable.AddColumn(id, visible, width);
  if (position >= 0) RebuildColumns();
  return position;
}

void TFileListView::SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption) {
  if (ColumnTable.SetColumnCaption(id, sub_key, caption)) model_->SyncColumns();
}

bool TFileListView::IsColumnVisible(TFileColumnId id) const { return ColumnTable.IsColumnVisible(id); }

void TFileListView::ApplyLanguage() {
  ColumnTable.ApplyLanguage();
  Display.ApplyLanguage();
  model_->SyncColumns();
  Redraw();
}

std::string TFileListView::GetFileName(int32_t index) const {
  return IsValidIndex(index) ? FileItems[index].FullPath : std::string();
}

bool TFileListView::SetItemStatus(int32_t index, TJobStatus status) {
  if (!IsValidIndex(index)) return false;
  FileItems[index].Status = status;
  return true;
}

bool TFileListView::RefreshTextStats(int32_t index) {
  if (!IsValidIndex(index)) return false;
  const int32_t slot = FileItems[index].TextStatsSlot;
  if (slot < 0 || static_cast<size_t>(slot) >= Results.TextStats.size()) return false;
  TTextFileStats stats;
  stats.LoadFromFile(FileItems[index].FullPath);
  TTextStatsRecord& record = Results.TextStats[slot];
  record.CodePage = stats.CodePage;
  record.HasBom = stats.HasBom;
  record.LineBreak = stats.LineBreakKind;
  record.Lines = stats.LineCount;
  record.Chars = stats.CharCount;
  record.Words = stats.WordCount;
  return true;
}

bool TFileListView::RefreshFileSize(int32_t index) {
  if (!IsValidIndex(index)) return false;
  TFileEntry entry;
  FileItems[index].Size = ReadFileEntry(FileItems[index].FullPath, entry) ? entry.Size : -1;
  return true;
}

bool TFileListView::IsValidIndex(int32_t index) const { return index >= 0 && index < GetCount(); }

std::string TFileListView::GetStatusText(TJobStatus status) const { return Display.GetStatusText(status); }

std::string TFileListView::CellText(int32_t row, int32_t position) {
  const TFileColumn* column = ColumnTable.VisibleColumn(position);
  if (column == nullptr || !IsValidIndex(row)) return {};
  TFileItem& item = FileItems[row];
  if (column->Id != fcTargetName) return FileCellText(item, column->Id, Display);
  if (!OnGetTargetName) return kNotAvailableText;
  std::string target;
  OnGetTargetName(this, row, column->SubKey, item.FullPath, item, target);
  return target;
}

int32_t TFileListView::SelectedCount() const {
  return static_cast<int32_t>(selectionModel()->selectedRows().size());
}

bool TFileListView::IsRowSelected(int32_t row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

void TFileListView::Redraw() { viewport()->update(); }

void TFileListView::RebuildColumns() {
  model_->SyncColumns();
  for (int position = 0; position < model_->columnCount(); ++position) {
    const TFileColumn& column = *ColumnTable.VisibleColumn(position);
    header()->resizeSection(position, column.Width);
    setItemDelegateForColumn(position, ShowsPath(column.Id) ? path_delegate_ : nullptr);
  }
}
