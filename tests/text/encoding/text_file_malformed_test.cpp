// Malformed Unicode through the file layer's converters, checked against ICU's
// conversions with U+FFFD substitution (one replacement per maximal ill-formed
// part, as ours).
#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <bit>
#include <random>

#include "text/encoding/text_file.h"

namespace {

// Runs one ICU conversion into a buffer of `capacity` units.
template <class Out, class Convert>
Out IcuConverted(size_t capacity, Convert convert) {
  // The caller passes a capacity for the worst case, so one call suffices and the result is then
  // cut to the reported length. A result that fills the buffer leaves no room for the terminating
  // zero; ICU reports that as a warning, which U_SUCCESS accepts.
  Out out(capacity, 0);
  int32_t length = 0;
  // ICU functions do nothing when the code they are given already holds an error, so it must start
  // out clear.
  UErrorCode error = U_ZERO_ERROR;
  convert(out.data(), static_cast<int32_t>(capacity), &length, &error);
  EXPECT_TRUE(U_SUCCESS(error));
  out.resize(static_cast<size_t>(length));
  return out;
}

constexpr UChar32 kSubstitute = 0xFFFD;

// Three bytes per unit are enough: a single unit, or the U+FFFD put for a lone surrogate, takes at
// most three, and a surrogate pair takes four for its two units.
std::string IcuUtf16ToUtf8(const std::u16string &units) {
  return IcuConverted<std::string>(
      units.size() * 3,
      [&](char *out, int32_t capacity, int32_t *length, UErrorCode *error) {
        u_strToUTF8WithSub(out, capacity, length,
                           reinterpret_cast<const UChar *>(units.data()),
                           static_cast<int32_t>(units.size()), kSubstitute,
                           nullptr, error);
      });
}

// One unit per byte is enough: a four-byte character gives two units, and an ill-formed part of at
// least one byte gives a single U+FFFD.
std::u16string IcuUtf8ToUtf16(const std::string &text) {
  return IcuConverted<std::u16string>(
      text.size(),
      [&](char16_t *out, int32_t capacity, int32_t *length, UErrorCode *error) {
        u_strFromUTF8WithSub(reinterpret_cast<UChar *>(out), capacity, length,
                             text.data(), static_cast<int32_t>(text.size()),
                             kSubstitute, nullptr, error);
      });
}

// Values above U+FFFF need two units; surrogates and values past U+10FFFF shrink to one U+FFFD.
std::u16string IcuUtf32ToUtf16(const std::u32string &values) {
  return IcuConverted<std::u16string>(
      values.size() * 2,
      [&](char16_t *out, int32_t capacity, int32_t *length, UErrorCode *error) {
        u_strFromUTF32WithSub(reinterpret_cast<UChar *>(out), capacity, length,
                              reinterpret_cast<const UChar32 *>(values.data()),
                              static_cast<int32_t>(values.size()), kSubstitute,
                              nullptr, error);
      });
}

std::u32string Utf16ToUtf32(const std::u16string &units) {
  std::u32string values;
  for (size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    // A high surrogate joins only a low one right behind it, and the index check keeps the last
    // unit from looking past the end. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and ++i
    // consumes the second half. A lone surrogate is copied unchanged.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() &&
        units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
      values += 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    else
      values += unit;
  }
  return values;
}

// Code units in the byte order asked for.
template <class Units>
std::string BytesOf(const Units &units, bool big_endian) {
  std::string bytes;
  for (const auto unit : units)
    for (size_t k = 0; k < sizeof unit; ++k) {
      // k counts bytes in output order. For the unit 0x20AC, big-endian shifts by 8 and then 0,
      // giving 20 AC; little-endian shifts by 0 and then 8, giving AC 20.
      const size_t shift = 8 * (big_endian ? sizeof unit - 1 - k : k);
      bytes += static_cast<char>((static_cast<uint32_t>(unit) >> shift) & 0xFF);
    }
  return bytes;
}

// Runs long enough to cross the blocks that fast paths take at once, with every
// kind of unit that is decoded differently; never a leading byte-order mark,
// which the reader drops.
template <class Unit, size_t N>
std::basic_string<Unit> RandomRun(std::mt19937 &random, const Unit (&pool)[N]) {
  std::basic_string<Unit> run;
  // Lengths run from 0 to 149, so empty input is covered as well.
  const size_t length = random() % 150;
  for (size_t i = 0; i < length; ++i)
    run += (random() % 2) ? Unit{'a'} : pool[random() % N];
  // Only the first position matters: 0xFEFF further inside the run is an ordinary character and
  // stays. For runs of single bytes the comparison is never true.
  if (!run.empty() && run[0] == 0xFEFF)
    run[0] = 'b';
  return run;
}

// Pairs a code page with the byte order BytesOf needs to build matching input or expected output.
struct TUnicodeForm {
  TCodePageId code_page;
  bool big_endian;
};
constexpr TUnicodeForm kUtf16Forms[] = {{cpUtf16LE, false}, {cpUtf16BE, true}};
constexpr TUnicodeForm kUtf32Forms[] = {{cpUtf32LE, false}, {cpUtf32BE, true}};

TEST(MalformedUnicode, LoneSurrogatesAndNonCharactersDecodeAsIcuSubstitutes) {
  // Neighbours on both sides of the limits where UTF-8 grows by a byte, such as 0x7FF and 0x800,
  // and the ends of both surrogate ranges. Random order sometimes puts a high half before a low
  // one, so valid pairs occur beside lone halves.
  const char16_t units[] = {0,      0x7F,   0x80,   0x7FF,  0x800,  0xD7FF,
                            0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFEFF,
                            0xFFFE, 0xFFFF, 0x00E9, 0x20AC};
  // Values from 0x80000000 up are negative in ICU's signed UChar32 and must be replaced just like
  // 0x110000.
  const char32_t values[] = {0,        0x7F,       0x80,       0xFFFF,
                             0xD800,   0xDFFF,     0x10000,    0x10FFFF,
                             0x110000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                             0xFEFF,   0x1F600,    0x00FFFFFF, 0x0000D7FF};
  std::mt19937 random(17);
  for (int round = 0; round < 3000; ++round) {
    const std::u16string utf16 = RandomRun(random, units);
    for (const TUnicodeForm &form : kUtf16Forms)
      ASSERT_EQ(DecodeText(BytesOf(utf16, form.big_endian), form.code_page),
                IcuUtf16ToUtf8(utf16))
          << form.code_page << " " << testing::PrintToString(utf16);
    // The expected text goes through UTF-16: the first ICU step already replaces invalid values,
    // so the second finds only whole characters.
    const std::u32string utf32 = RandomRun(random, values);
    for (const TUnicodeForm &form : kUtf32Forms)
      ASSERT_EQ(DecodeText(BytesOf(utf32, form.big_endian), form.code_page),
                IcuUtf16ToUtf8(IcuUtf32ToUtf16(utf32)))
          << form.code_page << " " << testing::PrintToString(utf32);
  }
}

TEST(MalformedUnicode, InvalidUtf8EncodesAsIcuSubstitutes) {
  // Lead bytes of every length, continuation bytes, overlong, surrogate and
  // out-of-range starts.
  const char bytes[] = {'\0',   '\x7F', '\x80', '\xBF', '\xC0', '\xC1', '\xC2',
                        '\xDF', '\xE0', '\xA0', '\xED', '\x9F', '\xEF', '\xF0',
                        '\x90', '\xF4', '\x8F', '\xF5', '\xFF', '\xE2', '\x82',
                        '\xAC', '\xC3', '\xA9', '\xF0', '\x9F', '\x98', '\x80'};
  std::mt19937 random(23);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomRun(random, bytes);
    // Both encodings are checked against this one ICU result; the UTF-32 form only joins its
    // surrogate pairs, so the replacements are the same in number and place.
    const std::u16string utf16 = IcuUtf8ToUtf16(text);
    for (const TUnicodeForm &form : kUtf16Forms)
      ASSERT_EQ(EncodeText(text, form.code_page, false),
                BytesOf(utf16, form.big_endian))
          << form.code_page << " " << testing::PrintToString(text);
    for (const TUnicodeForm &form : kUtf32Forms)
      ASSERT_EQ(EncodeText(text, form.code_page, false),
                BytesOf(Utf16ToUtf32(utf16), form.big_endian))
          << form.code_page << " " << testing::PrintToString(text);
  }
}

} // namespace
