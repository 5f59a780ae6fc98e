/*
 * Joins a tree view to the row model it creates: paths, folders and list files come in here,
 * become rows in the model, and the owner hears of them through optional callbacks. Adding runs
 * through AddFile, which may scan a folder or import a list that leads back to AddFile; metadata
 * is started once, after the outermost call. Column widths live in two places, the header the user
 * drags and the model's column table. Changes to the columns therefore first copy the header into
 * the table with SyncColumnWidths, and then lay the header out again with RebuildColumns.
 */
#include "filelist/widgets/file_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>
#include <exception>

#include "controls/dialogs/dialog_results.h"
#include "controls/support/installed_font_choice.h"
#include "controls/support/qt_text.h"
#include "filelist/rows/column_widths.h"
#include "lang/ui_strings.h"
#include "filelist/metadata/file_analyser_factory.h"
#include "filelist/widgets/folder_scan_run.h"
#include "text/encoding/text_file.h"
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

// The columns whose texts are paths; RebuildColumns gives these the delegate that cuts in the
// middle.
bool ShowsPath(TFileColumnId id) { return id == fcFullPath || id == fcFolder || id == fcTargetName; }

// Empty for an empty path; the working folder is asked only for a relative one.
std::string FullPathOf(const std::string& path) {
  if (path.empty()) return {};
  return AbsolutePath(path, path.starts_with(kPathDelimiter) ? std::string() : WorkingFolder());
}

TColumnChooserTexts ChooserTextsOfLanguage() {
  return {.Cancel = UIText(154),
          .Ok = UIText(146),
          .Caption = UIText(491),
          .Down = UIText(195),
          .ListLabel = UIText(490),
          .Default = UIText(95),
          .Up = UIText(96)};
}

}  // namespace

TFileListView::TFileListView(QWidget* parent)
    : QTreeView(parent), model_(new TFileListModel(this)), path_delegate_(new TMiddleElideDelegate(this)) {
  model_->SetAnalyserFactory(MakeFileAnalyserFactory());
  // A good face for long lists of names where the machine has one, else the system's.
  QFont list_font = font();
  list_font.setFamily(ToQString(ChooseInstalledFont()));
  setFont(list_font);
  // Must come before the connection to selectionModel() below: setModel installs a new selection
  // model, and a connection made to an earlier one would hear nothing.
  setModel(model_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Lets Qt take one row's height for all instead of asking for each, which matters in long lists;
  // it holds as long as no row is taller than another.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths are the columns' own: nothing is measured from the rows' texts.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Interactive);
  header()->setMinimumSectionSize(kMinimumColumnWidth);
  // The chooser orders the columns; a dragged header would leave the table behind.
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int section) { ColumnClick(section); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            SelectionChanged(selected, deselected);
          });
  // Drops reach the view for its own rows only; it passes every other drag on.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
  SetAllowDragReorder(true);
  // The callbacks are looked up when they are needed, not here, so the owner may set or replace
  // them after construction.
  model_->SetFillExtra([this](int32_t index, const std::string& path, TFileItem& item) {
    if (OnFillExtra) OnFillExtra(this, index, path, item);
  });
  connect(model_, &TFileListModel::metadataDone, this, [this] {
    if (OnMetadataDone) OnMetadataDone(this);
  });
  // Without a handler the cell shows the "not available" text; a handler that leaves the target
  // untouched gives an empty cell.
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

// The removed paths can be read while OnItemsRemoved runs and are dropped right after it, so a
// handler that needs them later must copy them.
void TFileListView::AfterRemove() {
  removed_paths_ = model_->AfterRemove();
  if (OnItemsRemoved) OnItemsRemoved(this);
  removed_paths_.clear();
}

// Rows are announced before the workers start, so that views know a row by the time its results
// arrive. While metadata is suspended this call does neither and raises no OnFilesAdded.
void TFileListView::StartMetadata() {
  if (Settings().SuspendMetadata) return;
  RefreshList();
  StartMetadataThreads();
}

void TFileListView::StartMetadataThreads() {
  model_->StartMetadataWorkers();
  const TIntegerArray added = model_->TakeNewIndices();
  if (OnFilesAdded) OnFilesAdded(this, added);
}

