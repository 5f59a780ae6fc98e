#pragma once
// Fixed texts that come in four variants: German, French and Dutch have their own, every
// other language shares the first.
#include <cstdint>
#include <string_view>

inline constexpr int32_t kGermanLanguageId = 1;
inline constexpr int32_t kFrenchLanguageId = 4;
inline constexpr int32_t kDutchLanguageId = 6;

inline std::string_view SelectLanguageText(int32_t language_id, std::string_view other, std::string_view german,
                                           std::string_view french, std::string_view dutch) {
  switch (language_id) {
    case kGermanLanguageId: return german;
    case kFrenchLanguageId: return french;
    case kDutchLanguageId: return dutch;
    default: return other;
  }
}

// The four variants of one text.
struct TLanguageVariants {
  std::string_view Other;
  std::string_view German;
  std::string_view French;
  std::string_view Dutch;

  std::string_view In(int32_t language_id) const { return SelectLanguageText(language_id, Other, German, French, Dutch); }
};
