#include "platform/simd_transcode.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#if defined(__SSE2__)

namespace {

// Byte counters of 16 lanes, summed before they can overflow.
inline size_t SumOfByteLanes(__m128i counters) {
  const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
  return static_cast<size_t>(_mm_cvtsi128_si64(sums)) + static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

}  // namespace

TUtf8CharacterCount CountUtf8Characters(const char* text, size_t size) {
  TUtf8CharacterCount count;
  constexpr size_t kRound = 255 * 16;
  size_t i = 0;
  while (size - i >= 16) {
    __m128i characters = _mm_setzero_si128();
    __m128i four_byte = _mm_setzero_si128();
    // As signed bytes, continuation bytes are -128..-65 and four-byte leads -16..-1.
    for (const size_t round_end = i + std::min(kRound, (size - i) & ~size_t{15}); i < round_end; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
      characters = _mm_sub_epi8(characters, _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-65)));
      const __m128i leads_of_four = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-17)),
                                                  _mm_cmplt_epi8(bytes, _mm_setzero_si128()));
      four_byte = _mm_sub_epi8(four_byte, leads_of_four);
    }
    count.characters += SumOfByteLanes(characters);
    count.four_byte += SumOfByteLanes(four_byte);
  }
  for (; i < size; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    count.characters += (b & 0xC0) != 0x80;
    count.four_byte += b >= 0xF0;
  }
  return count;
}

namespace {

inline __m128i LoadUnits(const char* src, bool big_endian) {
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  return big_endian ? _mm_or_si128(_mm_slli_epi16(units, 8), _mm_srli_epi16(units, 8)) : units;
}

inline __m128i UnitsUnder(__m128i units, int mask) {
  return _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(mask))), _mm_setzero_si128());
}

inline __m128i SurrogatesOf(__m128i units, int first) {
  return _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFC00))),
                         _mm_set1_epi16(static_cast<short>(first)));
}

}  // namespace

TVectorProgress Utf8SizeOfUtf16Blocks(const char* src, size_t units, bool big_endian) {
  // Three bytes a unit, one less below 0x800, one less again below 0x80, two less for a pair;
  // the masks are -1 where they hold, and a lane moves by at most 4 a block.
  constexpr size_t kRound = 4096;
  size_t read = 0;
  int64_t adjustment = 0;
  while (units - read >= 9) {
    __m128i lanes = _mm_setzero_si128();
    for (const size_t round_end = read + 8 * std::min(kRound, (units - read - 1) / 8); read < round_end; read += 8) {
      const __m128i block = LoadUnits(src + 2 * read, big_endian);
      const __m128i next = LoadUnits(src + 2 * read + 2, big_endian);
      const __m128i pairs = _mm_and_si128(SurrogatesOf(block, 0xD800), SurrogatesOf(next, 0xDC00));
      lanes = _mm_add_epi16(lanes, _mm_add_epi16(UnitsUnder(block, 0xFF80), UnitsUnder(block, 0xF800)));
      lanes = _mm_add_epi16(lanes, _mm_add_epi16(pairs, pairs));
    }
    const __m128i sums = _mm_madd_epi16(lanes, _mm_set1_epi16(1));
    alignas(16) int32_t parts[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(parts), sums);
    adjustment += int64_t{parts[0]} + parts[1] + parts[2] + parts[3];
  }
  return {read, static_cast<size_t>(static_cast<int64_t>(3 * read) + adjustment)};
}

void WidenBytesToUtf16(const char* src, size_t count, char16_t* dst) {
  size_t i = 0;
  for (; count - i >= 16; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
  }
  for (; i < count; ++i) dst[i] = static_cast<unsigned char>(src[i]);
}

#else

TVectorProgress Utf8SizeOfUtf16Blocks(const char*, size_t, bool) { return {0, 0}; }

TUtf8CharacterCount CountUtf8Characters(const char* text, size_t size) {
  TUtf8CharacterCount count;
  for (size_t i = 0; i < size; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    count.characters += (b & 0xC0) != 0x80;
    count.four_byte += b >= 0xF0;
  }
  return count;
}

void WidenBytesToUtf16(const char* src, size_t count, char16_t* dst) {
  for (size_t i = 0; i < count; ++i) dst[i] = static_cast<unsigned char>(src[i]);
}

#endif

