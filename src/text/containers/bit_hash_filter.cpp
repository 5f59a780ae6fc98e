/*
 * Maps each key to one bit of a byte vector, which Add sets and MayContain tests. Different keys
 * may share a bit, so MayContain can return true for a key that was not added.
 */
#include "text/containers/bit_hash_filter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "text/containers/murmur_hash2.h"

TBitHashFilter::TBitHashFilter(int32_t bit_count) : bit_count_(bit_count) {
  if (bit_count < 1) throw std::invalid_argument("TBitHashFilter needs at least one bit");
  // Rounding up gives a last partial group its own byte: 9 bits give 1.125, hence 2 bytes.
  bits_.resize(static_cast<size_t>(std::ceil(bit_count * BitHashFactor)));
}

uint32_t TBitHashFilter::BitOf(std::string_view key) const {
  return MurmurHash2(key) % static_cast<uint32_t>(bit_count_);
}

void TBitHashFilter::Add(std::string_view key) {
  const uint32_t bit = BitOf(key);
  bits_[bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
  ++added_count_;
}

bool TBitHashFilter::MayContain(std::string_view key) const {
  const uint32_t bit = BitOf(key);
  return (bits_[bit / 8] >> (bit % 8) & 1u) != 0;
}

void TBitHashFilter::Clear() {
  std::fill(bits_.begin(), bits_.end(), uint8_t{0});
  added_count_ = 0;
}
