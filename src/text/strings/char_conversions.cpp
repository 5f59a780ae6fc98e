/*
 * Rewrites UTF-8 texts one character at a time. WalkChars cuts a text into well-formed characters
 * and hands back the tail it cannot read; MapChars builds a result on top of it and appends that
 * tail, so its callers supply just the rule for one character. Rules that depend on a neighbour
 * keep a flag or pointer for the length of one call. The random generator alone outlives a call.
 * Set-like routines look characters up as byte substrings.
 */
#include "text/strings/char_conversions.h"

#include <algorithm>
#include <random>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/replace_all.h"

namespace {

constexpr size_t kMaxKeyBytes = 23;
constexpr size_t kMaxReplacementBytes = 3;

// Entry i must pair with entry i + 19 of the 38, such as the "a" and "A" rows, with keys of equal
// byte length. A row added to one half only shifts the pairs.
constexpr bool TransliterationTableFits() {
  const size_t half = kTransliterationTable.size() / 2;
  for (size_t i = 0; i < half; ++i) {
    const TTransliteration& small = kTransliterationTable[i];
    const TTransliteration& capital = kTransliterationTable[i + half];
    if (small.key.size() != capital.key.size() || small.key.size() > kMaxKeyBytes) return false;
    if (small.replacement.size() > kMaxReplacementBytes || capital.replacement.size() > kMaxReplacementBytes)
      return false;
  }
  return true;
}

struct SmallSpecialLetter {
  std::string_view letter;
  std::string_view replacement;
};
constexpr std::array<SmallSpecialLetter, 3> kSmallSpecialLetters = {{{"æ", "ae"}, {"œ", "oe"}, {"þ", "th"}}};
constexpr std::string_view kExtraLetterReplacement = "ss";

struct CapitalSpecialLetter {
  std::string_view letter;
  std::string_view before_small;  // followed by a lower-case letter
  std::string_view otherwise;
};
constexpr std::array<CapitalSpecialLetter, 3> kCapitalSpecialLetters = {
    {{"Æ", "Ae", "AE"}, {"Œ", "Oe", "OE"}, {"Þ", "Th", "TH"}}};

// Compares bytes. A well-formed character can match only at a character boundary of well-formed
// text, since lead and continuation bytes differ.
bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Calls visit(character) for each character up to U+0000 or a malformed byte,
// and gives the bytes from there on, which the caller keeps as they are.
template <class Visit>
std::string_view WalkChars(std::string_view text, Visit&& visit) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] != '\0') {
    const int length = Utf8CharacterStrictLength(text.data() + pos, text.size() - pos);
    if (length == 0) break;
    visit(text.substr(pos, static_cast<size_t>(length)));
    pos += static_cast<size_t>(length);
  }
  return text.substr(pos);
}

// Builds a text character by character; what the walk cannot read is kept at the end.
template <class MapChar>
std::string MapChars(std::string_view text, MapChar&& map_char) {
  std::string result;
  result.reserve(text.size());
  // The walk finishes before the append, so the tail lands behind everything map_char wrote.
  result += WalkChars(text, [&](std::string_view character) { map_char(character, result); });
  return result;
}

// The letter test is needed because a digit or a space also equals its own upper case.
bool IsCapitalLetter(std::string_view character) {
  return UTF8UpperCase(character) == character && IsLetterChar(character);
}

