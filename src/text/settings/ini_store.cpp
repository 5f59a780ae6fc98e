/*
 * Keeps ini data in memory as ordered sections of ordered key and value pairs, found by linear
 * search with exact comparison. A section name may occur more than once: index lookups and edits
 * use the first such section, while the readers go through all of them from the front or from the
 * back. Groups, lists and matrices exist only through the separator and mark in section names and
 * keys. The typed writers all go through WriteString, which escapes the value, and ReadString
 * undoes that. Groups store positions in Sections, and list keys are renumbered after removals.
 */
#include "text/settings/ini_store.h"

#include <algorithm>
#include <functional>

#include "text/settings/ini_value_escape.h"
#include "text/containers/name_counter.h"
#include "text/strings/value_text.h"

namespace {

// The first of equal keys wins. The pointer leads into the section's own vector, so it must not be
// kept across a change to the pairs.
const TIniPair* FindPair(const TIniSection& section, std::string_view key) {
  const auto it =
      std::find_if(section.Pairs.begin(), section.Pairs.end(), [&](const TIniPair& pair) { return pair.Key == key; });
  return it == section.Pairs.end() ? nullptr : &*it;
}

bool HoldsSeparator(std::string_view text) { return text.find(IniGroupSeparator) != std::string_view::npos; }

// Row and column count from 0 and are written without padding. ReadStringMatrix asks for keys of
// this form and IsMatrixCellKeyOf recognises them, so the three must change together.
std::string MatrixCellKey(std::string_view key, size_t row, size_t column) {
  std::string cell_key(key);
  cell_key += IniGroupSeparator;
  cell_key += std::to_string(row);
  cell_key += IniGroupSeparator;
  cell_key += std::to_string(column);
  return cell_key;
}

bool IsDecimal(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only the exact cell keys of `key`'s table: neither another table whose name
// begins like this one nor any other key that shares the prefix.
bool IsMatrixCellKeyOf(std::string_view cell_key, std::string_view key) {
  // For the table "T" a key "Tab" with two numbers fails here, because "a" and not the separator
  // follows the "T".
  if (!cell_key.starts_with(key) || !cell_key.substr(key.size()).starts_with(IniGroupSeparator)) return false;
  const std::string_view rest = cell_key.substr(key.size() + IniGroupSeparator.size());
  const size_t separator = rest.find(IniGroupSeparator);
  // The second number must be digits to the very end, so a key with a further level behind it is
  // not a cell.
  return separator != std::string_view::npos && IsDecimal(rest.substr(0, separator)) &&
         IsDecimal(rest.substr(separator + IniGroupSeparator.size()));
}

}  // namespace

int32_t TIniStore::IndexOfSection(std::string_view name) const {
  for (size_t i = 0; i < Sections.size(); ++i)
    if (Sections[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

bool TIniStore::SectionExists(std::string_view name) const { return IndexOfSection(name) > -1; }

int32_t TIniStore::IndexOfKey(std::string_view section, std::string_view key) const {
  const int32_t s = IndexOfSection(section);
  if (s < 0) return -1;
  // Looks only into the first section of that name. A key that only a later one holds gives -1
  // here, although ReadString finds it.
  const TIniPair* pair = FindPair(Sections[s], key);
  return pair ? static_cast<int32_t>(pair - Sections[s].Pairs.data()) : -1;
}

int32_t TIniStore::IndexOfGroup(std::string_view name) const {
  for (size_t i = 0; i < Groups.size(); ++i)
    if (Groups[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

void TIniStore::AddSection(std::string_view name, bool force) {
  if (!force && SectionExists(name)) return;
  // Must come before AddToGroup, which looks the new section up by its name to get its index. The
  // name is split at its first separator, so the member part may hold more of them.
  Sections.push_back({std::string(name), {}});
  const size_t separator = name.find(IniGroupSeparator);
  if (separator != std::string_view::npos)
    AddToGroup(name.substr(0, separator), name.substr(separator + IniGroupSeparator.size()));
}

void TIniStore::AddToGroup(std::string_view group, std::string_view member) {
  int32_t g = IndexOfGroup(group);
  if (g < 0) {
    Groups.push_back({std::string(group), {}});
    g = static_cast<int32_t>(Groups.size()) - 1;
  }
  // The lookup gives the first section of that name, so a forced duplicate yields an index that is
  // already listed and is not added again. The stored indexes hold only while sections are
  // appended and none is moved or removed.
  const int32_t section = IndexOfSection(std::string(group) + std::string(IniGroupSeparator) + std::string(member));
  TIntegerArray& indexes = Groups[g].SectionIndexes;
  if (section >= 0 && std::find(indexes.begin(), indexes.end(), section) == indexes.end()) indexes.push_back(section);
}

int32_t TIniStore::SetSectionPairs(std::string_view name, const TNameValueMap& pairs, bool always_append) {
  // With always_append an existing section is left alone, and a second one of the same name goes
  // to the end.
  int32_t i = always_append ? -1 : IndexOfSection(name);
  if (i < 0) {
    AddSection(name, true);
    i = static_cast<int32_t>(Sections.size()) - 1;
  }
  std::vector<TIniPair>& section_pairs = Sections[i].Pairs;
  // The old pairs are replaced, not merged. The new values go in as given, without the escaping
  // that WriteString applies.
  section_pairs.clear();
  for (const TNameValuePair& pair : pairs.Pairs) section_pairs.push_back({pair.Name, pair.Value});
  return i;
}

void TIniStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Makes sure that the section exists, so the index below cannot be -1.
  AddSection(section, false);
  const int32_t s = IndexOfSection(section);
  const int32_t k = IndexOfKey(section, key);
  std::string stored = EscapeIniValue(value);
  if (k >= 0)
    Sections[s].Pairs[k].Value = std::move(stored);
  else
    Sections[s].Pairs.push_back({std::string(key), std::move(stored)});
}

void TIniStore::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? IniTrueText : IniFalseText);
}

void TIniStore::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniStore::WriteStringMatrix(std::string_view section, std::string_view key, const TStringRows& matrix) {
  // Without this, a smaller matrix would leave old cells behind: after three rows are overwritten
  // with two, the third would still be read back.
  DeleteMatrixCells(section, key);
  for (size_t row = 0; row < matrix.size(); ++row)
    for (size_t column = 0; column < matrix[row].size(); ++column)
      WriteString(section, MatrixCellKey(key, row, column), matrix[row][column]);
}

// A section of that name without the key does not end the search; the next one of the same name is
// tried.
const TIniPair* TIniStore::FindInFirstHolder(std::string_view section, std::string_view key) const {
  for (const TIniSection& s : Sections)
    if (s.Name == section)
      if (const TIniPair* pair = FindPair(s, key)) return pair;
  return nullptr;
}

// ReadBool and ReadInteger use this one, while ReadString and the Try readers take the first
// holder. A key held by two sections of one name can therefore read differently.
const TIniPair* TIniStore::FindInLastHolder(std::string_view section, std::string_view key) const {
  for (auto s = Sections.rbegin(); s != Sections.rend(); ++s)
    if (s->Name == section)
      if (const TIniPair* pair = FindPair(*s, key)) return pair;
  return nullptr;
}

std::string TIniStore::ReadString(std::string_view section, std::string_view key,
                                  std::string_view default_value) const {
  const TIniPair* pair = FindInFirstHolder(section, key);
  return pair ? UnescapeIniValue(pair->Value) : std::string(default_value);
}

bool TIniStore::TryReadString(std::string_view section, std::string_view key, std::string& value) const {
  const TIniPair* pair = FindInFirstHolder(section, key);
  // The value is always set, so after a miss it is empty and only the result tells a missing key
  // from an empty value.
  value = pair ? UnescapeIniValue(pair->Value) : std::string();
  return pair != nullptr;
}

bool TIniStore::TryReadBool(std::string_view section, std::string_view key, bool& value) const {
  std::string text;
  const bool found = TryReadString(section, key, text);
  // Any text other than IniTrueText counts as found and false.
  value = found && text == IniTrueText;
  return found;
}

bool TIniStore::TryReadInteger(std::string_view section, std::string_view key, int32_t& value) const {
  std::string text;
  // A missing key and a text that is no integer look the same to the caller: false, with the value
  // 0.
  if (TryReadString(section, key, text) && IsIntegerText(text, &value)) return true;
  value = 0;
  return false;
}

bool TIniStore::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  const TIniPair* pair = FindInLastHolder(section, key);
  // Compares the value as stored, without unescaping. A text that is neither of the two gives the
  // default.
  if (pair && pair->Value == IniTrueText) return true;
  if (pair && pair->Value == IniFalseText) return false;
  return default_value;
}

int32_t TIniStore::ReadInteger(std::string_view section, std::string_view key, int32_t default_value) const {
  const TIniPair* pair = FindInLastHolder(section, key);
  int32_t value = 0;
  return pair && IsIntegerText(pair->Value, &value) ? value : default_value;
}

bool TIniStore::ReadStringMatrix(std::string_view section, std::string_view key, TStringRows& matrix) const {
  matrix.clear();
  TStringArray row;
  for (;;) {
    // For rows of two cells and one cell it asks for (0,0), (0,1), (0,2), (1,0), (1,1) and (2,0).
    // A missing cell ends its row, and one in column 0 ends the matrix, so nothing behind an empty
    // row is read. A cell whose text equals IniMissingCell counts as missing.
    std::string cell = ReadString(section, MatrixCellKey(key, matrix.size(), row.size()), IniMissingCell);
    if (cell != IniMissingCell) {
      row.push_back(std::move(cell));
    } else if (!row.empty()) {
      matrix.push_back(std::move(row));
      // A moved-from vector has no guaranteed content, so it is cleared before the next row.
      row.clear();
    } else {
      break;
    }
  }
  return !matrix.empty();
}

void TIniStore::RemovePairAt(size_t section_index, size_t pair_index) {
  std::vector<TIniPair>& pairs = Sections[section_index].Pairs;
  // Read before the erase, after which the key is gone.
  const bool list_key = pairs[pair_index].Key.find(IniListKeyMark) != std::string::npos;
  pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(pair_index));
  if (list_key) RenumberListKeys(static_cast<int32_t>(section_index));
}

bool TIniStore::DeleteKey(std::string_view section, std::string_view key) {
  const int32_t s = IndexOfSection(section);
  const int32_t k = IndexOfKey(section, key);
  if (s < 0 || k < 0) return false;
  // Only the first pair with this key in the first section of this name goes; another section of
  // the same name may still supply the key to the readers.
  RemovePairAt(s, k);
  return true;
}

bool TIniStore::DeletePairsWhere(std::string_view section, const std::function<bool(std::string_view)>& matches) {
  const int32_t s = IndexOfSection(section);
  if (s < 0) return false;
  // Backwards, because each removal may renumber the list keys after it.
  for (size_t j = Sections[s].Pairs.size(); j-- > 0;)
    if (matches(Sections[s].Pairs[j].Key)) RemovePairAt(s, j);
  // True means that the section exists, even if no key matched.
  return true;
}

void TIniStore::DeleteMatrixCells(std::string_view section, std::string_view key) {
  const int32_t s = IndexOfSection(section);
  if (s < 0) return;
  // All cells at once: renumbering the list keys after each removal would turn the
  // remaining cells of a key that holds the list mark into list keys that stay behind.
  const size_t removed =
      std::erase_if(Sections[s].Pairs, [key](const TIniPair& pair) { return IsMatrixCellKeyOf(pair.Key, key); });
  if (removed > 0 && key.find(IniListKeyMark) != std::string_view::npos) RenumberListKeys(s);
}

bool TIniStore::DeleteKeysWithPrefix(std::string_view section, std::string_view prefix) {
  // A plain text comparison: the prefix "item1" also removes "item10".
  return DeletePairsWhere(section, [prefix](std::string_view key) { return key.starts_with(prefix); });
}

void TIniStore::RenumberListKeys(int32_t section_index) {
  if (section_index < 0 || static_cast<size_t>(section_index) >= Sections.size()) return;
  TNameCounter counter;
  for (TIniPair& pair : Sections[section_index].Pairs) {
    // A key that has the mark but no separator has no number to replace and stays as it is.
    if (pair.Key.find(IniListKeyMark) == std::string::npos || !HoldsSeparator(pair.Key)) continue;
    const std::string prefix = pair.Key.substr(0, pair.Key.find(IniGroupSeparator));
    counter.Increment(prefix, 1);
    // Each prefix counts for itself in the order of the pairs, whatever the old numbers were: 0,
    // 2, 3 become 0, 1, 2. The key has just been counted, so one is taken off to start at 0. All
    // that stood behind the first separator is replaced.
    pair.Key = prefix + std::string(IniGroupSeparator) + std::to_string(counter.GetCount(prefix, 1) - 1);
  }
}
