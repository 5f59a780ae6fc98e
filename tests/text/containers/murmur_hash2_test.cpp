#include "text/containers/murmur_hash2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HashCase {
  std::string key;
  uint32_t hash;
};

class MurmurHash2Test : public testing::TestWithParam<HashCase> {};

// Expected values come from a separate implementation of the published algorithm
// with this program's seed; they cover every tail length and bytes above 0x7F.
TEST_P(MurmurHash2Test, MatchesTheReferenceValue) { EXPECT_EQ(MurmurHash2(GetParam().key), GetParam().hash); }

INSTANTIATE_TEST_SUITE_P(
    Keys, MurmurHash2Test,
    testing::Values(HashCase{"", 0x106e08d9u}, HashCase{"a", 0xa2d0b27cu}, HashCase{"ab", 0x12d8262au},
                    HashCase{"abc", 0x1c94221bu}, HashCase{"abcd", 0xb11ab5f4u}, HashCase{"abcde", 0x1b897eddu},
                    HashCase{"Hello, world!", 0xbeba9b12u},
                    HashCase{"C:\\\xc3\x9c\xc3\xb1\xc3\xad\\\xe2\x82\xac.txt", 0x2e2b2f88u},
                    HashCase{"\xff\xfe\x80\x01\x7f", 0xde72d772u}));

}  // namespace
