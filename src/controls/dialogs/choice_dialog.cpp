/*
 * Builds the question dialog in its constructor, in two phases: the message, the check box and the
 * buttons first settle the width, then the controls are placed from top to bottom at that width.
 * The buttons close the form with a modal result, and Answer combines that result with the state
 * of the check box. ConfirmYesNo and AskChoice are narrower ways into ChoiceDialog.
 */
#include "controls/dialogs/choice_dialog.h"

#include <QCheckBox>

#include "text/strings/text_split.h"
#include "text/strings/text_transforms.h"

namespace dialogs {
namespace {

constexpr int kChoiceDialogWidth = 350;
// Lines longer than this many characters are wrapped before measuring.
constexpr int kMessageWrapLength = 80;

TCharSet MessageBreakChars() {
  TCharSet chars;
  for (const char c : std::string_view(" \t-,;/\\")) chars.set(static_cast<unsigned char>(c));
  return chars;
}

std::string JoinLines(const TStringArray& lines) {
  std::string text;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) text += '\n';
    text += lines[index];
  }
  return text;
}

}  // namespace

TChoiceDialog::TChoiceDialog(const std::string& caption, const std::string& message, const std::string& caption1,
                             const std::string& caption2, const std::optional<std::string>& caption3,
                             const std::optional<std::string>& check_caption, bool with_glyphs)
    : TDialogForm(caption, kChoiceDialogWidth) {
  // Wrapping by characters first keeps one long line from stretching the form; AddText wraps again
  // later, by pixels.
  const TStringArray lines = WrapToWidth(kMessageWrapLength, MessageBreakChars(), SplitLines(message));
  WidenToLines(lines);
  if (check_caption) {
    check_box_ = new QCheckBox(LiteralCaption(*check_caption), this);
    check_box_->resize(check_box_->sizeHint());
    WidenTo(check_box_->width() + 2 * kDialogMargin);
  }
  const int button_count = caption3 ? 3 : 2;
  // Must follow the other widening calls, because it also limits the width to the screen. A
  // missing third caption counts as an empty one and cannot make the buttons wider.
  const int button_width = FitButtonRow({caption1, caption2, caption3.value_or("")}, button_count, 0);

  int y = AddText(JoinLines(lines), kDialogMargin) + kDialogGap;
  if (check_box_) {
    check_box_->move(kDialogMargin, y);
    y += check_box_->height() + kDialogGap;
  }
  y += kDialogGap;

  const TButtonGlyph yes_glyph = with_glyphs ? TButtonGlyph::Ok : TButtonGlyph::None;
  const TButtonGlyph no_glyph = with_glyphs ? TButtonGlyph::Cancel : TButtonGlyph::None;
  const int step = button_width + kButtonGap;
  // Aligns the row to the right margin. In a form 350 wide with two buttons of 100, the step is
  // 110 and the first button starts at 350 - 14 - 100 - 110 = 126; the second starts at 236 and
  // ends at 336, 14 short of the edge.
  int left = ClientWidth() - kDialogMargin - button_width - (button_count - 1) * step;
  AddButton(caption1, mrYes, yes_glyph, left, y, button_width)->setDefault(true);
  AddButton(caption2, mrNo, no_glyph, left += step, y, button_width);
  SetCancelResult(mrNo);
  if (caption3) {
    AddButton(*caption3, mrAbort, no_glyph, left += step, y, button_width);
    SetCancelResult(mrAbort);
  }
  Finish(y + kButtonHeight + kDialogMargin, TDialogPlacement::MainWindowCenter, false);
}

// Reads the check box, so the dialog must still exist. An abort passes through unchanged even when
// the box is checked.
TModalResult TChoiceDialog::Answer(int result) const {
  const bool for_all = check_box_ && check_box_->isChecked();
  if (for_all && result == mrYes) return mrYesToAll;
  if (for_all && result == mrNo) return mrNoToAll;
  return static_cast<TModalResult>(result);
}

TModalResult ChoiceDialog(const std::string& caption, const std::string& message, const std::string& caption1,
                          const std::string& caption2, const std::optional<std::string>& caption3,
                          const std::optional<std::string>& check_caption, bool with_glyphs) {
  TChoiceDialog dialog(caption, message, caption1, caption2, caption3, check_caption, with_glyphs);
  return dialog.Answer(RunDialog(dialog));
}

bool ConfirmYesNo(const std::string& caption, const std::string& message, const std::string& yes_caption,
                  const std::string& no_caption, bool with_glyphs) {
  // Without a check box yes-to-all cannot occur, so comparing with mrYes is enough.
  return ChoiceDialog(caption, message, yes_caption, no_caption, std::nullopt, std::nullopt, with_glyphs) == mrYes;
}

TModalResult AskChoice(const std::string& caption, const std::string& message, const std::string& caption1,
                       const std::string& caption2, const std::string& caption3, bool with_glyphs) {
  return ChoiceDialog(caption, message, caption1, caption2, caption3, std::nullopt, with_glyphs);
}

}  // namespace dialogs
