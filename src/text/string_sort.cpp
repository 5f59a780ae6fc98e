#include "text/string_sort.h"

#include <algorithm>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/trim.h"

namespace {

// An element's place in the sort: the first key bytes as one number decide
// most comparisons without touching the strings.
struct SortEntry {
  uint64_t key_prefix;
  uint32_t index;
};

uint64_t KeyPrefix(std::string_view key) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < sizeof(prefix); ++i)
    prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return prefix;
}

// Sorts arr by the keys computed once per element (key_of), equal keys by the elements' bytes.
template <typename KeyOf>
void SortByKeys(TStringArray& arr, bool descending, KeyOf key_of) {
  if (arr.size() < 2) return;
  TStringArray keys;
  keys.reserve(arr.size());
  std::vector<SortEntry> entries;
  entries.reserve(arr.size());
  for (const std::string& element : arr) {
    keys.push_back(key_of(element));
    entries.push_back({KeyPrefix(keys.back()), static_cast<uint32_t>(entries.size())});
  }
  auto ascending = [&](const SortEntry& a, const SortEntry& b) {
    if (a.key_prefix != b.key_prefix) return a.key_prefix < b.key_prefix;
    if (int order = keys[a.index].compare(keys[b.index]); order != 0) return order < 0;
    return arr[a.index] < arr[b.index];
  };
  if (descending) {
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) { return ascending(b, a); });
  } else {
    std::sort(entries.begin(), entries.end(), ascending);
  }
  TStringArray sorted;
  sorted.reserve(arr.size());
  for (const SortEntry& entry : entries) sorted.push_back(std::move(arr[entry.index]));
  arr = std::move(sorted);
}

void SortByUpperCase(TStringArray& arr, bool descending) {
  SortByKeys(arr, descending, [](const std::string& element) { return UTF8UpperCase(element); });
}

void SortByLineKey(TStringArray& arr, bool descending, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByKeys(arr, descending,
             [&](const std::string& line) { return LineSortKey(line, trim_key, column, delimiter); });
}

}  // namespace

void SortStrings(TStringArray& arr) { SortByUpperCase(arr, false); }

void SortStringsDesc(TStringArray& arr) { SortByUpperCase(arr, true); }

std::string LineSortKey(std::string_view line, bool trim_key, int32_t column, std::string_view delimiter) {
  std::string trimmed;
  if (trim_key) {
    trimmed = Trim(line);
    line = trimmed;
  }
  if (column > 1) line = line.substr(Utf8CharOffset(line, static_cast<size_t>(column - 1)));
  if (!delimiter.empty()) {
    if (size_t at = line.find(delimiter); at != std::string_view::npos) line = line.substr(at);
  }
  return UTF8UpperCase(line);
}

void SortLinesByKey(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByLineKey(arr, false, trim_key, column, delimiter);
}

void SortLinesByKeyDesc(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByLineKey(arr, true, trim_key, column, delimiter);
}

void SortInts(TIntegerArray& arr) { std::sort(arr.begin(), arr.end()); }
