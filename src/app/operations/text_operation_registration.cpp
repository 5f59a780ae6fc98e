/*
 * Turns the option table into groups and items of a TOptionsController and later sends the items'
 * values back to the job. Registration must come first, since it creates the items that the two
 * apply functions read. The way back uses an item's section name and key instead of its index, so
 * items registered by others may stand between them.
 */
#include "app/operations/text_operation_registration.h"

#include <vector>

#include "app/operations/text_operation_options.h"
#include "app/settings/options_controller.h"

namespace {

// Returns the item's index, which a choice group's choices need.
int32_t RegisterValueOption(TOptionsController& controller, int32_t group, const TTextOperationOption& option) {
  const int32_t index = controller.AddOption(group, option.CaptionSlot, true, option.Key, option.DefaultValue,
                                             option.DefaultText, option.SameRow, option.Indent, option.Width);
  TOptionItem& item = controller.Items[index];
  // AddOption is not told the kind or the prompt, so both are set on the finished item.
  item.Kind = option.Kind;
  item.PromptSlot = option.PromptSlot;
  return index;
}

// A choice group's value is the index of its chosen choice, known once that is registered.
void RegisterChoice(TOptionsController& controller, int32_t choice_group, const TTextOperationOption& option) {
  const int32_t index =
      controller.AddChoice(choice_group, option.CaptionSlot, option.DefaultText, option.SameRow, option.Indent);
  // An index below 0: no such group, and no choice added.
  if (index < 0) return;
  TOptionItem& group = controller.Items[choice_group];
  // For the sort order, "ascending" matches, so the group starts with that choice's index and a
  // reset can return to it.
  if (group.DefaultText == option.DefaultText) group.DefaultValue = group.Value = index;
}

// Null for an item whose group number is out of range.
const TOptionGroup* GroupOf(const TOptionsController& controller, const TOptionItem& item) {
  return item.Group >= 0 && item.Group < controller.GroupCount() ? &controller.Groups[item.Group] : nullptr;
}

}  // namespace

void RegisterTextOperationOptions(TOptionsController& controller) {
  std::vector<int32_t> groups;
  // One group per page in page order, so that Page can index the result.
  for (const TTextOperationPage& page : TextOperationPages())
    groups.push_back(controller.AddGroup(page.TitleSlot, page.Section));
  // Holds the latest choice group; -1 until there is one.
  int32_t choice_group = -1;
  for (const TTextOperationOption& option : TextOperationOptions()) {
    const int32_t group = groups[option.Page];
    if (option.Kind == okHeading)
      controller.AddTextOption(group, option.CaptionSlot, true, option.SameRow, option.Indent, option.Width);
    else if (option.Kind == okChoice)
      RegisterChoice(controller, choice_group, option);
    else if (option.Kind == okChoiceGroup)
      choice_group = RegisterValueOption(controller, group, option);
    else
      RegisterValueOption(controller, group, option);
  }
}

void ApplyTextOperationItem(const TOptionsController& controller, int32_t index, const std::string& text,
                            int32_t value, TTextJob& job) {
  // An unknown index leaves the job alone.
  if (!controller.IsItem(index)) return;
  const TOptionItem& item = controller.Items[index];
  if (const TOptionGroup* group = GroupOf(controller, item))
    ApplyTextOperationOption(group->SectionName, item.Key, text, value, job);
}

void ApplyTextOperationItems(const TOptionsController& controller, TTextJob& job) {
  // Items without a key or from other sections are passed over by the lookup.
  for (const TOptionItem& item : controller.Items)
    if (const TOptionGroup* group = GroupOf(controller, item))
      ApplyTextOperationOption(group->SectionName, item.Key, item.Text, item.Value, job);
}
