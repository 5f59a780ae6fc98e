/*
 * Converts text between UTF-8, UTF-16 and single code points, and validates, counts and slices
 * UTF-8. WellFormedPrefix holds the byte-walk rule for what a sequence is; decoding, strict length
 * and scalar validation all go through it, so they agree on where a bad sequence ends. Bulk
 * conversions alternate between a vector kernel and a step of one character that gets past
 * whatever stopped the kernel. Validation picks an AVX2 or a scalar routine at run time, and
 * Utf8ToUtf16 uses its answer to choose between the kernel path and the path that inserts
 * replacement characters.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/simd_transcode.h"
#include "platform/string_fill.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

inline bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Lowest and highest allowed second byte for a lead byte (Unicode table 3-7).
inline bool SecondByteAllowed(unsigned char lead, unsigned char second) {
  // The narrowed ranges keep out overlong forms (E0 9F BF would be U+07FF, which fits two bytes),
  // the surrogates from U+D800 (ED A0 80) and values above U+10FFFF (F4 90 80 80).
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
  }
}

// Returns 0 for bytes that cannot start a character: continuations, C0 and C1 (overlong forms of
// ASCII only) and F5 to FF (beyond U+10FFFF).
inline int SequenceLengthOfLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Number of bytes of the maximal well-formed prefix at p, and whether it is complete.
inline int WellFormedPrefix(const unsigned char* p, size_t available, bool& complete) {
  // Reads p[0] unchecked, so at least one byte must be available. The result is at least 1 even
  // for a bad byte, which keeps the loops of the callers moving.
  int need = SequenceLengthOfLead(p[0]);
  complete = false;
  if (need == 0) return 1;
  if (need == 1) {
    complete = true;
    return 1;
  }
  // A second byte outside the range for its lead is not consumed: E0 80 gives 1, while E2 82 41
  // gives 2, and decoding resumes at the 41.
  if (available < 2 || !SecondByteAllowed(p[0], p[1])) return 1;
  int have = 2;
  while (have < need && static_cast<size_t>(have) < available && IsContinuation(p[have])) ++have;
  complete = have == need;
  return have;
}

// memcpy permits an unaligned address. Byte order does not matter, because callers only test the
// top bit of all eight bytes at once.
inline uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace

// Returns 0 for empty input as well as for a malformed or cut-off character, so a caller cannot
// tell these apart by the result.
int Utf8CharacterStrictLength(const char* p, size_t available) {
  if (available == 0) return 0;
  bool complete;
  int length = WellFormedPrefix(reinterpret_cast<const unsigned char*>(p), available, complete);
  return complete ? length : 0;
}

// Walks back over at most three bytes to find a lead whose sequence runs past the end. A piece
// ending in E2 82 gives 2, since the lead at k = 2 announces three bytes; ending in E2 82 AC it
// gives 0. The caller can hold that many bytes back for the next piece.
size_t Utf8CutSequenceLength(std::string_view piece) {
  const size_t n = piece.size();
  for (size_t k = 1; k <= 3 && k <= n; ++k) {
    const auto b = static_cast<unsigned char>(piece[n - k]);
    if (b < 0x80) return 0;
    if (b >= 0xC0) {
      const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      return length > k ? k : 0;
    }
  }
  return 0;
}

// pos must lie inside the text, since the first byte is read without a check. A malformed sequence
// yields the replacement character with the length of its well-formed prefix, so the next call
// starts at the byte that broke it.
Utf8Decoded DecodeUtf8Char(std::string_view text, size_t pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + pos);
  size_t available = text.size() - pos;
  if (p[0] < 0x80) return {p[0], 1, true};
  bool complete;
  int length = WellFormedPrefix(p, available, complete);
  if (!complete) return {kReplacementChar, static_cast<uint8_t>(length), false};
  char32_t cp;
  switch (length) {
    case 2: cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu); break;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2000 | 0x80 | 0x2C = U+20AC.
    case 3: cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu); break;
    default:
      cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      break;
  }
  return {cp, static_cast<uint8_t>(length), true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // Surrogates have no UTF-8 form; the replacement is made before encoding and also takes three
    // bytes.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacementChar;
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // The recursion is one level deep, because the replacement character falls into the three-byte
    // branch.
    AppendUtf8(out, kReplacementChar);
  }
}

std::string UnicodeToUtf8(char32_t cp) {
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

namespace {

constexpr bool kBigEndianHost = std::endian::native == std::endian::big;

// Writes one unit, or a surrogate pair above the Basic Multilingual Plane: U+1F600 leaves v =
// 0xF600, giving D800 + 3D and DC00 + 200, that is D83D DE00.
inline char16_t* PutUtf16(char16_t* dst, char32_t cp) {
  if (cp < 0x10000) {
    *dst++ = static_cast<char16_t>(cp);
  } else {
    const char32_t v = cp - 0x10000;
    *dst++ = static_cast<char16_t>(0xD800 + (v >> 10));
    *dst++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
  }
  return dst;
}

// Well-formed text: the vector kernel where it can, the character walk for the rest.
size_t ValidUtf8ToUtf16(std::string_view text, char16_t* const out) {
  char16_t* dst = out;
  for (size_t i = 0; i < text.size();) {
    const TVectorProgress done =
        ValidUtf8ToUtf16Vector(text.data() + i, text.size() - i, reinterpret_cast<char*>(dst), kBigEndianHost);
    i += done.read;
    // The kernel counts output in bytes, so two make one unit.
    dst += done.written / 2;
    // Without this exit the decoder below would read past the end of the text.
    if (i == text.size()) break;
    // The kernel stops only before a four-byte character or near the end.
    const Utf8Decoded d = DecodeUtf8Char(text, i);
    i += d.length;
    dst = PutUtf16(dst, d.code_point);
  }
  return static_cast<size_t>(dst - out);
}

// Turns each maximal bad prefix into one replacement character. Output never exceeds one unit per
// input byte, as a bad prefix has at least one byte and a surrogate pair comes from four; the
// caller sizes the buffer by this.
size_t MalformedUtf8ToUtf16(std::string_view text, char16_t* const out) {
  char16_t* dst = out;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      // The cast to unsigned char comes first so that widening cannot extend a sign bit.
      for (int k = 0; k < 8; ++k) dst[k] = static_cast<unsigned char>(text[i + k]);
      dst += 8;
      i += 8;
      continue;
    }
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *dst++ = b;
      ++i;
      continue;
    }
    Utf8Decoded d = DecodeUtf8Char(text, i);
    i += d.length;
    dst = PutUtf16(dst, d.code_point);
  }
  return static_cast<size_t>(dst - out);
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string units;
  Utf8ToUtf16(text, units);
  return units;
}

void Utf8ToUtf16(std::string_view text, std::u16string& units) {
  // No character takes more units than bytes; the kernel stores whole blocks.
  if (IsValidUtf8(text))
    FillString(units, text.size() + kVectorSlack / 2, [&](char16_t* out) { return ValidUtf8ToUtf16(text, out); });
  else
    FillString(units, text.size(), [&](char16_t* out) { return MalformedUtf8ToUtf16(text, out); });
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  AppendUtf16AsUtf8(out, text);
  return out;
}

void AppendUtf16AsUtf8(std::string& out, std::u16string_view text) {
  // Three bytes per unit is the upper bound: a unit on its own needs at most three, and a
  // surrogate pair needs four for two units.
  AppendFilled(out, text.size() * 3 + kVectorSlack, [&](char* const start) {
    char* dst = start;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
      const TVectorProgress done =
          Utf16ToUtf8Vector(reinterpret_cast<const char*>(text.data() + i), n - i, dst, kBigEndianHost);
      // Here read counts UTF-16 units, matching the n - i passed in, while written counts bytes.
      i += done.read;
      dst += done.written;
      // One character: the kernel stops only before a surrogate or near the end.
      for (const size_t block_end = std::min(n, i + 1); i < block_end; ++i) {
        char32_t u = text[i];
        if (u < 0x80) {
          *dst++ = static_cast<char>(u);
          continue;
        }
        // The i + 1 < n test must precede the look at the next unit. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
          u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
          // Together with the loop's own increment this consumes both halves of the pair.
          ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
          // A surrogate without its partner becomes one replacement character, and the unit after
          // it is examined on its own.
          u = kReplacementChar;
        }
        if (u < 0x800) {
          *dst++ = static_cast<char>(0xC0 | (u >> 6));
          *dst++ = static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
          *dst++ = static_cast<char>(0xE0 | (u >> 12));
          *dst++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          *dst++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
          *dst++ = static_cast<char>(0xF0 | (u >> 18));
          *dst++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
          *dst++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          *dst++ = static_cast<char>(0x80 | (u & 0x3F));
        }
      }
    }
    return static_cast<size_t>(dst - start);
  });
}

namespace {

// Steps over eight ASCII bytes at once and otherwise one character at a time; an empty text is
// valid.
bool IsValidUtf8Scalar(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    int length = Utf8CharacterStrictLength(text.data() + i, n - i);
    if (length == 0) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

#if defined(__x86_64__)
// Validation by table lookups on 32 bytes at a time (the Keiser-Lemire method): each byte
// pair (previous, current) is classified by three nibble lookups whose AND is non-zero
// exactly where the pair is malformed; the third and fourth bytes of long sequences are
// checked against the lead bytes two and three places back.
namespace avx2 {

// One bit per kind of malformed pair. A bit survives the AND only when all three nibble tables
// agree on it.
constexpr uint8_t kTooShort = 1 << 0;
constexpr uint8_t kTooLong = 1 << 1;
constexpr uint8_t kOverlong3 = 1 << 2;
constexpr uint8_t kTooLarge = 1 << 3;
constexpr uint8_t kSurrogate = 1 << 4;
constexpr uint8_t kOverlong2 = 1 << 5;
constexpr uint8_t kTooLarge1000 = 1 << 6;
// Shares its bit with kTooLarge1000: both concern a lead 0xF_ followed by 0x8_, and the low nibble
// of the lead separates them. Nibble 0 is overlong, 5 and up are too large, and nibble 4 leaves
// the bit clear because F4 8x is allowed.
constexpr uint8_t kOverlong4 = 1 << 6;
constexpr uint8_t kTwoConts = 1 << 7;
// These kinds do not depend on the low nibble of the first byte, so every entry of kByte1Low must
// carry them.
constexpr uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("avx2"))) inline __m256i Table(const uint8_t (&t)[16]) {
  const __m128i half = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  return _mm256_broadcastsi128_si256(half);
}

__attribute__((target("avx2"))) inline __m256i HighNibbles(__m256i v) {
  // There is no shift on single bytes; the 16-bit shift drags in bits of the neighbouring byte,
  // which the mask removes.
  return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// The bytes of `input` shifted back by N, the gap filled from the end of `previous`.
template <int N>
__attribute__((target("avx2"))) inline __m256i Previous(__m256i input, __m256i previous) {
  // alignr works within each 128-bit half, so the permute first pairs the upper half of previous
  // with the lower half of input, to supply the bytes that cross the middle.
  return _mm256_alignr_epi8(input, _mm256_permute2x128_si256(previous, input, 0x21), 16 - N);
}

// Indexed by the high nibble of the earlier byte. For C0 80 the three tables share only
// kOverlong2; for E2 82 they share nothing, so that pair passes.
constexpr uint8_t kByte1High[16] = {
    kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
    kTwoConts, kTwoConts, kTwoConts, kTwoConts,
    kTooShort | kOverlong2, kTooShort, kTooShort | kOverlong3 | kSurrogate,
    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
constexpr uint8_t kByte1Low[16] = {
    kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
    kCarry | kTooLarge, kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000 | kSurrogate, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000};
constexpr uint8_t kByte2High[16] = {
    kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooShort, kTooShort, kTooShort, kTooShort};

struct Checker {
  // Errors are only ever OR-ed in, so any non-zero byte marks the whole text as malformed.
  __m256i error;
  __m256i previous;
  // Non-zero when the last block ended inside a sequence.
  __m256i previous_incomplete;

  __attribute__((target("avx2"))) Checker()
      : error(_mm256_setzero_si256()), previous(_mm256_setzero_si256()), previous_incomplete(_mm256_setzero_si256()) {}

  // Blocks must come in text order, since each is judged together with the tail of the one before.
  __attribute__((target("avx2"))) void Check(__m256i input) {
    if (_mm256_movemask_epi8(input) == 0) {
      // A block of pure ASCII cannot finish a pending sequence, so a pending one becomes an error
      // here. The full path needs no such step, as its lookups see the previous block.
      error = _mm256_or_si256(error, previous_incomplete);
      previous = input;
      previous_incomplete = _mm256_setzero_si256();
      return;
    }
    const __m256i prev1 = Previous<1>(input, previous);
    const __m256i special = _mm256_and_si256(
        _mm256_and_si256(_mm256_shuffle_epi8(Table(kByte1High), HighNibbles(prev1)),
                         _mm256_shuffle_epi8(Table(kByte1Low), _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)))),
        _mm256_shuffle_epi8(Table(kByte2High), HighNibbles(input)));
    // Saturating subtraction leaves the top bit set only for bytes from E0 up (E0 - 60 = 80, DF -
    // 60 = 7F); the next line does the same from F0 up.
    const __m256i third = _mm256_subs_epu8(Previous<2>(input, previous), _mm256_set1_epi8(0xE0 - 0x80));
    const __m256i fourth = _mm256_subs_epu8(Previous<3>(input, previous), _mm256_set1_epi8(char(0xF0 - 0x80)));
    const __m256i must_continue = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(char(0x80)));
    // kTwoConts is also 0x80, so two continuations in a row cancel against must_continue where a
    // longer lead calls for them. In E2 82 AC both sides are 0x80 at AC; either one alone is an
    // error.
    error = _mm256_or_si256(error, _mm256_xor_si256(must_continue, special));
    // The last three bytes may start a sequence that the next block must finish.
    const __m256i limits = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                            -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, char(0xEF), char(0xDF), char(0xBF));
    // Non-zero only for F0 and up in the third-last byte, E0 and up in the second-last or C0 and
    // up in the last; the 0xFF limits bring all other positions to zero.
    previous_incomplete = _mm256_subs_epu8(input, limits);
    previous = input;
  }
};

__attribute__((target("avx2"))) bool IsValidUtf8(std::string_view text) {
  Checker checker;
  const char* p = text.data();
  const char* const end = p + text.size();
  // The accumulated error is tested only for the block starting in the first 32 bytes of each 4
  // KiB page, which keeps the test cheap; errors found in between stay recorded for the final
  // test.
  for (; end - p >= 32; p += 32) {
    checker.Check(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    // Leave early on the first bad block, as the byte walk would.
    if ((reinterpret_cast<uintptr_t>(p) & 0xFFF) < 32 && !_mm256_testz_si256(checker.error, checker.error)) return false;
  }
  // The tail, padded with zero bytes: a cut-off sequence then meets a byte that is no continuation.
  alignas(32) char tail[32] = {};
  // Copies 0 to 31 bytes, so at least one zero follows. The check runs even on an empty tail,
  // because that is what rejects a sequence left open by the last full block.
  std::memcpy(tail, p, static_cast<size_t>(end - p));
  checker.Check(_mm256_load_si256(reinterpret_cast<const __m256i*>(tail)));
  checker.error = _mm256_or_si256(checker.error, checker.previous_incomplete);
  return _mm256_testz_si256(checker.error, checker.error);
}

}  // namespace avx2
#endif

}  // namespace

bool IsValidUtf8(std::string_view text) {
#if defined(__x86_64__)
  // The processor is asked once. The AVX2 routine is compiled for that instruction set whatever
  // the build flags, so it must not be reached without this test.
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  if (has_avx2) return avx2::IsValidUtf8(text);
#endif
  return IsValidUtf8Scalar(text);
}

bool IsValidUtf16(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0xD800 || unit > 0xDFFF) continue;
    // Rejects a low surrogate that comes first, and a high one at the end or without a low one
    // behind it.
    if (unit >= 0xDC00 || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
    // Skips the low half, which the next round would otherwise reject as unpaired.
    ++i;
  }
  return true;
}

// Counts characters as DecodeUtf8Char splits them, so each malformed prefix counts as one.
size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      i += 8;
      count += 8;
      continue;
    }
    i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : DecodeUtf8Char(text, i).length;
    ++count;
  }
  return count;
}

// Byte offset of the character with this zero-based index, found by walking from the start; an
// index past the end gives text.size().
size_t Utf8CharOffset(std::string_view text, size_t char_index) {
  size_t i = 0;
  while (char_index > 0 && i < text.size()) {
    i += DecodeUtf8Char(text, i).length;
    --char_index;
  }
  return i;
}

// start counts characters from 1, and 0 is treated as 1. With start 2 and count 1 on "aéb", begin
// is 1 and end is 2, which returns "é". The offsets stop at the end of the text, so substr cannot
// throw and an oversized count copies the rest.
std::string Utf8Copy(std::string_view text, size_t start, size_t count) {
  if (start < 1) start = 1;
  size_t begin = Utf8CharOffset(text, start - 1);
  std::string_view rest = text.substr(begin);
  size_t end = Utf8CharOffset(rest, count);
  return std::string(rest.substr(0, end));
}

bool IsAsciiText(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  // Stretches of 256 bytes, so that a text that is not ASCII is known soon.
  constexpr size_t kStretch = 256;
  for (; i + kStretch <= n; i += kStretch) {
    uint64_t acc = 0;
    // OR-ing keeps any top bit that was set, so one test serves all 32 words.
    for (size_t k = 0; k < kStretch; k += 8) acc |= Load8(text.data() + i + k);
    if (acc & kHighBits) return false;
  }
  uint64_t acc = 0;
  for (; i + 8 <= n; i += 8) acc |= Load8(text.data() + i);
  if (acc & kHighBits) return false;
  // At most seven bytes are left here; an empty text passes every loop and counts as ASCII.
  for (; i < n; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}
