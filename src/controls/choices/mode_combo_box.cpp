/*
 * Shows the fixed list of the current mode and converts between the shown text and its value. A
 * change of mode or language goes through Rebuild, which refills the box and selects the first
 * entry if the mode has a list. ApplyLanguage therefore saves the value, rewords the fresh entries
 * and then puts the value back.
 */
#include "controls/choices/mode_combo_box.h"

#include <QSignalBlocker>

#include "controls/choices/mode_lists.h"
#include "text/strings/replace_all.h"

TModeComboBox::TModeComboBox(QWidget* parent) : TChoiceComboBox(parent) { Rebuild(); }

void TModeComboBox::SetMode(int32_t mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Rebuild();
}

void TModeComboBox::SetModeIndex(int32_t mode) {
  if (mode < 0 || mode > 6) return;
  mode_ = mode;
  Rebuild();
}

void TModeComboBox::Rebuild() {
  const QSignalBlocker blocker(this);
  clear();
  const TStringArray items = ModeListItems(mode_);
  // A mode without a list stops here, with the box already emptied and its edit style left as it
  // was.
  if (items.empty()) return;
  SetEditableStyle(IsEditableMode(mode_));
  if (const int visible = ModeVisibleItems(mode_); visible > 0) setMaxVisibleItems(visible);
  for (const std::string& item : items) AddItemText(item);
  SelectIndex(0);
}

void TModeComboBox::SetValueText(const std::string& text) {
  for (int index = 0; index < count(); ++index) {
    if (ModeItemMatches(ItemCaption(index), text)) {
      SelectIndex(index);
      return;
    }
  }
  SetText(text);
}

std::string TModeComboBox::GetValueText() const { return ModeValueText(Text()); }

void TModeComboBox::ReplaceInItems(const std::string& old_text, const std::string& new_text) {
  const int selected = currentIndex();
  // Re-captioning the selected entry would overwrite what was typed.
  const std::string shown = Text();
  for (int index = 0; index < count(); ++index) {
    const std::string caption = ItemCaption(index);
    if (caption.find(old_text) != std::string::npos) SetItemCaption(index, ReplaceAll(caption, old_text, new_text));
  }
  SetText(ReplaceAll(shown, old_text, new_text));
  // Writing the text may have moved the current index; the old entry is selected again only in
  // that case.
  if (currentIndex() != selected) SelectIndex(selected);
}

void TModeComboBox::ApplyLanguage(int language_id) {
  const QSignalBlocker blocker(this);
  // A rebuild selects the first entry; the row keeps the user's value, and so does the box.
  const std::string value = GetValueText();
  // Needed although the mode is the same: entries reworded for an earlier language no longer hold
  // the token that ReplaceInItems looks for.
  Rebuild();
  if (const auto variant = ModeTokenVariant(language_id)) {
    ReplaceInItems(std::string(variant->Token), std::string(variant->Variant));
  }
  SetValueText(value);
}
