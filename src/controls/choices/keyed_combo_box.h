#pragma once
// A box whose items each carry a key (the text a settings file keeps), a value and the
// table slot of their caption. The owner fills the captions, again on every language
// change; an editable box takes typed text that names an item's caption.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/choices/choice_combo_box.h"

struct TKeyedItem {
  int32_t Slot = -1;  // of the caption in UIStrings; negative: Text is the caption
  std::string Key;
  int32_t Value = 0;
  std::string Text;
};

class TKeyedComboBox : public TChoiceComboBox {
  Q_OBJECT

 public:
  explicit TKeyedComboBox(QWidget* parent = nullptr);

  // After a user's pick, before OnChange.
  std::function<void(TKeyedComboBox* sender, const std::string& key, int32_t value)> OnKeyedChange;

  int32_t Value() const { return value_; }
  const std::string& Key() const { return key_; }

  // Both add an item with an empty caption and return its index.
  int AddItemWithText(int32_t slot, const std::string& text, const std::string& key, int32_t value);
  int AddItem(int32_t slot, const std::string& key, int32_t value);

  // Select the first item with the value or key; one that no item has changes nothing.
  void SetValue(int32_t value);
  void SetKey(const std::string& key);
  // The first item, in list order, with exactly this value or key; -1 when none.
  int IndexOfValue(int32_t value) const;
  int IndexOfKey(const std::string& key) const;

  // -1 and an empty text for an index out of range.
  int32_t ItemSlot(int index) const;
  std::string ItemText(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }

  bool Editable() const { return isEditable(); }
  void SetEditable(bool editable) { SetEditableStyle(editable); }

 protected:
  void Change() override;
  void TextEdited() override;
  void EditingFinished() override;

 private:
  bool IsItem(int index) const { return index >= 0 && index < Count(); }
  void SelectItem(int index);
  int IndexOfCaption(const std::string& caption) const;

  int32_t value_ = -1;
  std::string key_;
  std::vector<TKeyedItem> items_;
};

// The key of a box that has not selected an item yet; no item should use it.
inline constexpr const char* kNoKeyedItemKey = "(none)";
