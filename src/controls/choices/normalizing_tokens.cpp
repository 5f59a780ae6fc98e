/*
 * Rewrites placeholder tokens and decimal separators from one mode's spelling to another's.
 * NormalizeForMode adjusts the separators, then sends the text through Canonicalize and
 * Decanonicalize, so the canonical form is the bridge and the mode the text came from need not be
 * known. For example, "<keine>" becomes "<=none>" and, for mode 6, "<geen>".
 */
#include "controls/choices/normalizing_tokens.h"

#include "text/strings/case_insensitive_search.h"
#include "text/strings/replace_all.h"

namespace {

bool HoldsToken(std::string_view text) { return text.find('<') != std::string_view::npos; }

std::string ReplaceIgnoringCase(std::string_view text, std::string_view old_text, std::string_view new_text) {
  return StringReplace(text, old_text, new_text, rfReplaceAll | rfIgnoreCase);
}

std::string ReplaceExactly(std::string_view text, std::string_view old_text, std::string_view new_text) {
  return StringReplace(text, old_text, new_text, rfReplaceAll);
}

std::string CanonicalizeFamily(std::string text, const TTokenFamily& family) {
  // The text may come from any mode, so all four spellings are tried. The "=" in the canonical
  // token keeps a later pass from matching what an earlier one wrote.
  for (const std::string_view spelling : family.spellings.All())
    text = ReplaceIgnoringCase(text, spelling, family.canonical);
  return text;
}

std::string AdjustDecimalSeparators(std::string text, int32_t mode, char decimal_separator) {
  const bool has_point = text.find('.') != std::string::npos;
  const bool has_comma = text.find(',') != std::string::npos;
  const std::string locale_separator(1, decimal_separator);
  // A point decides before a comma: in mode 1 "1.5,2" becomes "1,5,2", while mode 0 returns it
  // unchanged. Commas are replaced only in a text without a point, so "2,5" becomes "2.5" in mode
  // 0.
  if (has_point) {
    if (mode == 0) return text;
    return ReplaceAll(text, ".", mode == 1 ? std::string(",") : locale_separator);
  }
  if (!has_comma || mode == 1) return text;
  return ReplaceAll(text, ",", mode == 0 ? std::string(".") : locale_separator);
}

}  // namespace

std::string_view TModeSpellings::ForMode(int32_t mode) const {
  switch (mode) {
    case 1: return mode1;
    case 4: return mode4;
    case 6: return mode6;
    // Modes without spellings of their own, negative ones included, land here.
    default: return mode0;
  }
}

std::string Canonicalize(std::string_view text, const TNormalizingRules& rules) {
  std::string result(text);
  if (!HoldsToken(result)) return result;
  if (rules.UseFamilyA) result = CanonicalizeFamily(std::move(result), kNoValueTokens);
  if (rules.UseFamilyB) result = CanonicalizeFamily(std::move(result), kDefaultValueTokens);
  if (!HoldsToken(result)) return result;
  if (rules.UseFamilyC) result = ReplaceIgnoringCase(result, kTabToken, kCanonicalTabToken);
  // This token has no canonical text, so a text made up of it alone ends up empty; Decanonicalize
  // reads that emptiness as the token.
  if (rules.UseDefaultToken)
    for (const std::string_view spelling : kSameAsSourceSpellings.All()) result = ReplaceIgnoringCase(result, spelling, "");
  return result;
}

std::string Decanonicalize(std::string_view text, int32_t mode, const TNormalizingRules& rules) {
  std::string result(text);
  if (rules.UseDefaultToken && result.empty()) result = kSameAsSourceSpellings.ForMode(mode);
  // An exact search is enough here, since Canonicalize writes the canonical tokens in one fixed
  // case.
  if (rules.UseFamilyB)
    result = ReplaceExactly(result, kDefaultValueTokens.canonical, kDefaultValueTokens.spellings.ForMode(mode));
  if (rules.UseFamilyA)
    result = ReplaceExactly(result, kNoValueTokens.canonical, kNoValueTokens.spellings.ForMode(mode));
  if (rules.UseFamilyC) result = ReplaceExactly(result, kCanonicalTabToken, kTabToken);
  return result;
}

std::string NormalizeForMode(std::string_view text, int32_t mode, const TNormalizingRules& rules,
                             char decimal_separator) {
  std::string result(text);
  if (rules.AdjustDecimalSeparator) result = AdjustDecimalSeparators(std::move(result), mode, decimal_separator);
  // The test also keeps an empty text empty: Decanonicalize would turn it into the same-as-source
  // token.
  if (HoldsToken(result)) result = Decanonicalize(Canonicalize(result, rules), mode, rules);
  return result;
}
