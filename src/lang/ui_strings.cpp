/*
 * Fills the global text table for one language and answers small lookups by language id or menu
 * position. SetLanguage runs its steps in a fixed order: size the table, write the fixed texts,
 * load the base table, lay the language's own texts over it, build the derived texts, then call
 * the extension hook. Derived texts are joined from slots that earlier steps filled, so they must
 * come after them. The language lookups read constant tables and work before any SetLanguage.
 */
#include "lang/ui_strings.h"

#include <array>

#include "lang/string_tables.h"

std::vector<std::string> UIStrings;
TLanguageExtensionHook LanguageExtensionHook = nullptr;

std::string UIText(int slot) {
  return slot >= 0 && static_cast<size_t>(slot) < UIStrings.size() ? UIStrings[slot] : std::string();
}

namespace {

constexpr int kLanguageCount = 13;

struct TLanguageInfo {
  const char* code;
  const char* urlTag;
  const char* displayName;
};

// Indexed by language id.
constexpr std::array<TLanguageInfo, kLanguageCount> kLanguages = {{
    {"en", "english", "English (United States)"},
    {"de", "deutsch", "Deutsch (German)"},
    {"sv", "svenska", "Svenska (Swedish)"},
    {"tr", "turkce", "Türkçe (Turkish)"},
    {"fr", "francais", "Français (French)"},
    {"it", "italiano", "Italiano (Italian)"},
    {"nl", "nederlands", "Nederlands (Dutch)"},
    {"pt-br", "portugues", "Português do Brasil (Brazilian Portuguese)"},
    {"hu", "magyar", "Magyar (Hungarian)"},
    {"cs", "cestina", "Čeština (Czech)"},
    {"pl", "polski", "Polski (Polish)"},
    {"en-gb", "english-uk", "English (United Kingdom)"},
    {"es", "espanol", "Español (Spanish)"},
}};

constexpr const char* kDefaultUrlTag = "intl";

// Language ids in the order of the options window's language list.
constexpr std::array<int, kLanguageCount> kMenuOrder = {0, 1, 2, 4, 6, 9, 8, 12, 3, 7, 11, 10, 5};

bool IsKnownLanguage(TUILanguageId id) { return id >= 0 && id < kLanguageCount; }

// A slot that the overlay does not assign keeps its base text. Id 5 has an empty loader, so it
// shows the base table just as 0 and 11 do.
void LoadOverlay(TUILanguageId id) {
  switch (id) {
    case 1: LoadStrings1(); break;
    case 2: LoadStrings2(); break;
    case 3: LoadStrings3(); break;
    case 4: LoadStrings4(); break;
    case 5: LoadStrings5(); break;
    case 6: LoadStrings6(); break;
    case 7: LoadStrings7(); break;
    case 8: LoadStrings8(); break;
    case 9: LoadStrings9(); break;
    case 10: LoadStrings10(); break;
    case 12: LoadStrings12(); break;
    default: break;  // 0, 11 and unknown ids show the base table
  }
}

struct TSuffixedSlot {
  int target;
  int source;
  const char* suffix;
};

// No target here is also a source, so the order of rows is free and a second run does not append a
// suffix twice.
constexpr std::array<TSuffixedSlot, 17> kSuffixedSlots = {{
    {348, 336, " (a)"},
    {349, 337, " (a)"},
    {350, 338, " (b)"},
    {351, 339, " (c)"},
    {352, 340, " (b)"},
    {353, 341, " (c)"},
    {354, 344, " (d)"},
    {406, 326, " (e)"},
    {407, 367, " (f)"},
    {408, 368, " (g)"},
    {409, 369, " (h)"},
    {410, 370, " (i)"},
    {411, 371, " (j)"},
    {412, 372, " (k)"},
    {413, 373, " (l)"},
    {414, 374, " (m)"},
    {442, 441, "..."},
}};

struct TLanguageNameSlot {
  int target;
  int ownName;      // fixed slot: the language's name in itself
  int currentName;  // table slot: its name in the current language
};

constexpr std::array<TLanguageNameSlot, 6> kLanguageNameSlots = {{
    {768, 762, 382},
    {769, 763, 378},
    {770, 764, 381},
    {771, 765, 384},
    {772, 766, 383},
    {773, 767, 385},
}};

constexpr const char* kNameJoinText = " [";
constexpr const char* kNameClosingText = "]";

}  // namespace

// Writes by unchecked index up to slot 775, so the table must already have its full size.
void ApplyFixedStrings() {
  UIStrings[0] = "";
  UIStrings[762] = "Deutsch";
  UIStrings[763] = "Ελληνικά";
  UIStrings[764] = "English";
  UIStrings[765] = "Français";
  UIStrings[766] = "Русский";
  UIStrings[767] = "Português";
  UIStrings[774] = "Unicode";
  UIStrings[775] = "ASCII";
}

void ApplyDerivedStrings() {
  for (const auto& slot : kSuffixedSlots) UIStrings[slot.target] = UIStrings[slot.source] + slot.suffix;
  for (const auto& slot : kLanguageNameSlots) {
    const std::string& own = UIStrings[slot.ownName];
    const std::string& current = UIStrings[slot.currentName];
    // With own name "Deutsch" and current name "German" the slot becomes "Deutsch [German]"; equal
    // names are shown once.
    UIStrings[slot.target] = own == current ? own : own + kNameJoinText + current + kNameClosingText;
  }
}

void SetLanguage(TUILanguageId id) {
  // Cuts off slots beyond 785 if the table was longer. Texts already present survive the resize,
  // so a slot that no later step assigns keeps its previous text.
  UIStrings.resize(UIStringCount);
  ApplyFixedStrings();
  LoadStringsBase();
  LoadOverlay(id);
  ApplyDerivedStrings();
  if (LanguageExtensionHook) LanguageExtensionHook(id);
}

std::string LanguageCode(TUILanguageId id) { return IsKnownLanguage(id) ? kLanguages[id].code : ""; }

// Unknown ids get the default tag instead of an empty text. Upper-casing touches a..z only, so
// "english-uk" becomes "ENGLISH-UK".
std::string LanguageUrlTag(TUILanguageId id, bool upper) {
  std::string tag = IsKnownLanguage(id) ? kLanguages[id].urlTag : kDefaultUrlTag;
  if (upper) {
    for (char& c : tag)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tag;
}

// Position 3 gives id 4 (French), and position 12 gives id 5 (Italian).
int LanguageIdAtMenuPos(int pos) { return pos >= 0 && pos < kLanguageCount ? kMenuOrder[pos] : -1; }

std::string LanguageMenuName(int pos) {
  const int id = LanguageIdAtMenuPos(pos);
  return id < 0 ? "" : kLanguages[id].displayName;
}
