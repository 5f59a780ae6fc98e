/*
 * Shows a text with one button, in one of two forms chosen by its length in bytes. ShowTextMessage
 * goes through ShowMessageBox to BuildMessageBox, which makes the choice, while ShowMessageForm
 * uses the message form whatever the length.
 */
#include "controls/dialogs/message_dialogs.h"

#include <algorithm>

#include "controls/dialogs/input_dialog.h"
#include "text/strings/text_split.h"

namespace dialogs {
namespace {

constexpr int kMessageFormWidth = 330;
constexpr const char* kMessageCaption = "Message";
constexpr const char* kMessageOkCaption = "OK";
// Put on both sides of a short message, so that it does not touch the form's edges.
constexpr const char* kMessageFrame = " ";

}  // namespace

TMessageForm::TMessageForm(const std::string& caption, const std::string& text, const std::string& button_caption)
    : TDialogForm(caption, kMessageFormWidth) {
  WidenToLines(SplitLines(text));
  const int button_width = FitButtonRow({button_caption}, 1, 0);
  const int button_top = AddText(text, kDialogMargin) + kDialogGap;
  QPushButton* ok = AddButton(button_caption, mrOk, TButtonGlyph::Ok, ClientWidth() - kDialogMargin - button_width,
                              button_top, button_width);
  ok->setDefault(true);
  Finish(button_top + kButtonHeight + kDialogMargin, TDialogPlacement::ScreenCenter, false);
}

std::unique_ptr<TDialogForm> BuildMessageBox(const std::string& caption, const std::string& text, int limit) {
  // A negative limit is raised to 0, or the cast would turn it into a huge number; no text is
  // shorter than 0, so the memo is used. At a limit of 400, 399 bytes take the message form and
  // 400 the memo.
  if (text.size() < static_cast<size_t>(std::max(limit, 0))) {
    return std::make_unique<TMessageForm>(caption, kMessageFrame + text + kMessageFrame, kMessageOkCaption);
  }
  return std::make_unique<TInputDialog>(caption, "", "", "", text, TStringArray{}, ikMemo, false, TStringArray{});
}

void ShowMessageBox(const std::string& caption, const std::string& text, int limit) {
  // The temporary pointer keeps the form alive until RunDialog returns.
  RunDialog(*BuildMessageBox(caption, text, limit));
}

void ShowTextMessage(const std::string& text) { ShowMessageBox(kMessageCaption, text, kTextMessageLimit); }

void ShowMessageForm(const std::string& caption, const std::string& text, const std::string& button_caption) {
  TMessageForm form(caption, text, button_caption);
  RunDialog(form);
}

}  // namespace dialogs
