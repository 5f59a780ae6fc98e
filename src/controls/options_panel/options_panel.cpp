#include "controls/options_panel/options_panel.h"

#include "controls/choices/code_page_combo_box.h"
#include "controls/choices/line_break_combo_box.h"
#include "controls/choices/selector_names.h"
#include "lang/ui_strings.h"

TOptionsPanel::TOptionsPanel(QWidget* parent) : TCustomOptionsPanel(parent) { StringCallback = UIStringLookup; }

std::string TOptionsPanel::UIStringLookup(int32_t slot) { return UIText(slot); }

void TOptionsPanel::BuildRowControls() {
  TCustomOptionsPanel::BuildRowControls();
  for (int32_t row = 0; row < RowCount(); ++row) {
    QWidget* control = RowWidgets(row).Control;
    if (auto* code_pages = dynamic_cast<TCodePageComboBox*>(control)) code_pages->NameFunction = CodePageDisplayName;
    if (auto* line_breaks = dynamic_cast<TLineBreakComboBox*>(control)) line_breaks->NameFunction = LineBreakDisplayName;
  }
}
