/*
 * Sorts string arrays by upper-case keys, taken from the whole element or from a part of each
 * line, and integer arrays directly. The string sorts choose a key function and a direction and
 * meet in SortByKeys, which computes each key once, sorts small entries in place of the strings
 * and moves the strings at the end. Key functions may run on several threads at once, so they must
 * not change shared state.
 */
#include "text/string_sort.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/trim.h"

namespace {

// An element's place in the sort: the first key bytes as one number decide
// most comparisons without touching the strings.
struct SortEntry {
  uint64_t key_prefix;
  // Position in both the key array and the unsorted array; 32 bits limit a sort to 2^32 elements.
  uint32_t index;
};

// The first byte lands in the highest place, so comparing numbers gives the same order as
// comparing unsigned bytes. "AB" becomes 0x4142000000000000. Equal prefixes prove nothing about
// the rest of the keys.
uint64_t KeyPrefix(std::string_view key) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < sizeof(prefix); ++i)
    prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return prefix;
}

// Large arrays are keyed and sorted in parts on several threads, then merged.
constexpr size_t kElementsPerPart = 1 << 16;
constexpr size_t kMostParts = 8;

size_t PartCount(size_t elements) {
  // The thread count may be reported as 0, and clamp needs an upper bound of at least 1. With
  // eight or more threads, 131072 elements give 2 parts and 1000000 give 8.
  const size_t threads = std::max<size_t>(std::thread::hardware_concurrency(), 1);
  return std::clamp<size_t>(elements / kElementsPerPart, 1, std::min(threads, kMostParts));
}

// Runs work(begin, end) on each part of [0, count); errors reach the caller.
template <typename Work>
void ForEachPart(size_t count, size_t parts, const Work& work) {
  std::vector<std::future<void>> running;
  for (size_t part = 1; part < parts; ++part)
    running.push_back(std::async(std::launch::async, work, count * part / parts, count * (part + 1) / parts));
  // The calling thread takes the first part itself. If it throws, the futures wait for their tasks
  // when destroyed, so no task outlives the data it refers to.
  work(0, count / parts);
  for (std::future<void>& result : running) result.get();
}

// Sorts the parts, then merges neighbouring runs until one is left.
template <typename Less>
void SortInParts(std::vector<SortEntry>& entries, size_t parts, const Less& less) {
  const size_t count = entries.size();
  ForEachPart(count, parts,
              [&](size_t begin, size_t end) { std::sort(entries.begin() + begin, entries.begin() + end, less); });
  // width is the number of parts in each sorted run. With 5 parts the rounds have 3, 2 and 1
  // pairs; a run without a neighbour is merged with an empty range.
  for (size_t width = 1; width < parts; width *= 2) {
    const size_t pairs = (parts + 2 * width - 1) / (2 * width);
    // With as many parts as pairs, each call gets exactly one pair number. The pairs cover
    // separate ranges and can be merged at the same time.
    ForEachPart(pairs, pairs, [&](size_t pair, size_t) {
      const size_t first = pair * 2 * width;
      const size_t middle = std::min(first + width, parts);
      const size_t last = std::min(first + 2 * width, parts);
      // Must use the same division as ForEachPart, or the merge would start from ranges that are
      // not sorted: 10 elements in 3 parts split at 0, 3, 6 and 10.
      auto at = [&](size_t part) { return entries.begin() + count * part / parts; };
      std::inplace_merge(at(first), at(middle), at(last), less);
    });
  }
}

// Sorts arr by the keys computed once per element (key_of), equal keys by the elements' bytes.
template <typename KeyOf>
void SortByKeys(TStringArray& arr, bool descending, const KeyOf& key_of) {
  if (arr.size() < 2) return;
  const size_t parts = PartCount(arr.size());
  // Sized in advance, so that each thread writes its own elements and nothing is reallocated.
  TStringArray keys(arr.size());
  std::vector<SortEntry> entries(arr.size());
  ForEachPart(arr.size(), parts, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      keys[i] = key_of(arr[i]);
      entries[i] = {KeyPrefix(keys[i]), static_cast<uint32_t>(i)};
    }
  });
  // Entries that tie on all three steps have identical strings, so the result does not depend on
  // the number of parts.
  auto ascending = [&](const SortEntry& a, const SortEntry& b) {
    if (a.key_prefix != b.key_prefix) return a.key_prefix < b.key_prefix;
    if (int order = keys[a.index].compare(keys[b.index]); order != 0) return order < 0;
    return arr[a.index] < arr[b.index];
  };
  if (descending) {
    // The arguments are swapped because negating the result would call equal entries less than
    // each other, which std::sort does not allow.
    SortInParts(entries, parts, [&](const SortEntry& a, const SortEntry& b) { return ascending(b, a); });
  } else {
    SortInParts(entries, parts, ascending);
  }
  TStringArray sorted;
  sorted.reserve(arr.size());
  // Moving must wait until sorting is done, since the comparison still reads arr.
  for (const SortEntry& entry : entries) sorted.push_back(std::move(arr[entry.index]));
  arr = std::move(sorted);
}

void SortByUpperCase(TStringArray& arr, bool descending) {
  SortByKeys(arr, descending, [](const std::string& element) { return UTF8UpperCase(element); });
}

void SortByLineKey(TStringArray& arr, bool descending, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByKeys(arr, descending, [&](const std::string& line) { return LineSortKey(line, trim_key, column, delimiter); });
}

}  // namespace

void SortStrings(TStringArray& arr) { SortByUpperCase(arr, false); }

void SortStringsDesc(TStringArray& arr) { SortByUpperCase(arr, true); }

std::string LineSortKey(std::string_view line, bool trim_key, int32_t column, std::string_view delimiter) {
  // Declared outside the block because line becomes a view of it.
  std::string trimmed;
  if (trim_key) {
    trimmed = Trim(line);
    line = trimmed;
  }
  // column counts characters from 1, while substr needs a byte offset.
  if (column > 1) line = line.substr(Utf8CharOffset(line, static_cast<size_t>(column - 1)));
  if (!delimiter.empty()) {
    // The key starts with the delimiter itself: "ab;cd" with ";" gives ";CD". A line without the
    // delimiter from the column on keeps its whole remainder.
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
