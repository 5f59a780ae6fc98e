#pragma once
// The Qt model of a typed list: it owns the rows (typed_rows.h) and the row filter, shows
// the shown rows' formatted cells, row colours and styles and check states, and announces
// every change. Shown rows are positions in the filtered list while it is filtered.
#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/widgets/typed_row_filter.h"
#include "controls/widgets/typed_rows.h"

class TTypedListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TTypedListModel(QObject* parent = nullptr);

  const TTypedRows& Data() const { return data_; }
  // Runs `change` on the rows and shows the result anew (filtering again when filtered).
  void Change(const std::function<void(TTypedRows&)>& change);
  // One cell or check state, shown anew in place (the selection stays; the filter is not
  // applied again until asked).
  bool SetCellText(int32_t row_index, int32_t column, std::string_view text);
  void SetChecked(int32_t row_index, bool checked);

  // Rows shown: row indices in display order while filtered.
  int32_t ShownCount() const;
  // The row index of a shown row; -1 outside.
  int32_t RowIndex(int32_t shown) const;
  // The shown row of a row index; -1 when it is filtered out.
  int32_t ShownRow(int32_t row_index) const;

  // Gives the cells of custom columns their text, before the value list translates it.
  std::function<void(int32_t row_index, std::string& text, int32_t id, int32_t data_index)> CustomText;

  std::vector<TRowFilterCondition> FilterConditions;
  bool FilterSuspended = false;
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool value);
  void ApplyFilter();
  const TIntegerArray& FilteredRows() const { return filtered_rows_; }

  bool CheckBoxes() const { return check_boxes_; }
  void SetCheckBoxes(bool value);
  bool DefaultDrawing() const { return default_drawing_; }
  void SetDefaultDrawing(bool value);
  // The header shows the new caption at once; false for a key no definition has.
  bool SetColumnCaption(TTypedColumnKind kind, int32_t data_index, const std::string& caption);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void RowChanged(int32_t row_index);
  std::string CellShown(int32_t row_index, int32_t column, const TTypedColumnDef& def) const;
  QVariant RowStyle(const TTypedRow& row, int role) const;

  TTypedRows data_;
  bool filtered_ = false;
  TIntegerArray filtered_rows_;
  bool check_boxes_ = false;
  bool default_drawing_ = false;
};
