#pragma once
// The in-memory settings file: sections in file order with their key/value pairs,
// and the comment lines that came with the file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/containers/name_value_map.h"
#include "text/containers/string_matrix.h"
#include "text/text_types.h"

// Splits a section name into group and member, and joins the parts of a matrix
// cell key. A control byte, so that no key or section name a user or caller
// chooses holds it, and one table's cells never look like another's.
inline constexpr std::string_view IniGroupSeparator = "\x1F";
// Readers elsewhere take these as integers.
inline constexpr std::string_view IniTrueText = "1";
inline constexpr std::string_view IniFalseText = "0";
// What ReadStringMatrix asks for in place of an absent cell; no real cell holds it.
inline constexpr std::string_view IniMissingCell = "\x1F\x1E\x1F";
inline constexpr std::string_view IniLineBreak = "\n";
// Keys that hold it are list keys, renumbered after a deletion.
inline constexpr char IniListKeyMark = '|';

// A trimmed line that opens a section: "[name]" with a name.
bool IsIniSectionHeader(std::string_view trimmed);

struct TIniPair {
  std::string Key;
  std::string Value;  // as stored: escaped by WriteString, or as read from the file
  bool operator==(const TIniPair&) const = default;
};

struct TIniSection {
  std::string Name;
  std::vector<TIniPair> Pairs;
};

struct TIniGroup {
  std::string Name;  // the part of a section name before its first IniGroupSeparator
  TIntegerArray SectionIndexes;
};

class TIniStore {
 public:
  TIniStore() = default;
  virtual ~TIniStore() = default;

  // A store loaded from the file; a missing or empty file gives an empty store.
  static TIniStore CreateFromFile(const std::string& file_name);

  // Names may repeat; only parsing a file into an empty store creates repeats.
  std::vector<TIniSection> Sections;
  std::vector<TIniGroup> Groups;
  bool KeepComments = true;
  // Comment lines by file position: (0, 0) before the first header, (s + 1, 0)
  // after the header of section s, (s + 1, k + 1) after its pair k. Rows grow only
  // as far as their own comments: widening all rows would cost sections times keys.
  TStringMatrix Comments{.Cells = {}, .Rectangular = false};
  char CommentChar = '#';

  int32_t IndexOfSection(std::string_view name) const;
  bool SectionExists(std::string_view name) const;
  // The pair's index in the first section of that name; -1 when absent.
  int32_t IndexOfKey(std::string_view section, std::string_view key) const;
  int32_t IndexOfGroup(std::string_view name) const;
  // Appends a section unless one of that name exists and `force` is off.
  void AddSection(std::string_view name, bool force);
  void AddToGroup(std::string_view group, std::string_view member);
  // Gives a section (a new one when always_append) the map's pairs; returns its index.
  int32_t SetSectionPairs(std::string_view name, const TNameValueMap& pairs, bool always_append);

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  // Replaces the table stored under `key`, one key per cell.
  void WriteStringMatrix(std::string_view section, std::string_view key, const TStringRows& matrix);

  // These read the first section of that name that holds the key.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view default_value) const;
  bool TryReadString(std::string_view section, std::string_view key, std::string& value) const;
  bool TryReadBool(std::string_view section, std::string_view key, bool& value) const;
  bool TryReadInteger(std::string_view section, std::string_view key, int32_t& value) const;
  // True when at least one row was read; reading ends at the first row without cell 0.
  bool ReadStringMatrix(std::string_view section, std::string_view key, TStringRows& matrix) const;
  // These read the stored text itself from the last section of that name that holds the key.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t default_value) const;

  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteKeysWithPrefix(std::string_view section, std::string_view prefix);
  // Numbers the list keys (prefix, separator, number) 0, 1, 2 ... per prefix in pair order.
  void RenumberListKeys(int32_t section_index);

  // The settings-file text: headers, key=value lines and, when kept, the comments.
  std::string BuildText() const;
  // Adds the sections, pairs and comments of a settings-file text; false only for an empty text.
  bool ParseText(std::string_view text);
  // Writes BuildText as UTF-8 without BOM through the safe writer (the old file
  // survives a failed write); true when the write succeeded.
  bool SaveToFile(const std::string& file_name) const;
  // Adds the file's content; false for a missing or empty file.
  bool LoadFromFile(const std::string& file_name);

 private:
  const TIniPair* FindInFirstHolder(std::string_view section, std::string_view key) const;
  const TIniPair* FindInLastHolder(std::string_view section, std::string_view key) const;
  void RemovePairAt(size_t section_index, size_t pair_index);
  // False when the section is absent.
  bool DeletePairsWhere(std::string_view section, const std::function<bool(std::string_view)>& matches);
  // Removes the cells WriteStringMatrix wrote under `key`, then renumbers the lists once.
  void DeleteMatrixCells(std::string_view section, std::string_view key);
  std::string_view CommentAt(size_t row, size_t column) const;
  void AppendComment(size_t row, size_t column, std::string_view line);
};
