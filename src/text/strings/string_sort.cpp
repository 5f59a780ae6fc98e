#include "text/strings/string_sort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/parallel_parts.h"
#include "text/strings/trim.h"

namespace {

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }


// A text whose upper-case form is the text itself, found without mapping it.
bool IsOwnUpperCase(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsAscii(c) && !(c >= 'a' && c <= 'z'); });
}

// Upper-casing without a language looks at no neighbouring characters, so a
// text can be mapped piece by piece: ASCII directly, two-byte characters from a
// table, and only the rest through the full mapping.
class TTwoByteUpperCase {
 public:
  TTwoByteUpperCase() {
    for (char32_t code = kFirst; code < kEnd; ++code) {
      const char bytes[] = {static_cast<char>(0xc0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3f))};
      upper_[code - kFirst] = UTF8UpperCase(std::string_view(bytes, 2));
    }
  }

  // The upper-case form of the two-byte character at text[0], if it is one.
  const std::string* Find(std::string_view text) const {
    if (text.size() < 2 || Utf8CharacterStrictLength(text.data(), 2) != 2) return nullptr;
    const char32_t code =
        (static_cast<unsigned char>(text[0]) & 0x1fu) << 6 | (static_cast<unsigned char>(text[1]) & 0x3fu);
    return &upper_[code - kFirst];
  }

 private:
  static constexpr char32_t kFirst = 0x80;
  static constexpr char32_t kEnd = 0x800;
  std::string upper_[kEnd - kFirst];
};

// Appends UTF8UpperCase(text).
void AppendUpperCase(std::string& out, std::string_view text) {
  static const TTwoByteUpperCase two_byte_upper;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = pos;
    if (IsAscii(text[pos])) {
      while (end < text.size() && IsAscii(text[end])) ++end;
      const size_t from = out.size();
      out.append(text, pos, end - pos);
      std::transform(out.begin() + from, out.end(), out.begin() + from, AsciiUpperChar);
    } else if (const std::string* upper = two_byte_upper.Find(text.substr(pos))) {
      out += *upper;
      end = pos + 2;
    } else {
      while (end < text.size() && !IsAscii(text[end])) ++end;
      out += UTF8UpperCase(text.substr(pos, end - pos));
    }
    pos = end;
  }
}

// The bytes Trim removes from either end.
constexpr std::string_view kBlankBytes(
    "\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x20",
    33);

// The line as Trim gives it, without a copy.
std::string_view TrimmedView(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlankBytes);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlankBytes) - first + 1);
}

// The key's text before upper-casing: from the column-th character on, then
// from the delimiter on.
std::string_view CutKey(std::string_view text, int32_t column, std::string_view delimiter) {
  if (column > 1) text = text.substr(Utf8CharOffset(text, static_cast<size_t>(column - 1)));
  if (!delimiter.empty()) {
    if (size_t at = text.find(delimiter); at != std::string_view::npos) text = text.substr(at);
  }
  return text;
}

// An element's place in the sort. Elements are sorted by eight key bytes at a
// time, as one number, and only groups that tie on them look further.
struct SortEntry {
  uint64_t chunk;  // key bytes from the current depth on, big-endian, zero padded
  const char* key;
  uint32_t key_size;
  uint32_t index;
};

constexpr size_t kChunkBytes = sizeof(uint64_t);

uint64_t ChunkAt(const SortEntry& entry, size_t depth) {
  if constexpr (std::endian::native == std::endian::little) {
    if (entry.key_size >= depth + kChunkBytes) {
      uint64_t chunk = 0;
      std::memcpy(&chunk, entry.key + depth, kChunkBytes);
      return __builtin_bswap64(chunk);
    }
  }
  uint64_t chunk = 0;
  for (size_t i = depth; i < depth + kChunkBytes; ++i)
    chunk = (chunk << 8) | (i < entry.key_size ? static_cast<unsigned char>(entry.key[i]) : 0u);
  return chunk;
}

// Key bytes left from depth on, up to a chunk: among equal chunks the shorter
// rest is a prefix of the longer and comes first.
size_t RestAt(const SortEntry& entry, size_t depth) {
  return std::min(entry.key_size > depth ? entry.key_size - depth : 0, kChunkBytes);
}

// Keys from depth on, then the elements' own bytes.
class TEntryOrder {
 public:
  explicit TEntryOrder(const TStringArray& elements) : elements_(elements) {}

  bool Less(const SortEntry& a, const SortEntry& b, size_t depth) const {
    const size_t a_rest = a.key_size > depth ? a.key_size - depth : 0;
    const size_t b_rest = b.key_size > depth ? b.key_size - depth : 0;
    const size_t common = std::min(a_rest, b_rest);
    if (common > 0) {
      if (int order = std::memcmp(a.key + depth, b.key + depth, common); order != 0) return order < 0;
    }
    if (a_rest != b_rest) return a_rest < b_rest;
    return ElementLess(a, b);
  }

