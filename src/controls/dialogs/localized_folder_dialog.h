#pragma once
// The folder dialog with its captions in the interface language; the browse rows of the
// option panels and the output folder's browse button use it to pick a folder.
#include <functional>
#include <optional>
#include <string>

#include "controls/dialogs/folder_dialog.h"

namespace dialogs {

class TLocalizedFolderDialog : public TFolderDialog {
 public:
  explicit TLocalizedFolderDialog(bool scan_mode);

  // Copies the captions from the interface texts; without a language they stay as they are.
  void ApplyLanguage();
};

}  // namespace dialogs

// Asks the user for a folder, starting at `start_folder` (may be empty); no value on cancel.
// A typed folder comes back even when it does not exist yet: the caller decides what that means.
using TFolderChooser = std::function<std::optional<std::string>(QWidget* parent, const std::string& caption,
                                                                const std::string& start_folder)>;
// The folder-only dialog; an empty caption keeps the dialog's own.
std::optional<std::string> ChooseFolderWithDialog(QWidget* parent, const std::string& caption,
                                                  const std::string& start_folder);
