#pragma once
// Check boxes in columns whose checked values read as one text; the folder and scan-option
// dialogs offer the file types with it.
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_types.h"

class QCheckBox;

// Joins checked values and splits item texts. It is the file list's name-filter separator,
// so the dialogs hand their types to the filter and back unchanged.
inline constexpr std::string_view kCheckedTextSeparator = ";";

struct TCheckButtonItem {
  int Kind = 0;  // only kind 0 gets a check box
  std::string Caption;
  std::string Value;
  int Data = 0;
  bool Checked = false;
  QCheckBox* Control = nullptr;
};

class TCheckButtonGroup : public QWidget {
  Q_OBJECT

 public:
  explicit TCheckButtonGroup(QWidget* parent = nullptr);

  void SetItems(std::vector<TCheckButtonItem> items);
  // Every token of the items text (split at the separator, trimmed) becomes an item
  // checked when the same token, case and all, is among the checked text's tokens.
  void SetItemsFromText(std::string_view checked_text, std::string_view items_text);
  void AddItem(const std::string& caption, const std::string& value, bool checked);
  // 1 a column, 0 one row, more: that many columns.
  void SetColumns(int columns);
  // 0: every box as wide as its caption needs.
  void SetItemWidth(int width);
  int Columns() const { return columns_; }
  const std::vector<TCheckButtonItem>& Items() const { return items_; }

  // Values of the checked kind-0 items in item order.
  TStringArray GetCheckedValues() const;
  std::string GetCheckedText(std::string_view separator) const;

  // Raised when the user clicks a box.
  std::function<void(TCheckButtonGroup* sender)> OnChange;

 private:
  void BuildControls();

  std::vector<TCheckButtonItem> items_;
  int columns_ = 1;
  int item_width_ = 0;
};
