#pragma once
// The interface language at start: the stored language file's code when it holds one, else
// the system's language and its fallback, matched against the language codes of the
// languages the mask enables.
#include <cstdint>
#include <string_view>

#include "app/startup/system_language.h"
#include "lang/ui_strings.h"
#include "text/text_types.h"

// Every language of the menu.
inline constexpr int32_t kAllLanguagesMask = 0x1FFF;

// The language texts to search, in lower case: the stored code alone when there is one
// (blanks around it cut), else the system's language and its fallback; none for a C locale.
TStringArray StartLanguageTexts(std::string_view stored_code, const TSystemLanguage& system);

// The bit of a language in the enabled-language mask: its position in the language menu.
int32_t LanguageMaskBit(TUILanguageId id);

// The languages are tried in a fixed order and the last one that matches wins, so that a
// regional code ("en-gb") beats the plain one ("en"). A language matches when it is enabled
// and a text equals its code or begins with its code and "-" ("de" matches "de-at"; a region
// alone never matches, so "ca-es" is not Spanish). 0 when none matches.
TUILanguageId StartLanguageId(const TStringArray& texts, int32_t language_mask);
