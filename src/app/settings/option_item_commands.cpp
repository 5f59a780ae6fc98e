// What the options window's item buttons and character flags do.
#include <QCheckBox>

#include <optional>

#include "app/settings/options_controller.h"
#include "controls/dialogs/input_dialog.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/ui_strings.h"
#include "text/strings/char_conversions.h"
#include "text/strings/text_split.h"

namespace {

constexpr int32_t kOkSlot = 146;
constexpr int32_t kCancelSlot = 154;
// A reset button's text lists the items it resets.
constexpr std::string_view kIndexSeparator = ",";

}  // namespace

void TOptionsController::EditTextClick(QWidget* sender) {
  TOptionItem* item = ItemOf(sender);
  if (item == nullptr) return;
  const std::string prompt = item->PromptSlot >= 1 ? UIText(item->PromptSlot) : std::string();
  const std::optional<std::string> text =
      dialogs::ShowMemoDialog(UIText(item->CaptionSlot), prompt, UIText(kOkSlot), UIText(kCancelSlot), item->Text);
  // No result or an empty one leaves the item as it was and raises no event.
  if (!text || text->empty()) return;
  // Must be stored before OptionControlChanged runs, because ReadControl takes a text button's
  // text from the item.
  item->Text = *text;
  OptionControlChanged(sender);
}

void TOptionsController::OptionButtonClick(QWidget* sender) {
  if (const TOptionItem* item = ItemOf(sender); item && OnOptionButton) OnOptionButton(item->Index);
}

void TOptionsController::ResetItemsClick(QWidget* sender) {
  const TOptionItem* item = ItemOf(sender);
  if (item == nullptr) return;
  TIntegerArray indexes;
  // A text of "3,5" resets items 3 and 5. ResetOption ignores an index outside the registry and
  // raises no change event for the others.
  SplitToIntArray(indexes, kIndexSeparator, item->Text);
  for (int32_t index : indexes) ResetOption(index);
}

void TOptionsController::ColumnsButtonClick(QWidget* sender) {
  if (const TOptionItem* item = ItemOf(sender); item && item->Target) item->Target->ExecuteColumnDialog();
}

void TOptionsController::CharFlagClick(QWidget* sender) {
  const TOptionItem* item = ItemOf(sender);
  auto* box = qobject_cast<QCheckBox*>(sender);
  if (item == nullptr || box == nullptr || !IsItem(item->Linked)) return;
  TOptionItem& linked = Items[item->Linked];
  // Checking merges the flag's characters into the linked text, and unchecking takes them out:
  // with the flag "bd", unchecking turns "abc" into "ac".
  linked.Text = box->isChecked() ? MergeChars(linked.Text, item->Text) : CharsNotIn(linked.Text, item->Text);
  // The linked item is the one updated and reported, not the flag; this also recomputes any other
  // flags that share its text.
  UpdateOptionControl(linked.Index, true);
}