#if defined(__x86_64__)
namespace {

#define TEXTCONV_AVX2 __attribute__((target("avx2,popcnt,bmi")))

// pshufb patterns, one per 8-bit index, that gather the first bytes_of(index, lane) bytes of
// each lane of a 16-byte block to the front, and how many bytes that makes.
struct TGatherTable {
  alignas(16) std::array<std::array<uint8_t, 16>, 256> shuffle{};
  std::array<uint8_t, 256> length{};
};

template <class BytesOf>
constexpr TGatherTable MakeGatherTable(unsigned lane_width, BytesOf bytes_of) {
  TGatherTable table;
  for (unsigned index = 0; index < 256; ++index) {
    auto& pattern = table.shuffle[index];
    size_t out = 0;
    for (unsigned lane = 0; lane < 16 / lane_width; ++lane)
      for (unsigned k = 0; k < bytes_of(index, lane); ++k) pattern[out++] = static_cast<uint8_t>(lane_width * lane + k);
    table.length[index] = static_cast<uint8_t>(out);
    while (out < 16) pattern[out++] = 0x80;
  }
  return table;
}

// The 16-bit lanes picked by the mask, gathered to the front.
constexpr TGatherTable kLaneCompaction =
    MakeGatherTable(2, [](unsigned mask, unsigned lane) { return 2 * (mask >> lane & 1); });

// The UTF-8 bytes of four 32-bit lanes (1 to 3 bytes each, from the lane's low end), indexed by
// the lanes at or above 0x80 (bits 0-3) and 0x800 (bits 4-7).
constexpr TGatherTable kUtf8Packing = MakeGatherTable(
    4, [](unsigned index, unsigned lane) { return 1 + (index >> lane & 1) + (index >> (lane + 4) & 1); });

TEXTCONV_AVX2 inline __m128i LoadPattern(const std::array<uint8_t, 16>& pattern) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.data()));
}

TEXTCONV_AVX2 inline __m128i Swap16(__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)); }

TEXTCONV_AVX2 inline __m256i Swap32(__m256i v) {
  const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7, 6, 5,
                                         4, 11, 10, 9, 8, 15, 14, 13, 12);
  return _mm256_shuffle_epi8(v, order);
}

// Up to eight host-order UTF-16 units in the output form; the whole block is stored.
template <int kUnitBytes, bool kBigEndian>
TEXTCONV_AVX2 inline void StoreUnits(__m128i units, char* dst) {
  if constexpr (kUnitBytes == 2) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), kBigEndian ? Swap16(units) : units);
  } else {
    const __m256i wide = _mm256_cvtepu16_epi32(units);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), kBigEndian ? Swap32(wide) : wide);
  }
}

template <int kUnitBytes, bool kBigEndian>
TEXTCONV_AVX2 inline void StoreAsciiUnits(__m128i bytes, char* dst) {
  StoreUnits<kUnitBytes, kBigEndian>(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), dst);
  StoreUnits<kUnitBytes, kBigEndian>(_mm_unpackhi_epi8(bytes, _mm_setzero_si128()), dst + 8 * kUnitBytes);
}

// The code point that would start at each of the 16 bytes, one 16-bit lane each; lanes of
// continuation bytes hold nothing useful.
TEXTCONV_AVX2 inline __m256i CodePointsAtEveryByte(__m128i bytes) {
  const __m256i b0 = _mm256_cvtepu8_epi16(bytes);
  const __m256i b1 = _mm256_cvtepu8_epi16(_mm_srli_si128(bytes, 1));
  const __m256i b2 = _mm256_cvtepu8_epi16(_mm_srli_si128(bytes, 2));
  const __m256i low6 = _mm256_set1_epi16(0x3F);
  const __m256i tail1 = _mm256_and_si256(b1, low6);
  const __m256i two = _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(b0, _mm256_set1_epi16(0x1F)), 6), tail1);
  const __m256i three = _mm256_or_si256(
      _mm256_or_si256(_mm256_slli_epi16(b0, 12), _mm256_slli_epi16(tail1, 6)), _mm256_and_si256(b2, low6));
  const __m256i is_ascii = _mm256_cmpgt_epi16(_mm256_set1_epi16(0x80), b0);
  const __m256i is_three = _mm256_cmpgt_epi16(b0, _mm256_set1_epi16(0xDF));
  return _mm256_blendv_epi8(_mm256_blendv_epi8(two, b0, is_ascii), three, is_three);
}

