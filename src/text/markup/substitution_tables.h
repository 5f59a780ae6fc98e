#pragma once
// Replacement tables for the job's outside conversion. The job applies the pairs in
// order, each to the result of the ones before.
#include <cstdint>
#include <string>
#include <vector>

struct TReplacementPair {
  std::string Find;
  std::string Replacement;
};
using TReplacementPairArray = std::vector<TReplacementPair>;

// Table ids; a negative id gives the table of its absolute value.
constexpr int32_t kCyrillicToLatinTable = 1;
constexpr int32_t kGreekToLatinTable = 2;
// Keyed by lower-case letters only: the job lower-cases the text before applying it.
constexpr int32_t kMorseCodeTable = 9984;

// Whether the id's table, whatever its sign, is keyed by lower-case letters only.
bool IsLowerCaseKeyedTable(int32_t id);

// The table of the id (empty for an unknown id). Tables 1 and 2 hold each lower-case
// letter and its capital. option: table 1 writes the hard and soft signs as '"' and "'"
// (else drops them); table 9984 also holds the digits; no effect on table 2.
TReplacementPairArray GetSubstitutionTable(int32_t id, bool option);

// reverse: every pair turned round (pairs that would search an empty text are left out);
// longest_first: the pairs ordered by the length of their Find text, longest first, so a
// sequence of letters wins over its first letter; the order is otherwise kept.
TReplacementPairArray AdjustSubstitutionTable(bool reverse, bool longest_first, const TReplacementPairArray& table);

// The pairs applied in order, each to the result of the ones before; a pair with an
// empty Find text is skipped.
std::string ApplyReplacementPairs(std::string text, const TReplacementPairArray& table);
