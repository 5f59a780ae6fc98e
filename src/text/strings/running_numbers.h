#pragma once
// Running numbers in place of a placeholder text.
#include <cstdint>
#include <string>
#include <string_view>

// Every occurrence of `placeholder`, from the start and never overlapping, replaced by a
// decimal number: `start` first, `step` added after each `repeat` occurrences (a repeat
// below 1 counts as 1; numbers wrap at 32 bits). The search goes on behind each number
// put in, so numbers are never searched again. An empty placeholder changes nothing.
std::string NumberPlaceholders(std::string_view text, std::string_view placeholder, int32_t start, int32_t step,
                               int32_t repeat);