// Adds one path by what it is on disk. A folder can give a row of its own and then the rows of its
// scan, depending on two separate settings. A path that cannot be read adds nothing, but metadata
// is still started for rows added earlier.
void TFileListView::AddFile(const std::string& path, bool start_metadata) {
  if (Scanning()) return;
  const std::string full_path = FullPathOf(path);
  TFileEntry entry;
  if (ReadFileEntry(full_path, entry)) {
    if (entry.IsFolder()) {
      if (Settings().AcceptFolders) model_->AddRowIfPassing(full_path, entry, true, false);
      // Passes false so that metadata starts once, at the end of this call, and not in the scan as
      // well.
      if (Settings().ScanFolders) ScanFolder(full_path, Settings().ScanRecursive, false);
    } else if (entry.Kind == TFileEntryKind::File && Settings().AcceptFiles) {
      AddFileRow(full_path, entry);
    }
  }
  if (start_metadata) StartMetadata();
}

// A list file's entries are added before the list's own row: a list naming a and b gives a, b,
// then the list. If the list cannot be read, its row is still offered to the filters.
void TFileListView::AddFileRow(const std::string& full_path, const TFileEntry& entry) {
  // Importing is for a path given here only, never for one a scan found.
  if (Settings().ImportListFiles && MatchesFileExt(full_path, Settings().ListFileExt)) {
    // Named again inside its own ring, the list gets its one row where it was added first.
    if (list_imports_.RowFollows(full_path)) return;
    ImportListPaths(full_path, full_path);
  }
  model_->AddRowIfPassing(full_path, entry, false, false);
}

void TFileListView::AddFiles(const TStringArray& paths, bool start_metadata) {
  AddFileLists(paths, {}, start_metadata);
}

// Folders go in before files. The inner block ends the update before metadata starts, so the
// workers meet a list that is complete and announced.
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

bool TFileListView::ImportList(const std::string& file_name, bool start_metadata) {
  if (!ImportListPaths(FullPathOf(file_name), {})) return false;
  if (start_metadata) StartMetadata();
  return true;
}

// The scope has to live until the loop ends, because AddFile can come back here for a list named
// inside this one. False means the list was not entered or not read; a list without a usable path
// still counts as imported.
bool TFileListView::ImportListPaths(const std::string& list_file, const std::string& row_path) {
  const TListImportScope import(list_imports_, list_file, row_path);
  TStringArray paths;
  if (!import.Entered() || !ReadListFile(list_file, paths)) return false;
  const TFileListUpdate update(*this);
  for (const std::string& path : paths) AddFile(path, false);
  return true;
}

bool TFileListView::ImportLists(const TStringArray& files, bool start_metadata) {
  {
    const TFileListUpdate update(*this);
    for (const std::string& file_name : files) ImportList(file_name, false);
  }
  if (start_metadata) StartMetadata();
  return true;
}

// Writes every item, including those the filter hides. The number left out is set before the file
// is written, so it holds even when writing fails.
bool TFileListView::ExportList(const std::string& file_name, int32_t& left_out) const {
  TListFileText text;
  for (const TFileItem& row : List().Items()) text.Add(row.FullPath());
  left_out = text.LeftOut();
  return WriteTextFile(text.Text(), file_name, cpUtf8, false, false);
}

bool TFileListView::ExportList(const std::string& file_name) const {
  int32_t left_out = 0;
  return ExportList(file_name, left_out);
}

// A scan that fails shows its message and goes on, so the rows found before the failure still get
// their metadata.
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

void TFileListView::SaveSettings(TIniStore& store, bool save_widths, std::string_view section) {
  if (save_widths) SyncColumnWidths();
  model_->SaveSettings(store, section, save_widths);
}

void TFileListView::LoadSettings(const TIniStore& store, std::string_view section) {
  // The loaded widths are compared with the table, which must first hold what the user dragged.
  SyncColumnWidths();
  const TColumnSettingsChange change = model_->LoadSettings(store, section);
  if (change.Set || change.Widths) RebuildColumns();
}

void TFileListView::ResetSettings() {
  // A width the user dragged counts as changed, so that it goes back too.
  SyncColumnWidths();
  const TColumnSettingsChange change = model_->ResetSettings();
  if (change.Set || change.Widths) RebuildColumns();
}

