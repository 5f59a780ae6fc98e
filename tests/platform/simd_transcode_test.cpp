/*
 * Compares the vector conversions between UTF-8, UTF-16, UTF-32 and single-byte code pages with
 * slower references. The kernels may stop early, so their tests look at how much was read and
 * written and compare just that prefix with iconv. The whole-text routines must convert
 * everything, so they are compared in full, with characters placed around block edges. For the
 * code pages the reference is a plain loop over the table. The random generators have fixed seeds,
 * so a failure can be repeated.
 */
#include "platform/simd_transcode.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/single_byte_codepages.h"
#include "platform/utf8.h"
#include "support/block_edge_texts.h"
#include "support/iconv_oracle.h"

namespace {

using namespace std::string_literals;

// Every length from 0 to past two 32-byte blocks, in texts of one- to four-byte characters.
std::vector<std::string> GeneratedTexts() {
  // Ordered by encoded length, because a text draws from the first pool_size entries: 1 and 2 give
  // pure ASCII, 4 adds a two-byte character, 7 the first three-byte one, 11 the rest of those, and
  // 13 the four-byte ones.
  static const char32_t kPool[] = {U'a', U' ', U'\u007F', U'\u0080', U'é', U'\u07FF', U'\u0800', U'€', U'中',
                                   U'\uFFFF', U'\uE000', U'😀', U'\U0010FFFD'};
  std::mt19937 random(7);
  std::vector<std::string> texts;
  for (size_t characters = 0; characters <= 70; ++characters) {
    for (size_t pool_size : {1u, 2u, 4u, 7u, 11u, 13u}) {
      std::string text;
      for (size_t i = 0; i < characters; ++i) AppendUtf8(text, kPool[random() % pool_size]);
      texts.push_back(text);
    }
  }
  return texts;
}

// Continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3 gives
// 0xC0.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One encoding of the wide side. The unit size picks the kernel, the byte order is passed to it,
// and the iconv name must describe the same layout or the comparisons mean nothing.
struct UnitForm {
  const char* iconv_name;
  size_t unit_bytes;
  bool big_endian;
};

constexpr UnitForm kUnitForms[] = {
    {"UTF-16LE", 2, false}, {"UTF-16BE", 2, true}, {"UTF-32LE", 4, false}, {"UTF-32BE", 4, true}};

// Here the source length, and so the `read` of the result, is in bytes of UTF-8; `written` is in
// bytes too.
TVectorProgress ToUnits(const UnitForm& form, const std::string& text, char* dst) {
  return form.unit_bytes == 2 ? ValidUtf8ToUtf16Vector(text.data(), text.size(), dst, form.big_endian)
                              : ValidUtf8ToUtf32Vector(text.data(), text.size(), dst, form.big_endian);
}

// Here the source length and `read` count units, not bytes, so callers multiply `read` by
// unit_bytes before cutting the source.
TVectorProgress FromUnits(const UnitForm& form, const std::string& bytes, char* dst) {
  const size_t units = bytes.size() / form.unit_bytes;
  return form.unit_bytes == 2 ? Utf16ToUtf8Vector(bytes.data(), units, dst, form.big_endian)
                              : Utf32ToUtf8Vector(bytes.data(), units, dst, form.big_endian);
}

// What a kernel wrote must be iconv's conversion of what it read, and it must stop where a
// character starts.
TEST(SimdTranscode, KernelsConvertWholeCharactersAsIconvDoes) {
  for (const std::string& text : GeneratedTexts()) {
    for (const UnitForm& form : kUnitForms) {
      // The largest growth is ASCII to UTF-32, where one byte becomes four.
      std::string out(4 * text.size() + kVectorSlack, '\0');
      const TVectorProgress to = ToUnits(form, text, out.data());
      ASSERT_LE(to.read, text.size());
      // The size is compared first, so text[to.read] is looked at only when something is left
      // unread.
      EXPECT_TRUE(to.read == text.size() || !IsContinuationByte(text[to.read])) << form.iconv_name << " " << text;
      EXPECT_EQ(out.substr(0, to.written), *IconvConvert("UTF-8", form.iconv_name, text.substr(0, to.read)))
          << form.iconv_name << " " << text;

      const std::string units = *IconvConvert("UTF-8", form.iconv_name, text);
      std::string utf8(3 * text.size() + kVectorSlack, '\0');
      const TVectorProgress from = FromUnits(form, units, utf8.data());
      ASSERT_LE(from.read * form.unit_bytes, units.size());
      EXPECT_EQ(utf8.substr(0, from.written), *IconvConvert(form.iconv_name, "UTF-8", units.substr(0, from.read * form.unit_bytes)))
          << form.iconv_name << " " << text;
    }
  }
}

// Guards against kernels that quietly take nothing: on AVX2 machines whole blocks are theirs.
TEST(SimdTranscode, KernelsTakeWholeBlocksOfEasyText) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  // 64 bytes, two full 32-byte blocks, ending in the highest ASCII value. The two-byte text below
  // is also 64 bytes but only 32 characters, hence 32 units on the way back.
  const std::string text = std::string(40, 'a') + std::string(24, '\x7F');
  const std::string two_byte = [] {
    std::string s;
    for (int i = 0; i < 32; ++i) s += "\xC3\xA9";
    return s;
  }();
  std::string out(4 * 64 + kVectorSlack, '\0');
  for (const UnitForm& form : kUnitForms) {
    EXPECT_EQ(ToUnits(form, text, out.data()).read, 64u) << form.iconv_name;
    EXPECT_EQ(ToUnits(form, two_byte, out.data()).read, 64u) << form.iconv_name;
    EXPECT_EQ(FromUnits(form, *IconvConvert("UTF-8", form.iconv_name, two_byte), out.data()).read, 32u)
        << form.iconv_name;
  }
}