template <int kUnitBytes, bool kBigEndian>
TEXTCONV_AVX2 TVectorProgress ValidUtf8ToUnits(const char* src, size_t size, char* dst) {
  size_t read = 0;
  char* out = dst;
  while (size - read >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + read));
    if (_mm_movemask_epi8(bytes) == 0) {
      StoreAsciiUnits<kUnitBytes, kBigEndian>(bytes, out);
      out += 16 * kUnitBytes;
      read += 16;
      continue;
    }
    // Eight two-byte characters, lead bytes at the even places (Greek, Cyrillic, Hebrew, Arabic).
    const __m128i two_byte_pattern = _mm_and_si128(bytes, _mm_set1_epi16(static_cast<short>(0xC0E0)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(two_byte_pattern, _mm_set1_epi16(static_cast<short>(0x80C0)))) == 0xFFFF) {
      const __m128i units = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(bytes, _mm_set1_epi16(0x1F)), 6),
                                         _mm_and_si128(_mm_srli_epi16(bytes, 8), _mm_set1_epi16(0x3F)));
      StoreUnits<kUnitBytes, kBigEndian>(units, out);
      out += 8 * kUnitBytes;
      read += 16;
      continue;
    }
    const __m128i four_byte_leads = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xF8))), _mm_set1_epi8(char(0xF0)));
    const __m128i continuations = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)));
    const unsigned leads = ~static_cast<unsigned>(_mm_movemask_epi8(continuations)) & 0xFFFF;
    // Characters that start in bytes 0-13 end inside the block; the rest wait for the next one.
    // A four-byte character is left to the caller, and so is what follows it.
    const unsigned four_byte_at = _tzcnt_u32(static_cast<unsigned>(_mm_movemask_epi8(four_byte_leads)) | 0x10000);
    const unsigned limit = four_byte_at < 14 ? four_byte_at : 14;
    if (limit == 0) break;
    const unsigned taken = leads & ((1u << limit) - 1);
    const __m256i code_points = CodePointsAtEveryByte(bytes);
    const unsigned low_mask = taken & 0xFF;
    const unsigned high_mask = taken >> 8;
    StoreUnits<kUnitBytes, kBigEndian>(
        _mm_shuffle_epi8(_mm256_castsi256_si128(code_points), LoadPattern(kLaneCompaction.shuffle[low_mask])), out);
    out += kUnitBytes * _mm_popcnt_u32(low_mask);
    StoreUnits<kUnitBytes, kBigEndian>(
        _mm_shuffle_epi8(_mm256_extracti128_si256(code_points, 1), LoadPattern(kLaneCompaction.shuffle[high_mask])),
        out);
    out += kUnitBytes * _mm_popcnt_u32(high_mask);
    read += limit < 14 ? limit : 14 + _tzcnt_u32((leads >> 14) | 4);
  }
  return {read, static_cast<size_t>(out - dst)};
}

// The UTF-8 bytes of eight code points below U+10000 that are no surrogates, one per 32-bit lane.
TEXTCONV_AVX2 inline size_t StoreUtf8OfEight(__m256i code_points, char* dst) {
  const __m256i low6 = _mm256_set1_epi32(0x3F);
  const __m256i last = _mm256_or_si256(_mm256_and_si256(code_points, low6), _mm256_set1_epi32(0x80));
  const __m256i middle = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(code_points, 6), low6), _mm256_set1_epi32(0x80));
  const __m256i two = _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(code_points, 6), _mm256_set1_epi32(0xC0)),
                                      _mm256_slli_epi32(last, 8));
  const __m256i three = _mm256_or_si256(
      _mm256_or_si256(_mm256_srli_epi32(code_points, 12), _mm256_set1_epi32(0xE0)),
      _mm256_or_si256(_mm256_slli_epi32(middle, 8), _mm256_slli_epi32(last, 16)));
  const __m256i at_least_80 = _mm256_cmpgt_epi32(code_points, _mm256_set1_epi32(0x7F));
  const __m256i at_least_800 = _mm256_cmpgt_epi32(code_points, _mm256_set1_epi32(0x7FF));
  const __m256i forms = _mm256_blendv_epi8(_mm256_blendv_epi8(code_points, two, at_least_80), three, at_least_800);
  const unsigned wide = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(at_least_80)));
  const unsigned wider = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(at_least_800)));
  const unsigned low_index = (wide & 0xF) | (wider & 0xF) << 4;
  const unsigned high_index = (wide >> 4) | (wider >> 4) << 4;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_shuffle_epi8(_mm256_castsi256_si128(forms), LoadPattern(kUtf8Packing.shuffle[low_index])));
  dst += kUtf8Packing.length[low_index];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_shuffle_epi8(_mm256_extracti128_si256(forms, 1), LoadPattern(kUtf8Packing.shuffle[high_index])));
  return kUtf8Packing.length[low_index] + kUtf8Packing.length[high_index];
}

