#pragma once
// Character-level conversions of UTF-8 texts: letter test, transliteration,
// special letters, separators before capitals, case modes, texts as sets of
// characters, and the failure test of a job status.
//
// Routines that walk characters stop at U+0000 or at the first byte that is not
// well-formed UTF-8 and copy the rest of the text through unchanged.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_types.h"

using TCaseMode = int32_t;
constexpr TCaseMode cmKeep = 0;
constexpr TCaseMode cmUpper = 1;
constexpr TCaseMode cmLower = 2;
constexpr TCaseMode cmTitle = 3;
constexpr TCaseMode cmFirstUpper = 4;
constexpr TCaseMode cmRandom = 5;

// Counts as a letter although case mapping may not show it.
inline constexpr std::string_view kExtraLetter = "ß";
// InsertBeforeCapitals puts no separator before a capital that follows this.
inline constexpr std::string_view kGapChar = " ";

struct TTransliteration {
  std::string_view key;          // the characters replaced, written one after another
  std::string_view replacement;  // what each of them becomes
};
// Small letters first, then the capitals in the same order; the first entry
// whose key holds a character wins.
inline constexpr std::array<TTransliteration, 38> kTransliterationTable = {{
    {"àáâãäåāăą", "a"}, {"çćĉċč", "c"}, {"ďđ", "d"}, {"èéêëēĕėęě", "e"}, {"ĝğġģ", "g"},
    {"ĥħ", "h"}, {"ìíîïĩīĭįı", "i"}, {"ĵ", "j"}, {"ķ", "k"}, {"ĺļľŀł", "l"},
    {"ñńņň", "n"}, {"òóôõöøōŏő", "o"}, {"ŕŗř", "r"}, {"śŝşšș", "s"}, {"ţťŧț", "t"},
    {"ùúûüũūŭůűų", "u"}, {"ŵ", "w"}, {"ýÿŷ", "y"}, {"źżž", "z"},
    {"ÀÁÂÃÄÅĀĂĄ", "A"}, {"ÇĆĈĊČ", "C"}, {"ĎĐ", "D"}, {"ÈÉÊËĒĔĖĘĚ", "E"}, {"ĜĞĠĢ", "G"},
    {"ĤĦ", "H"}, {"ÌÍÎÏĨĪĬĮİ", "I"}, {"Ĵ", "J"}, {"Ķ", "K"}, {"ĹĻĽĿŁ", "L"},
    {"ÑŃŅŇ", "N"}, {"ÒÓÔÕÖØŌŎŐ", "O"}, {"ŔŖŘ", "R"}, {"ŚŜŞŠȘ", "S"}, {"ŢŤŦȚ", "T"},
    {"ÙÚÛÜŨŪŬŮŰŲ", "U"}, {"Ŵ", "W"}, {"ÝŸŶ", "Y"}, {"ŹŻŽ", "Z"},
}};

// `character` is one UTF-8 character.
bool IsLetterChar(std::string_view character);

// Non-ASCII letters with diacritics become their plain ASCII letter.
std::string TransliterateChars(std::string_view text);

// The special letters written out: ß, æ, œ, þ as "ss", "ae", "oe", "th"; the
// capitals Æ, Œ, Þ as "AE", "OE", "TH", or with use_context as "Ae", "Oe", "Th"
// before a lower-case letter ("Æsop" -> "Aesop").
std::string ReplaceSpecialLetters(std::string_view text, bool use_context);
std::string ReplaceSpecialCapitals(std::string_view text);

// Separator before every capital letter except the first character and a
// capital right after kGapChar.
std::string InsertBeforeCapitals(std::string_view text, std::string_view separator);

// A mode outside cmKeep..cmRandom leaves the text unchanged.
std::string ChangeCase(std::string_view text, TCaseMode mode);
// Letters after a non-letter upper-cased, other letters lower-cased.
std::string TitleCaseText(std::string_view text);
// The first character upper-cased, the bytes after it unchanged.
std::string CapitalizeFirstChar(std::string_view text);
// Each character upper- or lower-cased at random.
std::string RandomCaseText(std::string_view text);

// The text followed by each character of `chars` that it does not yet hold.
std::string MergeChars(std::string_view text, std::string_view chars);
// The characters of the text that `chars` does not hold, in order.
std::string CharsNotIn(std::string_view text, std::string_view chars);
// True when `chars` holds every character of the text (an empty text too).
bool AllCharsIn(std::string_view chars, std::string_view text);

// Statuses of 4 and above are failures; 3 (nothing written) is not.
bool IsFailedStatus(TJobStatus status);
