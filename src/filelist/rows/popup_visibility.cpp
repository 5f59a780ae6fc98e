/*
 * Builds the popup menu as a flat list of command numbers and decides which entries show.
 * PopupMenuTags fixes the order, and PopupItemsShown then asks PopupCommandOffered about each
 * command and derives the separators from the answers. Extra commands are identified by their
 * index in the owner's list, so the same list must be passed to both steps. The status sub-menus
 * are settled separately, from the statuses found in the rows.
 */
#include "filelist/rows/popup_visibility.h"

#include <algorithm>

namespace {

// NeedsSelection wins when both flags are set, so NeedsRows is then not consulted.
bool ExtraCommandOffered(const TExtraCommand& command, const TPopupContext& context) {
  if (command.NeedsSelection) return context.HasSelection;
  if (command.NeedsRows) return context.HasRows;
  return true;
}

// The number comes from the index in the whole list, not from the place within one position group.
// With positions 0, 1, 0 the top group gets 100 and 102, and the bottom one 101.
void AddExtraTags(TIntegerArray& tags, const TExtraCommands& extras, int32_t position) {
  for (size_t k = 0; k < extras.size(); ++k)
    if (extras[k].Position == position) tags.push_back(lcFirstExtra + static_cast<int32_t>(k));
}

}  // namespace

TIntegerArray PopupMenuTags(const TExtraCommands& extras) {
  TIntegerArray tags;
  AddExtraTags(tags, extras, 0);
  tags.insert(tags.end(), kPopupCommandOrder.begin(), kPopupCommandOrder.end());
  tags.push_back(lcSeparator);
  AddExtraTags(tags, extras, 1);
  return tags;
}

bool PopupCommandOffered(int32_t tag, const TPopupContext& context, const TExtraCommands& extras) {
  if (tag >= lcFirstExtra) {
    // The inverse of AddExtraTags: tag 102 means entry 2. A number past the end of the list is not
    // offered.
    const size_t k = static_cast<size_t>(tag - lcFirstExtra);
    return k < extras.size() && ExtraCommandOffered(extras[k], context);
  }
  switch (tag) {
    case lcOpen: return context.OfferOpenCommand && context.HasSelection;
    case lcAddFiles:
    case lcAddFolder:
    case lcScanOptions: return context.OfferAddCommands;
    case lcRemoveSelected:
    case lcRemoveUnselected:
    case lcCopy:
    case lcOpenFolders:
    case lcShellAction: return context.HasSelection;
    case lcRemoveWithStatus:
    case lcRemoveWithoutStatus: return context.HasRows && context.StatusShown;
    case lcRemoveAll: return context.HasRows;
    case lcImportList: return context.OfferImportList;
    case lcExportList: return context.OfferExportList && context.HasRows;
    case lcColumnDialog: return context.CustomColumns;
    default: return false;
  }
}

std::vector<bool> PopupItemsShown(const TIntegerArray& tags, const TPopupContext& context,
                                  const TExtraCommands& extras) {
  std::vector<bool> shown(tags.size(), false);
  bool command_since_separator = false;
  size_t last_command_end = 0;
  for (size_t k = 0; k < tags.size(); ++k) {
    if (tags[k] == lcSeparator) {
      // Clearing the flag here drops leading and doubled separators: when the commands between two
      // separators are all hidden, the second one hides too.
      shown[k] = command_since_separator;
      command_since_separator = false;
    } else if (PopupCommandOffered(tags[k], context, extras)) {
      shown[k] = true;
      command_since_separator = true;
      last_command_end = k + 1;
    }
  }
  // A separator after the last shown command was marked shown above, before it was known that
  // nothing would follow it.
  for (size_t k = last_command_end; k < tags.size(); ++k) shown[k] = false;
  return shown;
}

std::vector<bool> PresentStatuses(const std::deque<TFileItem>& items, int32_t status_count) {
  std::vector<bool> present(static_cast<size_t>(std::max(status_count, 0)), false);
  for (const TFileItem& item : items)
    if (item.Status >= 0 && item.Status < status_count) present[static_cast<size_t>(item.Status)] = true;
  return present;
}

std::vector<bool> StatusItemsShown(int32_t item_count, const std::vector<bool>& present) {
  // With differing sizes the flags cannot be matched to items one to one. A negative count gives
  // an empty result.
  if (item_count < 0 || static_cast<size_t>(item_count) != present.size())
    return std::vector<bool>(static_cast<size_t>(std::max(item_count, 0)), true);
  return present;
}
