/*
 * Ties the panel to the program's language table and folder dialog: the constructor supplies the
 * text lookup, BuildRowControls equips the selectors and folder rows, and a browse click runs
 * BrowseFolder, which ends in ControlChanged.
 */
#include "controls/options_panel/options_panel.h"

#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/line_break_combo_box.h"
#include "controls/choices/selector_names.h"
#include "controls/widgets/edit_button.h"
#include "lang/ui_strings.h"

TOptionsPanel::TOptionsPanel(QWidget* parent) : TCustomOptionsPanel(parent) { StringCallback = UIStringLookup; }

std::string TOptionsPanel::UIStringLookup(int32_t slot) { return UIText(slot); }

void TOptionsPanel::BuildRowControls() {
  // The base call comes first, because the loop needs the controls to exist.
  TCustomOptionsPanel::BuildRowControls();
  for (int32_t row = 0; row < RowCount(); ++row) {
    QWidget* control = RowWidgets(row).Control;
    if (auto* code_pages = dynamic_cast<TCodePageComboBox*>(control)) code_pages->NameFunction = CodePageDisplayName;
    if (auto* line_breaks = dynamic_cast<TLineBreakComboBox*>(control)) line_breaks->NameFunction = LineBreakDisplayName;
    if (auto* folder = dynamic_cast<TEditButton*>(control)) {
      // The row id is captured, not its data, so each click looks the row up afresh.
      folder->OnButtonClick = [this, row](TEditButton&) { BrowseFolder(row); };
    }
  }
}

void TOptionsPanel::BrowseFolder(int32_t row) {
  const TOptionRow* folder_row = FindRow(row);
  auto* edit = dynamic_cast<TEditButton*>(RowWidgets(row).Control);
  if (!folder_row || !edit || !ChooseFolder) return;
  const std::optional<std::string> chosen = ChooseFolder(this, std::string(), folder_row->TextValue);
  // No choice leaves the edit and the row untouched.
  if (!chosen) return;
  // Showing the folder reports nothing, so the choice is handed on as a typed one would be.
  edit->SetText(*chosen);
  ControlChanged(row, TOptionRowInput{*chosen, 0, 0.0});
}
