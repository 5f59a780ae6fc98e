#pragma once
// The question dialog: a message, an optional check box and two or three buttons. The
// first button answers yes, the second no, the third abort; with the check box checked a
// yes or no becomes yes-to-all or no-to-all. Esc and the window's close act as the last
// button.
#include <optional>
#include <string>

#include "controls/dialogs/dialog_form.h"

class QCheckBox;

namespace dialogs {

class TChoiceDialog : public TDialogForm {
  Q_OBJECT

 public:
  TChoiceDialog(const std::string& caption, const std::string& message, const std::string& caption1,
                const std::string& caption2, const std::optional<std::string>& caption3,
                const std::optional<std::string>& check_caption, bool with_glyphs);

  // The answer when the dialog closed with `result`.
  TModalResult Answer(int result) const;

 private:
  QCheckBox* check_box_ = nullptr;
};

TModalResult ChoiceDialog(const std::string& caption, const std::string& message, const std::string& caption1,
                          const std::string& caption2, const std::optional<std::string>& caption3,
                          const std::optional<std::string>& check_caption, bool with_glyphs);
// True exactly when the answer is yes.
bool ConfirmYesNo(const std::string& caption, const std::string& message, const std::string& yes_caption,
                  const std::string& no_caption, bool with_glyphs);
// mrYes, mrNo or mrAbort (also for Esc and the window's close).
TModalResult AskChoice(const std::string& caption, const std::string& message, const std::string& caption1,
                       const std::string& caption2, const std::string& caption3, bool with_glyphs);

}  // namespace dialogs