  // Whole order of entries whose chunks hold their first key bytes.
  bool LessFromStart(const SortEntry& a, const SortEntry& b) const {
    return a.chunk != b.chunk ? a.chunk < b.chunk : Less(a, b, 0);
  }

  bool ElementLess(const SortEntry& a, const SortEntry& b) const { return elements_[a.index] < elements_[b.index]; }

 private:
  const TStringArray& elements_;
};

// Small groups, and groups whose keys agree on a long start (which would
// otherwise nest deeply), are sorted by whole comparisons.
constexpr ptrdiff_t kCompareSortBelow = 32;
constexpr size_t kDeepestChunks = 32;

void SetChunks(SortEntry* first, SortEntry* last, size_t depth) {
  for (SortEntry* entry = first; entry != last; ++entry) entry->chunk = ChunkAt(*entry, depth);
}

// Sorts [first, last), whose keys agree on their first depth bytes and whose
// chunks hold the bytes from depth on.
void SortFromDepth(SortEntry* first, SortEntry* last, size_t depth, const TEntryOrder& order) {
  if (last - first < 2) return;
  if (last - first < kCompareSortBelow || depth >= kDeepestChunks * kChunkBytes) {
    std::sort(first, last, [&](const SortEntry& a, const SortEntry& b) { return order.Less(a, b, depth); });
    return;
  }
  auto chunk_less = [depth](const SortEntry& a, const SortEntry& b) {
    if (a.chunk != b.chunk) return a.chunk < b.chunk;
    return RestAt(a, depth) < RestAt(b, depth);
  };
  std::sort(first, last, chunk_less);
  for (SortEntry* group = first; group != last;) {
    SortEntry* group_end = group + 1;
    while (group_end != last && !chunk_less(*group, *group_end)) ++group_end;
    if (RestAt(*group, depth) == kChunkBytes) {
      SetChunks(group, group_end, depth + kChunkBytes);
      SortFromDepth(group, group_end, depth + kChunkBytes, order);
    } else {  // the keys end here and are equal
      std::sort(group, group_end, [&](const SortEntry& a, const SortEntry& b) { return order.ElementLess(a, b); });
    }
    group = group_end;
  }
}

// Large arrays are keyed and sorted on several threads.
constexpr size_t kElementsPerPart = 1 << 16;

// The keys of one part of the elements. key_of gives a key that is a part of
// the element itself, or appends the key to the part's buffer and gives nothing.
template <typename KeyOf>
void MakeEntries(const TStringArray& elements, size_t begin, size_t end, std::string& keys,
                 std::vector<SortEntry>& entries, const KeyOf& key_of) {
  size_t bytes = 0;
  for (size_t i = begin; i < end; ++i) bytes += elements[i].size();
  keys.reserve(bytes);
  std::vector<size_t> offsets(end - begin);
  for (size_t i = begin; i < end; ++i) {
    const size_t offset = keys.size();
    offsets[i - begin] = offset;
    const std::optional<std::string_view> own_key = key_of(keys, elements[i]);
    if (own_key) {
      entries[i] = {0, own_key->data(), static_cast<uint32_t>(own_key->size()), static_cast<uint32_t>(i)};
    } else {
      entries[i] = {0, nullptr, static_cast<uint32_t>(keys.size() - offset), static_cast<uint32_t>(i)};
    }
  }
  // The buffer is complete, so it moves no more.
  for (size_t i = begin; i < end; ++i)
    if (entries[i].key == nullptr) entries[i].key = keys.data() + offsets[i - begin];
  SetChunks(entries.data() + begin, entries.data() + end, 0);
}

// Splitters that cut the entries into parts of about equal size, from a sample.
std::vector<SortEntry> Splitters(const std::vector<SortEntry>& entries, size_t parts, const TEntryOrder& order) {
  constexpr size_t kSamplesPerPart = 64;
  const size_t samples = std::min(entries.size(), parts * kSamplesPerPart);
  std::vector<SortEntry> sample;
  for (size_t i = 0; i < samples; ++i) sample.push_back(entries[entries.size() * i / samples]);
  std::sort(sample.begin(), sample.end(),
            [&](const SortEntry& a, const SortEntry& b) { return order.LessFromStart(a, b); });
  std::vector<SortEntry> splitters;
  for (size_t part = 1; part < parts; ++part) splitters.push_back(sample[samples * part / parts]);
  return splitters;
}

