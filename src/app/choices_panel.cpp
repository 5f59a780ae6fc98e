/*
 * Builds two checkable group boxes of labelled combo boxes from tables of text slots and values,
 * and reports what the user picks in them. Each combo entry carries its value as item data, so
 * reading and setting a row go through that data and not through the translated text. The
 * callbacks hang on signals that only user actions raise, so changes made by code stay silent. The
 * constructor makes the sections first, because each row looks up its box by section index, and
 * applies the language last to set titles and captions.
 */
#include "app/choices_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"

namespace {

// Indexed by section number, so the order must match kLineBreakSection (0) and kEncodingSection
// (1); the array's size also sets how many sections are built.
constexpr std::array<int, 2> kSectionSlots{102, 242};
constexpr int kInputSlot = 167;
constexpr int kOutputSlot = 158;
constexpr int kBomSlot = 257;
constexpr int kDetectSlot = 243;
constexpr int kAsInputSlot = 94;
constexpr int kOtherBreakSlot = 109;

struct TBomChoice {
  int32_t value;
  int slot;
  const char* key;
};

// The byte-order-mark choices in list order, with the keys settings store for them.
constexpr std::array<TBomChoice, 3> kBomChoices{{
    {bmAsInput, kAsInputSlot, "AS-INPUT"},
    {bmWithBomToo, 147, "WITH-BOM"},
    {bmWithoutBom, 148, "WITHOUT-BOM"},
}};

// The special entry that differs between the input and output row comes first, then lbOther, then
// the listed kinds.
std::vector<int32_t> LineBreakValues(TLineBreakKind first) {
  std::vector<int32_t> values{first, lbOther};
  const TIntegerArray kinds = ListLineBreakKinds(true);
  values.insert(values.end(), kinds.begin(), kinds.end());
  return values;
}

std::vector<int32_t> CodePageValues(TCodePageId first) {
  std::vector<int32_t> values{first};
  // UTF-8 with BOM and UTF-7 without signature are chosen through the BOM row.
  for (TCodePageId code_page : ListCodePages())
    if (code_page != cpUtf8Bom && code_page != cpUtf7NoBom) values.push_back(code_page);
  return values;
}

std::vector<int32_t> BomValues() {
  std::vector<int32_t> values;
  for (const TBomChoice& choice : kBomChoices) values.push_back(choice.value);
  return values;
}

// Gives null for a value outside the table. Callers use the result unchecked, which holds because
// the BOM row is filled from this same table.
const TBomChoice* BomChoice(int32_t value) {
  for (const TBomChoice& choice : kBomChoices)
    if (choice.value == value) return &choice;
  return nullptr;
}

// Detect and as-input read alike in both kinds of rows.
std::string SpecialEntryName(int32_t value) {
  // Line-break kinds are passed in here too, so their special entries get these names only while
  // they share the numeric values of the code-page constants. An empty result means an ordinary
  // value.
  if (value == cpAutoDetect) return UIText(kDetectSlot);
  if (value == cpSameAsInput) return UIText(kAsInputSlot);
  return {};
}

std::string LineBreakEntryName(TLineBreakKind kind) {
  if (kind == lbOther) return UIText(kOtherBreakSlot);
  const std::string special = SpecialEntryName(kind);
  return special.empty() ? LineBreakName(kind, true) : special;
}

std::string CodePageEntryName(TCodePageId code_page) {
  const std::string special = SpecialEntryName(code_page);
  return special.empty() ? CodePageName(code_page, true) : special;
}

QString Caption(int slot) { return QString::fromStdString(UIText(slot) + lang::kLabelSuffix); }

}  // namespace

TChoicesPanel::TChoicesPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (size_t section = 0; section < kSectionSlots.size(); ++section) {
    auto* box = new QGroupBox(this);
    box->setCheckable(true);
    box->setChecked(true);
    auto* rows = new QFormLayout(box);
    // A caption that does not fit beside its box goes above it instead of being cut.
    rows->setRowWrapPolicy(QFormLayout::WrapLongRows);
    layout->addWidget(box);
    sections_.push_back(box);
    // Qt emits clicked for a user's click but not for setChecked, so SetSectionChecked does not
    // come back through this callback.
    connect(box, &QGroupBox::clicked, this, [this, section](bool checked) {
      if (OnSectionCheck) OnSectionCheck(this, static_cast<int32_t>(section), checked);
    });
  }
  rows_.reserve(5);
  AddRow(TChoiceKind::LineBreak, kRowInputLineBreak, kLineBreakSection, kInputSlot, LineBreakValues(lbAutoDetect),
         lbAutoDetect);
  AddRow(TChoiceKind::LineBreak, kRowOutputLineBreak, kLineBreakSection, kOutputSlot, LineBreakValues(lbKeep), lbKeep);
  AddRow(TChoiceKind::CodePage, kRowInputCodePage, kEncodingSection, kInputSlot, CodePageValues(cpAutoDetect),
         cpAutoDetect);
  AddRow(TChoiceKind::CodePage, kRowOutputCodePage, kEncodingSection, kOutputSlot, CodePageValues(cpSameAsInput),
         cpSameAsInput);
  AddRow(TChoiceKind::BomMode, kRowBomMode, kEncodingSection, kBomSlot, BomValues(), bmAsInput);
  ApplyLanguage();
}

