#pragma once
// The output panel as the main window shows it: captions from UIStrings, combo entries
// in the UI language, and a browse button that picks the output folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "controls/dialogs/localized_folder_dialog.h"
#include "filelist/widgets/output_panel.h"

class TLocalizedOutputPanel : public TOutputPanel {
  Q_OBJECT

 public:
  explicit TLocalizedOutputPanel(QWidget* parent = nullptr);

  // 0 the plain extension caption, 1 the alternative one, 2 both.
  int32_t ExtensionCaptionKind() const { return extension_caption_kind_; }
  void SetExtensionCaptionKind(int32_t value) { extension_caption_kind_ = value; }
  int32_t LanguageId() const { return language_id_; }

  void ApplyLanguage(int32_t language_id);
  void LoadSettings(const TIniStore& ini, std::string_view section) override;
  void ResetToDefaults() override;
  // Lets the user choose the output folder; a choice is a user change.
  void BrowseClick();

  TFolderChooser ChooseFolder = ChooseFolderWithDialog;

 protected:
  std::string DisplayText(std::string_view base_text) const override;

 private:
  int32_t extension_caption_kind_ = 0;
  int32_t language_id_ = 0;
};
