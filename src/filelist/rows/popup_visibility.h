#pragma once
// Which items of the file list's popup menu are shown, decided afresh each time it opens
// from what the list holds and offers. Separators only ever stand between shown commands.
#include <cstdint>
#include <deque>
#include <vector>

#include "filelist/rows/file_item.h"
#include "filelist/rows/list_commands.h"
#include "text/text_types.h"

struct TPopupContext {
  bool HasRows = false;
  bool HasSelection = false;
  bool StatusShown = false;  // the status column is shown
  bool OfferOpenCommand = true;
  bool OfferAddCommands = true;
  bool OfferImportList = true;
  bool OfferExportList = true;
  bool CustomColumns = false;
};

// The menu's items in order: the extra commands at the top, the list's own, then a
// separator and the extra commands at the bottom.
TIntegerArray PopupMenuTags(const TExtraCommands& extras);

// Whether the command `tag` is offered; separators are decided by PopupItemsShown.
bool PopupCommandOffered(int32_t tag, const TPopupContext& context, const TExtraCommands& extras);

// One flag per item of `tags`: each command by its rule, a separator only after a shown
// command since the last shown separator, and none after the last shown command.
std::vector<bool> PopupItemsShown(const TIntegerArray& tags, const TPopupContext& context,
                                  const TExtraCommands& extras);

// Flag s: some item has status s, for 0 <= s < status_count.
std::vector<bool> PresentStatuses(const std::deque<TFileItem>& items, int32_t status_count);

// The status sub-menu's items: those of the statuses present when it holds one item per
// status; a sub-menu of another size keeps every item.
std::vector<bool> StatusItemsShown(int32_t item_count, const std::vector<bool>& present);
