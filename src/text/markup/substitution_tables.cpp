/*
 * Builds find-and-replace lists for transliteration and Morse code, reshapes them and runs them
 * over a text. GetSubstitutionTable expands the constant entries into pairs,
 * AdjustSubstitutionTable can turn them round and sort them, and ApplyReplacementPairs makes one
 * full pass over the text for each pair. A pass sees the output of the passes before it, so the
 * order of the pairs is part of the result. The functions share no changeable state, and each
 * table is a fresh vector.
 */
#include "text/markup/substitution_tables.h"

#include <algorithm>
#include <string_view>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/replace_all.h"

namespace {

struct TTableEntry {
  std::string_view find;
  std::string_view replacement;
};

constexpr TTableEntry kCyrillicLetters[] = {
    {"а", "a"},  {"б", "b"},  {"в", "v"},   {"г", "g"},    {"ґ", "g"},  {"д", "d"},  {"е", "e"},  {"є", "ye"},
    {"ё", "yo"}, {"ж", "zh"}, {"з", "z"},   {"и", "i"},    {"і", "i"},  {"ї", "yi"}, {"й", "y"},  {"к", "k"},
    {"л", "l"},  {"м", "m"},  {"н", "n"},   {"о", "o"},    {"п", "p"},  {"р", "r"},  {"с", "s"},  {"т", "t"},
    {"у", "u"},  {"ф", "f"},  {"х", "kh"},  {"ц", "ts"},   {"ч", "ch"}, {"ш", "sh"}, {"щ", "shch"}, {"ы", "y"},
    {"э", "e"},  {"ю", "yu"}, {"я", "ya"}};
// Kept apart from the letters because their replacement depends on the option and has no capital
// form.
constexpr TTableEntry kCyrillicSigns[] = {{"ъ", "\""}, {"ь", "'"}};

constexpr TTableEntry kGreekLetters[] = {
    {"α", "a"}, {"ά", "a"}, {"β", "v"},  {"γ", "g"}, {"δ", "d"}, {"ε", "e"}, {"έ", "e"}, {"ζ", "z"},  {"η", "i"},
    {"ή", "i"}, {"θ", "th"}, {"ι", "i"}, {"ί", "i"}, {"ϊ", "i"}, {"ΐ", "i"}, {"κ", "k"}, {"λ", "l"},  {"μ", "m"},
    {"ν", "n"}, {"ξ", "x"}, {"ο", "o"},  {"ό", "o"}, {"π", "p"}, {"ρ", "r"}, {"σ", "s"}, {"ς", "s"},  {"τ", "t"},
    {"υ", "y"}, {"ύ", "y"}, {"ϋ", "y"},  {"ΰ", "y"}, {"φ", "f"}, {"χ", "ch"}, {"ψ", "ps"}, {"ω", "o"}, {"ώ", "o"}};

// The space at the end of each code keeps neighbouring letters apart: "et" gives ". - ". The codes
// hold no letters or digits, so a later pair finds nothing in the output of an earlier one.
constexpr TTableEntry kMorseLetters[] = {
    {"a", ".- "},   {"b", "-... "}, {"c", "-.-. "}, {"d", "-.. "},  {"e", ". "},    {"f", "..-. "}, {"g", "--. "},
    {"h", ".... "}, {"i", ".. "},   {"j", ".--- "}, {"k", "-.- "},  {"l", ".-.. "}, {"m", "-- "},   {"n", "-. "},
    {"o", "--- "},  {"p", ".--. "}, {"q", "--.- "}, {"r", ".-. "},  {"s", "... "},  {"t", "- "},    {"u", "..- "},
    {"v", "...- "}, {"w", ".-- "},  {"x", "-..- "}, {"y", "-.-- "}, {"z", "--.. "}};
constexpr TTableEntry kMorseDigits[] = {{"0", "----- "}, {"1", ".---- "}, {"2", "..--- "}, {"3", "...-- "},
                                        {"4", "....- "}, {"5", "..... "}, {"6", "-.... "}, {"7", "--... "},
                                        {"8", "---.. "}, {"9", "----. "}};

void AddEntries(TReplacementPairArray& table, const auto& entries) {
  for (const TTableEntry& entry : entries) table.push_back({std::string(entry.find), std::string(entry.replacement)});
}

std::string Capitalized(std::string_view latin) {
  std::string result(latin);
  // Only the first byte is raised, so "shch" becomes "Shch" and not "SHCH". This works because the
  // replacements are ASCII.
  if (!result.empty()) result[0] = AsciiUpperCase(result.substr(0, 1))[0];
  return result;
}

// Each lower-case letter followed by its capital, for tables that work on text of any case.
void AddLetters(TReplacementPairArray& table, const auto& entries) {
  for (const TTableEntry& entry : entries) {
    table.push_back({std::string(entry.find), std::string(entry.replacement)});
    const std::string capital = UTF8UpperCase(entry.find);
    if (capital != entry.find) table.push_back({capital, Capitalized(entry.replacement)});
  }
}

}  // namespace

bool IsLowerCaseKeyedTable(int32_t id) { return id == kMorseCodeTable || id == -kMorseCodeTable; }

TReplacementPairArray GetSubstitutionTable(int32_t id, bool option) {
  TReplacementPairArray table;
  // Widened to 64 bits before the sign is turned, because the negative of the smallest int32_t
  // does not fit into 32 bits.
  switch (id < 0 ? -static_cast<int64_t>(id) : id) {
    case kCyrillicToLatinTable:
      AddLetters(table, kCyrillicLetters);
      for (const TTableEntry& sign : kCyrillicSigns) {
        // Without the option the pair stays in the table with an empty replacement, so the sign is
        // deleted from the text: "мать" gives "mat" instead of "mat'".
        const std::string replacement = option ? std::string(sign.replacement) : std::string();
        table.push_back({std::string(sign.find), replacement});
        table.push_back({UTF8UpperCase(sign.find), replacement});
      }
      break;
    case kGreekToLatinTable:
      AddLetters(table, kGreekLetters);
      break;
    case kMorseCodeTable:
      AddEntries(table, kMorseLetters);
      if (option) AddEntries(table, kMorseDigits);
      break;
    default:
      break;
  }
  return table;
}

TReplacementPairArray AdjustSubstitutionTable(bool reverse, bool longest_first, const TReplacementPairArray& table) {
  TReplacementPairArray result;
  for (const TReplacementPair& pair : table) {
    if (!reverse)
      result.push_back(pair);
    else if (!pair.Replacement.empty())
      result.push_back({pair.Replacement, pair.Find});
  }
  // In table 1 turned round, "s" stands before "sh", so unsorted pairs would break up "sh" before
  // its own pair is reached. The sort is stable, so among equal lengths the table order decides:
  // "y" becomes "й", which stands before "ы".
  if (longest_first)
    std::stable_sort(result.begin(), result.end(), [](const TReplacementPair& a, const TReplacementPair& b) {
      return Utf8Length(a.Find) > Utf8Length(b.Find);
    });
  return result;
}

std::string ApplyReplacementPairs(std::string text, const TReplacementPairArray& table) {
  // Replacements can cascade: the pairs a to b and b to c turn "a" into "c".
  for (const TReplacementPair& pair : table)
    if (!pair.Find.empty()) text = ReplaceAll(text, pair.Find, pair.Replacement);
  return text;
}
