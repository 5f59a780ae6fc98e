#pragma once
// Routines on the shared dynamic arrays: filling, appending, searching and per-element edits.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

TBooleanArray FillBoolArray(int32_t count, bool value);

// Each returns the index of the new element.
int32_t AppendString(TStringArray& arr, std::string s);
int32_t AppendInt(TIntegerArray& arr, int32_t value);

void AppendStrings(TStringArray& dest, const TStringArray& src);
void AppendInts(TIntegerArray& dest, const TIntegerArray& src);
void AppendRow(TStringRows& rows, const TStringArray& row);

// Adds delta to every element, wrapping at 32 bits.
void OffsetInts(TIntegerArray& arr, int32_t delta);

// The index of the first item equal to `text` (whole_item) or containing it;
// when none contains it and substring_fallback is set, the first item that
// `text` contains. ignore_case compares UTF8UpperCase forms. -1 when none.
// An empty text is contained in no item, nor an empty item in any text.
int32_t IndexOfText(std::string_view text, bool whole_item, bool ignore_case, const TStringArray& items,
                    bool substring_fallback);
int32_t IndexOfInt(int32_t value, const TIntegerArray& arr);

// Each value once: below 75 elements in order of first occurrence, from 75 on ascending.
TIntegerArray DistinctInts(const TIntegerArray& arr);

// Replaces every byte-exact occurrence of old_text in every element; an empty old_text changes nothing.
void ReplaceInAll(TStringArray& arr, std::string_view old_text, std::string_view new_text);
void TrimAll(TStringArray& arr);

// The sum, wrapping at 32 bits; 0 for the empty array.
int32_t SumInts(const TIntegerArray& arr);
