#pragma once
// A list of records (caption, value, enabled flag) whose order the user changes by
// dragging and from which the Delete key removes the selected ones; its value is the
// records' values in display order. The list keeps one empty item per record and a
// delegate draws each from its record.
#include <QListWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/widgets/record_list.h"
#include "text/text_types.h"

class TRecordListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TRecordListBox(QWidget* parent = nullptr);

  bool AllowDelete() const { return allow_delete_; }
  void SetAllowDelete(bool allow) { allow_delete_ = allow; }
  bool AllowReorder() const { return allow_reorder_; }
  void SetAllowReorder(bool allow);

  const std::vector<TListRecord>& Records() const { return records_.Records(); }
  // Appends a record and returns its index.
  int AddRecord(std::string text, int32_t value, std::string data = {}, bool enabled = true, int32_t slot = -1);
  int IndexOfValue(int32_t value) const { return records_.IndexOfValue(value); }
  // The records' values in display order.
  TIntegerArray GetOrder() const { return records_.GetOrder(); }
  // Shows a stored order (see TRecordList::StoredOrderPermutation); false leaves the order.
  bool SetOrder(TIntegerArray& values);
  // Record i becomes the former record `order[i]`, its selection with it; false, nothing
  // changed, unless `order` is a permutation of the records.
  bool ApplyPermutation(const TIntegerArray& order);

  // Deletes the selected records (the unselected ones when inverted), each as
  // OnDeleteRecord allows; nothing when no record is selected.
  void DeleteRecords(bool invert);
  void DeleteSelected() { DeleteRecords(false); }
  void ClearRecords();
  // Each record with a slot takes its caption from the interface texts.
  void ApplyLanguage();

  // A drop of the selected records onto `row` (outside the rows: below the last), as a
  // drag from this list ends.
  void DropSelectionOn(int row);

  int RowHeight() const;
  // Room for every record and one spare row.
  QSize sizeHint() const override;

  std::function<void(TRecordListBox& sender, int index, int32_t value, const std::string& data, bool& del)>
      OnDeleteRecord;
  std::function<void(TRecordListBox& sender)> OnRecordsChanged;
  std::function<void(TRecordListBox& sender)> OnOrderChanged;
  std::function<void(TRecordListBox& sender, bool& allow, const TIntegerArray& new_order)> OnBeforeReorder;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions supported_actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // One empty item per record.
  void SyncItems();
  std::vector<bool> SelectedRows() const;
  bool AcceptsDrag(const QDropEvent& event) const;

  TRecordList records_;
  bool allow_delete_ = true;
  bool allow_reorder_ = true;
};
