// The registry of option groups and items: registration, queries and resets.
#include "app/settings/options_controller.h"

#include "lang/ui_strings.h"

// The one caption serves both the page's tab and the menu entry. The returned position is the
// number that items carry in Group, so groups must keep their order.
int32_t TOptionsController::AddGroup(int32_t title_slot, std::string_view section_name) {
  TOptionGroup group;
  group.PageSlot = title_slot;
  group.TitleSlot = title_slot;
  group.SectionName = section_name;
  Groups.push_back(std::move(group));
  return GroupCount() - 1;
}

// The other registration methods for items build on this one. Kind stays okText until the caller
// sets it, and the group number is not checked.
int32_t TOptionsController::AddOption(int32_t group, int32_t caption_slot, bool persist, std::string_view key,
                                      int32_t default_value, std::string_view default_text, bool same_row,
                                      int32_t indent, int32_t width) {
  TOptionItem item;
  item.Group = group;
  // Taken before the item is appended, so the size is the position it will get: with three items
  // registered, the new one is number 3.
  item.Index = static_cast<int32_t>(Items.size());
  item.Persist = persist;
  item.CaptionSlot = caption_slot;
  item.Indent = indent;
  item.Width = width;
  item.Key = key;
  item.DefaultValue = default_value;
  item.Value = default_value;
  item.DefaultText = default_text;
  item.Text = default_text;
  item.SameRow = same_row;
  // Appending may move the whole vector, which makes earlier pointers and references into Items
  // invalid.
  Items.push_back(std::move(item));
  return Items.back().Index;
}

int32_t TOptionsController::AddTextOption(int32_t group, int32_t caption_slot, bool is_heading, bool same_row,
                                          int32_t indent, int32_t width) {
  // Captions hold no value, so they are registered without a key and are not kept in the settings
  // file.
  const int32_t index = AddOption(group, caption_slot, false, {}, 0, {}, same_row, indent, width);
  Items[index].Kind = is_heading ? okHeading : okText;
  return index;
}

int32_t TOptionsController::AddObjectOption(int32_t group, int32_t caption_slot, TFileListView* target,
                                            bool same_row, int32_t indent) {
  const int32_t index = AddOption(group, caption_slot, false, {}, 0, {}, same_row, indent, 0);
  Items[index].Kind = okColumnsButton;
  Items[index].Target = target;
  return index;
}

int32_t TOptionsController::AddChoice(int32_t parent, int32_t caption_slot, std::string_view choice_text,
                                      bool same_row, int32_t indent) {
  // A parent that is not a choice group registers nothing and gives -1.
  if (!IsItem(parent) || Items[parent].Kind != okChoiceGroup) return -1;
  // The choice is not kept itself, as its group stores the chosen text. References into Items may
  // be taken only after this call, since it can move them.
  const int32_t index = AddOption(Items[parent].Group, caption_slot, false, {}, 0, {}, same_row, indent, 0);
  TOptionItem& choice = Items[index];
  choice.Kind = okChoice;
  choice.Parent = parent;
  choice.ChoiceText = choice_text;
  // This list and Parent must agree: showing and loading a group go through Choices, while a
  // user's click goes through Parent.
  Items[parent].Choices.push_back(index);
  return index;
}

bool TOptionsController::GroupFlag(int32_t index) const { return index >= 0 && index < GroupCount() && Groups[index].Flag; }

// An index out of range leaves the caller's text untouched.
void TOptionsController::GroupTitle(int32_t index, std::string& text) const {
  if (index >= 0 && index < GroupCount()) text = UIText(Groups[index].TitleSlot);
}

void TOptionsController::ResetEncodingDefaults() {
  DefaultCodePage = cpUtf8;
  DefaultBom = false;
}

// Puts all stored values back first, then refreshes the window once and raises a single OnReset
// instead of one change event per item. AutoSave, Portable and RememberLayout are not set here.
void TOptionsController::ResetToDefaults() {
  ResetEncodingDefaults();
  for (TOptionItem& item : Items) {
    item.Text = item.DefaultText;
    item.Value = item.DefaultValue;
  }
  for (const auto& control : PersistedControls) control->Reset();
  UpdateWindowControls();
  if (OnReset) OnReset();
}

// Every kind's control shows the default again, not only the simple ones: a reset button
// whose list names a colour or a choice would otherwise leave the old value in view.
void TOptionsController::ResetOption(int32_t index) {
  if (!IsItem(index)) return;
  Items[index].Text = Items[index].DefaultText;
  Items[index].Value = Items[index].DefaultValue;
  // Passing false keeps the reset quiet: the control and its linked flags are refreshed, but
  // OnOptionChanged is not raised.
  UpdateOptionControl(index, false);
}

void TOptionsController::SetPanelLinks(const std::string& address, const std::string& target) {
  for (const auto& control : PersistedControls) control->SetHelpLinks(address, target);
}
