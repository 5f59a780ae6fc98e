/*
 * Checks a search that ignores case yet reports byte position and length in the unmapped text.
 * Hand-picked cases cover characters whose upper case has a different length, and a random test
 * compares the search with a slow oracle built on whole-string ICU mapping. The last test follows
 * the same matching through StringReplace and its flags.
 */
#include "text/strings/case_insensitive_search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/case_mapping.h"
#include "platform/utf8.h"

namespace {

// Byte offsets of the characters followed by the size of the text, so two neighbouring entries
// bound one character and an empty text gives {0}. The loop advances by decoded lengths and so
// needs them to be non-zero, for malformed bytes too.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t pos = 0; pos < text.size(); pos += DecodeUtf8Char(text, pos).length) starts.push_back(pos);
  starts.push_back(text.size());
  return starts;
}

// Oracle: the leftmost run of whole characters whose ICU upper case, mapped as one
// string, equals the needle's.
TTextMatch BruteForceFind(const std::string& text, const std::string& needle) {
  const std::string upper_needle = UTF8UpperCase(needle);
  std::vector<size_t> starts = CharacterStarts(text);
  // Starts are tried left to right and ends nearest first, so the first hit is the leftmost and,
  // for that start, the shortest.
  for (size_t i = 0; i + 1 < starts.size(); ++i)
    for (size_t j = i + 1; j < starts.size(); ++j)
      if (UTF8UpperCase(text.substr(starts[i], starts[j] - starts[i])) == upper_needle)
        return {starts[i], starts[j] - starts[i]};
  return {};
}

}  // namespace

TEST(CaseInsensitiveSearch, FindsMatchesInTheOriginalText) {
  struct Case {
    std::string text, needle;
    size_t position, length;
  } cases[] = {
      {"Hello World", "world", 6, 5},
      {"ıx", "IX", 0, 3},              // dotless i: two bytes that map to one
      {"aſb", "SB", 1, 3},             // long s
      {"Straße!", "STRASSE", 0, 7},    // sharp s maps to two letters
      {"xßy", "ss", 1, 2},
      {"xßy", "s", TTextMatch::npos, 0},  // half a character is no match
      {"ÉCOLE école", "école", 0, 6},
      {"abc", "", TTextMatch::npos, 0},
      {"", "a", TTextMatch::npos, 0},
      {"ab", "abc", TTextMatch::npos, 0},
      {"a\xff" "b\xff" "B", "\xff" "b", 1, 2},  // invalid bytes match themselves
      {std::string("a\0B", 3), std::string("\0b", 2), 1, 2},
  };
  for (const Case& c : cases) {
    TTextMatch match = FindIgnoreCase(c.text, c.needle);
    EXPECT_EQ(match.position, c.position) << c.text << " / " << c.needle;
    // Lengths are compared for hits alone; the 0 in the npos rows is not read.
    if (match.Found()) {
      EXPECT_EQ(match.length, c.length) << c.text << " / " << c.needle;
    }
  }
}

TEST(CaseInsensitiveSearch, FindFromAStartOffset) {
  // The offset skips the match at 0, but the position still counts from the beginning of the text,
  // giving 3. From 7 on just "b" is left.
  EXPECT_EQ(FindIgnoreCase("ab AB ab", "ab", 1).position, 3u);
  EXPECT_EQ(FindIgnoreCase("ab AB ab", "ab", 7).position, TTextMatch::npos);
  EXPECT_TRUE(ContainsIgnoreCase("Größe", "GRÖSSE"));
  EXPECT_FALSE(ContainsIgnoreCase("Größe", "GROSSE"));
}

TEST(CaseInsensitiveSearch, AgreesWithWholeStringMappingOnRandomTexts) {
  // ß maps to SS, ﬀ to FF, ſ to S and ı to I, so a match can differ from the needle in byte
  // length, and a needle can end halfway through a mapped character.
  const std::vector<std::string> alphabet{"a", "A", "s", "S", "ß", "ſ", "ı", "i", "I", "é", "É", "ﬀ", "f", "F", "\xff"};
  std::mt19937 random(7);
  auto random_text = [&](size_t max_chars) {
    std::string s;
    for (size_t n = random() % (max_chars + 1); n > 0; --n) s += alphabet[random() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text = random_text(10), needle = random_text(3);
    if (needle.empty()) continue;
    TTextMatch expected = BruteForceFind(text, needle), found = FindIgnoreCase(text, needle);
    ASSERT_EQ(found.position, expected.position) << text << " / " << needle;
    if (found.Found()) {
      ASSERT_EQ(found.length, expected.length) << text << " / " << needle;
    }
  }
}

TEST(CaseInsensitiveSearch, StringReplaceFlags) {
  // Without rfReplaceAll the first match alone is replaced, and rfIgnoreCase decides which one
  // that is: in "aXa xa" it starts at byte 4 with the flag off and at byte 1 with it on.
  struct Case {
    std::string text, old_text, new_text;
    TReplaceFlags flags;
    std::string expected;
  } cases[] = {
      {"aXa xa", "xa", "-", 0, "aXa -"},
      {"aXa xa", "xa", "-", rfReplaceAll, "aXa -"},
      {"aXa xa", "xa", "-", rfIgnoreCase, "a- xa"},
      {"aXa xa", "xa", "-", rfReplaceAll | rfIgnoreCase, "a- -"},
      {"Maße MASSE masse", "masse", "M", rfReplaceAll | rfIgnoreCase, "M M M"},
      {"ıı İi", "I", "x", rfReplaceAll | rfIgnoreCase, "xx İx"},  // the text between matches keeps its bytes
      {"Ab", "", "x", rfReplaceAll | rfIgnoreCase, "Ab"},
      {"", "a", "x", rfReplaceAll | rfIgnoreCase, ""},
      {"aaa", "AA", "a", rfReplaceAll | rfIgnoreCase, "aa"},  // the replacement is never searched again
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringReplace(c.text, c.old_text, c.new_text, c.flags), c.expected) << c.text << " / " << c.flags;
}
