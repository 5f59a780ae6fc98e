/*
 * Mixes a key into a 32-bit state four bytes at a time, folds in up to three leftover bytes, and
 * ends with shifts that spread high bits into low ones.
 */
#include "text/containers/murmur_hash2.h"

#include <cstddef>

namespace {

constexpr uint32_t kMultiplier = 0x5BD1E995u;
constexpr int kShift = 24;

// The cast keeps bytes from 0x80 up from being sign-extended into the higher bits of a word.
uint32_t Byte(std::string_view key, size_t i) { return static_cast<unsigned char>(key[i]); }

// Little-endian whatever the host's byte order.
uint32_t Word(std::string_view key, size_t i) {
  return Byte(key, i) | Byte(key, i + 1) << 8 | Byte(key, i + 2) << 16 | Byte(key, i + 3) << 24;
}

}  // namespace

uint32_t MurmurHash2(std::string_view key) {
  const size_t length = key.size();
  uint32_t h = MurmurHash2Seed ^ static_cast<uint32_t>(length);
  size_t i = 0;
  for (; length - i >= 4; i += 4) {
    uint32_t k = Word(key, i);
    k *= kMultiplier;
    k ^= k >> kShift;
    k *= kMultiplier;
    h *= kMultiplier;
    h ^= k;
  }
  // For a 7-byte key, bytes 6, 5 and 4 are folded in before a single multiplication.
  switch (length - i) {
    case 3:
      h ^= Byte(key, i + 2) << 16;
      [[fallthrough]];
    case 2:
      h ^= Byte(key, i + 1) << 8;
      [[fallthrough]];
    case 1:
      h ^= Byte(key, i);
      h *= kMultiplier;
  }
  h ^= h >> 13;
  h *= kMultiplier;
  h ^= h >> 15;
  return h;
}
