/*
 * Checks that the fixed replacement tokens cannot be confused with one another when a text is
 * searched for them. Small builder functions collect the token tables into lists called families,
 * and the tests compare those lists within and across families. The order inside a family matters,
 * since one test treats it as the order of replacement.
 */
#include "text/strings/fixed_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Family = std::vector<std::string>;

Family DateTimeFamily() {
  Family family;
  for (const TDateTimeToken& t : kDateTimeTokens) family.emplace_back(t.token);
  return family;
}

Family FileNameFamily() {
  Family family;
  for (const TFileNameToken& t : kFileNameTokens) family.emplace_back(t.token);
  return family;
}

// The prefixes themselves and every token they form.
Family FolderFamily() {
  // A prefix yields itself plus two tokens per index, one positive and one with the negative
  // marker before the digits.
  Family family;
  for (std::string_view prefix : kFolderTokenPrefixes) {
    family.emplace_back(prefix);
    for (int n = 1; n <= kMaxFolderTokenIndex; ++n) {
      std::string digits = std::to_string(n);
      family.push_back(std::string(prefix) + digits + std::string(kFolderTokenClose));
      family.push_back(std::string(prefix) + std::string(kFolderNegativeMarker) + digits + std::string(kFolderTokenClose));
    }
  }
  return family;
}

// Holds the bare markers beside the full tokens, so other families are checked against the markers
// too.
Family CounterFamily() {
  Family family{std::string(kCounterMarker), std::string(kCounterToken)};
  for (const TPaddedCounterToken& t : kPaddedCounterTokens) family.emplace_back(t.token);
  family.emplace_back(kJobCounterMarker);
  return family;
}

// In the order the output-name expansion applies them.
Family OutputNameFamily() {
  Family family(kSourceFolderTokens.begin(), kSourceFolderTokens.end());
  for (std::string_view token : {kRunIndexToken, kRunPaddedIndexToken, kRunCountToken}) family.emplace_back(token);
  return family;
}

// The last two tokens stand alone and form families of one, which brings them into the
// cross-family checks.
std::vector<Family> AllFamilies() {
  return {DateTimeFamily(), FileNameFamily(), FolderFamily(), CounterFamily(), OutputNameFamily(),
          {std::string(kJobNumberToken)}, {std::string(kDefaultNumberingPlaceholder)}};
}

// Changes ASCII letters alone; bytes of longer UTF-8 characters pass through.
std::string Upper(std::string text) {
  for (char& ch : text)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return text;
}

}  // namespace

TEST(FixedTokens, EveryTokenIsPercentDelimitedWithoutSlash) {
  for (const Family& family : AllFamilies())
    for (const std::string& token : family) {
      EXPECT_EQ(token.front(), '%') << token;
      EXPECT_EQ(token.find('/'), std::string::npos) << token;
    }
}

TEST(FixedTokens, NoTokenIsPartOfAnotherFamilysToken) {
  std::vector<Family> families = AllFamilies();
  // Both orders of a pair are visited because find looks in one direction. Equal tokens in two
  // families fail as well.
  for (size_t f = 0; f < families.size(); ++f)
    for (size_t g = 0; g < families.size(); ++g) {
      if (f == g) continue;
      for (const std::string& a : families[f])
        for (const std::string& b : families[g]) EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
    }
}

// Replacing an earlier token that sits inside a later one would break the later one before its
// turn. The reverse is allowed: the longer token is gone by the time the shorter one is searched.
TEST(FixedTokens, NoTokenHoldsAnEarlierTokenOfItsTable) {
  // Built afresh because CounterFamily starts with the marker, which its tokens contain by rule.
  Family counters{std::string(kCounterToken)};
  for (const TPaddedCounterToken& t : kPaddedCounterTokens) counters.emplace_back(t.token);
  Family folder_tokens;
  // Leaves out the bare prefixes, which are part of the tokens they form; full tokens are
  // recognised by the last character of the closing text.
  for (const std::string& t : FolderFamily())
    if (t.back() == kFolderTokenClose.back()) folder_tokens.push_back(t);
  for (const Family& table : {DateTimeFamily(), FileNameFamily(), folder_tokens, counters, OutputNameFamily()})
    for (size_t later = 0; later < table.size(); ++later)
      for (size_t earlier = 0; earlier < later; ++earlier)
        EXPECT_EQ(table[later].find(table[earlier]), std::string::npos) << table[earlier] << " in " << table[later];
}

TEST(FixedTokens, FamilyRules) {
  for (const std::string& token : DateTimeFamily())
    for (char ch : token) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << token;
  // Since the marker is in each counter token, a text without it holds none of them.
  for (const std::string& token : CounterFamily()) EXPECT_NE(token.find(kCounterMarker), std::string::npos) << token;
  for (std::string_view text : {kFolderTokenClose, kFolderNegativeMarker}) {
    // An empty text would pass the digit loop unchecked. Without digits at either side, the index
    // in a folder token has a clear beginning and end.
    ASSERT_FALSE(text.empty());
    for (char ch : text) EXPECT_FALSE(ch >= '0' && ch <= '9') << text;
  }
  EXPECT_EQ(kCompactDateSeparator, kFolderNegativeMarker);
}

TEST(FixedTokens, OutputNameTokensAreNoDateTimeTokenInAnyCase) {
  // Both sides are raised to capitals, so tokens differing just in case count as equal and fail.
  for (const std::string& token : OutputNameFamily())
    for (const std::string& date_time : DateTimeFamily()) EXPECT_NE(Upper(token), Upper(date_time));
  EXPECT_EQ(FileNameToken(TFileNamePart::NameOnly), "%NAME%");
  EXPECT_EQ(FileNameToken(TFileNamePart::ExtNoDot), "%EXT%");
}

TEST(FixedTokens, SameAsSourceFormsHoldTheMarkAndNoPercentOrBlank) {
  const std::string_view forms[] = {kSameAsSourceToken, kSameAsSourceTokenLanguage1, kSameAsSourceTokenLanguage4,
                                    kSameAsSourceTokenLanguage6};
  for (std::string_view form : forms) {
    EXPECT_NE(form.find('<'), std::string_view::npos) << form;
    EXPECT_EQ(form.find('%'), std::string_view::npos) << form;
    // The cast matters where char is signed: bytes of UTF-8 characters would be negative there and
    // fail the comparison.
    for (char ch : form) EXPECT_GT(static_cast<unsigned char>(ch), 32u) << form;
  }
  for (std::string_view a : forms)
    for (std::string_view b : forms) {
      // Compares by value, so two languages may share one form; different forms must not contain
      // each other.
      if (a == b) continue;
      EXPECT_EQ(b.find(a), std::string_view::npos) << a << " in " << b;
    }
}
