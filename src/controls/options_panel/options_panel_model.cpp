/*
 * Holds the sections and rows of an options panel and keeps their values in step with the
 * controls, the settings store and the language. Values set in code or loaded go into the rows
 * first and reach the controls through PushValuesToControls, which replaces what a control could
 * not show; a user's change comes back through ControlChanged and is reported by OnRowChange. Two
 * flags steer this: built_ holds back pushes until CreateRowControls has run, and loading_ stops
 * the filling of controls from counting as a user's change. Sections have to exist before their
 * rows, and rows before their items.
 */
#include "controls/options_panel/options_panel_model.h"

#include <stdexcept>
#include <utility>

#include "controls/options_panel/option_row_rules.h"
#include "lang/ui_strings.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

constexpr std::string_view kCountOpening = " (";
constexpr std::string_view kCountClosing = ")";

// Initial expanded state by expand mode.
constexpr int32_t kExpandByDefault = 0;
constexpr int32_t kExpandAlways = 1;
constexpr int32_t kCollapse = 2;

bool InitialExpanded(int32_t expand_mode, bool default_expanded) {
  switch (expand_mode) {
    case kExpandByDefault:
      return default_expanded;
    case kExpandAlways:
      return true;
    case kCollapse:
      return false;
    default:
      throw std::invalid_argument("Options panel: expand mode " + std::to_string(expand_mode) +
                                  " is none of 0, 1 and 2");
  }
}

// Beside the rows' keys in each section's settings section.
constexpr std::string_view kCheckedFlagKey = "SectionChecked";
constexpr std::string_view kExpandedFlagKey = "SectionExpanded";

constexpr int32_t kGlyphTextSlot = 19;

// Saving and loading use this same test, so a row that is written is also read back.
bool IsStoredRow(const TOptionRow& row, int32_t section) {
  return row.InUse && row.Section == section && row.Persisted && !row.Key.empty();
}

}  // namespace

// Sections are appended in order: index may be -1 or exactly the next number, so a caller with
// fixed ids learns at once when its order has slipped.
int32_t TOptionsPanelModel::ReserveSection(int32_t index) const {
  const int32_t expected = SectionCount();
  if (index != -1 && index != expected) {
    throw std::invalid_argument("Options panel: section " + std::to_string(index) + " added where section " +
                                std::to_string(expected) + " is next");
  }
  return expected;
}

// -1 appends a row, while an explicit id may skip ahead. With 3 rows, id 5 grows the list to 6 and
// leaves 3 and 4 as gaps, which FindRow treats as absent until they are taken; a later -1 gives 6,
// not a gap.
int32_t TOptionsPanelModel::ReserveRow(int32_t index) {
  if (index == -1) {
    rows_.emplace_back();
    return RowCount() - 1;
  }
  if (index < -1 || (index < RowCount() && RowAt(index).InUse)) {
    throw std::invalid_argument("Options panel: row id " + std::to_string(index) + " cannot be taken (row count " +
                                std::to_string(RowCount()) + ")");
  }
  if (index >= RowCount()) rows_.resize(static_cast<size_t>(index) + 1);
  return index;
}

