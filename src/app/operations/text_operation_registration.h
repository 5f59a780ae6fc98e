#pragma once
// The text operations' options in the options controller: registered as its groups, and
// carried from its items into the job whenever they change, are loaded or are reset.
#include <cstdint>
#include <string>

class TOptionsController;
class TTextJob;

void RegisterTextOperationOptions(TOptionsController& controller);
// The job takes a changed item's value when the item is one of the operations' options.
void ApplyTextOperationItem(const TOptionsController& controller, int32_t index, const std::string& text,
                            int32_t value, TTextJob& job);
// The job takes the value of every operation item (after a load or a reset).
void ApplyTextOperationItems(const TOptionsController& controller, TTextJob& job);
