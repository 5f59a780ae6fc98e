/*
 * Presents a file list to Qt views as a table and turns changes of its rows and columns into the
 * signals the views need. The items live in list_ and the columns in columns_, while shown_rows_
 * is the number of rows the views know of. That number may lag behind the list while an update is
 * open; AnnounceRows closes the gap, and sorting and removing call it before they touch the list.
 * Metadata workers report new results through signals, which repaint the rows. A change of the
 * shown columns ends in columnSetChanged, which decides anew which kinds of metadata are fetched.
 */
#include "filelist/widgets/file_list_model.h"

#include <algorithm>

#include "controls/support/qt_text.h"
#include "text/settings/ini_store.h"

namespace {

QVariant AlignmentOf(const TFileColumn& column) {
  // An alignment other than taRightJustify is drawn at the left.
  const Qt::Alignment side = column.Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  return QVariant::fromValue(side | Qt::AlignVCenter);
}

}  // namespace

// base_kinds_ copies the kinds switched on in the fresh settings, before shown columns add their
// needs. It reads list_, so list_ must be declared ahead of it in the class.
TFileListModel::TFileListModel(QObject* parent)
    : QAbstractTableModel(parent),
      icons_(std::make_unique<TSystemImageList>()),
      workers_(new TMetadataWorkers(list_, this)),
      base_kinds_(list_.Settings.RowFill.Kinds) {
  // A callback rather than a copy of the ids, so the workers get the columns shown at the moment
  // they ask.
  workers_->ShownColumnIds = [this] { return ShownColumnIds(); };
  connect(workers_, &TMetadataWorkers::resultsArrived, this, [this] { RefreshAll(); });
  connect(workers_, &TMetadataWorkers::metadataDone, this, &TFileListModel::metadataDone);
  // Code that changes the shown columns has to emit this signal, or the metadata for a new column
  // is not requested.
  connect(this, &TFileListModel::columnSetChanged, this, [this] { UpdateMetadataKinds(); });
}

void TFileListModel::SetAnalyserFactory(std::shared_ptr<const TMetadataAnalyserFactory> factory) {
  workers_->SetAnalyserFactory(std::move(factory));
}

// VisibleColumns holds indices into Columns, not ids; the ids come out in the order shown.
TIntegerArray TFileListModel::ShownColumnIds() const {
  TIntegerArray ids;
  for (int32_t index : columns_.VisibleColumns) ids.push_back(columns_.Columns[static_cast<size_t>(index)].Id);
  return ids;
}

void TFileListModel::UpdateMetadataKinds() {
  TMetadataKinds& kinds = list_.Settings.RowFill.Kinds;
  // Remembered before the loop, because SetEnabled may change the flag. The restart at the end is
  // for a worker that was on before and still is, as its set of shown property columns may have
  // changed.
  const bool properties_were_on = kinds.FileProps;
  // Worked out from base_kinds_ instead of the current flags, so that a kind needed just by a
  // column that is now hidden can be switched off again.
  const TMetadataKinds needed = NeededMetadataKinds(base_kinds_, ShownColumnIds());
  for (TMetadataKind kind : kMetadataKindOrder) workers_->SetEnabled(kind, KindFlag(needed, kind));
  // Folder statistics are filled by the list itself, within this call, so their flag is set here
  // and the rows are repainted directly.
  kinds.FolderStats = needed.FolderStats;
  if (kinds.FolderStats) {
    list_.FillFolderStatistics();
    RefreshAll();
  }
  // The shown property columns decide what that worker fetches.
  if (properties_were_on && kinds.FileProps) workers_->Start(TMetadataKind::FileProps, true);
}

TStringArray TFileListModel::AfterRemove() {
  // With no items left there is nothing for the workers to fill, so they are stopped before the
  // list tidies up.
  if (list_.GetCount() == 0) workers_->StopAll();
  return list_.AfterRemove();
}

// Reports the announced rows, not list_.RowCount(): Qt requires the count to change between the
// begin and end calls of an insertion or removal. A valid parent has no children, as this is a
// flat table.
int TFileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_rows_; }

int TFileListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.VisibleColumns.size());
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The tip shows a text whole where the column's width cuts it.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return ToQString(CellText(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) {
    if (const TFileColumn* column = columns_.VisibleColumn(index.column())) return AlignmentOf(*column);
  }
  // Icons and check marks belong to the leftmost shown column, whichever column that is.
  if (role == Qt::DecorationRole && show_icons_ && index.column() == 0) {
    const int32_t item = list_.ItemIndex(index.row());
    if (item >= 0) return icons_->Icon(list_.Item(item).IconIndex);
  }
  if (role == Qt::CheckStateRole && show_check_marks_ && index.column() == 0) {
    const int32_t item = list_.ItemIndex(index.row());
    if (item >= 0) return list_.Item(item).Checked ? Qt::Checked : Qt::Unchecked;
  }
  return {};
}

