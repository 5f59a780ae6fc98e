#pragma once
// Vector kernels for the encoding paths. Each converts a leading part of its input, block by
// block, and stops at the first block it does not take (or when too little is left); it says
// how far it got and the caller's character-by-character code goes on from there. A kernel
// therefore never changes a result, it only takes over the easy stretches. Without AVX2 the
// kernels take nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Output buffers need this many writable bytes past the end of the result: blocks are stored whole.
constexpr size_t kVectorSlack = 64;

struct TVectorProgress {
  size_t read;     // input units (bytes for UTF-8)
  size_t written;  // output bytes
};

// Well-formed UTF-8 (the caller checked it) as UTF-16 or UTF-32 units in the byte order asked;
// stops before a four-byte character.
TVectorProgress ValidUtf8ToUtf16Vector(const char* src, size_t size, char* dst, bool big_endian);
TVectorProgress ValidUtf8ToUtf32Vector(const char* src, size_t size, char* dst, bool big_endian);

// UTF-16 or UTF-32 bytes (`units` whole units) to UTF-8, while blocks hold no surrogates and,
// for UTF-32, nothing beyond U+FFFF.
TVectorProgress Utf16ToUtf8Vector(const char* src, size_t units, char* dst, bool big_endian);
TVectorProgress Utf32ToUtf8Vector(const char* src, size_t units, char* dst, bool big_endian);

struct TUtf8CharacterCount {
  size_t characters = 0;  // bytes that are no continuation bytes
  size_t four_byte = 0;   // lead bytes of characters beyond U+FFFF
};

// The count for well-formed UTF-8.
TUtf8CharacterCount CountUtf8Characters(const char* text, size_t size);

// The UTF-8 size of the leading whole blocks of a UTF-16 text (a pair of surrogates takes four
// bytes, a lone one the three of U+FFFD): `read` units and `written` bytes. A unit's pair is
// looked for in the next unit, which may lie beyond the blocks.
TVectorProgress Utf8SizeOfUtf16Blocks(const char* src, size_t units, bool big_endian);

// The bytes 0x80-0xFF of a single-byte code page whose UTF-8 form takes three bytes: byte b
// is bit (b >> 4) - 8 of rows[b & 0xF].
struct TThreeByteForms {
  uint8_t rows[16];
};

// The UTF-8 size of the leading whole blocks of a single-byte text whose bytes below 0x80 take
// one byte and the others two, or three as `three_byte` says: `read` bytes, `written` size.
TVectorProgress Utf8SizeOfSingleByteBlocks(const char* src, size_t size, const TThreeByteForms& three_byte);

// Widens bytes to UTF-16 units of the same values.
void WidenBytesToUtf16(const char* src, size_t count, char16_t* dst);

// UTF-7 with the optional direct characters: copies the leading units, whole blocks of eight,
// that are written as themselves (printable ASCII but "+", "\\" and "~"; tab, CR, LF) and
// gives how many.
size_t CopyUtf7DirectUnits(const char16_t* src, size_t units, char* dst);

// The 48 bits of the eight Base64 digits at src, first digit highest; false when one of them
// is no Base64 digit. Inline: it runs once for every eight digits.
#if defined(__SSE2__)
inline __m128i Base64BytesBetween(__m128i bytes, char first, char last) {
  return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(first - 1))),
                       _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(last + 1))));
}

inline bool DecodeEightBase64Digits(const char* src, uint64_t& bits) {
  const __m128i digits = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
  const __m128i upper = Base64BytesBetween(digits, 'A', 'Z');
  const __m128i lower = Base64BytesBetween(digits, 'a', 'z');
  const __m128i decimal = Base64BytesBetween(digits, '0', '9');
  const __m128i plus = _mm_cmpeq_epi8(digits, _mm_set1_epi8('+'));
  const __m128i slash = _mm_cmpeq_epi8(digits, _mm_set1_epi8('/'));
  const __m128i valid = _mm_or_si128(_mm_or_si128(_mm_or_si128(upper, lower), _mm_or_si128(decimal, plus)), slash);
  if ((_mm_movemask_epi8(valid) & 0xFF) != 0xFF) return false;
  // The distance from each character to its digit value.
  const __m128i offsets = _mm_or_si128(
      _mm_or_si128(_mm_and_si128(upper, _mm_set1_epi8(-'A')), _mm_and_si128(lower, _mm_set1_epi8(26 - 'a'))),
      _mm_or_si128(_mm_or_si128(_mm_and_si128(decimal, _mm_set1_epi8(52 - '0')), _mm_and_si128(plus, _mm_set1_epi8(62 - '+'))),
                   _mm_and_si128(slash, _mm_set1_epi8(63 - '/'))));
  const __m128i values = _mm_unpacklo_epi8(_mm_add_epi8(digits, offsets), _mm_setzero_si128());
  // Pairs of digits make 12 bits, pairs of those 24.
  const __m128i twelve = _mm_madd_epi16(values, _mm_set1_epi32(0x00010040));
  const __m128i twenty_four = _mm_madd_epi16(_mm_packs_epi32(twelve, twelve), _mm_set1_epi32(0x00011000));
  bits = static_cast<uint64_t>(static_cast<uint32_t>(_mm_cvtsi128_si32(twenty_four))) << 24 |
         static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(twenty_four, 4)));
  return true;
}
#else
inline bool DecodeEightBase64Digits(const char* src, uint64_t& bits) {
  bits = 0;
  for (int k = 0; k < 8; ++k) {
    const char c = src[k];
    int value;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    else if (c >= '0' && c <= '9') value = c - '0' + 52;
    else if (c == '+') value = 62;
    else if (c == '/') value = 63;
    else return false;
    bits = bits << 6 | static_cast<uint64_t>(value);
  }
  return true;
}
#endif

// True when the 16 bytes at p are all below 0x80.
inline bool SixteenAsciiBytes(const char* p) {
#if defined(__SSE2__)
  return _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) == 0;
#else
  unsigned long long a, b;
  std::memcpy(&a, p, 8);
  std::memcpy(&b, p + 8, 8);
  return ((a | b) & 0x8080808080808080ULL) == 0;
#endif
}
