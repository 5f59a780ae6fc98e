#pragma once
// The engine's one case-insensitive search. Matches are found in the text itself:
// a match is a run of whole characters whose upper-case mappings (full Unicode
// mapping per character, root locale) together equal the mapping of the needle.
// So positions stay right where case mapping changes a character's byte length
// (ı, ſ, ß). Bytes that are not well-formed UTF-8 match only themselves.
#include <cstddef>
#include <string>
#include <string_view>

struct TTextMatch {
  static constexpr size_t npos = std::string_view::npos;
  size_t position = npos;  // byte offset in the searched text, npos when none
  size_t length = 0;       // bytes of the text that the match covers
  bool Found() const { return position != npos; }
};

// First match of needle at or after byte offset start (a character boundary).
// An empty needle never matches.
TTextMatch FindIgnoreCase(std::string_view text, std::string_view needle, size_t start = 0);

// True when needle occurs in text, ignoring case.
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);

// Replace flags of StringReplace.
enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;

// The first occurrence of old_text, or every one with rfReplaceAll, replaced by
// new_text; rfIgnoreCase compares without case. Matches never overlap and the text
// between them is copied unchanged; an empty old_text leaves the text unchanged.
std::string StringReplace(std::string_view text, std::string_view old_text, std::string_view new_text,
                          TReplaceFlags flags);