// Not user-checkable: the view toggles a mark itself, by where the click lands.
Qt::ItemFlags TFileListModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const TFileColumn* column = columns_.VisibleColumn(section);
  if (column == nullptr) return {};
  if (role == Qt::DisplayRole) return ToQString(column->Caption);
  if (role == Qt::TextAlignmentRole) return AlignmentOf(*column);
  return {};
}

std::string TFileListModel::CellText(int32_t row, int32_t position) const {
  const TFileColumn* column = columns_.VisibleColumn(position);
  // A row the views have not been told of yet counts as having no item and gives an empty text.
  const int32_t item = row < shown_rows_ ? list_.ItemIndex(row) : -1;
  if (column == nullptr || item < 0) return {};
  if (column->Id != fcTargetName) return FileCellText(list_.Item(item), item, list_.Results, *column, display_);
  // Target names are not stored in the items; they come from the TargetName callback, and without
  // one the cell shows kNotAvailableText.
  return TargetName ? TargetName(item, column->SubKey) : kNotAvailableText;
}

void TFileListModel::SetDisplay(const TFileListDisplay& display) {
  display_ = display;
  RefreshAll();
}

void TFileListModel::SortByColumn(TFileColumnId id, int32_t sub_key, bool ascending) {
  // Pending rows are inserted first, so the views know all rows that the new order moves about.
  // This happens even when the sort is then skipped for want of two items or a sort key.
  AnnounceRows();
  if (list_.GetCount() < 2 || SortKeyKindOf(id) == TSortKeyKind::None) return;
  const TSortKeyContext context{.FolderLevel = display_.FolderLevel, .TargetName = TargetName};
  ChangeOrder([&] { return list_.SortByColumn(id, sub_key, ascending, context); });
  if (OnSorted) OnSorted(this);
}

void TFileListModel::ReorderRows(const TIntegerArray& order) {
  AnnounceRows();
  // The order needs one entry per item, hidden ones included; one of another length is ignored.
  if (order.size() != static_cast<size_t>(list_.GetCount())) return;
  ChangeOrder([&] { return list_.Reorder(order); });
}