// The UTF-8 form of the code points in the 32-bit lanes before lane `taken`; the lanes from
// there on are cleared, so each packs to one zero byte at the end and is taken off the length.
TEXTCONV_AVX2 inline size_t StoreUtf8OfLanesBefore(__m256i code_points, unsigned taken, char* dst) {
  const __m256i kept = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(taken)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  return StoreUtf8OfEight(_mm256_and_si256(code_points, kept), dst) - (8 - taken);
}

// Stores the UTF-8 form of the eight units at src up to the first one the kernel leaves to the
// caller (a surrogate; for UTF-32 also a value beyond U+FFFF); gives the bytes stored and sets
// how many units were taken.
template <bool kBigEndian>
TEXTCONV_AVX2 inline size_t Utf8OfEightUtf16Units(const char* src, char* dst, unsigned& taken) {
  __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  if (kBigEndian) block = Swap16(block);
  taken = 8;
  if (_mm_testz_si128(block, _mm_set1_epi16(static_cast<short>(0xFF80)))) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(block, block));
    return 8;
  }
  const __m128i surrogates = _mm_cmpeq_epi16(_mm_and_si128(block, _mm_set1_epi16(static_cast<short>(0xF800))),
                                             _mm_set1_epi16(static_cast<short>(0xD800)));
  const unsigned surrogate_bytes = static_cast<unsigned>(_mm_movemask_epi8(surrogates));
  if (surrogate_bytes == 0) return StoreUtf8OfEight(_mm256_cvtepu16_epi32(block), dst);
  taken = _tzcnt_u32(surrogate_bytes) / 2;
  return StoreUtf8OfLanesBefore(_mm256_cvtepu16_epi32(block), taken, dst);
}

template <bool kBigEndian>
TEXTCONV_AVX2 inline size_t Utf8OfEightUtf32Units(const char* src, char* dst, unsigned& taken) {
  __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  if (kBigEndian) block = Swap32(block);
  const __m256i in_bmp = _mm256_cmpeq_epi32(_mm256_and_si256(block, _mm256_set1_epi32(static_cast<int>(0xFFFF0000))),
                                            _mm256_setzero_si256());
  const __m256i surrogates = _mm256_cmpeq_epi32(_mm256_and_si256(block, _mm256_set1_epi32(0xF800)),
                                                _mm256_set1_epi32(0xD800));
  const unsigned left = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(in_bmp, _mm256_set1_epi32(-1))))) |
                        static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(surrogates)));
  taken = 8;
  if (left == 0) return StoreUtf8OfEight(block, dst);
  taken = _tzcnt_u32(left);
  return StoreUtf8OfLanesBefore(block, taken, dst);
}

template <size_t kUnitBytes, size_t (*kUtf8OfEight)(const char*, char*, unsigned&)>
TEXTCONV_AVX2 TVectorProgress UnitsToUtf8(const char* src, size_t units, char* dst) {
  size_t read = 0;
  char* out = dst;
  while (units - read >= 8) {
    unsigned taken;
    out += kUtf8OfEight(src + kUnitBytes * read, out, taken);
    read += taken;
    if (taken < 8) break;
  }
  return {read, static_cast<size_t>(out - dst)};
}

// Which of 32 bytes take three UTF-8 bytes, one bit each.
TEXTCONV_AVX2 inline unsigned ThreeByteForms(__m256i bytes, __m256i rows) {
  const __m256i bit_of_high_nibble = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
  const __m256i low_nibbles = _mm256_set1_epi8(0x0F);
  const __m256i row = _mm256_shuffle_epi8(rows, _mm256_and_si256(bytes, low_nibbles));
  const __m256i high_nibbles = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_nibbles);
  const __m256i bit = _mm256_shuffle_epi8(bit_of_high_nibble, high_nibbles);
  const __m256i not_three = _mm256_cmpeq_epi8(_mm256_and_si256(row, bit), _mm256_setzero_si256());
  return ~static_cast<unsigned>(_mm256_movemask_epi8(not_three));
}