// Surrogates, values beyond U+FFFF and four-byte characters are left to the caller: the
// kernels stop right before them.
TEST(SimdTranscode, KernelsStopRightBeforeWhatTheyLeaveToTheCaller) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  std::string out(256, '\0');
  // A \x escape takes in every hex digit that follows, so the letter after a surrogate must lie
  // beyond f; with i the escape ends where it should.
  for (const std::u16string& units : {u"abcdefgh\xD800ijklmnop"s, u"abcdefg\u00E9\u20AC\xDC00ijklmnop"s,
                                       u"abcdefg\u00E9\u20AC\U0001F600klmnop"s}) {
    // Gives 8 for the first text and 9 for the other two, whose é and € make the kernel handle
    // mixed lengths before it stops. In the last one 0xD83D is the high half of U+1F600.
    const size_t stop = units.find_first_of(u"\xD800\xD83D\xDC00");
    const TVectorProgress done =
        Utf16ToUtf8Vector(reinterpret_cast<const char*>(units.data()), units.size(), out.data(), false);
    EXPECT_EQ(done.read, stop);
    EXPECT_EQ(out.substr(0, done.written), Utf16ToUtf8(units.substr(0, stop)));
  }
  // A valid character beyond U+FFFF, a surrogate, and the first value past the Unicode range. Each
  // replaces the k at index 10, so exactly ten values may be read.
  for (char32_t left_out : {U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}}) {
    std::u32string values = U"abcdefghijk\u20ACmnop";
    values[10] = left_out;
    EXPECT_EQ(Utf32ToUtf8Vector(reinterpret_cast<const char*>(values.data()), values.size(), out.data(), false).read,
              10u);
  }
  const std::string four_byte = "abcdefgh\xF0\x9F\x98\x80ijklmnopqrstuvwxyz";
  EXPECT_EQ(ValidUtf8ToUtf16Vector(four_byte.data(), four_byte.size(), out.data(), false).read, 8u);
}

