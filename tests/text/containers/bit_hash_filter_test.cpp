/*
 * Checks the size, bit layout, lookups and add counter of a filter that keeps one bit per key. The
 * tests work out that bit themselves, as MurmurHash2 modulo the bit count, so they know which keys
 * must collide.
 */
#include "text/containers/bit_hash_filter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "text/containers/murmur_hash2.h"

namespace {

TEST(BitHashFilterTest, ByteCountCoversTheHighestBit) {
  for (const auto& [bits, bytes] : {std::pair{1, 1}, {8, 1}, {9, 2}, {16, 2}, {1000, 125}, {1001, 126}}) {
    const TBitHashFilter filter(bits);
    EXPECT_EQ(filter.ByteCount(), bytes) << bits;
  }
  EXPECT_THROW(TBitHashFilter(0), std::invalid_argument);
}

TEST(BitHashFilterTest, AddSetsExactlyTheKeysBit) {
  TBitHashFilter filter(1000);
  filter.Add("C:/dir/file.txt");
  const uint32_t bit = MurmurHash2("C:/dir/file.txt") % 1000;
  for (int32_t b = 0; b < filter.BitCount(); ++b) {
    // Bit b is in byte b / 8, counted from the lowest bit: bit 13 is byte 1, mask 0x20.
    const bool set = (filter.Bits()[b / 8] >> (b % 8) & 1) != 0;
    EXPECT_EQ(set, static_cast<uint32_t>(b) == bit) << b;
  }
  EXPECT_TRUE(filter.MayContain("C:/dir/file.txt"));
}

TEST(BitHashFilterTest, KeysSharingABitCannotBeToldApart) {
  TBitHashFilter filter(16);
  const std::string added = "key0";
  std::string twin;
  std::string apart;
  // Tries key1, key2 and so on until one key shares key0's bit and another does not; a later find
  // of the same kind overwrites the earlier one.
  for (int i = 1; twin.empty() || apart.empty(); ++i) {
    const std::string key = "key" + std::to_string(i);
    (MurmurHash2(key) % 16 == MurmurHash2(added) % 16 ? twin : apart) = key;
  }
  filter.Add(added);
  EXPECT_TRUE(filter.MayContain(twin));
  EXPECT_FALSE(filter.MayContain(apart));
}

TEST(BitHashFilterTest, CountsEveryAddAndClearForgetsAll) {
  TBitHashFilter filter(64);
  filter.Add("a");
  filter.Add("a");
  filter.Add("");
  // The second "a" counts although its bit is already set, and so does the empty key.
  EXPECT_EQ(filter.AddedCount(), 3);
  filter.Clear();
  EXPECT_EQ(filter.AddedCount(), 0);
  EXPECT_FALSE(filter.MayContain("a"));
  EXPECT_FALSE(filter.MayContain(""));
}

}  // namespace