int32_t TOptionsPanelModel::AddSection(const std::string& caption, const std::string& key, int32_t index,
                                       bool default_checked, bool default_expanded, int32_t header_kind,
                                       int32_t style, int32_t expand_mode, bool bold_caption, bool top_gap,
                                       bool notify_when_unchecked) {
  // Both checks that can throw run before the section is stored, so a bad argument leaves the
  // model as it was. In mode 0 the panel's DefaultExpanded decides; the default_expanded argument
  // is only recorded here and takes effect in ResetAll, as does default_checked.
  const bool expanded = InitialExpanded(expand_mode, DefaultExpanded);
  const int32_t id = ReserveSection(index);
  sections_.push_back(TOptionSection{
      .Id = id,
      .Caption = caption,
      .Key = key,
      .HeaderKind = header_kind == 0 ? DefaultHeaderKind : header_kind,
      .Style = style,
      .DefaultChecked = default_checked,
      .DefaultExpanded = default_expanded,
      .NotifyWhenUnchecked = notify_when_unchecked,
      .BoldCaption = bold_caption,
      .TopGap = top_gap,
      .ParentGroup = current_group_,
      .ShownCaption = caption,
  });
  // The section has to be announced before SetSectionExpanded, which ends in ShowSectionExpanded
  // for it.
  SectionAdded(id);
  SetSectionExpanded(id, expanded);
  // Set after the section took its ParentGroup, so a new group does not become its own parent; the
  // sections that follow get its id.
  if (style == kOptionGroupStyle) current_group_ = id;
  if (sections_.back().HeaderKind == kOptionHeaderLabel) sections_.back().Checked = true;
  return id;
}

int32_t TOptionsPanelModel::AddSectionFromSlot(uint16_t slot, const std::string& key, int32_t index,
                                               bool default_checked, bool default_expanded, int32_t header_kind,
                                               int32_t style, int32_t expand_mode, bool bold_caption, bool top_gap,
                                               bool notify_when_unchecked) {
  const int32_t id = AddSection(UIText(slot), key, index, default_checked, default_expanded, header_kind, style,
                                expand_mode, bold_caption, top_gap, notify_when_unchecked);
  sections_[id].CaptionSlot = slot;
  return id;
}

// Kind and section are checked before ReserveRow, so that a refused row leaves no gap behind. The
// integer and text defaults are stored side by side as given, without a check that they agree.
int32_t TOptionsPanelModel::AddRow(TOptionRowKind kind, int32_t section, int32_t caption_slot,
                                   const std::string& caption, bool persisted, const std::string& key, int32_t index,
                                   int32_t int_default, const std::string& text_default, bool gap_before) {
  if (!IsOptionRowKind(kind)) {
    throw std::invalid_argument("Options panel: row kind " + std::to_string(static_cast<int32_t>(kind)) +
                                " does not exist");
  }
  if (!FindSection(section)) {
    throw std::invalid_argument("Options panel: row " + std::to_string(index) + " names section " +
                                std::to_string(section) + " of " + std::to_string(SectionCount()));
  }
  const int32_t id = ReserveRow(index);
  // Fetched only after ReserveRow, since growing rows_ can move the rows.
  TOptionRow& added = RowAt(id);
  added.Section = section;
  added.InUse = true;
  added.Kind = kind;
  added.Key = key;
  added.IntValue = added.IntDefault = int_default;
  added.TextValue = added.TextDefault = text_default;
  added.Persisted = persisted;
  added.Caption = caption;
  added.CaptionSlot = caption_slot;
  added.GapBefore = gap_before;
  return id;
}

int32_t TOptionsPanelModel::AddNoteRow(int32_t section, int32_t caption_slot, bool gap_before) {
  return AddRow(TOptionRowKind::rkMarkupNote, section, caption_slot, std::string(), false, std::string(), -1, 0,
                std::string(), gap_before);
}

// A value without an extension text gives slot -1, and the note's caption is then its empty
// TextDefault.
int32_t TOptionsPanelModel::AddVariantRow(int32_t section, int64_t value, bool gap_before) {
  return AddNoteRow(section, ExtensionSlot(value), gap_before);
}

int32_t TOptionsPanelModel::AddKeyedRow(int32_t section, const std::string& key, int32_t int_default,
                                        const std::string& text_default, bool labeled, const std::string& caption,
                                        int32_t caption_slot, int32_t index, bool editable, bool gap_before) {
  const TOptionRowKind kind = labeled ? TOptionRowKind::rkKeyedLabeled : TOptionRowKind::rkKeyed;
  const int32_t id = AddRow(kind, section, caption_slot, caption, true, key, index, int_default, text_default, gap_before);
  RowAt(id).Editable = editable;
  return id;
}

