/*
 * Fills the folder dialog's captions from the interface texts and wraps its folder-only form in
 * one call that returns the chosen path or no value.
 */
#include "controls/dialogs/localized_folder_dialog.h"

#include "lang/ui_strings.h"

namespace dialogs {
namespace {

constexpr int kScanCaptionSlot = 439;
constexpr int kFolderCaptionSlot = 429;

}  // namespace

TLocalizedFolderDialog::TLocalizedFolderDialog(bool scan_mode) : TFolderDialog(scan_mode) { ApplyLanguage(); }

void TLocalizedFolderDialog::ApplyLanguage() {
  if (UIStrings.empty()) return;
  Captions.FormCaption = UIText(ScanMode() ? kScanCaptionSlot : kFolderCaptionSlot);
  Captions.OkCaption = UIText(146);
  Captions.CancelCaption = UIText(154);
  Captions.MoreCaption = UIText(72);
  Captions.RegexHeading = UIText(190);
  Captions.RegexOption1Caption = UIText(83);
  Captions.RegexOption2Caption = UIText(86);
  Captions.TypesHeading = UIText(245);
  Captions.TypesHint = UIText(74);
  Captions.TypesListHeading = UIText(241);
  Captions.FolderHeading = UIText(19);
  Captions.SubfoldersCaption = UIText(259);
  Captions.ExtraOption1Caption = UIText(283);
}

}  // namespace dialogs

std::optional<std::string> ChooseFolderWithDialog(QWidget* parent, const std::string& caption,
                                                  const std::string& start_folder) {
  dialogs::TLocalizedFolderDialog dialog(false);
  // Set after the constructor has run, because its ApplyLanguage would otherwise overwrite the
  // caller's title.
  if (!caption.empty()) dialog.Captions.FormCaption = caption;
  dialog.Owner = parent;
  dialog.Path = start_folder;
  // OK with an empty path counts as a cancel, so a returned path is not empty.
  if (!dialog.Execute() || dialog.Path.empty()) return std::nullopt;
  return dialog.Path;
}
