/*
 * Shows the results of settings commands in message boxes, with captions and most texts taken from
 * the interface texts by slot number.
 */
#include "app/settings/settings_messages.h"

#include "controls/dialogs/message_dialogs.h"
#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"

namespace {

constexpr int32_t kInformationCaptionSlot = 1;
constexpr int32_t kErrorCaptionSlot = 7;

}  // namespace

void ShowSettingsInformation(int32_t text_slot) {
  dialogs::ShowMessageBox(UIText(kInformationCaptionSlot), UIText(text_slot), dialogs::kTextMessageLimit);
}

void ShowSettingsError(int32_t text_slot, const std::string& detail) {
  std::string text = UIText(text_slot);
  // The break sets the detail apart from the table text; without a detail no stray break is added.
  if (!detail.empty()) text += lang::kMessagePartBreak + detail;
  dialogs::ShowMessageBox(UIText(kErrorCaptionSlot), text, dialogs::kTextMessageLimit);
}

void ShowSettingsOutcome(bool succeeded, int32_t success_slot, int32_t failure_slot) {
  if (succeeded) {
    ShowSettingsInformation(success_slot);
  } else {
    ShowSettingsError(failure_slot);
  }
}

void ShowSettingsMessage(bool succeeded, const std::string& text) {
  // The text is shown as given; the flag only picks the caption, slot 1 or 7.
  dialogs::ShowMessageBox(UIText(succeeded ? kInformationCaptionSlot : kErrorCaptionSlot), text,
                          dialogs::kTextMessageLimit);
}