int32_t TOptionsPanelModel::AddKeyedLabeledRow(int32_t section, const std::string& key, int32_t int_default,
                                               const std::string& text_default, int32_t caption_slot, int32_t index,
                                               bool editable, bool gap_before) {
  return AddKeyedRow(section, key, int_default, text_default, true, std::string(), caption_slot, index, editable,
                     gap_before);
}

int32_t TOptionsPanelModel::AddKeyedChoiceRow(int32_t section, const std::string& key, int32_t int_default,
                                              const std::string& text_default, uint16_t caption_slot, int32_t index,
                                              bool editable, bool gap_before) {
  return AddKeyedLabeledRow(section, key, int_default, text_default, caption_slot, index, editable, gap_before);
}

// The three arrays grow together, so the returned index finds the item's value, caption and slot
// alike. A free row id throws.
int32_t TOptionsPanelModel::AddItem(int32_t row, int32_t value, const std::string& caption, int32_t slot) {
  TOptionRow* target = FindRow(row);
  if (!target) throw std::invalid_argument("Options panel: item added to row " + std::to_string(row) + ", which is free");
  target->ItemValues.push_back(value);
  target->ItemCaptions.push_back(caption);
  target->ItemSlots.push_back(slot);
  return static_cast<int32_t>(target->ItemValues.size()) - 1;
}

int32_t TOptionsPanelModel::AddRowItem(int32_t row, int32_t value, const std::string& caption, uint16_t slot) {
  return AddItem(row, value, caption, slot);
}

int32_t TOptionsPanelModel::AddCodePageRow(int32_t section, const std::string& key, int32_t default_code_page,
                                           bool offer_detect, bool offer_same_as_input, int32_t caption_slot,
                                           int32_t index, bool gap_before) {
  // The default is also kept as text, since the text is what SaveToIni writes: 65001 is stored as
  // "65001" and read back as an integer.
  const int32_t id = AddRow(TOptionRowKind::rkCodePage, section, caption_slot, std::string(), true, key, index,
                            default_code_page, std::to_string(default_code_page), gap_before);
  RowAt(id).ItemValues = {BoolToInt(offer_detect), BoolToInt(offer_same_as_input), 0};
  return id;
}

int32_t TOptionsPanelModel::AddLineBreakRow(int32_t section, const std::string& key, int32_t default_kind,
                                            bool show_detect, bool show_keep, bool show_kind4, bool extended,
                                            int32_t caption_slot, int32_t index, bool gap_before) {
  const int32_t id = AddRow(TOptionRowKind::rkLineBreak, section, caption_slot, std::string(), true, key, index,
                            default_kind, std::to_string(default_kind), gap_before);
  // The order is fixed by LineBreakRowValues, which reads these entries as flags 0 to 3.
  RowAt(id).ItemValues = {BoolToInt(show_detect), BoolToInt(show_keep), BoolToInt(show_kind4), BoolToInt(extended)};
  return id;
}

// Works once: a later call builds nothing for rows added since. built_ has to be set before the
// push, which does nothing until then.
void TOptionsPanelModel::CreateRowControls() {
  if (built_) return;
  BuildRowControls();
  built_ = true;
  PushValuesToControls();
}

const TOptionSection* TOptionsPanelModel::FindSection(int32_t section) const {
  return section >= 0 && section < SectionCount() ? &sections_[static_cast<size_t>(section)] : nullptr;
}

TOptionSection* TOptionsPanelModel::MutableSection(int32_t section) {
  return const_cast<TOptionSection*>(std::as_const(*this).FindSection(section));
}

const TOptionRow* TOptionsPanelModel::FindRow(int32_t row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  const TOptionRow& found = rows_[static_cast<size_t>(row)];
  return found.InUse ? &found : nullptr;
}

TOptionRow* TOptionsPanelModel::FindRow(int32_t row) {
  return const_cast<TOptionRow*>(std::as_const(*this).FindRow(row));
}

