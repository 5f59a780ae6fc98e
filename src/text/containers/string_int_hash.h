#pragma once
// A map from strings (compared byte for byte) to integers with a fixed number of buckets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TStringIntPair {
  std::string Key;
  int32_t Value = 0;
};

class TStringIntHash {
 public:
  // Throws std::invalid_argument for a bucket count below 1.
  explicit TStringIntHash(int32_t bucket_count);

  // Overwrites the value of a present key (its place stays), else appends to its bucket.
  void Put(std::string_view key, int32_t value);
  int32_t GetValue(std::string_view key, int32_t default_value) const;
  bool Contains(std::string_view key) const;
  // Empties every bucket; the bucket count stays.
  void Clear();
  int32_t Count() const;
  bool HasItems() const;

  int32_t BucketCount() const;
  const std::vector<TStringIntPair>& Bucket(int32_t index) const;

 private:
  size_t BucketIndex(std::string_view key) const;

  std::vector<std::vector<TStringIntPair>> buckets_;
};
