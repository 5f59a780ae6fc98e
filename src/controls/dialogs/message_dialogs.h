#pragma once
// The one-button message form and the message box that shows long texts in the memo
// viewer instead. ShowTextMessage is the handler that engine messages are shown through
// (install it with SetTextMessageHandler); the namespace keeps it apart from the engine's
// routine of the same name that calls the handler.
#include <memory>
#include <string>

#include "controls/dialogs/dialog_form.h"

namespace dialogs {

// Texts shorter than this many bytes get the message form, longer ones the memo viewer.
inline constexpr int kTextMessageLimit = 400;

class TMessageForm : public TDialogForm {
  Q_OBJECT

 public:
  TMessageForm(const std::string& caption, const std::string& text, const std::string& button_caption);
};

// The message form for a text of fewer than `limit` bytes (framed, with an OK button),
// otherwise the text in the resizable memo viewer with a glyph-only OK button.
std::unique_ptr<TDialogForm> BuildMessageBox(const std::string& caption, const std::string& text, int limit);

void ShowMessageBox(const std::string& caption, const std::string& text, int limit);
void ShowTextMessage(const std::string& text);
void ShowMessageForm(const std::string& caption, const std::string& text, const std::string& button_caption);

}  // namespace dialogs
