#pragma once
// The named character references of HTML ("&eacute;", "&rArr;", "&amp" and 2,228 more) and
// the longest-name lookup by which HTML reads them in text.
#include <cstddef>
#include <span>
#include <string_view>

struct TNamedReference {
  std::string_view name;  // with its ";" where the list has one
  std::string_view text;  // UTF-8: one or two characters
};

// Every reference of the list, sorted by the bytes of its name.
std::span<const TNamedReference> NamedReferences();

// The longest name of the list with which `after_ampersand` begins: its length, with `text`
// set to what it stands for; 0 when the text begins with none.
size_t MatchNamedReference(std::string_view after_ampersand, std::string_view& text);
