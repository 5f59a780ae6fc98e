/*
 * Holds the items as the state of the group and shows the kind-0 ones as check boxes in a grid.
 * Changes to the items or the layout end in BuildControls, which makes new boxes; a click writes
 * its state back into the item before OnChange runs. The checked values and text are read from the
 * items, not from the boxes.
 */
#include "controls/widgets/check_button_group.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>

#include "controls/support/qt_text.h"
#include "text/strings/text_split.h"

namespace {

constexpr int kBoxSpacing = 2;

TStringArray Tokens(std::string_view text) {
  TCharSet separators;
  // Each character of kCheckedTextSeparator separates by itself; the cast keeps a negative char
  // from becoming a huge index.
  for (const char c : kCheckedTextSeparator) separators.set(static_cast<unsigned char>(c));
  return SplitTokens(text, true, true, true, separators);
}

}  // namespace

TCheckButtonGroup::TCheckButtonGroup(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kBoxSpacing);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TCheckButtonGroup::SetItems(std::vector<TCheckButtonItem> items) {
  items_ = std::move(items);
  BuildControls();
}

void TCheckButtonGroup::SetItemsFromText(std::string_view checked_text, std::string_view items_text) {
  const TStringArray checked = Tokens(checked_text);
  std::vector<TCheckButtonItem> items;
  for (const std::string& token : Tokens(items_text)) {
    TCheckButtonItem item;
    item.Caption = token;
    item.Value = token;
    // With "a;b" checked and "a;b;c" as items, a and b are checked and c is not; a checked token
    // without an item is dropped.
    item.Checked = std::find(checked.begin(), checked.end(), token) != checked.end();
    items.push_back(std::move(item));
  }
  SetItems(std::move(items));
}

void TCheckButtonGroup::AddItem(const std::string& caption, const std::string& value, bool checked) {
  TCheckButtonItem item;
  item.Caption = caption;
  item.Value = value;
  item.Checked = checked;
  items_.push_back(std::move(item));
  BuildControls();
}

void TCheckButtonGroup::SetColumns(int columns) {
  columns_ = std::max(0, columns);
  BuildControls();
}

void TCheckButtonGroup::SetItemWidth(int width) {
  item_width_ = std::max(0, width);
  BuildControls();
}

void TCheckButtonGroup::BuildControls() {
  auto* grid = static_cast<QGridLayout*>(layout());
  for (TCheckButtonItem& item : items_) {
    delete item.Control;
    item.Control = nullptr;
  }
  int placed = 0;
  for (size_t index = 0; index < items_.size(); ++index) {
    TCheckButtonItem& item = items_[index];
    if (item.Kind != 0) continue;
    auto* box = new QCheckBox(ToQString(item.Caption), this);
    box->setChecked(item.Checked);
    box->setMinimumWidth(item_width_);
    // Captures the index, not a reference, which a growing items_ would leave dangling. The
    // clicked signal comes from a click, so setChecked above raises no OnChange.
    connect(box, &QCheckBox::clicked, this, [this, index](bool checked) {
      items_[index].Checked = checked;
      if (OnChange) OnChange(this);
    });
    item.Control = box;
    // placed counts boxes, not items, so items of other kinds leave no gaps. With 3 columns the
    // fifth box (placed 4) goes to row 1, column 1.
    const int row = columns_ == 0 ? 0 : placed / columns_;
    const int column = columns_ == 0 ? placed : placed % columns_;
    grid->addWidget(box, row, column, Qt::AlignLeft);
    ++placed;
  }
  // Equal columns share the width, as boxes of one size would.
  const int column_count = columns_ == 0 ? placed : columns_;
  // A QGridLayout's column count never shrinks, so columns left from a wider arrangement get
  // stretch 0.
  for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnStretch(column, column < column_count ? 1 : 0);
}

TStringArray TCheckButtonGroup::GetCheckedValues() const {
  TStringArray values;
  for (const TCheckButtonItem& item : items_) {
    if (item.Kind == 0 && item.Checked) values.push_back(item.Value);
  }
  return values;
}

std::string TCheckButtonGroup::GetCheckedText(std::string_view separator) const {
  const TStringArray values = GetCheckedValues();
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += values[i];
  }
  return text;
}
