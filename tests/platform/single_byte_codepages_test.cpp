/*
 * Checks the single-byte code page tables against iconv in both directions. The parameterized
 * tests run once for each entry of kCodePages, which pairs a code page with its iconv name. The
 * plain tests at the end cover what iconv cannot settle: how many question marks malformed UTF-8
 * gives, and the private-use values that stand for undefined bytes.
 */
#include "platform/single_byte_codepages.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"
#include "support/iconv_oracle.h"

namespace {

struct CodePageCase {
  TSingleByteCodePage code_page;
  const char* iconv_name;
};

const CodePageCase kCodePages[] = {
    {TSingleByteCodePage::Iso8859_1, "ISO-8859-1"},  {TSingleByteCodePage::Iso8859_2, "ISO-8859-2"},
    {TSingleByteCodePage::Windows1250, "CP1250"},    {TSingleByteCodePage::Windows1251, "CP1251"},
    {TSingleByteCodePage::Windows1252, "CP1252"},    {TSingleByteCodePage::Windows1253, "CP1253"},
};

class SingleByteCodePages : public testing::TestWithParam<CodePageCase> {};

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// What a byte that the code page leaves undefined must read as.
char32_t UndefinedByteCodePoint(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F ? byte : 0xF700 + byte; }

// Where iconv has no character for a byte, the fallback applies: 0x81 would be expected as U+0081
// and 0xAA as U+F7AA.
TEST_P(SingleByteCodePages, EveryByteReadsAsIconvSaysOrKeepsItsValue) {
  const CodePageCase& c = GetParam();
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::optional<std::string> expected = IconvConvert(c.iconv_name, "UTF-8", byte);
    const std::string got = SingleByteToUtf8(c.code_page, byte);
    if (expected)
      EXPECT_EQ(got, *expected) << c.iconv_name << " byte " << b;
    else
      EXPECT_EQ(got, UnicodeToUtf8(UndefinedByteCodePoint(static_cast<unsigned char>(b)))) << c.iconv_name << " byte " << b;
  }
}

// Holds only if no two bytes of a code page share a code point, undefined bytes included;
// otherwise one would come back as the other.
TEST_P(SingleByteCodePages, AllBytesSurviveARoundTrip) {
  const std::string bytes = AllBytes() + AllBytes();
  EXPECT_EQ(Utf8ToSingleByte(GetParam().code_page, SingleByteToUtf8(GetParam().code_page, bytes)), bytes);
}

// Characters from inside and outside the code pages, in runs long enough for the ASCII fast path.
std::string GeneratedText(unsigned seed) {
  static const char32_t kPool[] = {U'a', U'Z', U' ', U'\n', U'é', U'ő', U'Ж', U'Ω', U'€', U'ä',
                                   U'ß', U'č', U'Ł', U'ё', U'ά', U'😀', U'中', U'\u0080', U'\u00A0'};
  std::mt19937 random(seed);
  std::string text;
  for (int i = 0; i < 4000; ++i) {
    // About every third step adds a run of 0 to 19 ASCII letters, so the other characters
    // interrupt runs of varying length.
    if (random() % 3 == 0)
      text.append(random() % 20, 'x');
    else
      AppendUtf8(text, kPool[random() % std::size(kPool)]);
  }
  return text;
}

TEST_P(SingleByteCodePages, WritingMatchesIconvWithOneQuestionMarkPerMissingCharacter) {
  const CodePageCase& c = GetParam();
  const std::string text = GeneratedText(7);
  std::string expected;
  for (size_t i = 0; i < text.size();) {
    const size_t length = DecodeUtf8Char(text, i).length;
    // iconv gets one character at a time, so that one it cannot convert costs a single "?" and not
    // the whole text.
    expected += IconvConvert("UTF-8", c.iconv_name, text.substr(i, length)).value_or("?");
    i += length;
  }
  EXPECT_EQ(Utf8ToSingleByte(c.code_page, text), expected);
  EXPECT_EQ(SingleByteToUtf8(c.code_page, expected), *IconvConvert(c.iconv_name, "UTF-8", expected));
}

INSTANTIATE_TEST_SUITE_P(AllTables, SingleByteCodePages, testing::ValuesIn(kCodePages),
                         [](const auto& info) {
                           std::string name = info.param.iconv_name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so ISO-8859-1 becomes ISO_8859_1.
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// A begun but cut character counts as one sequence: E2 82 gives one mark. ED A0 80 gives three,
// since A0 may not follow ED and each byte is then bad by itself; F4 90 80 80 gives four for the
// same reason.
TEST(SingleByteCodePage, MalformedUtf8BecomesOneQuestionMarkPerBadSequence) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"a\xC3", "a?"},           {"\xE2\x82" "b", "?b"},   {"\xFF\xFE", "??"},
      {"\xED\xA0\x80", "???"},   {"\xC0\xAF", "??"},       {"ok\xF4\x90\x80\x80", "ok????"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToSingleByte(TSingleByteCodePage::Windows1252, c.text), c.expected) << c.text;
}

TEST(SingleByteCodePage, PrivateUseStandInsWriteBackToTheirByteOnlyInTheirCodePage) {
  EXPECT_EQ(SingleByteCodePoint(TSingleByteCodePage::Windows1253, 0xAA), 0xF7AAu);
  EXPECT_EQ(Utf8ToSingleByte(TSingleByteCodePage::Windows1253, UnicodeToUtf8(0xF7AA)), "\xAA");
  EXPECT_EQ(Utf8ToSingleByte(TSingleByteCodePage::Windows1252, UnicodeToUtf8(0xF7AA)), "?");
}

}  // namespace
