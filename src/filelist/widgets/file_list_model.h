#pragma once
// The owner-data model of the file list: it holds no texts, asks the view for the text of
// each cell the tree view paints, and announces row and column changes in one step each.
#include <QAbstractTableModel>

class TFileListView;

class TFileListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TFileListModel(TFileListView& view);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Rows appended since the last call are announced as one insertion; fewer rows as a reset.
  void SyncRows();
  // The shown columns: added ones as one insertion, fewer as a reset; captions always.
  void SyncColumns();

 private:
  TFileListView& view_;
  int shown_rows_ = 0;
  int shown_columns_ = 0;
};
