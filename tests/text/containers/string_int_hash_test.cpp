/*
 * Exercises a string-to-integer map with a fixed number of buckets: replacement, default values,
 * bucket order and clearing. The bucket test recomputes each key's place with MurmurHash2 modulo
 * the bucket count, so it pins the hash and the order of entries as well as the lookup results.
 */
#include "text/containers/string_int_hash.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "text/containers/murmur_hash2.h"

namespace {

TEST(StringIntHashTest, PutReplacesOrAddsAndKeysAreCaseSensitive) {
  TStringIntHash map(117);
  map.Put("txt", 1);
  map.Put("TXT", 2);
  map.Put("", 3);
  map.Put("txt", 4);
  EXPECT_EQ(map.Count(), 3);
  EXPECT_EQ(map.GetValue("txt", -1), 4);
  EXPECT_EQ(map.GetValue("TXT", -1), 2);
  EXPECT_EQ(map.GetValue("", -1), 3);
  EXPECT_EQ(map.GetValue("Txt", -1), -1);
  EXPECT_FALSE(map.Contains("Txt"));
  EXPECT_TRUE(map.HasItems());
}

TEST(StringIntHashTest, KeysLiveInTheirHashBucketInFirstPutOrder) {
  TStringIntHash map(3);
  const char* keys[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  for (int i = 0; i < 8; ++i) map.Put(keys[i], i);
  map.Put("a", 100);  // keeps its place
  for (int32_t b = 0; b < map.BucketCount(); ++b) {
    // Walking the keys in put order gives the order the bucket must hold; a different hash,
    // prepending instead of appending, or moving "a" when it is replaced could make the lists
    // differ.
    std::vector<std::string> expected;
    for (const char* key : keys)
      if (MurmurHash2(key) % 3 == static_cast<uint32_t>(b)) expected.push_back(key);
    std::vector<std::string> actual;
    for (const TStringIntPair& pair : map.Bucket(b)) actual.push_back(pair.Key);
    EXPECT_EQ(actual, expected) << "bucket " << b;
  }
  EXPECT_EQ(map.GetValue("a", 0), 100);
}

TEST(StringIntHashTest, ClearEmptiesButKeepsTheBuckets) {
  TStringIntHash map(5);
  map.Put("x", 1);
  map.Clear();
  EXPECT_FALSE(map.Contains("x"));
  EXPECT_FALSE(map.HasItems());
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.BucketCount(), 5);
}

TEST(StringIntHashTest, RefusesFewerThanOneBucket) { EXPECT_THROW(TStringIntHash(0), std::invalid_argument); }

}  // namespace
