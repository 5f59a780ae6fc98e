#include "controls/choices/normalizing_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/strings/case_insensitive_search.h"

namespace {

// Collects the canonical texts and the spellings of every mode as views, not copies, so the token
// constants must outlive the result.
std::vector<std::string_view> AllTokenTexts() {
  std::vector<std::string_view> texts{kNoValueTokens.canonical, kDefaultValueTokens.canonical, kTabToken,
                                      kCanonicalTabToken};
  for (const TModeSpellings& spellings : {kNoValueTokens.spellings, kDefaultValueTokens.spellings, kSameAsSourceSpellings})
    for (const std::string_view spelling : spellings.All()) texts.push_back(spelling);
  return texts;
}

struct TModeCase {
  std::string text;
  int32_t mode;
  std::string expected;
};

// With the locale separator fixed at '.', results do not depend on the machine; the default rules
// leave decimal separators alone.
std::string Normalize(const std::string& text, int32_t mode, const TNormalizingRules& rules = {}) {
  return NormalizeForMode(text, mode, rules, '.');
}

}  // namespace

TEST(NormalizingTokens, EveryTokenHoldsALessThanSignAndNoneIsPartOfAnother) {
  const std::vector<std::string_view> texts = AllTokenTexts();
  for (const std::string_view text : texts) EXPECT_NE(text.find('<'), std::string_view::npos) << text;
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = 0; j < texts.size(); ++j)
      if (i != j) {
        // Containment is not symmetric, so both orders of a pair are tried. A text listed twice
        // would fail too, since it contains itself: each spelling may appear only once in the
        // list.
        EXPECT_FALSE(ContainsIgnoreCase(texts[i], texts[j])) << texts[j] << " in " << texts[i];
      }
}

TEST(NormalizingTokens, AModeSwitchRespellsTheTokensOfAnyMode) {
  for (const TModeCase& c : {
           TModeCase{"<none>;<default>", 1, "<keine>;<Standard>"},
           TModeCase{"<keine> 3 <Standard>", 0, "<none> 3 <default>"},
           // Read in any case, written exactly.
           TModeCase{"<KEINE> <PAR-DÉFAUT>", 4, "<aucun> <par-défaut>"},
           TModeCase{"<Aucun>", 6, "<geen>"},
           // Modes without spellings of their own spell like mode 0.
           TModeCase{"<geen> <standaardwaarde>", 2, "<none> <default>"},
           TModeCase{"<keine>", -1, "<none>"},
           // One spelling in every mode.
           TModeCase{"a<TAB>b", 1, "a<tab>b"},
           // Only a text holding "<" is rewritten.
           TModeCase{"keine none>", 1, "keine none>"},
           TModeCase{"", 1, ""},
       })
    EXPECT_EQ(Normalize(c.text, c.mode), c.expected) << c.text << " in mode " << c.mode;
}

TEST(NormalizingTokens, TheSameAsSourceTokenTakesTheModesFormOrGoesFromAMixedText) {
  for (const TModeCase& c : {
           TModeCase{"<same-as-source>", 1, "<wie-Quelle>"},
           TModeCase{"<wie-quelle>", 4, "<comme-la-source>"},
           TModeCase{"<comme-la-source>", 6, "<zelfde-als-bron>"},
           TModeCase{"<zelfde-als-bron>", 3, "<same-as-source>"},
           TModeCase{"x<same-as-source>", 1, "x"},
       })
    EXPECT_EQ(Normalize(c.text, c.mode), c.expected) << c.text << " in mode " << c.mode;
  // The token's canonical form is the empty text, which is why "x<same-as-source>" above keeps
  // only its "x".
  EXPECT_EQ(Canonicalize("<Wie-Quelle>", {}), "");
  // An empty canonical text becomes the token of the mode, whereas NormalizeForMode leaves an
  // empty input empty, as the "" case in mode 1 above expects.
  EXPECT_EQ(Decanonicalize("", 6, {}), "<zelfde-als-bron>");
}

TEST(NormalizingTokens, CanonicalTextIsTheSameInEveryMode) {
  // These are the modes with spellings of their own; the cases above expect modes 2, 3 and -1 to
  // spell like mode 0.
  for (const int32_t mode : {0, 1, 4, 6}) {
    const std::string text = Normalize("<none> <default> <tab> 1", mode);
    EXPECT_EQ(Canonicalize(text, {}), "<=none> <=default> <=tab> 1") << mode;
  }
  // Only the canonical tokens are written back, exactly as spelled.
  EXPECT_EQ(Decanonicalize("<=DEFAULT> <=default>", 1, {}), "<=DEFAULT> <Standard>");
}

TEST(NormalizingTokens, AFamilySwitchedOffStaysAsWritten) {
  struct TRuleCase {
    TNormalizingRules rules;
    std::string text;
    std::string expected;
  };
  for (const TRuleCase& c : {
           TRuleCase{{.UseFamilyA = false}, "<none> <default>", "<none> <Standard>"},
           TRuleCase{{.UseFamilyB = false}, "<none> <default>", "<keine> <default>"},
           TRuleCase{{.UseFamilyC = false}, "<TAB> <none>", "<TAB> <keine>"},
           TRuleCase{{.UseDefaultToken = false}, "<same-as-source>", "<same-as-source>"},
           TRuleCase{{.UseDefaultToken = false}, "", ""},
       })
    EXPECT_EQ(Normalize(c.text, 1, c.rules), c.expected) << c.text;
  EXPECT_EQ(Canonicalize("<Tab>", {.UseFamilyC = false}), "<Tab>");
}

TEST(NormalizingTokens, DecimalSeparatorsFollowTheModeWhenAsked) {
  struct TDecimalCase {
    std::string text;
    int32_t mode;
    // Varied on purpose: the expected separator follows the mode, a point in 0 and 2 and a comma
    // in 1, 4 and 6, whatever the locale uses.
    char locale_separator;
    std::string expected;
  };
  const TNormalizingRules adjust{.AdjustDecimalSeparator = true};
  for (const TDecimalCase& c : {
           TDecimalCase{"1,5", 0, ',', "1.5"},
           TDecimalCase{"1,5", 1, '.', "1,5"},
           TDecimalCase{"1,5", 4, ',', "1,5"},
           TDecimalCase{"1,5;2,5", 2, '.', "1.5;2.5"},
           TDecimalCase{"1.5", 1, '.', "1,5"},
           TDecimalCase{"1.5", 0, ',', "1.5"},
           TDecimalCase{"1.5", 6, ',', "1,5"},
           // A point decides: every point is rewritten, commas stay.
           TDecimalCase{"1.000,5", 1, '.', "1,000,5"},
           TDecimalCase{"2,5 <none>", 1, '.', "2,5 <keine>"},
           TDecimalCase{"", 1, ',', ""},
       })
    EXPECT_EQ(NormalizeForMode(c.text, c.mode, adjust, c.locale_separator), c.expected)
        << c.text << " in mode " << c.mode;
  // Without AdjustDecimalSeparator the comma stays, although mode 0 writes a point.
  EXPECT_EQ(Normalize("1,5", 0), "1,5");
}
