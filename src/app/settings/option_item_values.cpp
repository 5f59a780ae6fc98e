/*
 * Turns stored texts into the numbers that go with them, trying a plain integer first and the
 * item's kind second.
 */
#include "app/settings/option_item_values.h"

#include "text/encoding/code_page_names.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

int32_t ThreeTextValue(const std::array<std::string_view, 3>& texts, std::string_view text, int32_t fallback) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == text) return static_cast<int32_t>(i);
  return fallback;
}

namespace {

// Returns a registry index, not a position within the group. The first choice with an equal text
// wins, and a text that matches none gives the group's default.
int32_t ChoiceIndexOfText(const TOptionItem& group, const std::vector<TOptionItem>& items, std::string_view text) {
  for (int32_t choice : group.Choices)
    if (choice >= 0 && choice < static_cast<int32_t>(items.size()) && items[choice].ChoiceText == text) return choice;
  return group.DefaultValue;
}

}  // namespace

int32_t LoadedItemValue(const TOptionItem& item, const std::vector<TOptionItem>& items, std::string_view text) {
  const std::string trimmed = Trim(text);
  int32_t value = 0;
  // An integer is taken as it is for every kind: a choice group's "7" becomes 7 without a search
  // of its choices.
  if (!trimmed.empty() && IsIntegerText(trimmed, &value)) return value;
  switch (item.Kind) {
    case okChoiceGroup: return ChoiceIndexOfText(item, items, trimmed);
    case okCodePageRight:
    case okCodePageAbove: return CodePageFromName(trimmed);
    case okThreeChoiceRight:
    case okThreeChoiceAbove: return ThreeTextValue(kThreeChoiceStoredTexts, trimmed, 0);
    // Here "auto" gives 1 and "no" gives 2, while an unknown text gives 0, the same number as
    // "yes".
    case okThreeValueRight:
    case okThreeValueAbove: return ThreeTextValue(kThreeValueTexts, trimmed, 0);
    default: return 0;
  }
}
