/*
 * Writes all groups in one call but reads a single group per call, so that a caller can go on with
 * the next group when one fails.
 */
#include "app/settings/option_item_settings.h"

#include "app/settings/option_item_values.h"
#include "text/settings/ini_store.h"

namespace {

bool IsKeptIn(const TOptionItem& item, int32_t group) { return item.Persist && item.Group == group; }

}  // namespace

void SaveOptionItems(const std::vector<TOptionGroup>& groups, const std::vector<TOptionItem>& items,
                     TIniStore& store) {
  for (size_t group = 0; group < groups.size(); ++group)
    for (const TOptionItem& item : items)
      if (IsKeptIn(item, static_cast<int32_t>(group)))
        store.WriteString(groups[group].SectionName, item.Key, item.Text);
}

void LoadGroupItems(int32_t group, const std::vector<TOptionGroup>& groups, std::vector<TOptionItem>& items,
                    const TIniStore& store) {
  // The checked access throws for a group number out of range, including a negative one, which
  // becomes a huge size_t.
  const std::string& section = groups.at(static_cast<size_t>(group)).SectionName;
  for (TOptionItem& item : items) {
    if (!IsKeptIn(item, group)) continue;
    item.Text = store.ReadString(section, item.Key, item.Text);
    // Only the text is stored, so the number has to be worked out again, and only after Text has
    // been replaced.
    item.Value = LoadedItemValue(item, items, item.Text);
  }
}