int32_t TOptionsPanelModel::GetRowInt(int32_t row, int32_t default_value) const {
  const TOptionRow* found = FindRow(row);
  return found ? found->IntValue : default_value;
}

// Returns false for a free row, yet still pushes when asked. Changed is set even if the value is
// the same, which keeps ApplyLanguage from putting a translated default over it. A value the
// control cannot show survives only until the next push, which puts the row's defaults in.
bool TOptionsPanelModel::SetRowValue(int32_t row, const std::string& text, int32_t value, bool push, int32_t mode) {
  TOptionRow* target = FindRow(row);
  if (target) {
    std::string new_text = text;
    int32_t new_value = value;
    ConvertRowValue(*target, mode, new_text, new_value);
    target->IntValue = new_value;
    target->TextValue = std::move(new_text);
    target->Changed = true;
  }
  if (push) PushValuesToControls();
  return target != nullptr;
}

// Mode 2 has the last word for keyed rows and selectors; other kinds keep the integer read here.
// "12" gives a number row 12 and "abc" gives it 0, while a keyed row gets the value of the item
// captioned "12", or 0 without one.
bool TOptionsPanelModel::SetRowValueFromText(int32_t row, const std::string& text, bool push) {
  int32_t value = 0;
  if (!IsIntegerText(text, &value)) value = 0;
  return SetRowValue(row, text, value, push, 2);
}

void TOptionsPanelModel::PushValuesToControls() {
  if (!built_) return;
  {
    TLoadingGuard loading(*this);
    // All values are settled before any is shown, because a choice group writes the values of its
    // choices, and these may have lower ids than the group.
    for (int32_t row = 0; row < RowCount(); ++row) {
      if (FindRow(row)) TakeShownValue(row);
    }
    for (int32_t row = 0; row < RowCount(); ++row) {
      if (FindRow(row)) ShowRowValue(row);
    }
  }
  // Outside the guard's block, since UpdateGroupCaptions does nothing while loading_ is set.
  UpdateGroupCaptions();
}

// A choice group shows its value only if one of its choices carries it, so a group without choices
// never does. An item list passes when completing its order would change nothing.
bool TOptionsPanelModel::RowShowsValue(int32_t row) const {
  const TOptionRow* found = FindRow(row);
  if (!found) return false;
  if (found->Kind == TOptionRowKind::rkChoiceGroup) {
    for (int32_t child : found->Children) {
      const TOptionRow* choice = FindRow(child);
      if (choice && choice->Kind == TOptionRowKind::rkChoice && choice->ChoiceValue == found->IntValue) return true;
    }
    return false;
  }
  if (IsItemListKind(found->Kind)) return found->ItemValues == CompleteItemOrder(found->ItemValues, OrderItems(*found));
  return ControlShowsValue(*found);
}

// A value no control could show would reach the job unseen: the row takes its defaults.
void TOptionsPanelModel::TakeShownValue(int32_t row) {
  TOptionRow& target = RowAt(row);
  if (IsItemListKind(target.Kind)) {
    // As the list shows it: each item once, the ones the order lacks at its end.
    target.ItemValues = CompleteItemOrder(target.ItemValues, OrderItems(target));
    return;
  }
  if (!RowShowsValue(row)) {
    target.IntValue = target.IntDefault;
    target.TextValue = target.TextDefault;
  }
  // Runs after the defaults were taken, so the text wins over IntDefault: with items 1 "a" and 2
  // "b", TextDefault "b" and IntDefault 1, an unknown text "x" ends as "b" with value 2.
  TakeValueOfShownText(target);
  if (target.Kind == TOptionRowKind::rkChoiceGroup) CheckChoiceOfGroup(target);
}

