/*
 * Checks the conversions that walk a UTF-8 text character by character: stripping accents,
 * spelling out special letters, changing case, splitting at capitals and treating texts as sets of
 * characters. Most tests run a table of inputs and expected texts through one function. U+0000 and
 * malformed bytes recur in the tables because several walks stop there and keep the remaining
 * bytes as they are. The transliteration table is also checked entry by entry against ICU's case
 * mapping.
 */
#include "text/strings/char_conversions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/case_mapping.h"
#include "platform/utf8.h"

using namespace std::string_literals;

namespace {

// Input and expected output for functions that take just a text. The members are std::string, not
// const char*, so that literals with the s suffix keep an embedded U+0000 and what follows it.
struct TextCase {
  std::string text;
  std::string result;
};

}  // namespace

// The rows tie being a letter to having case: 日 is refused although Unicode classes it as a
// letter, while the titlecase digraph ǅ is accepted.
TEST(CharConversions, IsLetterChar) {
  struct Case {
    std::string character;
    bool letter;
  } cases[] = {
      {"a", true},  {"Z", true},  {"é", true},  {"Σ", true},   {"ß", true},  {"ǅ", true},
      {"1", false}, {" ", false}, {"-", false}, {"'", false},  {"日", false}, {"\xff", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLetterChar(c.character), c.letter) << c.character;
}

TEST(CharConversions, TransliterateChars) {
  const TextCase cases[] = {
      {"", ""},
      {"plain ASCII 123 !~", "plain ASCII 123 !~"},
      {"Crème brûlée", "Creme brulee"},
      {"Łódź, Škoda, İstanbul, ı", "Lodz, Skoda, Istanbul, i"},
      {"Ærø", "Æro"},                      // letters of no key pass unchanged
      {"日本 €", "日本 €"},
      {"é\0é"s, "e\0é"s},                   // the rest after U+0000 is kept as it is
      {"é\xff" "é", "e\xff" "é"},           // and after a malformed byte
  };
  for (const TextCase& c : cases) EXPECT_EQ(TransliterateChars(c.text), c.result) << c.text;
}

// Every character of a key becomes its entry's letter, and its capital (ICU's
// mapping) the same letter in capital: catches typos and keys shadowed by
// earlier entries.
TEST(CharConversions, TransliterationTableAgreesWithCaseMapping) {
  // Capitals are checked for entries in the first half alone, so table order matters: a lower-case
  // entry moved to the second half would lose that check.
  const size_t half = kTransliterationTable.size() / 2;
  for (size_t i = 0; i < kTransliterationTable.size(); ++i) {
    const TTransliteration& entry = kTransliterationTable[i];
    // The loop below cuts the key by decoded lengths, so a malformed key ends the test here
    // instead of giving misleading pieces.
    ASSERT_TRUE(IsValidUtf8(entry.key)) << i;
    for (size_t pos = 0; pos < entry.key.size();) {
      const size_t length = DecodeUtf8Char(entry.key, pos).length;
      const std::string character(entry.key.substr(pos, length));
      pos += length;
      EXPECT_EQ(TransliterateChars(character), entry.replacement) << character;
      if (i < half) {
        // If "ł" gives "l", then "Ł" has to give "L".
        EXPECT_EQ(TransliterateChars(UTF8UpperCase(character)), AsciiUpperCase(entry.replacement)) << character;
      }
    }
  }
}

// With use_context a capital such as Æ becomes "Ae" before a lower-case letter and "AE" otherwise.
// In "ÆŒa" the Æ is followed by a capital and gives "AE", then Œ is followed by "a" and gives
// "Oe". Without context both letters are capitals wherever the character stands.
TEST(CharConversions, ReplaceSpecialLetters) {
  struct Case {
    std::string text;
    bool use_context;
    std::string result;
  } cases[] = {
      {"Straße, æble, œuvre, þing", false, "Strasse, aeble, oeuvre, thing"},
      {"Æsop Œuvre Þór", false, "AEsop OEuvre THór"},
      {"Æsop Œuvre Þór", true, "Aesop Oeuvre Thór"},
      {"ÆSOP", true, "AESOP"},     // before a capital
      {"Æ1 Æ", true, "AE1 AE"},    // before a digit, a space, and last
      {"ÆŒa", true, "AEOea"},      // one capital pending at a time
      {"Æé", true, "Aeé"},
      {"Æ\0a"s, true, "AE\0a"s},   // the walk stops at U+0000 and keeps the rest
      {"no specials", true, "no specials"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceSpecialLetters(c.text, c.use_context), c.result) << c.text;
  // Þ is settled by the "a" after it; the malformed byte then ends the walk, so the Æ behind it
  // stays.
  EXPECT_EQ(ReplaceSpecialCapitals("Þa\xff" "Æ"), "Tha\xff" "Æ");
}

// The first character gets no separator, digits and uncased characters before a capital do not
// prevent one, and ß does not count as a capital. The C after U+0000 is left alone.
TEST(CharConversions, InsertBeforeCapitals) {
  struct Case {
    std::string text;
    std::string separator;
    std::string result;
  } cases[] = {
      {"ABC", "-", "A-B-C"},
      {"HelloWorld", " ", "Hello World"},
      {"Hello World", "_", "Hello World"},  // no separator after the gap character
      {"helloÉcole", "_", "hello_École"},
      {"a1B", "_", "a1_B"},
      {"日本A", "--", "日本--A"},
      {"aß", "-", "aß"},
      {"aB\0C"s, "-", "a-B\0C"s},
  };
  for (const Case& c : cases) EXPECT_EQ(InsertBeforeCapitals(c.text, c.separator), c.result) << c.text;
}

// Modes outside the known range, here 99 and -1, act like cmKeep. cmFirstUpper leaves "wORLD" as
// it is, whereas cmTitle also lowers the rest of each word.
TEST(CharConversions, ChangeCaseModes) {
  struct Case {
    TCaseMode mode;
    std::string result;
  } cases[] = {
      {cmKeep, "hello wORLD élan"},       {cmUpper, "HELLO WORLD ÉLAN"},
      {cmLower, "hello world élan"},      {cmTitle, "Hello World Élan"},
      {cmFirstUpper, "Hello wORLD élan"}, {99, "hello wORLD élan"},
      {-1, "hello wORLD élan"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeCase("hello wORLD élan", c.mode), c.result) << c.mode;
}

// A letter after a non-letter starts a word, be it an apostrophe, a hyphen or a digit, hence
// "Abc1Def".
TEST(CharConversions, TitleCaseText) {
  const TextCase cases[] = {
      {"", ""},
      {"o'neil-smith", "O'Neil-Smith"},
      {"ÉCOLE élève", "École Élève"},
      {"abc1def", "Abc1Def"},
      {"a\0b"s, "A\0b"s},
  };
  for (const TextCase& c : cases) EXPECT_EQ(TitleCaseText(c.text), c.result) << c.text;
}

// The result can grow, as "ß" becomes "SS". A malformed byte matters just when it comes first;
// then nothing is changed.
TEST(CharConversions, CapitalizeFirstChar) {
  const TextCase cases[] = {
      {"", ""},
      {"a", "A"},
      {"élan ÉLAN élan", "Élan ÉLAN élan"},
      {"ébc\xff", "Ébc\xff"},
      {"\xff" "abc", "\xff" "abc"},
      {"ßa", "SSa"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(CapitalizeFirstChar(c.text), c.result) << c.text;
}

TEST(CharConversions, RandomCaseChangesOnlyCase) {
  std::string text;
  // This gives 140 letters, so a random choice of case is not expected to turn out all lower or
  // all upper, which the last two checks rely on.
  for (int i = 0; i < 20; ++i) text += "abcdéfÉ ";
  const std::string result = RandomCaseText(text + "\0tail"s);
  // The tail is five bytes, U+0000 included, and must come back untouched; it is cut off before
  // the case comparisons.
  ASSERT_EQ(result.substr(result.size() - 5), "\0tail"s);
  const std::string cased = result.substr(0, result.size() - 5);
  EXPECT_EQ(UTF8LowerCase(cased), UTF8LowerCase(text));
  EXPECT_NE(UTF8LowerCase(cased), cased);
  EXPECT_NE(UTF8UpperCase(cased), cased);
}

// Sets are compared by character, not by byte: è and é share their first byte, yet "éèé" adds è to
// "é", and a lone "\xc3" does not cover é. A character missing from the text is added once even if
// chars repeats it.
TEST(CharConversions, TextsAsSetsOfCharacters) {
  struct MergeCase {
    std::string text, chars, result;
  } merges[] = {
      {"ab", "bcc", "abc"}, {"", "aa", "a"}, {"é", "éèé", "éè"}, {"a", "b\xff", "ab\xff"},
  };
  for (const MergeCase& c : merges) EXPECT_EQ(MergeChars(c.text, c.chars), c.result) << c.chars;

  struct NotInCase {
    std::string text, chars, result;
  } not_in[] = {
      {"abca", "a", "bc"}, {"aébéb", "é", "abb"}, {"abc", "", "abc"}, {"a\0a"s, "a", "\0a"s},
  };
  for (const NotInCase& c : not_in) EXPECT_EQ(CharsNotIn(c.text, c.chars), c.result) << c.text;

  // AllCharsIn takes the set first and the text second, the reverse of the two functions above. An
  // empty text passes with a set that has characters in it.
  struct AllInCase {
    std::string chars, text;
    bool all;
  } all_in[] = {
      {"abc", "", true},      {"abc", "cab", true}, {"abc", "abd", false}, {"", "a", false},
      {"é", "éé", true},      {"\xc3", "é", false}, {"ab", "a\xff", false}, {"a\xff", "a\xff", true},
  };
  for (const AllInCase& c : all_in) EXPECT_EQ(AllCharsIn(c.chars, c.text), c.all) << c.chars << " / " << c.text;
}

// Failure is the closed range 4 to 10; values on both sides of it, negative ones included, are not
// failures.
TEST(CharConversions, IsFailedStatus) {
  for (TJobStatus status : {-1, 0, 1, 2, 3, 11}) EXPECT_FALSE(IsFailedStatus(status)) << status;
  for (TJobStatus status : {4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(IsFailedStatus(status)) << status;
}
