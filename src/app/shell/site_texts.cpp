/*
 * Builds the caption texts of the shell's web items and links from a channel number and a
 * language. SiteText first picks the language's base text, then returns it alone, returns it with
 * a suffix, or returns a fixed text from the channel table. The base texts come in with each call,
 * so nothing is kept here.
 */
#include "app/shell/site_texts.h"

#include "app/settings/language_variant.h"

namespace {

constexpr int32_t kBaseChannel = 1;
constexpr int32_t kFirstSuffixChannel = 2;
constexpr int32_t kSecondSuffixChannel = 3;
constexpr int32_t kCommonSuffixChannel = 4;
constexpr std::string_view kCommonSuffix = " donate";

// Channels 0 to 10; the base channel's texts come from the shell, and channels 2 to 4
// are suffixes to it.
constexpr std::array<TLanguageVariants, 11> kChannels{{
    {"textconv", "textconv", "textconv", "textconv"},
    {},
    {" community", " Gemeinschaft", " communauté", " gemeenschap"},
    {" news", " Neuigkeiten", " nouvelles", " nieuws"},
    {},
    {"Mailing list", "Verteiler", "Liste de diffusion", "Verzendlijst"},
    {"Help", "Hilfe", "Aide", "Hulp"},
    {"Related tools", "Verwandte Werkzeuge", "Outils apparentés", "Verwante hulpmiddelen"},
    {"Readme", "Liesmich", "Readme", "Readme"},
    {"Manual", "Handbuch", "Manual", "Manual"},
    {"Changes", "Änderungen", "Changes", "Changes"},
}};

}  // namespace

TSiteTexts DefaultSiteTexts() {
  const std::string base(kSiteBaseText);
  return {base, base, base, base};
}

std::string SiteTextForLanguage(int32_t language_id, std::string_view other, std::string_view german,
                                std::string_view french, std::string_view dutch) {
  return std::string(SelectLanguageText(language_id, other, german, french, dutch));
}

std::string SiteText(int32_t channel, int32_t language_id, const TSiteTexts& site_texts) {
  if (channel < 0 || channel >= static_cast<int32_t>(kChannels.size())) return {};
  // The array holds German first and the other languages second, while the selection takes them
  // the other way round; hence index 1 before 0.
  const std::string base = SiteTextForLanguage(language_id, site_texts[1], site_texts[0], site_texts[2], site_texts[3]);
  if (channel == kBaseChannel) return base;
  if (channel == kCommonSuffixChannel) return base + std::string(kCommonSuffix);
  const std::string text(kChannels[static_cast<size_t>(channel)].In(language_id));
  // For German, channel 2 gives "textconv Gemeinschaft" with the default base text, and channel 6
  // gives only "Hilfe".
  return channel == kFirstSuffixChannel || channel == kSecondSuffixChannel ? base + text : text;
}
