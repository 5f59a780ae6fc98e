/*
 * Stores pairs in a vector and answers lookups by scanning it from the front. The exact and the
 * case-ignoring calls differ only in which IndexOf function they use; the index found then goes to
 * SetAt or TryGetAt, which treat a negative one as "absent". ParseAttributes and ToAttributeText
 * convert between the pairs and attribute text, and parsing adds to the pairs already there.
 */
#include "text/containers/name_value_map.h"

#include <algorithm>

#include "platform/case_mapping.h"

namespace {

constexpr std::string_view kAttributeJoiner = "=\"";
constexpr std::string_view kAttributeTerminator = "\"";
constexpr std::string_view kAttributeSeparator = " ";

// Strips blanks and control characters from both ends. The cast to unsigned char matters: bytes of
// multi-byte UTF-8 characters would otherwise compare as negative where char is signed, and be
// stripped too.
std::string_view TrimBelow0x21(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) < 0x21) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.remove_suffix(1);
  return text;
}

}  // namespace

int32_t TNameValueMap::Count() const { return static_cast<int32_t>(Pairs.size()); }

void TNameValueMap::Clear() { Pairs.clear(); }

int32_t TNameValueMap::Add(std::string_view name, std::string_view value) {
  Pairs.push_back({std::string(name), std::string(value)});
  return Count() - 1;
}

void TNameValueMap::AppendFrom(const TNameValueMap& other) {
  // A copy first, so that appending a map to itself doubles it once.
  const std::vector<TNameValuePair> copy = other.Pairs;
  Pairs.insert(Pairs.end(), copy.begin(), copy.end());
}

int32_t TNameValueMap::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < Pairs.size(); ++i)
    if (Pairs[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

int32_t TNameValueMap::IndexOfNameIgnoreCase(std::string_view name) const {
  // The wanted name is converted once, but each stored name visited is converted again on every
  // call.
  const std::string wanted = UTF8LowerCase(name);
  for (size_t i = 0; i < Pairs.size(); ++i)
    if (UTF8LowerCase(Pairs[i].Name) == wanted) return static_cast<int32_t>(i);
  return -1;
}

// Expects an index fresh from a lookup: below 0 appends a pair, anything else must be less than
// Count(), as it is not checked here.
int32_t TNameValueMap::SetAt(int32_t index, std::string_view name, std::string_view value) {
  if (index < 0) return Add(name, value);
  Pairs[index].Value = value;
  return index;
}

int32_t TNameValueMap::SetValue(std::string_view name, std::string_view value) {
  return SetAt(IndexOfName(name), name, value);
}

int32_t TNameValueMap::SetValueIgnoreCase(std::string_view name, std::string_view value) {
  return SetAt(IndexOfNameIgnoreCase(name), name, value);
}

int32_t TNameValueMap::ReplaceValue(std::string_view name, std::string_view value) {
  const int32_t index = IndexOfName(name);
  if (index >= 0) Pairs[index].Value = value;
  return index;
}

// Writes `value` in both cases, so after a false result the caller holds the default. As in SetAt,
// a non-negative index must be in range.
bool TNameValueMap::TryGetAt(int32_t index, std::string& value, std::string_view default_value) const {
  value = index >= 0 ? Pairs[index].Value : std::string(default_value);
  return index >= 0;
}

std::string TNameValueMap::GetValue(std::string_view name, std::string_view default_value) const {
  std::string value;
  TryGetAt(IndexOfName(name), value, default_value);
  return value;
}

bool TNameValueMap::TryGetValue(std::string_view name, std::string& value, std::string_view default_value) const {
  return TryGetAt(IndexOfName(name), value, default_value);
}

bool TNameValueMap::TryGetValueIgnoreCase(std::string_view name, std::string& value,
                                          std::string_view default_value) const {
  return TryGetAt(IndexOfNameIgnoreCase(name), value, default_value);
}

// The reverse lookup: when several names carry the value, the earliest pair gives the answer.
std::string TNameValueMap::NameOfValue(std::string_view value, std::string_view default_value) const {
  for (const TNameValuePair& pair : Pairs)
    if (pair.Value == value) return pair.Name;
  return std::string(default_value);
}

std::string TNameValueMap::NameAt(int32_t index) const {
  return index >= 0 && index < Count() ? Pairs[index].Name : std::string();
}

std::string TNameValueMap::ValueAt(int32_t index) const {
  return index >= 0 && index < Count() ? Pairs[index].Value : std::string();
}

bool TNameValueMap::HasName(std::string_view name) const { return IndexOfName(name) >= 0; }

bool TNameValueMap::HasPair(std::string_view name, std::string_view value) const {
  return std::any_of(Pairs.begin(), Pairs.end(),
                     [&](const TNameValuePair& pair) { return pair.Name == name && pair.Value == value; });
}

void TNameValueMap::RemoveName(std::string_view name) {
  std::erase_if(Pairs, [&](const TNameValuePair& pair) { return pair.Name == name; });
}

void TNameValueMap::RemoveNames(const TStringArray& names) {
  for (const std::string& name : names) RemoveName(name);
}

// A single pass that tracks which kind of quote is open. For a="1" b='2' the first equals sign
// fixes the name a, the closing quote adds (a, 1) and starts the next name behind it, and the
// blank before b is trimmed when the second equals sign is met.
void TNameValueMap::ParseAttributes(std::string_view text) {
  constexpr size_t kNoStart = std::string_view::npos;
  bool in_double = false;
  bool in_single = false;
  size_t name_start = 0;  // 0-based; kNoStart once an equals sign has taken the name
  size_t value_start = 0;
  std::string name;

  // Runs at each quote that opens or closes a value. Closing adds the pair and lets the next
  // equals sign take a new name; `name` itself is kept until then.
  auto toggle_value = [&](bool& open, size_t i) {
    if (open) {
      Add(name, text.substr(value_start, i - value_start));
      name_start = i + 1;
    } else {
      value_start = i + 1;
    }
    open = !open;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside a value the other kind of quote is plain text, so a='x"y' gives the value x"y.
    if (c == '"' && !in_single) {
      toggle_value(in_double, i);
    } else if (c == '\'' && !in_double) {
      // Equals signs inside values are text, and after one has taken the name, further ones are
      // ignored until a value closes: a=b="1" gives the name a.
      toggle_value(in_single, i);
    } else if (c == '=' && !in_double && !in_single && name_start != kNoStart) {
      name = TrimBelow0x21(text.substr(name_start, i - name_start));
      name_start = kNoStart;
    }
  }
  // A value still open at the end of the text runs to that end, so a="1 adds (a, 1). A name
  // without a quoted value after it adds nothing.
  if (in_double || in_single) Add(name, text.substr(value_start));
}

// Values are written as they stand, with no escaping.
std::string TNameValueMap::ToAttributeText() const {
  std::string text;
  for (size_t i = 0; i < Pairs.size(); ++i) {
    if (i > 0) text += kAttributeSeparator;
    text += Pairs[i].Name;
    text += kAttributeJoiner;
    text += Pairs[i].Value;
    text += kAttributeTerminator;
  }
  return text;
}
