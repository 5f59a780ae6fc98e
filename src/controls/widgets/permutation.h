#pragma once
// Index permutations, as record lists and their drops reorder by them.
#include <cstddef>

#include "text/text_types.h"

// True when `order` holds each index from 0 to count - 1 exactly once.
bool IsPermutation(const TIntegerArray& order, size_t count);
