#include "filelist/widgets/file_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <exception>

#include "controls/support/qt_text.h"
#include "filelist/widgets/folder_scan_run.h"
#include "text/strings/file_paths.h"
#include "text/text_message.h"

namespace {

// Cuts its texts in the middle: a path keeps both its start and the file's name in sight.
class TMiddleElideDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
  }
};

bool ShowsPath(TFileColumnId id) { return id == fcFullPath || id == fcFolder || id == fcTargetName; }

// Empty for an empty path; the working folder is asked only for a relative one.
std::string FullPathOf(const std::string& path) {
  if (path.empty()) return {};
  return AbsolutePath(path, path.starts_with(kPathDelimiter) ? std::string() : WorkingFolder());
}

}  // namespace

TFileListView::TFileListView(QWidget* parent)
    : QTreeView(parent), model_(new TFileListModel(this)), path_delegate_(new TMiddleElideDelegate(this)) {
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
  model_->SetFillExtra([this](int32_t index, const std::string& path, TFileItem& item) {
    if (OnFillExtra) OnFillExtra(this, index, path, item);
  });
  model_->TargetName = [this](int32_t index, int32_t sub_key) {
    if (!OnGetTargetName) return std::string(kNotAvailableText);
    std::string target;
    OnGetTargetName(this, index, sub_key, List().Item(index).FullPath(), List().Item(index), target);
    return target;
  };
  RebuildColumns();
}

TFileListView::~TFileListView() = default;

void TFileListView::Clear() {
  model_->Clear();
  RebuildColumns();
}

void TFileListView::RefreshList() { model_->AnnounceRows(); }

void TFileListView::AfterRemove() {
  removed_paths_ = model_->AfterRemove();
  if (OnItemsRemoved) OnItemsRemoved(this);
  removed_paths_.clear();
}

void TFileListView::StartMetadata() {
  if (Settings().SuspendMetadata) return;
  RefreshList();
  StartMetadataThreads();
}

void TFileListView::StartMetadataThreads() {
  const TIntegerArray added = model_->TakeNewIndices();
  if (OnFilesAdded) OnFilesAdded(this, added);
}

void TFileListView::AddFile(const std::string& path, bool start_metadata) {
  if (Scanning()) return;
  const std::string full_path = FullPathOf(path);
  TFileEntry entry;
  if (ReadFileEntry(full_path, entry)) {
    if (entry.IsFolder()) {
      if (Settings().AcceptFolders) model_->AddRowIfPassing(full_path, entry, true, false);
      if (Settings().ScanFolders) ScanFolder(full_path, Settings().ScanRecursive, false);
    } else if (entry.Kind == TFileEntryKind::File && Settings().AcceptFiles) {
      // A list file is a row like any other; importing one is for a path given here
      // only, never for one a scan found.
      model_->AddRowIfPassing(full_path, entry, false, false);
    }
  }
  if (start_metadata) StartMetadata();
}

void TFileListView::AddFiles(const TStringArray& paths, bool start_metadata) {
  AddFileLists(paths, {}, start_metadata);
}

void TFileListView::AddFileLists(const TStringArray& files, const TStringArray& folders, bool start_metadata) {
  if (Scanning() || (files.empty() && folders.empty())) return;
  {
    const TFileListUpdate update(*this);
    for (const std::string& path : folders) AddFile(path, false);
    for (const std::string& path : files) AddFile(path, false);
  }
  if (start_metadata) StartMetadata();
}

void TFileListView::AddFileStrings(const QStringList& list, bool start_metadata) {
  TStringArray paths;
  paths.reserve(static_cast<size_t>(list.size()));
  for (const QString& name : list) paths.push_back(PathFromQString(name));
  AddFiles(paths, start_metadata);
}

void TFileListView::AddFolder(const std::string& path) { ScanFolder(path, Settings().ScanRecursive, true); }

void TFileListView::ScanFolder(const std::string& path, bool recursive, bool start_metadata) {
  if (Scanning() || (!Settings().AcceptFiles && !Settings().AcceptFolders)) return;
  try {
    RunScan(FullPathOf(path), recursive);
  } catch (const std::exception& error) {
    ShowTextMessage(error.what());
  }
  if (start_metadata) StartMetadata();
}

void TFileListView::RunScan(const std::string& folder, bool recursive) {
  TFolderScanRun run(*model_, this);
  // Set before the progress window first handles events, so that nothing can add meanwhile.
  const QScopedValueRollback<TFolderScanRun*> scanning(scan_, &run);
  run.Run(folder, recursive);
}

void TFileListView::StopScan() {
  if (scan_ != nullptr) scan_->Stop();
}

void TFileListView::SaveSettings(TIniStore& store, std::string_view section) const {
  SaveFileListSettings(Settings(), store, section);
}

void TFileListView::LoadSettings(const TIniStore& store, std::string_view section) {
  model_->LoadSettings(store, section);
}

int32_t TFileListView::AddColumn(TFileColumnId id, bool visible, int32_t width) {
  const int32_t position = model_->AddColumn(id, visible, width);
  if (position >= 0) RebuildColumns();
  return position;
}

void TFileListView::SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption) {
  model_->SetColumnCaption(id, sub_key, caption);
}

void TFileListView::ApplyLanguage() { model_->ApplyLanguage(); }

int32_t TFileListView::SelectedCount() const {
  return static_cast<int32_t>(selectionModel()->selectedRows().size());
}

bool TFileListView::IsRowSelected(int32_t row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

TIntegerArray TFileListView::SelectedItems() const {
  TIntegerArray items;
  for (int32_t row = 0; row < model_->rowCount(); ++row)
    if (IsRowSelected(row)) items.push_back(List().ItemIndex(row));
  return items;
}

void TFileListView::RebuildColumns() {
  for (int position = 0; position < model_->columnCount(); ++position) {
    const TFileColumn& column = *model_->Columns().VisibleColumn(position);
    header()->resizeSection(position, column.Width);
    setItemDelegateForColumn(position, ShowsPath(column.Id) ? path_delegate_ : nullptr);
  }
}

#include "file_list_view.moc"