TEXTCONV_AVX2 inline __m256i LoadThreeByteRows(const TThreeByteForms& three_byte) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(three_byte.rows)));
}

TEXTCONV_AVX2 TVectorProgress SingleByteSizeBlocks(const char* src, size_t size, const TThreeByteForms& three_byte) {
  const __m256i rows = LoadThreeByteRows(three_byte);
  size_t read = 0;
  size_t written = 0;
  for (; size - read >= 32; read += 32) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + read));
    const unsigned high = static_cast<unsigned>(_mm256_movemask_epi8(bytes));
    written += 32 + _mm_popcnt_u32(high) + _mm_popcnt_u32(ThreeByteForms(bytes, rows));
  }
  return {read, written};
}

// The UTF-8 bytes of eight single-byte characters: one for each byte below 0x80, two for
// each above, gathered to the front of each pair of lanes.
constexpr TGatherTable kLeadTrailPacking =
    MakeGatherTable(2, [](unsigned high_bytes, unsigned lane) { return 1 + (high_bytes >> lane & 1); });

TEXTCONV_AVX2 inline __m256i LoadRow(const uint8_t (&row)[16]) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)));
}

// Stores the packed UTF-8 bytes of eight characters (their lead and trail bytes interleaved)
// and gives how many there are.
TEXTCONV_AVX2 inline size_t StorePackedPairs(__m128i pairs, unsigned high_bytes, char* dst) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_shuffle_epi8(pairs, LoadPattern(kLeadTrailPacking.shuffle[high_bytes])));
  return kLeadTrailPacking.length[high_bytes];
}

TEXTCONV_AVX2 TVectorProgress SingleByteToUtf8Blocks(const char* src, size_t size, char* dst,
                                                      const TTwoByteForms& forms, const TThreeByteForms& three_byte) {
  const __m256i rows = LoadThreeByteRows(three_byte);
  const __m256i low_nibble_mask = _mm256_set1_epi8(0x0F);
  size_t read = 0;
  char* out = dst;
  for (; size - read >= 32; read += 32) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + read));
    const unsigned high = static_cast<unsigned>(_mm256_movemask_epi8(bytes));
    if (high == 0) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
      out += 32;
      continue;
    }
    if (ThreeByteForms(bytes, rows) != 0) break;
    // A byte below 0x80 is its own lead byte; the others are looked up by their high nibble.
    const __m256i low_nibbles = _mm256_and_si256(bytes, low_nibble_mask);
    const __m256i high_nibbles = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_nibble_mask);
    __m256i lead = _mm256_andnot_si256(_mm256_cmpgt_epi8(_mm256_setzero_si256(), bytes), bytes);
    __m256i trail = _mm256_setzero_si256();
    for (int row = 0; row < 8; ++row) {
      const __m256i in_row = _mm256_cmpeq_epi8(high_nibbles, _mm256_set1_epi8(static_cast<char>(8 + row)));
      const __m256i row_lead = _mm256_shuffle_epi8(LoadRow(forms.lead[row]), low_nibbles);
      const __m256i row_trail = _mm256_shuffle_epi8(LoadRow(forms.trail[row]), low_nibbles);
      lead = _mm256_or_si256(lead, _mm256_and_si256(in_row, row_lead));
      trail = _mm256_or_si256(trail, _mm256_and_si256(in_row, row_trail));
    }
    const __m256i first_pairs = _mm256_unpacklo_epi8(lead, trail);   // bytes 0-7 and 16-23
    const __m256i second_pairs = _mm256_unpackhi_epi8(lead, trail);  // bytes 8-15 and 24-31
    out += StorePackedPairs(_mm256_castsi256_si128(first_pairs), high & 0xFF, out);
    out += StorePackedPairs(_mm256_castsi256_si128(second_pairs), high >> 8 & 0xFF, out);
    out += StorePackedPairs(_mm256_extracti128_si256(first_pairs, 1), high >> 16 & 0xFF, out);
    out += StorePackedPairs(_mm256_extracti128_si256(second_pairs, 1), high >> 24, out);
  }
  return {read, static_cast<size_t>(out - dst)};
}

// UTF-7 with the optional direct characters. Units written as themselves are printable ASCII
// but "+", "\\" and "~", and tab, CR and LF; every other unit is shifted into a Base64 run.
TEXTCONV_AVX2 inline __m256i UnitsEqual(__m256i units, short value) {
  return _mm256_cmpeq_epi16(units, _mm256_set1_epi16(value));
}

