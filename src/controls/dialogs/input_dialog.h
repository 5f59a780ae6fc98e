#pragma once
// The input dialog of five kinds: a line, a pick list, an editable list, a memo and radio
// buttons (grouped by a "group: caption" form of their items, a group's first item may
// bring a description). It answers a value only when left with OK.
#include <functional>
#include <optional>
#include <string>

#include "controls/dialogs/dialog_form.h"
#include "text/text_types.h"

namespace dialogs {

enum TInputDialogKind : int { ikEdit = 1, ikPickList = 2, ikEditList = 3, ikMemo = 4, ikRadio = 5 };

// Splits a radio item into its group and its caption.
inline constexpr std::string_view kRadioGroupSeparator = ": ";

class TInputDialog : public TDialogForm {
  Q_OBJECT

 public:
  // Items fill the lists (kinds 2, 3, whose first item is chosen) and the radio buttons
  // (kind 5, where the item equal to default_text is checked); descriptions are shown
  // under the radio groups' headings, one per group in order. An empty cancel caption
  // leaves the dialog without a cancel button.
  TInputDialog(const std::string& caption, const std::string& prompt, const std::string& ok_caption,
               const std::string& cancel_caption, const std::string& default_text, const TStringArray& items,
               TInputDialogKind kind, bool password, const TStringArray& descriptions);

  // The value when the dialog closed with OK: the text, the list's text, the memo, or the
  // whole item of the checked radio button (none when no button is checked).
  std::optional<std::string> Answer(int result) const;

 private:
  std::function<std::optional<std::string>()> read_value_;
};

std::optional<std::string> InputDialog(const std::string& caption, const std::string& prompt,
                                       const std::string& ok_caption, const std::string& cancel_caption,
                                       const std::string& default_text, const TStringArray& items,
                                       TInputDialogKind kind, bool password, const TStringArray& descriptions);
std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                     const std::string& ok_caption, const std::string& cancel_caption,
                                     const std::string& default_text, bool password);
std::optional<std::string> InputChoice(const std::string& caption, const std::string& prompt,
                                       const std::string& ok_caption, const std::string& cancel_caption,
                                       const std::string& default_text, const TStringArray& items);
// The memo kind, resizable; the text as the user left it.
std::optional<std::string> ShowMemoDialog(const std::string& caption, const std::string& prompt,
                                          const std::string& ok_caption, const std::string& cancel_caption,
                                          const std::string& text);

}  // namespace dialogs