// Sorts the entries: distributes them among the parts by the splitters, then
// sorts each part on its own thread. The parts need no merging.
std::vector<SortEntry> SortEntries(const std::vector<SortEntry>& entries, size_t parts, const TEntryOrder& order) {
  const size_t count = entries.size();
  const std::vector<SortEntry> splitters = Splitters(entries, parts, order);
  std::vector<uint32_t> bucket_of(count);
  // counts[slice][bucket], then turned into where each slice writes in each bucket.
  std::vector<std::vector<size_t>> counts(parts, std::vector<size_t>(parts, 0));
  ForEachPart(parts, [&](size_t slice) {
    for (size_t i = PartBegin(count, parts, slice); i < PartBegin(count, parts, slice + 1); ++i) {
      const auto after =
          std::upper_bound(splitters.begin(), splitters.end(), entries[i],
                           [&](const SortEntry& a, const SortEntry& b) { return order.LessFromStart(a, b); });
      bucket_of[i] = static_cast<uint32_t>(after - splitters.begin());
      ++counts[slice][bucket_of[i]];
    }
  });
  std::vector<size_t> bucket_begin(parts + 1, 0);
  size_t next = 0;
  for (size_t bucket = 0; bucket < parts; ++bucket) {
    bucket_begin[bucket] = next;
    for (size_t slice = 0; slice < parts; ++slice) {
      const size_t slice_count = counts[slice][bucket];
      counts[slice][bucket] = next;
      next += slice_count;
    }
  }
  bucket_begin[parts] = count;
  std::vector<SortEntry> sorted(count);
  ForEachPart(parts, [&](size_t slice) {
    for (size_t i = PartBegin(count, parts, slice); i < PartBegin(count, parts, slice + 1); ++i)
      sorted[counts[slice][bucket_of[i]]++] = entries[i];
  });
  ForEachPart(parts, [&](size_t bucket) {
    SortFromDepth(sorted.data() + bucket_begin[bucket], sorted.data() + bucket_begin[bucket + 1], 0, order);
  });
  return sorted;
}

// Sorts arr by the keys key_of gives once per element, equal keys by the
// elements' bytes. The order is total, so descending is the exact reverse.
template <typename KeyOf>
void SortByKeys(TStringArray& arr, bool descending, const KeyOf& key_of) {
  if (arr.size() < 2) return;
  const size_t count = arr.size();
  const size_t parts = ParallelPartCount(count, kElementsPerPart);
  std::vector<std::string> keys(parts);
  std::vector<SortEntry> entries(count);
  ForEachPart(parts, [&](size_t part) {
    MakeEntries(arr, PartBegin(count, parts, part), PartBegin(count, parts, part + 1), keys[part], entries, key_of);
  });
  const TEntryOrder order(arr);
  entries = SortEntries(entries, parts, order);
  TStringArray sorted(count);
  ForEachPart(parts, [&](size_t part) {
    for (size_t i = PartBegin(count, parts, part); i < PartBegin(count, parts, part + 1); ++i)
      sorted[descending ? count - 1 - i : i] = std::move(arr[entries[i].index]);
  });
  arr = std::move(sorted);
}

// The upper-case form of text, appended to keys unless it is text itself.
std::optional<std::string_view> UpperCaseKey(std::string& keys, std::string_view text) {
  if (IsOwnUpperCase(text)) return text;
  AppendUpperCase(keys, text);
  return std::nullopt;
}

void SortByUpperCase(TStringArray& arr, bool descending) {
  SortByKeys(arr, descending,
             [](std::string& keys, const std::string& element) { return UpperCaseKey(keys, element); });
}

void SortByLineKey(TStringArray& arr, bool descending, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByKeys(arr, descending, [&](std::string& keys, const std::string& line) {
    return UpperCaseKey(keys, CutKey(trim_key ? TrimmedView(line) : line, column, delimiter));
  });
}

}  // namespace

void SortStrings(TStringArray& arr) { SortByUpperCase(arr, false); }

void SortStringsDesc(TStringArray& arr) { SortByUpperCase(arr, true); }

std::string LineSortKey(std::string_view line, bool trim_key, int32_t column, std::string_view delimiter) {
  const std::string text = trim_key ? Trim(line) : std::string(line);
  return UTF8UpperCase(CutKey(text, column, delimiter));
}

void SortLinesByKey(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByLineKey(arr, false, trim_key, column, delimiter);
}

void SortLinesByKeyDesc(TStringArray& arr, bool trim_key, int32_t column, std::string_view delimiter) {
  SortByLineKey(arr, true, trim_key, column, delimiter);
}

void SortInts(TIntegerArray& arr) { std::sort(arr.begin(), arr.end()); }