// One bit per unit of sixteen, set where the unit is shifted. Signed compares: units from
// 0x8000 up count as below 0x20.
TEXTCONV_AVX2 inline unsigned Utf7ShiftedUnits(__m256i units) {
  const __m256i printable = _mm256_andnot_si256(
      _mm256_or_si256(UnitsEqual(units, '+'), UnitsEqual(units, '\\')),
      _mm256_and_si256(_mm256_cmpgt_epi16(units, _mm256_set1_epi16(0x1F)),
                       _mm256_cmpgt_epi16(_mm256_set1_epi16('~'), units)));
  const __m256i white_space =
      _mm256_or_si256(_mm256_or_si256(UnitsEqual(units, '\t'), UnitsEqual(units, '\n')), UnitsEqual(units, '\r'));
  const __m256i direct = _mm256_or_si256(printable, white_space);
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi16(direct, _mm256_setzero_si256()), 0b1000);
  return ~static_cast<unsigned>(_mm256_movemask_epi8(packed)) & 0xFFFF;
}

TEXTCONV_AVX2 inline __m256i LoadSixteenUnits(const char16_t* src) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
}

// The ASCII characters that a run would take in after it: its Base64 digits and "-".
constexpr std::array<bool, 128> kContinuesRun = [] {
  std::array<bool, 128> table{};
  for (unsigned c = 0; c < 128; ++c)
    table[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
               c == '-';
  return table;
}();

// The Base64 characters of the first `units` (1 to 6) of eight UTF-16 units: 16 bits each,
// high byte first, zero bits after the last; 16 characters are stored, ceil(16 * units / 6) count.
TEXTCONV_AVX2 inline void StoreBase64OfUnits(__m128i block, unsigned units, char* dst) {
  const __m128i kept =
      _mm_cmpgt_epi16(_mm_set1_epi16(static_cast<short>(units)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
  // Each 32-bit lane gets three bytes of the bit stream (b1 b0 b2 b1), from which the four
  // 6-bit groups are shifted into place by two multiplications.
  const __m128i stream = _mm_shuffle_epi8(_mm_and_si128(block, kept),
                                          _mm_setr_epi8(0, 1, 3, 0, 5, 2, 4, 5, 6, 7, 9, 6, 11, 8, 10, 11));
  const __m128i high = _mm_mulhi_epu16(_mm_and_si128(stream, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
  const __m128i low = _mm_mullo_epi16(_mm_and_si128(stream, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
  const __m128i values = _mm_or_si128(high, low);
  // 0-25 pick the offset of "A", 26-51 that of "a", 52-61 that of "0", 62 "+", 63 "/".
  __m128i row = _mm_subs_epu8(values, _mm_set1_epi8(51));
  row = _mm_or_si128(row, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
  const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                        '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_add_epi8(values, _mm_shuffle_epi8(offsets, row)));
}

TEXTCONV_AVX2 TVectorProgress EncodeUtf7Blocks(const char16_t* src, size_t units, char* dst, size_t room,
                                                bool always_terminate) {
  size_t read = 0;
  size_t written = 0;
  while (units - read >= 16 && room - written >= 16) {
    const __m256i block = LoadSixteenUnits(src + read);
    const unsigned shifted = Utf7ShiftedUnits(block);
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(block, block), 0b1000);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + written), _mm256_castsi256_si128(bytes));
    const unsigned direct = _tzcnt_u32(shifted | 0x10000);
    read += direct;
    written += direct;
    if (shifted == 0) continue;
    if (src[read] == '+') {  // a lone "+" is written "+-"
      if (room - written < 2) break;
      dst[written++] = '+';
      dst[written++] = '-';
      ++read;
      continue;
    }
    // A run is taken whole or not at all: its end, the unit after it and every block that
    // holds a part of it must be in reach.
    unsigned length = _tzcnt_u32(~(shifted >> direct));
    size_t end = read + length;
    for (unsigned left_in_block = 16 - direct; length == left_in_block; left_in_block = 16) {
      if (units - end < 16) return {read, written};
      length = _tzcnt_u32(~Utf7ShiftedUnits(LoadSixteenUnits(src + end)));
      end += length;
    }
    const size_t run = end - read;
    const size_t blocks = (run + 5) / 6;
    if (units - read < 6 * (blocks - 1) + 8 || room - written < 16 * blocks + 2) return {read, written};
    char* out = dst + written;
    *out++ = '+';
    for (size_t k = 0; k < blocks; ++k)
      StoreBase64OfUnits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + read + 6 * k)),
                         static_cast<unsigned>(std::min<size_t>(6, run - 6 * k)), out + 16 * k);
    out += (16 * run + 5) / 6;
    // A following Base64 character or "-" would be read as part of the run; the unit after
    // a run is a direct one, so ASCII.
    *out = '-';
    out += always_terminate || kContinuesRun[src[end]];
    read = end;
    written = static_cast<size_t>(out - dst);
  }
  return {read, written};
}

// The 6-bit values of sixteen UTF-7 Base64 characters (0 for the characters that are none),
// and a bit per character that is one. Nibble tables: each low nibble names the rows (high
// nibbles) in which it is no digit.
TEXTCONV_AVX2 inline __m128i Base64Values(__m128i chars, unsigned& digits) {
  const __m128i low_nibbles = _mm_and_si128(chars, _mm_set1_epi8(0x0F));
  const __m128i high_nibbles = _mm_and_si128(_mm_srli_epi32(chars, 4), _mm_set1_epi8(0x0F));
  const __m128i not_in_rows = _mm_shuffle_epi8(
      _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A),
      low_nibbles);
  const __m128i row = _mm_shuffle_epi8(
      _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10),
      high_nibbles);
  const __m128i is_digit = _mm_cmpeq_epi8(_mm_and_si128(not_in_rows, row), _mm_setzero_si128());
  digits = static_cast<unsigned>(_mm_movemask_epi8(is_digit));
  // The offset from character to value by row; "/" shares its row with "+" and takes the one before.
  const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i slashes = _mm_cmpeq_epi8(chars, _mm_set1_epi8('/'));
  // Other characters would give values that carry into their neighbours' bits.
  return _mm_and_si128(is_digit, _mm_add_epi8(chars, _mm_shuffle_epi8(offsets, _mm_add_epi8(high_nibbles, slashes))));
}

