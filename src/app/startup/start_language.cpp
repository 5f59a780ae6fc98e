/*
 * Turns a stored code or the system language into a language id. StartLanguageTexts supplies the
 * texts, and StartLanguageId compares them with the code of each language whose LanguageMaskBit is
 * in the mask.
 */
#include "app/startup/start_language.h"

#include <algorithm>
#include <array>

#include "platform/case_mapping.h"
#include "text/strings/trim.h"

namespace {

constexpr int kLanguageCount = 13;
constexpr char kSubtagSeparator = '-';

// Later entries win: a regional English comes after the plain one.
constexpr std::array<TUILanguageId, kLanguageCount> kSearchOrder = {0, 2, 3, 4, 1, 6, 5, 7, 8, 9, 10, 12, 11};

bool TextMatchesCode(std::string_view text, std::string_view code) {
  // The character after the code must be the separator, so "de" matches "de-at" but not "den".
  return !code.empty() && text.starts_with(code) && (text.size() == code.size() || text[code.size()] == kSubtagSeparator);
}

bool AnyTextMatches(const TStringArray& texts, const std::string& code) {
  return std::any_of(texts.begin(), texts.end(), [&code](const std::string& text) { return TextMatchesCode(text, code); });
}

}  // namespace

TStringArray StartLanguageTexts(std::string_view stored_code, const TSystemLanguage& system) {
  const std::string stored = AsciiLowerCase(Trim(stored_code));
  // A stored code that matches no language leads to id 0; the system language is not tried then.
  if (!stored.empty()) return {stored};
  TStringArray texts;
  if (!system.Language.empty()) texts.push_back(system.Language);
  if (!system.Fallback.empty()) texts.push_back(system.Fallback);
  return texts;
}

int32_t LanguageMaskBit(TUILanguageId id) {
  for (int position = 0; position < kLanguageCount; ++position) {
    if (LanguageIdAtMenuPos(position) == id) return int32_t{1} << position;
  }
  // An id outside the menu gets no bit, so no mask can enable it.
  return 0;
}

TUILanguageId StartLanguageId(const TStringArray& texts, int32_t language_mask) {
  TUILanguageId chosen = 0;
  for (TUILanguageId id : kSearchOrder) {
    // Text comparison is case-sensitive, hence the lowered code.
    if ((language_mask & LanguageMaskBit(id)) != 0 && AnyTextMatches(texts, AsciiLowerCase(LanguageCode(id)))) chosen = id;
  }
  return chosen;
}