void TChoicesPanel::AddRow(TChoiceKind kind, int32_t row, int32_t section, int caption_slot,
                           std::vector<int32_t> values, int32_t default_value) {
  QGroupBox* box = sections_[section];
  auto* label = new QLabel(box);
  auto* combo = new QComboBox(box);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The width follows these 12 characters instead of the longest entry, so long encoding names do
  // not widen the panel.
  combo->setMinimumContentsLength(12);
  static_cast<QFormLayout*>(box->layout())->addRow(label, combo);
  TChoiceRow& added = rows_.emplace_back(TChoiceRow{kind, row, section, caption_slot, label, combo, std::move(values)});
  // The row must already be in rows_ and filled before SetRowValue, which finds it by id and then
  // searches its entries for the default.
  FillEntries(added);
  SetRowValue(row, default_value);
  const size_t index = rows_.size() - 1;
  // The index is captured rather than a reference to the row, because a reference would dangle if
  // rows_ ever reallocated. Unlike currentIndexChanged, activated is not emitted when code changes
  // the selection.
  connect(combo, &QComboBox::activated, this, [this, index](int) { RowPicked(rows_[index]); });
}

void TChoicesPanel::FillEntries(TChoiceRow& row) {
  const QSignalBlocker blocker(row.box);
  // The position is enough to restore the choice, because the entries are rebuilt from the same
  // values in the same order and only their names change.
  const int selected = row.box->currentIndex();
  row.box->clear();
  for (int32_t value : row.values) {
    std::string name;
    switch (row.kind) {
      case TChoiceKind::LineBreak: name = LineBreakEntryName(value); break;
      case TChoiceKind::CodePage: name = CodePageEntryName(value); break;
      case TChoiceKind::BomMode: name = UIText(BomChoice(value)->slot); break;
    }
    row.box->addItem(QString::fromStdString(name), value);
  }
  // On the first fill this puts back -1, as Qt selects the first item added to an empty box;
  // AddRow then sets the default.
  row.box->setCurrentIndex(selected);
}

void TChoicesPanel::RowPicked(const TChoiceRow& row) {
  // A switched-off section reports nothing here, yet GetRowInt still returns its rows' values, so
  // readers must check the section themselves.
  if (!OnRowChange || !IsSectionChecked(row.section)) return;
  const int32_t value = GetRowInt(row.row, 0);
  std::string text;
  switch (row.kind) {
    case TChoiceKind::LineBreak: text = LineBreakAltName(value); break;
    case TChoiceKind::CodePage: text = CodePageAltName(value); break;
    case TChoiceKind::BomMode: text = BomChoice(value)->key; break;
  }
  // No row here holds a date, so the last argument is always 0.0.
  OnRowChange(this, row.row, text, value, 0.0);
}

// The pointer leads into rows_ and is valid only until a row is added.
const TChoicesPanel::TChoiceRow* TChoicesPanel::FindRow(int32_t row) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [row](const TChoiceRow& r) { return r.row == row; });
  return found == rows_.end() ? nullptr : &*found;
}

// An index out of range counts as switched off.
bool TChoicesPanel::IsSectionChecked(int32_t section) const {
  return section >= 0 && static_cast<size_t>(section) < sections_.size() && sections_[section]->isChecked();
}

int32_t TChoicesPanel::CountCheckedSections() const {
  return static_cast<int32_t>(std::count_if(sections_.begin(), sections_.end(), [](QGroupBox* box) {
    return box->isChecked();
  }));
}

void TChoicesPanel::SetSectionChecked(int32_t section, bool checked) {
  if (section >= 0 && static_cast<size_t>(section) < sections_.size()) sections_[section]->setChecked(checked);
}

int32_t TChoicesPanel::GetRowInt(int32_t row, int32_t default_value) const {
  const TChoiceRow* found = FindRow(row);
  // The default is also returned when the row exists but has no entry selected.
  if (found == nullptr || found->box->currentIndex() < 0) return default_value;
  return found->box->currentData().toInt();
}

bool TChoicesPanel::SetRowValue(int32_t row, int32_t value) {
  const TChoiceRow* found = FindRow(row);
  // An unknown row and a value without an entry both end as -1 and leave the selection alone.
  // Setting an encoding row to cpUtf8Bom, for example, returns false, since CodePageValues leaves
  // it out.
  const int index = found == nullptr ? -1 : found->box->findData(value);
  if (index < 0) return false;
  const QSignalBlocker blocker(found->box);
  found->box->setCurrentIndex(index);
  return true;
}

// Can be called again after a language change: the entries are refilled with new names while each
// row keeps its value and no event is raised.
void TChoicesPanel::ApplyLanguage() {
  for (size_t section = 0; section < sections_.size(); ++section)
    sections_[section]->setTitle(QString::fromStdString(UIText(kSectionSlots[section])));
  for (TChoiceRow& row : rows_) {
    row.label->setText(Caption(row.caption_slot));
    FillEntries(row);
  }
}

QGroupBox* TChoicesPanel::SectionBox(int32_t section) const {
  return section >= 0 && static_cast<size_t>(section) < sections_.size() ? sections_[section] : nullptr;
}

// Gives null for an unknown row id. Ids are not positions: 3 is unused, so the lookup goes by id.
QComboBox* TChoicesPanel::RowBox(int32_t row) const {
  const TChoiceRow* found = FindRow(row);
  return found == nullptr ? nullptr : found->box;
}
