#pragma once
// The order of an item list row, as the settings file keeps it: the items' stored texts
// joined by a separator. Reading one back accepts item ids in place of texts, and keeps
// only the list's own items, each once, so that no order names a row that is not there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_types.h"

inline constexpr std::string_view kItemOrderSeparator = ",";

struct TOrderItem {
  int32_t Id = 0;         // the item's row id
  std::string_view Text;  // its stored text
};

// The items a text names, in its order: each part is an item's text or id. A text is taken
// for the first item (in `items` order) that has it and is not yet taken; parts that name no
// item, or one already taken, are dropped.
TIntegerArray ParseItemOrder(std::string_view text, const std::vector<TOrderItem>& items);
// The stored texts of the ids in `order` that are items, joined by the separator.
std::string JoinItemOrder(const TIntegerArray& order, const std::vector<TOrderItem>& items);
// What a list shows for an order: its items' ids each once, in order, then the items it
// does not name, in `items` order.
TIntegerArray CompleteItemOrder(const TIntegerArray& order, const std::vector<TOrderItem>& items);
