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

Family CounterFamily() {
  Family family{std::string(kCounterMarker), std::string(kCounterToken)};
  for (const TPaddedCounterToken& t : kPaddedCounterTokens) family.emplace_back(t.token);
  family.emplace_back(kJobCounterMarker);
  return family;
}

std::vector<Family> AllFamilies() {
  return {DateTimeFamily(), FileNameFamily(), FolderFamily(), CounterFamily(),
          {std::string(kJobNumberToken)}, {std::string(kDefaultNumberingPlaceholder)}};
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
  for (size_t f = 0; f < families.size(); ++f)
    for (size_t g = 0; g < families.size(); ++g) {
      if (f == g) continue;
      for (const std::string& a : families[f])
        for (const std::string& b : families[g]) EXPECT_EQ(b.find(a), std::string::npos) << a << " in " << b;
    }
}

TEST(FixedTokens, NoTokenHoldsAnEarlierTokenOfItsTable) {
  Family counters{std::string(kCounterToken)};
  for (const TPaddedCounterToken& t : kPaddedCounterTokens) counters.emplace_back(t.token);
  Family folder_tokens;
  for (const std::string& t : FolderFamily())
    if (t.back() == kFolderTokenClose.back()) folder_tokens.push_back(t);
  for (const Family& table : {DateTimeFamily(), FileNameFamily(), folder_tokens, counters})
    for (size_t later = 0; later < table.size(); ++later)
      for (size_t earlier = 0; earlier < later; ++earlier)
        EXPECT_EQ(table[later].find(table[earlier]), std::string::npos) << table[earlier] << " in " << table[later];
}

TEST(FixedTokens, FamilyRules) {
  for (const std::string& token : DateTimeFamily())
    for (char ch : token) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << token;
  for (const std::string& token : CounterFamily()) EXPECT_NE(token.find(kCounterMarker), std::string::npos) << token;
  for (std::string_view text : {kFolderTokenClose, kFolderNegativeMarker}) {
    ASSERT_FALSE(text.empty());
    for (char ch : text) EXPECT_FALSE(ch >= '0' && ch <= '9') << text;
  }
  EXPECT_EQ(kCompactDateSeparator, kFolderNegativeMarker);
}
