#pragma once
// An ordered list of name/value pairs; names need not be unique, lookups take the first match.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_types.h"

struct TNameValuePair {
  std::string Name;
  std::string Value;
  bool operator==(const TNameValuePair&) const = default;
};

class TNameValueMap {
 public:
  // Callers may read and change the pairs directly; emptying them clears the map.
  std::vector<TNameValuePair> Pairs;

  int32_t Count() const;
  void Clear();
  // Appends even when the name exists; returns the new pair's index.
  int32_t Add(std::string_view name, std::string_view value);
  void AppendFrom(const TNameValueMap& other);

  // Exact, byte-for-byte lookups.
  int32_t IndexOfName(std::string_view name) const;
  int32_t SetValue(std::string_view name, std::string_view value);
  // -1 and nothing added when the name is absent.
  int32_t ReplaceValue(std::string_view name, std::string_view value);
  std::string GetValue(std::string_view name, std::string_view default_value) const;
  bool TryGetValue(std::string_view name, std::string& value, std::string_view default_value) const;
  std::string NameOfValue(std::string_view value, std::string_view default_value) const;
  bool HasName(std::string_view name) const;
  bool HasPair(std::string_view name, std::string_view value) const;
  void RemoveName(std::string_view name);
  void RemoveNames(const TStringArray& names);

  // Lookups that compare the UTF8LowerCase forms of the names.
  int32_t IndexOfNameIgnoreCase(std::string_view name) const;
  // An appended pair keeps `name` as passed; a found pair keeps its stored name.
  int32_t SetValueIgnoreCase(std::string_view name, std::string_view value);
  bool TryGetValueIgnoreCase(std::string_view name, std::string& value, std::string_view default_value) const;

  // Empty when the index is outside 0 .. Count() - 1.
  std::string NameAt(int32_t index) const;
  std::string ValueAt(int32_t index) const;

  // Appends the pairs of a text of name="value" or name='value' attributes.
  void ParseAttributes(std::string_view text);
  // The pairs as name="value" attributes separated by blanks; ParseAttributes reads
  // them back unless a value holds a double quote.
  std::string ToAttributeText() const;

 private:
  bool TryGetAt(int32_t index, std::string& value, std::string_view default_value) const;
  int32_t SetAt(int32_t index, std::string_view name, std::string_view value);
};