// The group's value decides which of its choices shows checked: the first one that has it.
void TOptionsPanelModel::CheckChoiceOfGroup(const TOptionRow& group) {
  bool found = false;
  for (int32_t child : group.Children) {
    TOptionRow* choice = FindRow(child);
    if (!choice || choice->Kind != TOptionRowKind::rkChoice) continue;
    // With choice values 0, 2, 2 and group value 2 the choices get 0, 1, 0, so a duplicate never
    // checks two buttons; without a match all get 0.
    const bool checked = !found && choice->ChoiceValue == group.IntValue;
    found = found || checked;
    choice->IntValue = BoolToInt(checked);
    choice->TextValue = std::to_string(choice->IntValue);
  }
}

void TOptionsPanelModel::SetSectionChecked(int32_t section, bool value) {
  TOptionSection* target = MutableSection(section);
  if (!target) return;
  const bool changed = target->Checked != value;
  target->Checked = value;
  if (target->HeaderKind != kOptionHeaderCheckBox) return;
  ShowSectionChecked(section);
  // A check box switched in code reports it as a click would.
  if (changed) HeaderCheckClick(section, value);
}

bool TOptionsPanelModel::IsSectionChecked(int32_t section) const {
  const TOptionSection* found = FindSection(section);
  return found && found->Checked;
}

// Counts label sections too, as their Checked is set; CheckedSectionsOfGroup takes check box
// headers only.
int32_t TOptionsPanelModel::CountCheckedSections() const {
  int32_t count = 0;
  for (const TOptionSection& section : sections_) count += BoolToInt(section.Checked);
  return count;
}

void TOptionsPanelModel::SetSectionExpanded(int32_t section, bool value) {
  TOptionSection* target = MutableSection(section);
  if (!target) return;
  target->Expanded = value;
  ShowSectionExpanded(section);
}

void TOptionsPanelModel::ToggleSectionExpanded(int32_t section) {
  if (const TOptionSection* found = FindSection(section)) SetSectionExpanded(section, !found->Expanded);
}

void TOptionsPanelModel::SetSectionVisible(int32_t section, bool value) {
  TOptionSection* target = MutableSection(section);
  if (!target || target->SectionVisible == value) return;
  target->SectionVisible = value;
  ShowSectionVisible(section);
}

void TOptionsPanelModel::SetGlyphText(const std::string& text) {
  if (text == glyph_text_) return;
  glyph_text_ = text;
  ShowGlyphText();
}

void TOptionsPanelModel::SetShowCheckedCount(bool value) {
  show_checked_count_ = value;
  UpdateGroupCaptions();
}

// A group's members are the sections after it, up to the next group. With groups at 0 and 3, group
// 0 looks at sections 1 and 2 only.
int32_t TOptionsPanelModel::CheckedSectionsOfGroup(int32_t group) const {
  int32_t count = 0;
  for (int32_t section = group + 1; section < SectionCount(); ++section) {
    const TOptionSection& member = sections_[static_cast<size_t>(section)];
    if (member.Style == kOptionGroupStyle) break;
    count += BoolToInt(member.HeaderKind == kOptionHeaderCheckBox && member.Checked);
  }
  return count;
}

// Rebuilt from the caption itself, so that a caption holding a parenthesis stays whole.
void TOptionsPanelModel::RefreshShownCaption(int32_t section) {
  TOptionSection& target = sections_[static_cast<size_t>(section)];
  std::string shown = target.Caption;
  // The count waits until the controls exist and loading is over; before that the plain caption is
  // shown. Two checked members turn "Files" into "Files (2)", none leaves it bare.
  if (target.Style == kOptionGroupStyle && show_checked_count_ && built_ && !loading_) {
    if (const int32_t count = CheckedSectionsOfGroup(section); count > 0) {
      shown.append(kCountOpening).append(std::to_string(count)).append(kCountClosing);
    }
  }
  if (shown == target.ShownCaption) return;
  target.ShownCaption = std::move(shown);
  ShowSectionCaption(section);
}