TEST(SimdTranscode, WholeTextRoutinesMatchIconvAroundBlockEdges) {
  for (const std::string& text : CharacterAtEveryOffset({"", "z", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"})) {
    const std::string units = *IconvConvert("UTF-8", "UTF-16LE", text);
    // Views iconv's little-endian bytes as char16_t, which gives the right units only on a
    // little-endian machine.
    const std::u16string expected(reinterpret_cast<const char16_t*>(units.data()), units.size() / 2);
    EXPECT_EQ(Utf8ToUtf16(text), expected) << text;
    EXPECT_EQ(Utf16ToUtf8(expected), text) << text;
  }
}

TEST(SimdTranscode, LoneSurrogatesBecomeOneReplacementWhereverTheyStand) {
  for (const std::string& background : BlockEdgeBackgrounds()) {
    const std::u16string unit = Utf8ToUtf16(background);
    for (size_t offset = 0; offset <= kLastBlockEdgeOffset; ++offset) {
      const std::string text = CharacterAtOffset(background, offset, "\xEF\xBF\xBD");
      std::u16string units = Utf8ToUtf16(text);
      // The text has U+FFFD, a single unit, after `offset` copies of the background. Overwriting
      // that unit with a lone low surrogate must convert back to the very same text. The index is
      // scaled because a background character may take two units: offset 5 is then index 10.
      units[offset * unit.size()] = u'\xDC00';
      EXPECT_EQ(Utf16ToUtf8(units), text) << offset;
    }
  }
}

// Reference conversions built from the code page's own table, one character at a time.
std::string SingleByteReferenceDecode(TSingleByteCodePage code_page, const std::string& bytes) {
  // The cast matters where char is signed: 0xE9 would otherwise reach the table lookup as a
  // negative number.
  std::string text;
  for (char b : bytes) AppendUtf8(text, SingleByteCodePoint(code_page, static_cast<unsigned char>(b)));
  return text;
}

// Searches all 256 bytes for each character. A character without a byte and a malformed sequence
// both keep the initial '?', the latter because the loop condition fails at once. Progress relies
// on the decoded length being above zero for malformed input too.
std::string SingleByteReferenceEncode(TSingleByteCodePage code_page, const std::string& text) {
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    const Utf8Decoded decoded = DecodeUtf8Char(text, i);
    i += decoded.length;
    char byte = '?';
    for (int b = 0; b < 256 && decoded.valid; ++b)
      if (SingleByteCodePoint(code_page, static_cast<unsigned char>(b)) == decoded.code_point) byte = static_cast<char>(b);
    bytes += byte;
  }
  return bytes;
}

TEST(SimdTranscode, SingleByteCodePagesAgreeWithTheirTablesAroundBlockEdges) {
  // A three-byte form (the euro sign), a character no code page here holds, a malformed byte.
  const std::vector<std::string> specials = {"", "\xC5\x99", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                             "\xC3", "\xFF"};
  for (TSingleByteCodePage code_page : {TSingleByteCodePage::Windows1250, TSingleByteCodePage::Windows1251,
                                        TSingleByteCodePage::Windows1253}) {
    for (const std::string& text : CharacterAtEveryOffset(specials)) {
      const std::string bytes = Utf8ToSingleByte(code_page, text);
      EXPECT_EQ(bytes, SingleByteReferenceEncode(code_page, text)) << text;
      // Decoding starts from what the encoder wrote, so bytes it never produces are not covered
      // here; the random bytes of the next test reach those.
      EXPECT_EQ(SingleByteToUtf8(code_page, bytes), SingleByteReferenceDecode(code_page, bytes)) << text;
    }
  }
}

// Runs of bytes of every kind, long enough for several 32-byte blocks: all bytes, bytes of
// 0x80 and above only, and mostly ASCII with now and then any byte.
TEST(SimdTranscode, SingleByteDecodingAgreesWithTheTableOnRandomBytes) {
  std::mt19937 random(1250);
  for (TSingleByteCodePage code_page :
       {TSingleByteCodePage::Iso8859_1, TSingleByteCodePage::Iso8859_2, TSingleByteCodePage::Windows1250,
        TSingleByteCodePage::Windows1251, TSingleByteCodePage::Windows1252, TSingleByteCodePage::Windows1253}) {
    for (int round = 0; round < 300; ++round) {
      // Lengths run from 0 to 199, so the longest texts hold six full blocks and a tail.
      std::string bytes(random() % 200, '\0');
      for (char& b : bytes) {
        const unsigned any = random() % 256;
        // The round picks the kind. Round 1 sets the high bit, turning 0x41 into 0xC1. Round 2
        // reduces to ASCII in 39 of 40 draws, so that a rare high byte lands inside otherwise
        // plain blocks.
        b = static_cast<char>(round % 3 == 0 ? any : round % 3 == 1 ? 0x80 | any : random() % 40 ? any % 0x80 : any);
      }
      ASSERT_EQ(SingleByteToUtf8(code_page, bytes), SingleByteReferenceDecode(code_page, bytes)) << round;
    }
  }
}

}  // namespace
