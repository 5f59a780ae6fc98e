/*
 * Spreads keys over a vector of buckets by hash; each bucket is a short list searched front to
 * back. BucketIndex chooses the bucket for Put, GetValue and Contains alike, so a key has one
 * possible home, and FindIn compares whole keys because different ones can share a bucket. Nothing
 * is rehashed as entries are added, so lookups slow down as buckets fill.
 */
#include "text/containers/string_int_hash.h"

#include <algorithm>
#include <stdexcept>

#include "text/containers/murmur_hash2.h"

TStringIntHash::TStringIntHash(int32_t bucket_count) {
  // With no buckets, BucketIndex would take a remainder by zero.
  if (bucket_count < 1) throw std::invalid_argument("TStringIntHash needs at least one bucket");
  buckets_.resize(static_cast<size_t>(bucket_count));
}

namespace {

// The key's pair in a bucket, or the bucket's end; for const and mutable buckets alike.
template <typename Bucket>
auto FindIn(Bucket& bucket, std::string_view key) {
  return std::find_if(bucket.begin(), bucket.end(), [&](const TStringIntPair& p) { return p.Key == key; });
}

}  // namespace

size_t TStringIntHash::BucketIndex(std::string_view key) const { return MurmurHash2(key) % buckets_.size(); }

void TStringIntHash::Put(std::string_view key, int32_t value) {
  std::vector<TStringIntPair>& bucket = buckets_[BucketIndex(key)];
  const auto it = FindIn(bucket, key);
  if (it != bucket.end())
    it->Value = value;
  else
    bucket.push_back({std::string(key), value});
}

int32_t TStringIntHash::GetValue(std::string_view key, int32_t default_value) const {
  const std::vector<TStringIntPair>& bucket = buckets_[BucketIndex(key)];
  const auto it = FindIn(bucket, key);
  return it != bucket.end() ? it->Value : default_value;
}

bool TStringIntHash::Contains(std::string_view key) const {
  const std::vector<TStringIntPair>& bucket = buckets_[BucketIndex(key)];
  return FindIn(bucket, key) != bucket.end();
}

void TStringIntHash::Clear() {
  for (auto& bucket : buckets_) bucket.clear();
}

// No running total is kept, so this visits every bucket; HasItems stops at the first non-empty
// one.
int32_t TStringIntHash::Count() const {
  size_t count = 0;
  for (const auto& bucket : buckets_) count += bucket.size();
  return static_cast<int32_t>(count);
}

bool TStringIntHash::HasItems() const {
  return std::any_of(buckets_.begin(), buckets_.end(), [](const auto& bucket) { return !bucket.empty(); });
}

int32_t TStringIntHash::BucketCount() const { return static_cast<int32_t>(buckets_.size()); }

// Throws std::out_of_range for a bad index; a negative one converts to a huge unsigned value and
// fails too.
const std::vector<TStringIntPair>& TStringIntHash::Bucket(int32_t index) const { return buckets_.at(index); }