void TOptionsPanelModel::UpdateGroupCaptions() {
  if (!built_ || loading_) return;
  for (int32_t section = 0; section < SectionCount(); ++section) {
    if (sections_[static_cast<size_t>(section)].Style == kOptionGroupStyle) RefreshShownCaption(section);
  }
}

// With NotifyCheckedOnly, a row in an unchecked section stays silent unless the section has
// NotifyWhenUnchecked. This mutes only the report; ControlChanged has stored the value by then.
bool TOptionsPanelModel::ReportsChangesOf(int32_t section) const {
  const TOptionSection* found = FindSection(section);
  return !NotifyCheckedOnly || (found && (found->Checked || found->NotifyWhenUnchecked));
}

void TOptionsPanelModel::ControlChanged(int32_t row, const std::optional<TOptionRowInput>& input) {
  if (loading_) return;
  TOptionRow* changed = FindRow(row);
  if (!changed) return;
  // Set before the input is looked at, so a change without a usable value still marks the row as
  // touched.
  changed->Changed = true;
  if (!input || !TakesControlValue(changed->Kind)) return;
  TOptionRowInput taken = *input;
  if (IsTextEntryKind(changed->Kind)) taken.Value = EntryTextValue(*changed, taken.Text);
  // When the check moves between two radio buttons, only the one now checked goes further.
  if (IsRadioKind(changed->Kind) && taken.Value != 1) return;
  if (changed->Kind == TOptionRowKind::rkCheckBox || IsRadioKind(changed->Kind)) taken.Text = std::to_string(taken.Value);
  if (!IsDateTimeKind(changed->Kind)) taken.DateValue = 0.0;
  changed->TextValue = taken.Text;
  changed->IntValue = taken.Value;
  int32_t reported = row;
  if (changed->Kind == TOptionRowKind::rkChoice) {
    // A choice without a target row has nowhere to put its value.
    TOptionRow* target = FindRow(changed->TargetRow);
    if (!target) return;
    // The target row gets the choice's own value and text. A choice with value 3, text "fast" and
    // target 7 leaves row 7 at 3 and "fast", and the report names row 7, not the button.
    taken.Value = changed->ChoiceValue;
    taken.Text = changed->ChoiceText;
    target->TextValue = taken.Text;
    target->IntValue = taken.Value;
    target->Changed = true;
    reported = changed->TargetRow;
  }
  // The section of the row the user touched decides, not the target's. The call comes last, when
  // the handler can already read the new values from the rows.
  if (OnRowChange && ReportsChangesOf(changed->Section)) {
    OnRowChange(this, reported, taken.Text, taken.Value, taken.DateValue);
  }
}

// The report carries an empty text and 0; the new order itself is in the row's ItemValues. It is
// sent whatever NotifyCheckedOnly says.
void TOptionsPanelModel::ItemListChanged(int32_t row, const TIntegerArray& order) {
  TOptionRow* changed = FindRow(row);
  if (!changed) return;
  changed->ItemValues = order;
  if (OnRowChange) OnRowChange(this, row, std::string(), 0, 0.0);
}

void TOptionsPanelModel::HeaderClick(int32_t section) { ToggleSectionExpanded(section); }

void TOptionsPanelModel::HeaderCheckClick(int32_t section, bool checked) {
  TOptionSection* target = MutableSection(section);
  if (!target) return;
  // The flag is stored first, so that the handler sees the new state. Under loading_ only the
  // report is held back; the expansion still follows.
  target->Checked = checked;
  if (built_ && !loading_ && OnSectionCheck) OnSectionCheck(this, section, checked);
  if (ExpandOnCheck) SetSectionExpanded(section, checked);
  UpdateGroupCaptions();
}

void TOptionsPanelModel::ExpanderClick(int32_t section, bool expanded) { SetSectionExpanded(section, expanded); }

void TOptionsPanelModel::GlyphLabelClick(int32_t section) { ToggleSectionExpanded(section); }

void TOptionsPanelModel::RowButtonClick(int32_t row) {
  if (OnRowButtonClick && FindRow(row)) OnRowButtonClick(this, row);
}

