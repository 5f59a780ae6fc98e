#pragma once
// Vector kernels for the encoding and line-break paths. Each converts a leading part of its
// input, block by block, and stops at the first block it does not take (or when too little is
// left); it says how far it got and the caller's character-by-character code goes on from
// there. A kernel therefore never changes a result, it only takes over the easy stretches.
// Without AVX2 the kernels take nothing.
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

// UTF-16 or UTF-32 bytes (`units` whole units) to UTF-8; stops before a surrogate and, for
// UTF-32, before a value beyond U+FFFF.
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

// The two UTF-8 bytes of each byte 0x80-0xFF of a single-byte code page, by high and low
// nibble: byte b gives lead[(b >> 4) - 8][b & 0xF], trail[(b >> 4) - 8][b & 0xF]. Bytes
// whose form takes three bytes are the ones TThreeByteForms marks; their entries are unused.
struct TTwoByteForms {
  uint8_t lead[8][16];
  uint8_t trail[8][16];
};

// Single-byte text to UTF-8: the leading whole blocks of 32 bytes in which no byte takes three
// UTF-8 bytes. dst needs kVectorSlack bytes past the result: blocks are stored whole.
TVectorProgress SingleByteToUtf8Vector(const char* src, size_t size, char* dst, const TTwoByteForms& forms,
                                       const TThreeByteForms& three_byte);

// Widens bytes to UTF-16 units of the same values.
void WidenBytesToUtf16(const char* src, size_t count, char16_t* dst);

// UTF-7 with the optional direct characters written as themselves (printable ASCII but "+",
// "\\" and "~"; tab, CR, LF) and a run closed by "-" only where the next character needs it, or
// always: the leading units up to the end of a run or of a stretch of direct units, into dst
// with `room` bytes. A run is taken only when its end and the unit after it are in reach.
TVectorProgress EncodeUtf7Vector(const char16_t* src, size_t units, char* dst, size_t room, bool always_terminate);

// UTF-7 bytes to UTF-16 units, read as the codec reads them (bytes outside runs stand for
// themselves, leftover bits of a run are dropped, "-" closes a run and after an empty one
// stands for "+"): the leading part up to the end of a run or of a direct stretch, into dst
// with room for `room` units. A run is taken only when its end is in reach.
TVectorProgress DecodeUtf7Vector(const char* src, size_t size, char16_t* dst, size_t room);

// How far behind its source the result of DropCrBeforeLfVector must start at least: the
// kernel stores whole blocks, which must not reach bytes it has not read yet.
constexpr size_t kCrLfVectorGap = 32;

// Copies the leading whole blocks of [src, src + size) to dst without the CR of every CR LF;
// dst lies at least kCrLfVectorGap bytes before src in the same buffer (the blocks it stores
// whole end inside that gap), or in another buffer with kVectorSlack bytes past the result.
// Stops when fewer than 64 bytes are left.
TVectorProgress DropCrBeforeLfVector(const char* src, size_t size, char* dst);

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