int32_t TFileListView::AddColumn(TFileColumnId id, bool visible, int32_t width) {
  SyncColumnWidths();
  const int32_t position = model_->AddColumn(id, visible, width);
  // A negative position means that no column was added, so the header can stay as it is.
  if (position >= 0) RebuildColumns();
  return position;
}

void TFileListView::SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption) {
  model_->SetColumnCaption(id, sub_key, caption);
}

void TFileListView::ApplyColumnSet(const TColumnSetEntries& entries) {
  SyncColumnWidths();
  model_->ApplyColumnSet(entries);
  RebuildColumns();
}

// Copies the header's widths into the table; without this, the next RebuildColumns would undo what
// the user dragged. In automatic mode the header holds fitted widths, which must not replace the
// columns' own.
void TFileListView::SyncColumnWidths() {
  if (auto_width_) return;
  const int count = std::min(model_->columnCount(), header()->count());
  for (int position = 0; position < count; ++position) model_->SetShownWidth(position, header()->sectionSize(position));
}

void TFileListView::SetAutoWidth(bool value) {
  if (value == auto_width_) return;
  // The widths dragged so far are the ones to come back to.
  SyncColumnWidths();
  // Flipped after the copy, which does nothing in automatic mode. A column dragged to 200 and then
  // fitted to 150 thus goes back to 200 when the mode ends.
  auto_width_ = value;
  RebuildColumns();
}

bool TFileListView::ExecuteColumnDialog() {
  TColumnChooserForm form(this, model_->Columns());
  form.SetTexts(chooser_texts_);
  form.SetEntries(model_->CurrentColumnSet(), model_->Columns().GetDefaultColumnSet());
  if (form.exec() != dialogs::mrOk) return false;
  ApplyColumnSet(form.Entries());
  return true;
}

// The model comes first, since ApplyPopupCaptions reads the status texts from it. With no
// interface texts loaded, the present captions stay.
void TFileListView::ApplyLanguage() {
  if (UIStrings.empty()) return;
  model_->ApplyLanguage();
  chooser_texts_ = ChooserTextsOfLanguage();
  ApplyPopupCaptions();
}

void TFileListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  if (auto_width_) RebuildColumns();
}

// Any header click clears the selection, even when it sorts nothing. The direction is one toggle
// for all columns: from false, a click on one column sorts ascending, and the next click sorts
// descending, even on another column.
void TFileListView::ColumnClick(int32_t position) {
  clearSelection();
  TFileColumnId id = 0;
  int32_t sub_key = 0;
  if (!GetVisibleColumn(position, id, sub_key) || !SortOnHeaderClick) return;
  const bool descending = HeaderSortToggle;
  // Turned before the sort, because the sort raises OnSorted and a handler may already read the
  // new value.
  HeaderSortToggle = !descending;
  model_->SortByColumn(id, sub_key, !descending);
  header()->setSortIndicatorShown(true);
  header()->setSortIndicator(position, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int32_t TFileListView::SelectedCount() const {
  return static_cast<int32_t>(selectionModel()->selectedRows().size());
}

bool TFileListView::IsRowSelected(int32_t row) const { return selectionModel()->isRowSelected(row, QModelIndex()); }

// Goes through the shown rows and returns item indices, which differ under a filter: if items 2, 5
// and 7 are shown and rows 0 and 2 are selected, the result is 2 and 7.
TIntegerArray TFileListView::SelectedItems() const {
  TIntegerArray items;
  for (int32_t row = 0; row < model_->rowCount(); ++row)
    if (IsRowSelected(row)) items.push_back(List().ItemIndex(row));
  return items;
}

void TFileListView::RebuildColumns() {
  const TFileColumns& columns = model_->Columns();
  const TIntegerArray own = columns.ShownWidths();
  // Fitted from the columns' own widths each time, not from the last fit, so repeated resizing
  // does not add up rounding or drift.
  const TIntegerArray widths = auto_width_ ? AutoFitWidths(own, width()) : own;
  for (int position = 0; position < model_->columnCount(); ++position) {
    header()->resizeSection(position, widths[static_cast<size_t>(position)]);
    // The null delegate matters too: a position that showed a path before may now show another
    // column, and must go back to the view's default.
    setItemDelegateForColumn(position, ShowsPath(columns.VisibleColumn(position)->Id) ? path_delegate_ : nullptr);
  }
}

#include "file_list_view.moc"
