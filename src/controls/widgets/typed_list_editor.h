#pragma once
// The in-place editor of a typed list: an edit box or a combo box laid over the cell. It
// takes Tab, Shift+Tab, Enter, Esc and leaving the editor; leaving commits. Each opened
// editor commits at most once, and never after Esc: freeing it (which takes its focus
// away) stores nothing more.
#include <QObject>
#include <QPointer>

#include "controls/widgets/typed_cell_edit.h"

class QWidget;
class TTypedListView;

class TTypedListEditor : public QObject {
  Q_OBJECT

 public:
  explicit TTypedListEditor(TTypedListView& view);
  ~TTypedListEditor() override;

  // Opens an editor on an existing cell of an editable column in a checkable row.
  void Begin(const TTypedCell& cell);
  // Stores the editor's text (once per editor).
  void Commit();
  // Frees the editor without storing.
  void End();
  bool Editing() const { return editor_ != nullptr; }
  QWidget* Widget() const { return editor_; }
  const TTypedCell& Cell() const { return cell_; }

  // The combo box's drop-down shows this many values.
  static constexpr int kComboVisibleItems = 16;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreText(const TTypedCell& cell, const std::string& text);
  QWidget* NewEditor(const TTypedColumnDef& def, const std::string& text);
  std::string EditorText() const;
  void Leave();
  void MoveByTab(bool forward);
  void MoveByEnter();
  void Watch(QWidget* widget);

  TTypedListView& view_;
  QPointer<QWidget> editor_;
  TTypedCell cell_;
  bool committed_ = false;
};