// The six UTF-16 units (host order) that sixteen 6-bit values make, in the low 12 bytes.
TEXTCONV_AVX2 inline __m128i UnitsOfBase64Values(__m128i values) {
  const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));    // 12 bits a 16-bit lane
  const __m128i triples = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));     // 24 bits a 32-bit lane
  return _mm_shuffle_epi8(triples, _mm_setr_epi8(1, 2, 6, 0, 4, 5, 9, 10, 14, 8, 12, 13, -1, -1, -1, -1));
}

TEXTCONV_AVX2 TVectorProgress DecodeUtf7Blocks(const char* src, size_t size, char16_t* dst, size_t room) {
  size_t read = 0;
  size_t written = 0;
  while (size - read >= 16 && room - written >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + read));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + written), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + written + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
    const unsigned plus = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('+'))));
    const unsigned direct = _tzcnt_u32(plus | 0x10000);
    read += direct;
    written += direct;
    if (plus == 0) continue;
    // The run behind the "+", sixteen digits (six units) at a time; it is taken only once its
    // end is in reach.
    size_t digit = read + 1;
    size_t units = written;
    for (unsigned length = 16; length == 16;) {
      if (size - digit < 16 || room - units < 8) return {read, written};
      unsigned digits;
      const __m128i values = Base64Values(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + digit)), digits);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + units), UnitsOfBase64Values(values));
      length = _tzcnt_u32(~digits & 0x1FFFF);
      digit += length;
      units += 6 * length / 16;  // bits left over are padding
    }
    // "-" closes the run; right after the "+" it stands for "+".
    if (src[digit] == '-') {
      if (digit == read + 1) dst[units++] = '+';
      ++digit;
    }
    read = digit;
    written = units;
  }
  return {read, written};
}

TEXTCONV_AVX2 inline void Store32(char* dst, const char* src) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src)));
}

// Blocks of 32 bytes; each stretch between dropped CRs is copied as a whole block whose tail
// the next stretch overwrites, so reads run 32 bytes past the block.
TEXTCONV_AVX2 TVectorProgress DropCrBeforeLfBlocks(const char* src, size_t size, char* dst) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  size_t read = 0;
  char* out = dst;
  for (; size - read >= 64; read += 32) {
    const __m256i crs = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + read)), cr);
    const __m256i lfs = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + read + 1)), lf);
    unsigned dropped = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(crs, lfs)));
    size_t stretch = read;
    for (; dropped != 0; dropped &= dropped - 1) {
      const size_t at = read + _tzcnt_u32(dropped);
      Store32(out, src + stretch);
      out += at - stretch;
      stretch = at + 1;
    }
    Store32(out, src + stretch);
    out += read + 32 - stretch;
  }
  return {read, static_cast<size_t>(out - dst)};
}