// The settings, reset and language pass, and the stored order of item lists.
std::vector<TOrderItem> TOptionsPanelModel::OrderItems(const TOptionRow& row) const {
  std::vector<TOrderItem> items;
  for (int32_t child : row.Children) {
    if (const TOptionRow* item = FindRow(child)) items.push_back(TOrderItem{child, item->ChoiceText});
  }
  return items;
}

TIntegerArray TOptionsPanelModel::ParseItemOrder(int32_t row, std::string_view text) const {
  const TOptionRow* list = FindRow(row);
  // The :: is needed: inside the class the bare name means this method.
  return list ? ::ParseItemOrder(text, OrderItems(*list)) : TIntegerArray();
}

std::string TOptionsPanelModel::JoinItemOrder(int32_t row) const {
  const TOptionRow* list = FindRow(row);
  return list ? ::JoinItemOrder(list->ItemValues, OrderItems(*list)) : std::string();
}

int32_t TOptionsPanelModel::ChoiceValueFromText(int32_t row, std::string_view text, int32_t default_value) const {
  const TOptionRow* group = FindRow(row);
  if (!group) return default_value;
  for (int32_t child : group->Children) {
    const TOptionRow* choice = FindRow(child);
    if (choice && choice->ChoiceText == text) return choice->ChoiceValue;
  }
  return default_value;
}

// A section without a key is left out together with its rows, even rows that have keys. Rows are
// written by their text, so IntValue has to be recoverable from it, which is ReadStoredText's
// part.
void TOptionsPanelModel::SaveToIni(TIniStore& store) const {
  for (const TOptionSection& section : sections_) {
    if (section.Key.empty()) continue;
    if (section.HeaderKind != kOptionHeaderLabel) store.WriteBool(section.Key, kCheckedFlagKey, section.Checked);
    store.WriteBool(section.Key, kExpandedFlagKey, section.Expanded);
    for (int32_t row = 0; row < RowCount(); ++row) {
      const TOptionRow& stored = rows_[static_cast<size_t>(row)];
      if (!IsStoredRow(stored, section.Id)) continue;
      store.WriteString(section.Key, stored.Key, IsItemListKind(stored.Kind) ? JoinItemOrder(row) : stored.TextValue);
    }
  }
}

// The value of the row's text as LoadFromIni reads it: an integer is taken as it is.
void TOptionsPanelModel::ReadStoredText(int32_t row) {
  TOptionRow& target = RowAt(row);
  const std::string trimmed = Trim(target.TextValue);
  // Done ahead of the integer test, so that an order whose text happens to be a number is still
  // parsed.
  if (IsItemListKind(target.Kind)) target.ItemValues = ParseItemOrder(row, trimmed);
  int32_t value = 0;
  // The integer test comes before the names: a stored "2" gives a choice group 2 even if the
  // choice with ChoiceText "2" has another value. An unknown name gives a choice group its
  // IntDefault; other kinds go by StoredTextValue.
  if (IsIntegerText(trimmed, &value)) {
    target.IntValue = value;
  } else if (target.Kind == TOptionRowKind::rkChoiceGroup) {
    target.IntValue = ChoiceValueFromText(row, trimmed, target.IntDefault);
  } else if (!IsItemListKind(target.Kind)) {
    target.IntValue = StoredTextValue(target, trimmed);
  }
}

