#pragma once
// The placeholder tokens that a normalizing combo box spells in the form of its mode, and
// the rewrites between those forms. A mode is a UI language: 1, 4 and 6 have their own
// spellings, every other mode spells like 0. Every token holds "<" and no token is a
// case-insensitive part of another, so that no rewrite finds a token inside another.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/strings/fixed_tokens.h"

// The spellings of a token in modes 0, 1, 4 and 6.
struct TModeSpellings {
  std::string_view mode0;
  std::string_view mode1;
  std::string_view mode4;
  std::string_view mode6;

  std::string_view ForMode(int32_t mode) const;
  std::array<std::string_view, 4> All() const { return {mode0, mode1, mode4, mode6}; }
};

struct TTokenFamily {
  std::string_view canonical;
  TModeSpellings spellings;
};

// D: the output templates' same-as-source token; its canonical form is no text at all.
inline constexpr TModeSpellings kSameAsSourceSpellings{kSameAsSourceToken, kSameAsSourceTokenLanguage1,
                                                       kSameAsSourceTokenLanguage4, kSameAsSourceTokenLanguage6};

// A: "no value".
inline constexpr TTokenFamily kNoValueTokens{"<=none>", {"<none>", "<keine>", "<aucun>", "<geen>"}};
// B: "the default value".
inline constexpr TTokenFamily kDefaultValueTokens{"<=default>",
                                                  {"<default>", "<Standard>", "<par-défaut>", "<standaardwaarde>"}};
// C: a tab character, one spelling in every mode.
inline constexpr std::string_view kTabToken = "<tab>";
inline constexpr std::string_view kCanonicalTabToken = "<=tab>";

// Which families a box handles, and whether it rewrites decimal separators.
struct TNormalizingRules {
  bool UseDefaultToken = true;  // the same-as-source token of the output templates
  bool UseFamilyA = true;
  bool UseFamilyB = true;
  bool UseFamilyC = true;
  bool AdjustDecimalSeparator = false;
};

// Only a text holding "<" changes: the spellings of A and B (any mode, any case) become
// their canonical tokens, C its canonical token, and the same-as-source token goes.
std::string Canonicalize(std::string_view text, const TNormalizingRules& rules);
// The canonical tokens written in the mode's spelling exactly; an empty text becomes
// the mode's same-as-source token.
std::string Decanonicalize(std::string_view text, int32_t mode, const TNormalizingRules& rules);
// The text as the mode spells it: decimal separators first (mode 0 writes a point, mode
// 1 a comma, the others decimal_separator), then the tokens of a text holding "<".
std::string NormalizeForMode(std::string_view text, int32_t mode, const TNormalizingRules& rules,
                             char decimal_separator);
