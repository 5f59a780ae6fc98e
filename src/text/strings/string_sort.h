#pragma once
// Sorting string and integer arrays. Text keys compare as unsigned bytes (a
// prefix first); elements with equal keys are ordered by their own bytes, so
// the order is total and identical elements always end up next to each other.
// Descending sorts give the exact reverse.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

// Keyed by UTF8UpperCase of the element.
void SortStrings(TStringArray& arr);
void SortStringsDesc(TStringArray& arr);

// The key of one line: trimmed when trim_key; from its column-th character on
// (counted from 1, empty when shorter; 1 or less cuts nothing); from the first
// occurrence of a non-empty delimiter on, the delimiter included (the whole
// text when it does not occur); upper-cased.
std::string LineSortKey(std::string_view line, bool trim_key, int32_t column, std::string_view delimiter);

void SortLinesByKey(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter);
void SortLinesByKeyDesc(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter);

void SortInts(TIntegerArray& arr);
