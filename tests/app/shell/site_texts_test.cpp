/*
 * Checks the texts that name the program's site, which are picked by a channel number and a
 * language number. Most checks pass a set of four made-up sites, so that the choice of language
 * shows in the result. The default set is checked apart, because there all four languages tried
 * give the same text.
 */
#include "app/shell/site_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TSiteTexts kSites{"de.site", "site", "fr.site", "nl.site"};

TEST(SiteTexts, TheBaseChannelPicksTheLanguagesOwnSiteText) {
  const std::vector<std::pair<int32_t, std::string>> cases{
      {0, "site"}, {1, "de.site"}, {4, "fr.site"}, {6, "nl.site"}, {2, "site"}, {12, "site"}};
  for (const auto& [language, base] : cases) {
    EXPECT_EQ(SiteText(1, language, kSites), base) << language;
    // The suffixed channels build on it.
    for (const int32_t channel : {2, 3, 4}) EXPECT_TRUE(SiteText(channel, language, kSites).starts_with(base));
  }
}

TEST(SiteTexts, FixedChannelsFollowTheLanguageAndUnknownChannelsAreEmpty) {
  EXPECT_EQ(SiteText(7, 0, kSites), "Related tools");
  EXPECT_EQ(SiteText(7, 1, kSites), "Verwandte Werkzeuge");
  EXPECT_EQ(SiteText(10, 6, kSites), SiteText(10, 0, kSites));  // one text for every language but German
  EXPECT_NE(SiteText(10, 1, kSites), SiteText(10, 0, kSites));
  // The common site text "site" has four characters, so substr(4) leaves just the suffix of
  // channel 4, and the German result must be "de.site" with that same suffix.
  EXPECT_EQ(SiteText(4, 1, kSites), SiteText(1, 1, kSites) + SiteText(4, 0, kSites).substr(4));
  for (const int32_t channel : {-1, 11}) EXPECT_EQ(SiteText(channel, 0, kSites), "") << channel;
}

TEST(SiteTexts, TheDefaultSitesAreTheOneDocument) {
  for (const int32_t language : {0, 1, 4, 6}) EXPECT_EQ(SiteText(1, language, DefaultSiteTexts()), kSiteBaseText);
}

TEST(SiteTexts, SiteTextForLanguageTakesTheGermanFrenchDutchOrOtherText) {
  const std::vector<std::pair<int32_t, std::string>> cases{{0, "o"}, {1, "g"}, {4, "f"}, {6, "d"}, {11, "o"}};
  for (const auto& [language, text] : cases) EXPECT_EQ(SiteTextForLanguage(language, "o", "g", "f", "d"), text);
}

}  // namespace