template <class Reorder>
void TFileListModel::ChangeOrder(Reorder reorder) {
  // Qt's layout change lets views keep selection and current row, provided the persistent indices
  // are moved along. The items behind them are noted before the reorder, since afterwards the old
  // rows no longer lead to them.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  TIntegerArray items;
  items.reserve(before.size());
  for (const QModelIndex& index : before) items.push_back(list_.ItemIndex(index.row()));
  const TIntegerArray new_position = reorder();
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype k = 0; k < before.size(); ++k) {
    const int32_t item = items[static_cast<size_t>(k)];
    // new_position maps an old item index to its new one. If a selected row held item 4 and
    // new_position[4] is 1, the index moves to the row of item 1; an item without a row gets an
    // invalid index.
    const int32_t row = item < 0 ? -1 : list_.RowOfItem(new_position[static_cast<size_t>(item)]);
    after.push_back(row < 0 ? QModelIndex() : index(row, before[k].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

template <class Change>
void TFileListModel::ResetRows(Change change) {
  beginResetModel();
  change();
  // Set before endResetModel, because views ask for the row count as soon as the reset ends. This
  // also takes in rows not announced until now.
  shown_rows_ = list_.RowCount();
  endResetModel();
  emit countChanged();
}

void TFileListModel::SetFilterConditions(std::vector<TFilterCondition> conditions) {
  // Stores the conditions without touching the shown rows; ApplyFilter puts them into effect.
  list_.FilterConditions = std::move(conditions);
}

void TFileListModel::SetFiltered(bool value) {
  if (value == list_.Filtered()) return;
  ResetRows([&] { list_.SetFiltered(value); });
}

void TFileListModel::ApplyFilter() {
  // With the filter off or suspended the call goes straight to the list, which spares the views a
  // reset and the loss of their selection and scroll position.
  if (!list_.Filtered() || list_.FilterSuspended) {
    list_.ApplyFilter();
    return;
  }
  ResetRows([&] { list_.ApplyFilter(); });
}

void TFileListModel::BeginUpdate() { ++update_depth_; }

void TFileListModel::EndUpdate() {
  // Updates may nest: going from depth 2 to 1 announces nothing, and reaching 0 announces the
  // added rows together. An EndUpdate without a matching BeginUpdate is ignored.
  if (update_depth_ == 0 || --update_depth_ > 0) return;
  AnnounceRows();
}

void TFileListModel::AnnounceRows() {
  const int rows = list_.RowCount();
  // Handles growth at the end of the list alone. With 10 rows shown and 13 in the list, rows 10 to
  // 12 are announced; a shrinking list has to go through RemoveRows or a reset.
  if (rows <= shown_rows_) return;
  beginInsertRows(QModelIndex(), shown_rows_, rows - 1);
  shown_rows_ = rows;
  endInsertRows();
  emit countChanged();
}

bool TFileListModel::AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder,
                                     bool scanning) {
  const bool added = list_.AddRowIfPassing(path, entry, is_folder, scanning);
  if (!added) return false;
  // A row that passed is the last item, hence the index. Its icon is noted before the row is
  // announced, so the first paint already has it.
  NoteIcon(list_.GetCount() - 1);
  if (update_depth_ == 0) AnnounceRows();
  return true;
}

int32_t TFileListModel::AppendRow(const std::string& path, const TFileEntry& entry, bool is_folder) {
  const int32_t index = list_.AppendRow(path, entry, is_folder);
  NoteIcon(index);
  if (update_depth_ == 0) AnnounceRows();
  return index;
}

void TFileListModel::NoteIcon(int32_t index) {
  // Looking up icons is skipped while they are not shown; SetShowIcons makes up for it over all
  // items when they are switched on.
  if (!show_icons_) return;
  TFileItem& item = list_.EditItem(index);
  item.IconIndex = item.IsFolder ? icons_->GetFolderIconIndex(item.FullPath()) : icons_->GetFileIconIndex(item.FullPath());
}

void TFileListModel::SetShowIcons(bool value) {
  if (show_icons_ == value) return;
  show_icons_ = value;
  if (value)
    for (int32_t index = 0; index < list_.GetCount(); ++index) NoteIcon(index);
  RefreshAll();
}

void TFileListModel::SetIconSource(std::unique_ptr<TIconSource> source) {
  icons_ = std::make_unique<TSystemImageList>(std::move(source));
  // The icon indices stored in the items belong to the old image list, so they are looked up again
  // if icons are shown.
  for (int32_t index = 0; index < list_.GetCount() && show_icons_; ++index) NoteIcon(index);
  RefreshAll();
}

void TFileListModel::SetFillExtra(std::function<void(int32_t, const std::string&, TFileItem&)> fill) {
  list_.FillExtra = std::move(fill);
}

void TFileListModel::SaveSettings(TIniStore& store, std::string_view section, bool save_widths) const {
  SaveFileListSettings(list_.Settings, store, section);
  SaveColumnSettings(columns_, store, section, list_.Settings.CustomColumns, save_widths);
}

TColumnSettingsChange TFileListModel::LoadSettings(const TIniStore& store, std::string_view section) {
  // The list settings come first, because loading the columns reads CustomColumns from them.
  LoadFileListSettings(list_.Settings, store, section);
  TColumnSettingsChange change;
  ChangeColumns([&](TFileColumns& columns) {
    change = LoadColumnSettings(columns, store, section, list_.Settings.CustomColumns);
  });
  return change;
}

TColumnSettingsChange TFileListModel::ResetSettings() {
  ResetFileListSettings(list_.Settings);
  TColumnSettingsChange change;
  ChangeColumns([&](TFileColumns& columns) { change = ResetColumnSettings(columns, list_.Settings.CustomColumns); });
  return change;
}

void TFileListModel::RowChanged(int32_t index) {
  const int32_t row = list_.RowOfItem(index);
  // Rows not announced yet are read when they are.
  if (row < 0 || row >= shown_rows_ || columnCount() == 0) return;
  emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
}

bool TFileListModel::SetItemStatus(int32_t index, TJobStatus status) {
  if (!list_.SetItemStatus(index, status)) return false;
  RowChanged(index);
  return true;
}

void TFileListModel::SetShowCheckMarks(bool value) {
  if (value == show_check_marks_) return;
  show_check_marks_ = value;
  RefreshAll();
}

bool TFileListModel::SetItemChecked(int32_t index, bool checked) {
  if (!list_.IsValidIndex(index)) return false;
  list_.EditItem(index).Checked = checked;
  RowChanged(index);
  return true;
}

void TFileListModel::RefreshRow(int32_t index) {
  list_.RefreshTextStats(index);
  if (list_.RefreshFileSize(index)) RowChanged(index);
}

void TFileListModel::RefreshAll() {
  if (shown_rows_ > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(shown_rows_ - 1, columnCount() - 1));
}

void TFileListModel::RemoveRows(int32_t first, int32_t count) {
  AnnounceRows();
  // Comparing with GetCount() - first avoids computing first + count before the range is known to
  // be valid, where it could overflow.
  if (count <= 0 || first < 0 || count > list_.GetCount() - first) return;
  // The filter keeps its rows in item order, so the shown rows of the items are one span.
  const int32_t first_row = list_.RowsBefore(first);
  // Item indices are turned into rows. If the filter shows items 1, 4 and 6, removing three items
  // from 2 on gives first_row 1 and end_row 2, so one row goes. If the rows are equal, hidden
  // items alone are removed and no row removal is signalled.
  const int32_t end_row = std::min(list_.RowsBefore(first + count), shown_rows_);
  if (end_row > first_row) beginRemoveRows(QModelIndex(), first_row, end_row - 1);
  list_.RemoveRows(first, count);
  if (end_row > first_row) {
    shown_rows_ -= end_row - first_row;
    endRemoveRows();
  }
  emit countChanged();
}

void TFileListModel::RemoveItems(const TIntegerArray& ascending) {
  AnnounceRows();
  if (ascending.empty()) return;
  // Scattered items cannot be announced as one span, so the views get a single reset.
  ResetRows([&] { list_.RemoveItems(ascending); });
}

void TFileListModel::Clear() {
  // The workers work on list_, so they must stop before its items are cleared.
  workers_->StopAll();
  beginResetModel();
  list_.Clear();
  // Must be read before the column set is cleared; it decides whether columnSetChanged is due once
  // the reset has ended.
  const bool had_columns = !columns_.VisibleColumns.empty();
  columns_.ClearColumnSet();
  shown_rows_ = 0;
  endResetModel();
  emit countChanged();
  if (had_columns) emit columnSetChanged();
}

int32_t TFileListModel::AddColumn(TFileColumnId id, bool visible, int32_t width) {
  // A column with id 0 is not counted as shown even if visible is set, so its addition sends no
  // column signals.
  return InsertShownColumn(visible && id != 0, [&] { return columns_.AddColumn(id, visible, width); });
}

int32_t TFileListModel::AddColumnEntry(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition) {
  const int32_t position = InsertShownColumn(definition.Visible && id != 0,
                                             [&] { return columns_.AddColumnEntry(id, sub_key, definition); });
  // A negative sub key names no array element: it must not empty the arrays.
  if (id == fcExtraText) SetExtraTextCount(std::max(sub_key, 0) + 1);
  // The count is one more than the highest sub key: sub key 2 gives 3, and -1 gives 1.
  if (id == fcExtraValue) SetExtraValueCount(std::max(sub_key, 0) + 1);
  return position;
}

// A shown column is always appended at the right.
int32_t TFileListModel::InsertShownColumn(bool visible, const std::function<int32_t()>& add) {
  if (!visible) return add();
  // The new position is taken from columnCount() before the column is added, as Qt wants the
  // insertion announced ahead of the change.
  beginInsertColumns(QModelIndex(), columnCount(), columnCount());
  const int32_t position = add();
  endInsertColumns();
  emit columnSetChanged();
  return position;
}

void TFileListModel::SetVisibleColumns(const TIntegerArray& ids) {
  ChangeColumns([&](TFileColumns& columns) { columns.SetVisibleColumns(ids); });
}

void TFileListModel::ApplyColumnSet(const TColumnSetEntries& entries) {
  ChangeColumns([&](TFileColumns& columns) { columns.ApplyColumnSet(entries); });
}

TColumnSetEntries TFileListModel::CurrentColumnSet() {
  // The marks are brought in line with the columns now shown before the set is read from them.
  columns_.MarkVisibleColumns();
  return columns_.GetCurrentColumnSet();
}

void TFileListModel::SetExtraTextCount(int32_t count) {
  list_.SetExtraTextCount(count);
  RefreshAll();
}

void TFileListModel::SetExtraValueCount(int32_t count) {
  list_.SetExtraValueCount(count);
  RefreshAll();
}

// The change is made on a copy first: only a change of the shown columns resets the views,
// which lose their selection and scroll position with it.
void TFileListModel::ChangeColumns(const std::function<void(TFileColumns&)>& change) {
  TFileColumns changed = columns_;
  change(changed);
  // Changes that leave the shown columns and their order alone are stored without a signal from
  // here.
  if (changed.VisibleColumns == columns_.VisibleColumns) {
    columns_ = std::move(changed);
    return;
  }
  beginResetModel();
  columns_ = std::move(changed);
  endResetModel();
  emit columnSetChanged();
}

void TFileListModel::SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption) {
  if (columns_.SetColumnCaption(id, sub_key, caption)) AnnounceColumns();
}

void TFileListModel::ApplyLanguage() {
  columns_.ApplyLanguage();
  display_.ApplyLanguage();
  // Captions sit in the header and translated texts in the cells, and Qt has a separate signal for
  // each, so both are sent.
  AnnounceColumns();
  RefreshAll();
}

void TFileListModel::AnnounceColumns() {
  // Without columns the range would end at -1, so nothing is sent.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
