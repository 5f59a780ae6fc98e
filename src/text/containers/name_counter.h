#pragma once
// Counts by name, in insertion order; lookups are exact and take the first match.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TNameCounterEntry {
  int32_t Count = 0;
  std::string Name;
  bool operator==(const TNameCounterEntry&) const = default;
};

class TNameCounter {
 public:
  std::vector<TNameCounterEntry> Entries;

  int32_t IndexOf(std::string_view name) const;
  // Appends, even for a name already present; returns the new entry's index.
  int32_t Add(int32_t count, std::string_view name);
  // 0 when the index is outside the list.
  int32_t CountAt(int32_t index) const;
  int32_t GetCount(std::string_view name, int32_t default_count) const;
  // A name not yet listed is appended with `delta` as its count.
  void Increment(std::string_view name, int32_t delta);
  // An index at or past the end inserts (delta, empty name) there; below 0 does nothing.
  void IncrementAt(int32_t index, int32_t delta);
  // Inside the list: inserts before the entry at `index`. At or past the end: the list
  // grows to index + 1 entries (the gap holds zero counts with empty names).
  // Below 0: nothing.
  void InsertAt(int32_t index, int32_t count, std::string_view name);
};
