/*
 * Lists code pages for picking and keeps the chosen one in code_page_, apart from the list, so
 * that a rebuild can hand it on. Names are turned into a code page first, and selecting in code
 * goes through SelectCodePage; a user's pick arrives in Change.
 */
#include "controls/choices/code_page_combo_box.h"

#include <string_view>

#include "controls/choices/selector_lists.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/replace_all.h"

namespace {

// An entry is one line: a translated name that holds a line break shows a blank there.
constexpr std::string_view kEntryLineBreak = "\n";
constexpr std::string_view kEntryLineBreakReplacement = " ";

}  // namespace

// NameFunction is set before Rebuild, which uses it for the entries. Called from a constructor,
// Rebuild runs this class's version even when a subclass overrides it.
TCodePageComboBox::TCodePageComboBox(QWidget* parent) : TSelectorComboBox(parent), NameFunction(CodePageName) {
  Rebuild();
}

void TCodePageComboBox::SetShowDetect(bool show) { SetFlag(show_detect_, show); }
void TCodePageComboBox::SetShowSameAsInput(bool show) { SetFlag(show_same_as_input_, show); }

void TCodePageComboBox::SelectCodePage(TCodePageId code_page) { SelectOtherValue(code_page, code_page_); }

std::string TCodePageComboBox::GetValueText() const { return CodePageAltName(code_page_); }

void TCodePageComboBox::SetValueText(const std::string& text) { SelectCodePage(CodePageFromName(text)); }

void TCodePageComboBox::SelectCodePageName(const std::string& name) { SelectCodePage(CodePageFromName(name)); }

std::string TCodePageComboBox::GetCodePageName() const { return CodePageName(code_page_, false); }

void TCodePageComboBox::AddCodePage(TCodePageId code_page) {
  // An empty NameFunction falls back to the engine's names, as calling it would throw.
  const std::string name = NameFunction ? NameFunction(code_page, true) : CodePageName(code_page, true);
  AddEntry(code_page, ReplaceAll(name, kEntryLineBreak, kEntryLineBreakReplacement));
}

void TCodePageComboBox::Rebuild() {
  ClearEntries();
  const TSelectorValues list = SelectorCodePages(show_detect_, show_same_as_input_);
  for (TCodePageId code_page : list.Values) AddCodePage(code_page);
  FinishRebuild(code_page_, list.FirstOffered);
}

void TCodePageComboBox::Change() {
  // Without a selected value neither of the two events is raised.
  if (!SelectedValue(code_page_)) return;
  if (OnCodePageChange) OnCodePageChange(this, code_page_);
  TChoiceComboBox::Change();
}
