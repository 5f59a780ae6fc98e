#pragma once
// The folder dialog with its captions in the interface language; the browse rows of the
// option panels and the output folder's browse button use it to pick a folder.
#include "controls/dialogs/folder_dialog.h"

namespace dialogs {

class TLocalizedFolderDialog : public TFolderDialog {
 public:
  explicit TLocalizedFolderDialog(bool scan_mode);

  // Copies the captions from the interface texts; without a language they stay as they are.
  void ApplyLanguage();
};

}  // namespace dialogs
