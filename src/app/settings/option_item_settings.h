#pragma once
// The option items in the settings file: each group's section holds one key per item that
// is kept, in item order, its text as the value. Reading takes the stored text and the
// value that follows from it; a key the file lacks keeps the item as it is.
#include <cstdint>
#include <vector>

#include "app/settings/option_items.h"

class TIniStore;

void SaveOptionItems(const std::vector<TOptionGroup>& groups, const std::vector<TOptionItem>& items,
                     TIniStore& store);
// The kept items of one group.
void LoadGroupItems(int32_t group, const std::vector<TOptionGroup>& groups, std::vector<TOptionItem>& items,
                    const TIniStore& store);