// Flags absent from the store read as false, not as the section's defaults, and sections without a
// key keep their state. Before CreateRowControls the final push does nothing and the loaded values
// wait in the rows.
void TOptionsPanelModel::LoadFromIni(const TIniStore& store) {
  {
    TLoadingGuard loading(*this);
    for (int32_t section = 0; section < SectionCount(); ++section) {
      const std::string key = sections_[static_cast<size_t>(section)].Key;
      if (key.empty()) continue;
      // Switching runs the header's click handling: under Loading it reports nothing, but an
      // expand-on-check applies before the stored expanded state does.
      SetSectionChecked(section, store.ReadBool(key, kCheckedFlagKey, false));
      if (sections_[static_cast<size_t>(section)].HeaderKind == kOptionHeaderLabel) SetSectionChecked(section, true);
      SetSectionExpanded(section, store.ReadBool(key, kExpandedFlagKey, false));
      for (int32_t row = 0; row < RowCount(); ++row) {
        TOptionRow& target = RowAt(row);
        if (!IsStoredRow(target, section)) continue;
        std::string text;
        // A missing entry keeps the row's text and Changed flag, and its value is still read anew
        // from that text.
        if (store.TryReadString(key, target.Key, text)) {
          target.TextValue = std::move(text);
          target.Changed = true;
        }
        ReadStoredText(row);
      }
    }
  }
  PushValuesToControls();
}

void TOptionsPanelModel::ResetAll() {
  {
    TLoadingGuard loading(*this);
    BeforeReset();
    for (int32_t section = 0; section < SectionCount(); ++section) {
      const TOptionSection& target = sections_[static_cast<size_t>(section)];
      // A label header stands for a section that is always on.
      SetSectionChecked(section, target.DefaultChecked || target.HeaderKind == kOptionHeaderLabel);
      // Comes after the checked state, because ExpandOnCheck may just have expanded or collapsed
      // the section.
      SetSectionExpanded(section, target.DefaultExpanded);
    }
    for (TOptionRow& row : rows_) {
      if (!row.InUse) continue;
      row.TextValue = row.TextDefault;
      row.IntValue = row.IntDefault;
      // Clearing Changed lets a later ApplyLanguage translate the default again.
      row.Changed = false;
      // For item lists ItemSlots holds the order to return to; the push below adds items it lacks.
      if (IsItemListKind(row.Kind)) row.ItemValues = row.ItemSlots;
    }
  }
  PushValuesToControls();
}

// Unlike ApplyLanguage, this refetches the default text of any kind of row that has a slot,
// changed or not, as ResetAll is about to replace the values anyway.
void TOptionsPanelModel::ResetToDefaults() {
  // Before any language there is no translated default to take.
  if (!UIStrings.empty()) {
    for (TOptionRow& row : rows_) {
      if (row.InUse && row.DefaultTextSlot >= 0) row.TextDefault = UIText(row.DefaultTextSlot);
    }
  }
  ResetAll();
}

void TOptionsPanelModel::ApplyLanguage(int32_t language_id) {
  language_id_ = language_id;
  if (UIStrings.empty()) return;
  SetGlyphText(UIText(kGlyphTextSlot));
  for (int32_t section = 0; section < SectionCount(); ++section) {
    TOptionSection& target = sections_[static_cast<size_t>(section)];
    if (target.CaptionSlot < 0) continue;
    target.Caption = UIText(target.CaptionSlot);
    RefreshShownCaption(section);
  }
  TIntegerArray retranslated;
  for (int32_t row = 0; row < RowCount(); ++row) {
    TOptionRow& target = RowAt(row);
    // A text the user (or a settings file) gave is never replaced by a translated default.
    if (!target.InUse || !IsTextEntryKind(target.Kind) || target.DefaultTextSlot < 0 || target.Changed) continue;
    target.TextDefault = UIText(target.DefaultTextSlot);
    target.TextValue = target.TextDefault;
    retranslated.push_back(row);
  }
  {
    // The guard keeps this from coming back as a user's change, which would set Changed and bar
    // the next translation. Only these rows are shown, as a full push would also replace other
    // rows' values that their controls cannot show.
    TLoadingGuard loading(*this);
    for (int32_t row : retranslated) ShowRowValue(row);
  }
  for (int32_t row = 0; row < RowCount(); ++row) {
    if (FindRow(row)) ShowRowTexts(row);
  }
  UpdateGroupCaptions();
}
