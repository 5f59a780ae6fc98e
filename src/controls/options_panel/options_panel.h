#pragma once
// The options panel of the program's windows: texts come from the language table, and the
// code-page and line-break selectors name their entries in the user's language from the
// first language pass on, and folder rows browse with the folder dialog.
#include <cstdint>
#include <string>

#include "controls/dialogs/localized_folder_dialog.h"
#include "controls/options_panel/custom_options_panel.h"

class TOptionsPanel : public TCustomOptionsPanel {
  Q_OBJECT

 public:
  explicit TOptionsPanel(QWidget* parent = nullptr);

  // The slot's text; empty for a slot the table does not have.
  static std::string UIStringLookup(int32_t slot);

  // What the browse button of a folder row asks.
  TFolderChooser ChooseFolder = ChooseFolderWithDialog;
  // The folder row's dialog, starting at its folder; a chosen folder is the user's change.
  void BrowseFolder(int32_t row);

 protected:
  void BuildRowControls() override;
};
