#pragma once
// What the code-page and line-break selectors share: a pick-only list whose entries each keep
// a number (a code page, a line-break kind) by entry index, so that their texts can change
// with the language while the value stays.
#include <cstdint>
#include <string>

#include "controls/choices/choice_combo_box.h"
#include "text/text_types.h"

class TSelectorComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  // The number of each entry, by entry index.
  const TIntegerArray& EntryValues() const { return entry_values_; }

  // Refills the list from the current flags and names; it ends with the entry of the value
  // selected, or none.
  virtual void Rebuild() = 0;
  // Rebuilds with the name function's current texts, keeping the selected position.
  void Refresh();

 protected:
  explicit TSelectorComboBox(QWidget* parent);

  // Stores a list flag and rebuilds, only when it changes.
  void SetFlag(bool& flag, bool value);
  void ClearEntries();
  void AddEntry(int32_t value, const std::string& caption);
  // Selects the first entry of a value other than `current`, which then takes the value; a
  // value without an entry changes nothing.
  void SelectOtherValue(int32_t value, int32_t& current);
  // The number of the selected entry; false when none is selected.
  bool SelectedValue(int32_t& value) const;
  // The rebuild's last step: every entry is shown when dropped down, and the entry of the
  // value is selected when it lies at or after `first_selectable`, else none.
  void FinishRebuild(int32_t value, int first_selectable);

 private:
  TIntegerArray entry_values_;
};
