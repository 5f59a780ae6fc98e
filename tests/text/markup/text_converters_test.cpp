/*
 * Checks the converters for character references, percent encoding and markup removal, first
 * through one parameterized test that compares whole texts, then with closer tests of reference
 * decoding. Those walk the complete list of names and the numbers with a special meaning. Input
 * that cannot be decoded is expected back as it was written.
 */
#include "text/markup/text_converters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "text/markup/named_references.h"

namespace {

// The function pointer lets converters with the same signature share one test body.
struct ConverterCase {
  std::string (*convert)(std::string_view);
  std::string input;
  std::string output;
};

// ConvertTextA also takes a code page, so this wrapper gives it the signature that ConverterCase
// needs.
std::string DecodeReferences(std::string_view text) { return ConvertTextA(text, cpUtf8); }

class TextConverterTest : public testing::TestWithParam<ConverterCase> {};

TEST_P(TextConverterTest, ConvertsTheWholeText) {
  EXPECT_EQ(GetParam().convert(GetParam().input), GetParam().output);
}

// 1114112 is 0x110000, one past the last Unicode character, and 0xD800 is a surrogate, so neither
// is decoded. In percent decoding, %zz, %4% and a final % lack two hex digits and are kept. Markup
// removal drops a style element with its content but keeps the text of a CDATA section, and the
// bracket in 1 < 2 opens no tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextConverterTest,
    testing::Values(
        ConverterCase{DecodeReferences, "&lt;a&gt; &amp;amp; &eacute;&#233;&#xE9;&#XE9; &euro;&nbsp;&Yuml;",
                      "<a> &amp; \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xE2\x82\xAC\xC2\xA0\xC5\xB8"},
        // References that name no character stay as written.
        ConverterCase{DecodeReferences, "& &; &#; &#0; &#xD800; &#1114112; &bogus; &#65 &EACUTE;",
                      "& &; &#; &#0; &#xD800; &#1114112; &bogus; &#65 &EACUTE;"},
        // The list names "amp" without ";" too.
        ConverterCase{DecodeReferences, "&amp", "&"},
        ConverterCase{DecodeReferences, "&#x1F600;", "\xF0\x9F\x98\x80"},
        ConverterCase{ConvertTextB, "a\xC3\xA9 \xF0\x9F\x98\x80\xFF", "a&#233; &#128512;\xFF"},
        ConverterCase{ConvertTextC, "a%20b%2fc%zz%4%C3%A9%", "a b/c%zz%4\xC3\xA9%"},
        ConverterCase{ConvertTextD, "a b/c-._~\xC3\xA9\r\n", "a%20b%2Fc-._~%C3%A9%0D%0A"},
        ConverterCase{ConvertTextE, "<p class=\"x\">a<br/>b</p><!--c--><![CDATA[d]]><style>e</style>1 < 2",
                      "abd1 < 2"}));

// ConvertTextB leaves ASCII alone, including the ampersand. The text comes back only because its
// own ampersand is followed by a space and so starts no reference.
TEST(TextConverterTest, DecodingUndoesEncoding) {
  const std::string text = "Zoë, Łódź, Ελλάδα, 日本 \xF0\x9F\x98\x80 & <ascii>";
  EXPECT_EQ(ConvertTextA(ConvertTextB(text), cpUtf8), text);
  EXPECT_EQ(ConvertTextC(ConvertTextD(text)), text);
}

// With another code page the reference is kept, even for a character that this code page contains.
TEST(TextConverterTest, DecodingReferencesNeedsUtf8Output) {
  EXPECT_EQ(ConvertTextA("&eacute;", cpWindows1250), "&eacute;");
}

