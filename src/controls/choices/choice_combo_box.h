#pragma once
// The combo box under the selectors and choice boxes: it reports only what a user does
// (a pick, or typing in an editable box) through Change, never a change made in code, so
// that a list cleared and refilled in code never passes for a user's choice. The wheel
// turns its choice only while it has the focus; otherwise the turn goes on to the panel
// that scrolls it.
#include <QComboBox>

#include <cstdint>
#include <functional>
#include <string>

class TChoiceComboBox;

// A box's own event after a user's pick, before OnChange: the box and its new value.
using TValueChangeEvent = std::function<void(TChoiceComboBox* sender, int32_t value)>;

class TChoiceComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TChoiceComboBox(QWidget* parent = nullptr);

  // After the box took its value from a user's pick or edit.
  std::function<void(TChoiceComboBox* sender)> OnChange;

  // The shown text: the selected item's, or what was typed into an editable box.
  std::string Text() const;
  // The typed text of an editable box, set without an event; a pick-only box shows only
  // its items and ignores it.
  void SetText(const std::string& text);
  std::string ItemCaption(int index) const;
  void SetItemCaption(int index, const std::string& caption);

 protected:
  // Subclasses take their value first, then call this to raise OnChange.
  virtual void Change();
  void wheelEvent(QWheelEvent* event) override;
  // What typing runs in an editable box; a box that matches typed text when editing ends
  // does nothing here.
  virtual void TextEdited();
  virtual void EditingFinished();

  // Pick-only (false) or editable (true); an editable box never adds typed text to its
  // list and offers no completion, so what is typed is what the box holds.
  void SetEditableStyle(bool editable);
  // In code: no event; -1 shows no selection.
  void SelectIndex(int index);
  // Keeps the selection as it was.
  void AddItemText(const std::string& text);
};