std::mt19937& RandomGenerator() {
  // One generator for each thread, seeded on first use, so no lock is needed and sequences are not
  // repeatable.
  thread_local std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

static_assert(TransliterationTableFits());

bool IsLetterChar(std::string_view character) {
  return UTF8UpperCase(character) != UTF8LowerCase(character) || character == kExtraLetter;
}

std::string TransliterateChars(std::string_view text) {
  return MapChars(text, [](std::string_view character, std::string& result) {
    // The table keys hold no ASCII, so ASCII characters skip the scan.
    if (static_cast<unsigned char>(character[0]) >= 0x80) {
      for (const TTransliteration& entry : kTransliterationTable) {
        if (Holds(entry.key, character)) {
          result += entry.replacement;
          return;
        }
      }
    }
    result += character;
  });
}

// Small letters and ß go first, so a capital before one of them sees plain small letters: with
// context, "Æß" becomes "Æss" and then "Aess".
std::string ReplaceSpecialLetters(std::string_view text, bool use_context) {
  std::string result(text);
  for (const SmallSpecialLetter& special : kSmallSpecialLetters)
    if (Holds(result, special.letter)) result = ReplaceAll(result, special.letter, special.replacement);
  if (Holds(result, kExtraLetter)) result = ReplaceAll(result, kExtraLetter, kExtraLetterReplacement);
  if (use_context) {
    // One hit is enough, since ReplaceSpecialCapitals handles all three capitals in a single walk.
    for (const CapitalSpecialLetter& special : kCapitalSpecialLetters)
      if (Holds(result, special.letter)) return ReplaceSpecialCapitals(result);
    return result;
  }
  for (const CapitalSpecialLetter& special : kCapitalSpecialLetters)
    if (Holds(result, special.letter)) result = ReplaceAll(result, special.letter, special.otherwise);
  return result;
}

std::string ReplaceSpecialCapitals(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 2);
  // The capital read last but not yet written, because its form depends on the next character.
  // "ÆÆs" gives "AEAes": the first is followed by a capital, the second by a small letter.
  const CapitalSpecialLetter* pending = nullptr;
  const std::string_view rest = WalkChars(text, [&](std::string_view character) {
    if (pending != nullptr) {
      // Digits, spaces and capitals do not change when upper-cased, so they select the
      // all-capitals form.
      const bool before_small = UTF8UpperCase(character) != character;
      result += before_small ? pending->before_small : pending->otherwise;
      pending = nullptr;
    }
    for (const CapitalSpecialLetter& special : kCapitalSpecialLetters) {
      if (character == special.letter) {
        pending = &special;
        return;
      }
    }
    result += character;
  });
  // A capital with no readable character after it is still owed here, and must be written before
  // the tail.
  if (pending != nullptr) result += pending->otherwise;
  result += rest;
  return result;
}

std::string InsertBeforeCapitals(std::string_view text, std::string_view separator) {
  // Starts true so that the first character gets no separator. With "_", "aBC D" becomes "a_B_C
  // D".
  bool skip = true;
  return MapChars(text, [&](std::string_view character, std::string& result) {
    if (!skip && IsCapitalLetter(character)) result += separator;
    result += character;
    skip = character == kGapChar;
  });
}

// Upper and lower pass the whole text to the case mapping, while title and random case stop at
// U+0000 or a malformed byte.
std::string ChangeCase(std::string_view text, TCaseMode mode) {
  switch (mode) {
    case cmUpper:
      return UTF8UpperCase(text);
    case cmLower:
      return UTF8LowerCase(text);
    case cmTitle:
      return TitleCaseText(text);
    case cmFirstUpper:
      return CapitalizeFirstChar(text);
    case cmRandom:
      return RandomCaseText(text);
    default:
      return std::string(text);
  }
}

std::string TitleCaseText(std::string_view text) {
  bool start = true;
  return MapChars(text, [&](std::string_view character, std::string& result) {
    result += start ? UTF8UpperCase(character) : UTF8LowerCase(character);
    // Every non-letter restarts a word, apostrophes and digits included: "it's 2nd" becomes "It'S
    // 2Nd".
    start = !IsLetterChar(character);
  });
}

std::string CapitalizeFirstChar(std::string_view text) {
  if (text.empty()) return {};
  // A malformed first byte is taken alone; case mapping keeps it as it is.
  const size_t first = static_cast<size_t>(std::max(1, Utf8CharacterStrictLength(text.data(), text.size())));
  std::string result = UTF8UpperCase(text.substr(0, first));
  result += text.substr(first);
  return result;
}

std::string RandomCaseText(std::string_view text) {
  // The default probability is one half. A draw is spent on each character, even one without case.
  std::bernoulli_distribution upper;
  return MapChars(text, [&](std::string_view character, std::string& result) {
    result += upper(RandomGenerator()) ? UTF8UpperCase(character) : UTF8LowerCase(character);
  });
}

std::string MergeChars(std::string_view text, std::string_view chars) {
  std::string result(text);
  auto merge = [&](std::string_view piece) {
    // The check runs against the growing result, so repeats in `chars` are added once: "ab" with
    // "bcc" gives "abc".
    if (!piece.empty() && !Holds(result, piece)) result += piece;
  };
  // What the walk cannot read is merged as one piece.
  merge(WalkChars(chars, merge));
  return result;
}

// The unreadable tail is kept without being looked up in `chars`.
std::string CharsNotIn(std::string_view text, std::string_view chars) {
  return MapChars(text, [&](std::string_view character, std::string& result) {
    if (!Holds(chars, character)) result += character;
  });
}

bool AllCharsIn(std::string_view chars, std::string_view text) {
  bool all = true;
  // The walk cannot be stopped early, but once `all` is false no more lookups are made.
  const std::string_view rest = WalkChars(text, [&](std::string_view character) { all = all && Holds(chars, character); });
  // The unreadable tail counts as one piece and must occur in `chars` as one unbroken run.
  return all && (rest.empty() || Holds(chars, rest));
}

bool IsFailedStatus(TJobStatus status) { return status >= 4 && status != jsBinarySkipped; }