bool HasAvx2() {
  static const bool has_avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                               __builtin_cpu_supports("bmi");
  return has_avx2;
}

}  // namespace

TVectorProgress ValidUtf8ToUtf16Vector(const char* src, size_t size, char* dst, bool big_endian) {
  if (!HasAvx2()) return {0, 0};
  return big_endian ? ValidUtf8ToUnits<2, true>(src, size, dst) : ValidUtf8ToUnits<2, false>(src, size, dst);
}

TVectorProgress ValidUtf8ToUtf32Vector(const char* src, size_t size, char* dst, bool big_endian) {
  if (!HasAvx2()) return {0, 0};
  return big_endian ? ValidUtf8ToUnits<4, true>(src, size, dst) : ValidUtf8ToUnits<4, false>(src, size, dst);
}

TVectorProgress Utf16ToUtf8Vector(const char* src, size_t units, char* dst, bool big_endian) {
  if (!HasAvx2()) return {0, 0};
  return big_endian ? UnitsToUtf8<2, Utf8OfEightUtf16Units<true>>(src, units, dst)
                    : UnitsToUtf8<2, Utf8OfEightUtf16Units<false>>(src, units, dst);
}

TVectorProgress SingleByteToUtf8Vector(const char* src, size_t size, char* dst, const TTwoByteForms& forms,
                                       const TThreeByteForms& three_byte) {
  if (!HasAvx2()) return {0, 0};
  return SingleByteToUtf8Blocks(src, size, dst, forms, three_byte);
}

TVectorProgress Utf8SizeOfSingleByteBlocks(const char* src, size_t size, const TThreeByteForms& three_byte) {
  if (!HasAvx2()) return {0, 0};
  return SingleByteSizeBlocks(src, size, three_byte);
}

TVectorProgress EncodeUtf7Vector(const char16_t* src, size_t units, char* dst, size_t room, bool always_terminate) {
  if (!HasAvx2()) return {0, 0};
  return EncodeUtf7Blocks(src, units, dst, room, always_terminate);
}

TVectorProgress DecodeUtf7Vector(const char* src, size_t size, char16_t* dst, size_t room) {
  if (!HasAvx2()) return {0, 0};
  return DecodeUtf7Blocks(src, size, dst, room);
}

TVectorProgress DropCrBeforeLfVector(const char* src, size_t size, char* dst) {
  if (!HasAvx2()) return {0, 0};
  return DropCrBeforeLfBlocks(src, size, dst);
}

TVectorProgress Utf32ToUtf8Vector(const char* src, size_t units, char* dst, bool big_endian) {
  if (!HasAvx2()) return {0, 0};
  return big_endian ? UnitsToUtf8<4, Utf8OfEightUtf32Units<true>>(src, units, dst)
                    : UnitsToUtf8<4, Utf8OfEightUtf32Units<false>>(src, units, dst);
}

#else

TVectorProgress ValidUtf8ToUtf16Vector(const char*, size_t, char*, bool) { return {0, 0}; }
TVectorProgress ValidUtf8ToUtf32Vector(const char*, size_t, char*, bool) { return {0, 0}; }
TVectorProgress Utf16ToUtf8Vector(const char*, size_t, char*, bool) { return {0, 0}; }
TVectorProgress Utf32ToUtf8Vector(const char*, size_t, char*, bool) { return {0, 0}; }
TVectorProgress Utf8SizeOfSingleByteBlocks(const char*, size_t, const TThreeByteForms&) { return {0, 0}; }
TVectorProgress SingleByteToUtf8Vector(const char*, size_t, char*, const TTwoByteForms&, const TThreeByteForms&) {
  return {0, 0};
}
TVectorProgress DropCrBeforeLfVector(const char*, size_t, char*) { return {0, 0}; }
TVectorProgress EncodeUtf7Vector(const char16_t*, size_t, char*, size_t, bool) { return {0, 0}; }
TVectorProgress DecodeUtf7Vector(const char*, size_t, char16_t*, size_t) { return {0, 0}; }

#endif
