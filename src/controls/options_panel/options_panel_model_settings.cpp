// The panel's settings, reset and language pass, and the stored order of item lists.
#include <utility>

#include "controls/options_panel/option_row_rules.h"
#include "controls/options_panel/options_panel_model.h"
#include "lang/ui_strings.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

// Beside the rows' keys in each section's settings section.
constexpr std::string_view kCheckedFlagKey = "SectionChecked";
constexpr std::string_view kExpandedFlagKey = "SectionExpanded";

constexpr int32_t kGlyphTextSlot = 19;

// Save and load share this test, so a row that is unused, not persisted or without a key is
// neither written nor read.
bool IsStoredRow(const TOptionRow& row, int32_t section) {
  return row.InUse && row.Section == section && row.Persisted && !row.Key.empty();
}

}  // namespace

// Pairs each child's row id with its ChoiceText, in child order. Children that FindRow does not
// find are skipped, so the result can be shorter than Children.
std::vector<TOrderItem> TOptionsPanelModel::OrderItems(const TOptionRow& row) const {
  std::vector<TOrderItem> items;
  for (int32_t child : row.Children) {
    if (const TOptionRow* item = FindRow(child)) items.push_back(TOrderItem{child, item->ChoiceText});
  }
  return items;
}

TIntegerArray TOptionsPanelModel::ParseItemOrder(int32_t row, std::string_view text) const {
  const TOptionRow* list = FindRow(row);
  // The leading :: picks the free function; without it the member of the same name would hide it.
  // An unknown row gives an empty order.
  return list ? ::ParseItemOrder(text, OrderItems(*list)) : TIntegerArray();
}

std::string TOptionsPanelModel::JoinItemOrder(int32_t row) const {
  const TOptionRow* list = FindRow(row);
  return list ? ::JoinItemOrder(list->ItemValues, OrderItems(*list)) : std::string();
}

// The comparison is exact, letter case included, and the first matching child wins. A missing
// group or an unmatched text gives default_value.
int32_t TOptionsPanelModel::ChoiceValueFromText(int32_t row, std::string_view text, int32_t default_value) const {
  const TOptionRow* group = FindRow(row);
  if (!group) return default_value;
  for (int32_t child : group->Children) {
    const TOptionRow* choice = FindRow(child);
    if (choice && choice->ChoiceText == text) return choice->ChoiceValue;
  }
  return default_value;
}

void TOptionsPanelModel::SaveToIni(TIniStore& store) const {
  for (const TOptionSection& section : sections_) {
    if (section.Key.empty()) continue;
    // A label header gets no checked flag in the store, because LoadFromIni turns such a section
    // on whatever is stored.
    if (section.HeaderKind != kOptionHeaderLabel) store.WriteBool(section.Key, kCheckedFlagKey, section.Checked);
    store.WriteBool(section.Key, kExpandedFlagKey, section.Expanded);
    for (int32_t row = 0; row < RowCount(); ++row) {
      const TOptionRow& stored = rows_[static_cast<size_t>(row)];
      if (!IsStoredRow(stored, section.Id)) continue;
      // An item list is written as the order built from its ItemValues, not from its TextValue;
      // other kinds write their text as it stands.
      store.WriteString(section.Key, stored.Key, IsItemListKind(stored.Kind) ? JoinItemOrder(row) : stored.TextValue);
    }
  }
}

// The value of the row's text as LoadFromIni reads it: an integer is taken as it is.
void TOptionsPanelModel::ReadStoredText(int32_t row) {
  TOptionRow& target = RowAt(row);
  const std::string trimmed = Trim(target.TextValue);
  // The order is parsed before the integer test, so a list whose text is a single number still
  // gets its ItemValues.
  if (IsItemListKind(target.Kind)) target.ItemValues = ParseItemOrder(row, trimmed);
  int32_t value = 0;
  // An integer wins for each kind of row. In a choice group the text "2" gives IntValue 2 without
  // a look at the choices; other text is matched against their ChoiceText, with IntDefault when
  // none fits.
  if (IsIntegerText(trimmed, &value)) {
    target.IntValue = value;
  } else if (target.Kind == TOptionRowKind::rkChoiceGroup) {
    target.IntValue = ChoiceValueFromText(row, trimmed, target.IntDefault);
  } else if (!IsItemListKind(target.Kind)) {
    target.IntValue = StoredTextValue(target, trimmed);
  }
}

void TOptionsPanelModel::LoadFromIni(const TIniStore& store) {
  {
    // The inner block ends the guard's life before PushValuesToControls runs.
    TLoadingGuard loading(*this);
    for (int32_t section = 0; section < SectionCount(); ++section) {
      const std::string key = sections_[static_cast<size_t>(section)].Key;
      if (key.empty()) continue;
      // Switching runs the header's click handling: under Loading it reports nothing, but an
      // expand-on-check applies before the stored expanded state does.
      SetSectionChecked(section, store.ReadBool(key, kCheckedFlagKey, false));
      // A label section has no stored flag and would come out of the read above as off, so it is
      // switched on here, still ahead of the expanded state.
      if (sections_[static_cast<size_t>(section)].HeaderKind == kOptionHeaderLabel) SetSectionChecked(section, true);
      SetSectionExpanded(section, store.ReadBool(key, kExpandedFlagKey, false));
      for (int32_t row = 0; row < RowCount(); ++row) {
        TOptionRow& target = RowAt(row);
        if (!IsStoredRow(target, section)) continue;
        std::string text;
        // A missing entry leaves TextValue and Changed as they were.
        if (store.TryReadString(key, target.Key, text)) {
          target.TextValue = std::move(text);
          // Set even when the stored text equals the default; from then on ApplyLanguage leaves
          // the row's text alone.
          target.Changed = true;
        }
        // Also runs for rows without a stored entry, so that IntValue and ItemValues follow from
        // whatever text the row now holds.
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
      // Expanded comes after checked, as in LoadFromIni, so that an expand-on-check cannot
      // override the default.
      SetSectionExpanded(section, target.DefaultExpanded);
    }
    for (TOptionRow& row : rows_) {
      if (!row.InUse) continue;
      row.TextValue = row.TextDefault;
      row.IntValue = row.IntDefault;
      // With the mark cleared, ApplyLanguage may translate the row's default text again.
      row.Changed = false;
      if (IsItemListKind(row.Kind)) row.ItemValues = row.ItemSlots;
    }
  }
  PushValuesToControls();
}

void TOptionsPanelModel::ResetToDefaults() {
  // Before any language there is no translated default to take.
  if (!UIStrings.empty()) {
    // The defaults must be refreshed before ResetAll, which copies TextDefault into TextValue.
    // This also reaches rows that ApplyLanguage skipped because they were changed.
    for (TOptionRow& row : rows_) {
      if (row.InUse && row.DefaultTextSlot >= 0) row.TextDefault = UIText(row.DefaultTextSlot);
    }
  }
  ResetAll();
}

void TOptionsPanelModel::ApplyLanguage(int32_t language_id) {
  // The id is kept even when no strings are loaded and the rest of the pass is skipped.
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
    // Default and value change together while Changed stays false, so the next language switch can
    // replace the text again.
    target.TextValue = target.TextDefault;
    retranslated.push_back(row);
  }
  {
    // Only the rows collected above get their value shown again, under the guard; the loop after
    // this block refreshes the texts of each row FindRow finds.
    TLoadingGuard loading(*this);
    for (int32_t row : retranslated) ShowRowValue(row);
  }
  for (int32_t row = 0; row < RowCount(); ++row) {
    if (FindRow(row)) ShowRowTexts(row);
  }
  UpdateGroupCaptions();
}
