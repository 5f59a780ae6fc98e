/*
 * Fills a pick-only list with line-break kinds and keeps the chosen one in value_. A changed flag
 * leads to Rebuild, which empties the entries, takes the kinds from SelectorLineBreakKinds,
 * captions them through AddKind and lets FinishRebuild select value_ again. A user's pick travels
 * the other way, from the selected entry into value_ and on to the handlers.
 */
#include "controls/choices/line_break_combo_box.h"

#include "controls/choices/selector_lists.h"
#include "text/encoding/code_page_names.h"

TLineBreakComboBox::TLineBreakComboBox(QWidget* parent) : TSelectorComboBox(parent), NameFunction(LineBreakName) {
  Rebuild();
}

void TLineBreakComboBox::SetExtended(bool extended) { SetFlag(extended_, extended); }
void TLineBreakComboBox::SetShowDetect(bool show) { SetFlag(show_detect_, show); }
void TLineBreakComboBox::SetShowKeep(bool show) { SetFlag(show_keep_, show); }
void TLineBreakComboBox::SetShowKind4(bool show) { SetFlag(show_kind4_, show); }

void TLineBreakComboBox::SetValue(TLineBreakKind kind) { SelectOtherValue(kind, value_); }

std::string TLineBreakComboBox::GetValueText() const { return LineBreakAltName(value_); }

std::string TLineBreakComboBox::GetDisplayText() const { return LineBreakName(value_, false); }

void TLineBreakComboBox::SetValueText(const std::string& text) {
  // The engine's answer for an unknown name is no kind at all, which no list could show.
  if (const TLineBreakKind kind = LineBreakKindFromName(text); kind != lbUnknownName) value_ = kind;
}

void TLineBreakComboBox::AddKind(TLineBreakKind kind) {
  // An unset NameFunction must not be called, so the engine's name stands in for it.
  AddEntry(kind, NameFunction ? NameFunction(kind, true) : LineBreakName(kind, true));
}

void TLineBreakComboBox::Rebuild() {
  ClearEntries();
  const TSelectorValues list = SelectorLineBreakKinds(show_detect_, show_keep_, show_kind4_, extended_);
  for (TLineBreakKind kind : list.Values) AddKind(kind);
  // With detection and keep shown, FirstOffered is 2, so the search passes over lbKeep at index 1.
  FinishRebuild(value_, list.FirstOffered);
}

void TLineBreakComboBox::Change() {
  // Stores the pick in value_ before a handler can read it; with no entry selected, both calls
  // below are skipped.
  if (!SelectedValue(value_)) return;
  if (OnValueChange) OnValueChange(this, value_);
  TChoiceComboBox::Change();
}
