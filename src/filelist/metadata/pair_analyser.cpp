#include "filelist/metadata/pair_analyser.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/regular_file_reader.h"

namespace {

using TIndexGroup = std::vector<size_t>;

constexpr size_t kPieceSize = 64 * 1024;

std::optional<uint64_t> RegularFileSize(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(info.st_size);
}

// FNV-1a over the whole file; nothing when it cannot be read to its end.
std::optional<uint64_t> ContentHash(const std::string& path) {
  TRegularFileReader reader(path);
  if (reader.State() != TRegularFileState::Open) return std::nullopt;
  uint64_t hash = 14695981039346656037ull;
  std::string piece;
  do {
    piece.clear();
    if (!reader.ReadInto(piece, kPieceSize)) return std::nullopt;
    for (const unsigned char byte : piece) {
      hash ^= byte;
      hash *= 1099511628211ull;
    }
  } while (piece.size() == kPieceSize);
  return hash;
}

// Read side by side, so that a difference ends the comparison where it is.
bool SameContents(const std::string& first_path, const std::string& second_path) {
  TRegularFileReader first(first_path);
  TRegularFileReader second(second_path);
  std::string first_piece;
  std::string second_piece;
  for (;;) {
    first_piece.clear();
    second_piece.clear();
    if (!first.ReadInto(first_piece, kPieceSize) || !second.ReadInto(second_piece, kPieceSize)) return false;
    if (first_piece != second_piece) return false;
    if (first_piece.size() < kPieceSize) return true;
  }
}

// Indices bucketed by a key; buckets of one are of no interest.
template <class Key>
std::vector<TIndexGroup> BucketsOfTwoOrMore(const TIndexGroup& indices, auto key_of) {
  std::unordered_map<Key, TIndexGroup> buckets;
  for (const size_t index : indices) {
    if (const std::optional<Key> key = key_of(index)) buckets[*key].push_back(index);
  }
  std::vector<TIndexGroup> kept;
  for (auto& [key, bucket] : buckets) {
    if (bucket.size() > 1) kept.push_back(std::move(bucket));
  }
  return kept;
}

// Files of one size and hash, split into sets of equal bytes; sets of two or more are
// groups. A hash collision only costs a comparison more.
void AddConfirmedGroups(const TIndexGroup& candidates, const TStringArray& paths, std::vector<TIndexGroup>& groups) {
  std::vector<TIndexGroup> sets;
  for (const size_t index : candidates) {
    const auto same = std::ranges::find_if(
        sets, [&](const TIndexGroup& set) { return SameContents(paths[set.front()], paths[index]); });
    if (same == sets.end()) {
      sets.push_back({index});
    } else {
      same->push_back(index);
    }
  }
  for (TIndexGroup& set : sets) {
    if (set.size() > 1) groups.push_back(std::move(set));
  }
}

}  // namespace

std::vector<TPairRecord> TContentPairAnalyser::Analyse(const TStringArray& paths) {
  TIndexGroup all(paths.size());
  for (size_t index = 0; index < all.size(); ++index) all[index] = index;
  std::vector<TIndexGroup> groups;
  for (const TIndexGroup& same_size :
       BucketsOfTwoOrMore<uint64_t>(all, [&](size_t index) { return RegularFileSize(paths[index]); })) {
    for (const TIndexGroup& same_hash :
         BucketsOfTwoOrMore<uint64_t>(same_size, [&](size_t index) { return ContentHash(paths[index]); }))
      AddConfirmedGroups(same_hash, paths, groups);
  }
  // Every group keeps its indices ascending, so its front is where it first appears.
  std::ranges::sort(groups, {}, [](const TIndexGroup& group) { return group.front(); });
  std::vector<TPairRecord> records(paths.size());
  for (size_t number = 0; number < groups.size(); ++number) {
    for (const size_t index : groups[number]) {
      records[index].Group = static_cast<int32_t>(number + 1);
      records[index].First = paths[groups[number].front()];
    }
  }
  return records;
}
