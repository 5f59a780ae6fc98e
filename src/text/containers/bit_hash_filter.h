#pragma once
// A one-bit-per-key membership filter: false means the key was surely not added.
#include <cstdint>
#include <string_view>
#include <vector>

// Bytes per bit of the filter; at least 1/8 so that the highest bit's byte exists.
inline constexpr long double BitHashFactor = 0.125L;

class TBitHashFilter {
 public:
  // Throws std::invalid_argument for a bit count below 1.
  explicit TBitHashFilter(int32_t bit_count);

  // Sets the key's bit; counts every call, repeated keys included.
  void Add(std::string_view key);
  bool MayContain(std::string_view key) const;
  void Clear();

  int32_t BitCount() const { return bit_count_; }
  int32_t ByteCount() const { return static_cast<int32_t>(bits_.size()); }
  int32_t AddedCount() const { return added_count_; }
  // Bit b is the bit of value 1 << (b mod 8) in byte b / 8.
  const std::vector<uint8_t>& Bits() const { return bits_; }

 private:
  uint32_t BitOf(std::string_view key) const;

  int32_t bit_count_;
  std::vector<uint8_t> bits_;
  int32_t added_count_ = 0;
};
