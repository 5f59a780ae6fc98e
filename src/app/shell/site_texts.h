#pragma once
// The texts the shell's web items and link labels are captioned with, by channel. Each
// channel has a German, a French, a Dutch variant and one for every other language.
// The project has no web site: its one document is the README it ships, so every site
// base text names the same document.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The site base texts for German, for every other language, for French and for Dutch.
using TSiteTexts = std::array<std::string, 4>;

inline constexpr std::string_view kSiteBaseText = "textconv";
// Between a site text and the slot text of a caption.
inline constexpr std::string_view kCaptionSeparator = " – ";

// The shell's default site base texts.
TSiteTexts DefaultSiteTexts();

// One of the four texts for the language.
std::string SiteTextForLanguage(int32_t language_id, std::string_view other, std::string_view german,
                                std::string_view french, std::string_view dutch);

// 0 the document's display name, 1 the site base text of the language, 2 and 3 that with
// a per-language suffix, 4 with a suffix of every language, 5 to 7 fixed per-language
// texts, 8 to 10 a German text and one of every other language; empty outside 0..10.
std::string SiteText(int32_t channel, int32_t language_id, const TSiteTexts& site_texts);