// For &notit; no longer name fits, so the listed name not is decoded without a semicolon and it;
// stays behind. The last case has explicit lengths because of its NUL, and shows that decoding
// goes on behind a NUL and behind invalid bytes.
TEST(TextConverterTest, NamedReferencesOfTheWholeListDecode) {
  struct Case {
    std::string input, output;
  } cases[] = {
      {"&alpha; &sum; &hearts; &rArr;", "\u03B1 \u2211 \u2665 \u21D2"},
      {"&Alpha;&ALPHA;&alpha", "\u0391&ALPHA;&alpha"},  // "alpha" needs its ";"
      {"&CounterClockwiseContourIntegral;", "\u2233"},
      {"&acE; &fjlig;", "\u223E\u0333 fj"},              // two characters each
      {"&eacute &copy2024 &AMP", "\u00E9 \u00A92024 &"},  // listed without ";" as well
      {"&notin; &notit; &noti", "\u2209 \u00ACit; \u00ACi"},  // the longest listed name wins
      {"&amp;amp; &&lt;", "&amp; &<"},
      {std::string("\xFF&amp;\xC3 \0&lt&#150;&", 19), std::string("\xFF&\xC3 \0<\u2013&", 10)},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertTextA(c.input, cpUtf8), c.output) << c.input;
}

// The names carry their own semicolon where they have one, so the input adds none. The space
// behind the name keeps a name without a semicolon from running on into the next letter.
TEST(TextConverterTest, EveryListedNameDecodesToItsText) {
  const std::span<const TNamedReference> references = NamedReferences();
  EXPECT_EQ(references.size(), 2231u);
  size_t with_semicolon = 0;
  for (size_t i = 0; i < references.size(); ++i) {
    const TNamedReference& reference = references[i];
    with_semicolon += reference.name.ends_with(';') ? 1 : 0;
    if (i > 0) {
      // Strictly ascending names also rule out duplicates.
      EXPECT_LT(references[i - 1].name, reference.name);
    }
    const std::string input = "x&" + std::string(reference.name) + " y";
    EXPECT_EQ(ConvertTextA(input, cpUtf8), "x" + std::string(reference.text) + " y") << reference.name;
  }
  EXPECT_EQ(with_semicolon, 2125u);
}

// The 27 numbers here and the five below make up the whole range of 32. Each of the 27 is tried in
// decimal and in hex, so both spellings must go through the same mapping.
TEST(TextConverterTest, NumbersFrom0x80To0x9FNameWhatWindows1252HasThere) {
  // The HTML standard's table for numeric references.
  const std::vector<std::pair<int, char32_t>> standard = {
      {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
      {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
      {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
      {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
      {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}};
  ASSERT_EQ(standard.size(), 27u);
  for (const auto& [number, code_point] : standard) {
    const std::string expected = UnicodeToUtf8(code_point);
    char hex[16];
    std::snprintf(hex, sizeof hex, "&#x%X;", number);
    EXPECT_EQ(ConvertTextA("&#" + std::to_string(number) + ";", cpUtf8), expected) << number;
    EXPECT_EQ(ConvertTextA(hex, cpUtf8), expected) << hex;
  }
  // The five the table leaves out stay the controls they are.
  for (int number : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_EQ(ConvertTextA("&#" + std::to_string(number) + ";", cpUtf8), UnicodeToUtf8(number)) << number;
  // The neighbours outside the range stand for themselves.
  EXPECT_EQ(ConvertTextA("&#xA0;&#x7F;", cpUtf8), "\u00A0\x7F");
}

// The value decides and not the count of digits. 150 is 0x96, so it still becomes U+2013 behind
// its zeros, and the row of nines, too large for 64 bits, must not wrap round to some valid
// character.
TEST(TextConverterTest, LeadingZerosOfANumberDoNotMatter) {
  struct Case {
    std::string input, output;
  } cases[] = {
      {"&#0000000000000065;", "A"},
      {"&#x0000000000000000000041;", "A"},
      {"&#000000000000000000000150;", "\u2013"},
      {"&#x00000000001F600;", "\U0001F600"},
      {"&#000000000000000000000000;", "&#000000000000000000000000;"},  // still zero
      {"&#99999999999999999999999;", "&#99999999999999999999999;"},    // beyond every character
      {"&#x110000;", "&#x110000;"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertTextA(c.input, cpUtf8), c.output) << c.input;
}

}  // namespace
