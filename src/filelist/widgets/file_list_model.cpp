#include "filelist/widgets/file_list_model.h"

#include "filelist/widgets/file_list_view.h"

TFileListModel::TFileListModel(TFileListView& view) : QAbstractTableModel(&view), view_(view) {}

int TFileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_rows_; }

int TFileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_columns_; }

QVariant TFileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The tip shows a text whole where the column's width cuts it.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return QString::fromStdString(view_.CellText(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) {
    const TFileColumn* column = view_.ColumnTable.VisibleColumn(index.column());
    const Qt::Alignment side = column && column->Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
  }
  return {};
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  const TFileColumn* column = view_.ColumnTable.VisibleColumn(section);
  if (column == nullptr) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(column->Caption);
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment side = column->Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(side | Qt::AlignVCenter);
  }
  return {};
}

void TFileListModel::SyncRows() {
  const int rows = view_.GetCount();
  if (rows > shown_rows_) {
    beginInsertRows(QModelIndex(), shown_rows_, rows - 1);
    shown_rows_ = rows;
    endInsertRows();
  } else if (rows < shown_rows_) {
    beginResetModel();
    shown_rows_ = rows;
    endResetModel();
  }
}

void TFileListModel::SyncColumns() {
  const int columns = static_cast<int>(view_.ColumnTable.VisibleColumns.size());
  if (columns > shown_columns_) {
    beginInsertColumns(QModelIndex(), shown_columns_, columns - 1);
    shown_columns_ = columns;
    endInsertColumns();
  } else if (columns < shown_columns_) {
    beginResetModel();
    shown_columns_ = columns;
    endResetModel();
  }
  if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}
