#pragma once

#include <string>
#include <vector>

// The global table of user-visible texts, indexed by slot number, and the
// per-language lookups that are not slots.

using TUILanguageId = int;

inline constexpr int UIStringCount = 786;
inline constexpr int UIStringCountExt = 797;

extern std::vector<std::string> UIStrings;

using TLanguageExtensionHook = void (*)(TUILanguageId id);

// Set by InstallLanguageExtension; SetLanguage calls it after filling slots 0..785.
extern TLanguageExtensionHook LanguageExtensionHook;

void SetLanguage(TUILanguageId id);

// The text of a slot; empty while no language is loaded or for a slot outside the table.
std::string UIText(int slot);

void ApplyFixedStrings();
void ApplyDerivedStrings();

// The short code written to the stored-language file; empty outside 0..12.
std::string LanguageCode(TUILanguageId id);

// The text that stands for the language in web addresses.
std::string LanguageUrlTag(TUILanguageId id, bool upper);

// The language id at a position of the language list, or -1.
int LanguageIdAtMenuPos(int pos);

// The display name at a position of the language list; empty outside 0..12.
std::string LanguageMenuName(int pos);
