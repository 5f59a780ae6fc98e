/*
 * Keeps counts in a vector scanned from the front, so finding a name takes time linear in the
 * list, and GetCount and Increment reach only the first of several equal names. The index-based
 * calls check their range instead of searching.
 */
#include "text/containers/name_counter.h"

int32_t TNameCounter::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < Entries.size(); ++i)
    if (Entries[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

int32_t TNameCounter::Add(int32_t count, std::string_view name) {
  Entries.push_back({count, std::string(name)});
  return static_cast<int32_t>(Entries.size()) - 1;
}

int32_t TNameCounter::CountAt(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < Entries.size() ? Entries[index].Count : 0;
}

int32_t TNameCounter::GetCount(std::string_view name, int32_t default_count) const {
  const int32_t index = IndexOf(name);
  return index >= 0 ? Entries[index].Count : default_count;
}

void TNameCounter::Increment(std::string_view name, int32_t delta) {
  const int32_t index = IndexOf(name);
  if (index >= 0)
    Entries[index].Count += delta;
  else
    Add(delta, name);
}

void TNameCounter::IncrementAt(int32_t index, int32_t delta) {
  if (index < 0) return;
  // With 2 entries, index 4 makes InsertAt grow the list to 5, entries 2 and 3 staying nameless
  // with count 0.
  if (static_cast<size_t>(index) < Entries.size())
    Entries[index].Count += delta;
  else
    InsertAt(index, delta, "");
}

void TNameCounter::InsertAt(int32_t index, int32_t count, std::string_view name) {
  if (index < 0) return;
  // Copied before the list changes, because `name` may view a string inside Entries.
  TNameCounterEntry entry{count, std::string(name)};
  if (static_cast<size_t>(index) < Entries.size()) {
    Entries.insert(Entries.begin() + index, std::move(entry));
  } else {
    Entries.resize(static_cast<size_t>(index) + 1);
    Entries[index] = std::move(entry);
  }
}
