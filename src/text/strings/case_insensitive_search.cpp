/*
 * Finds and replaces text, optionally ignoring case, and reports positions in the original bytes.
 * For a search that ignores case, the finder converts the needle once, then walks the text
 * character by character and compares upper-case forms, with one mapper serving both sides.
 * StringReplace picks this route or the byte-exact one by its flags. Searching changes the mapper,
 * so a finder must not be used by two threads at once.
 */
#include "text/strings/case_insensitive_search.h"

#include <array>
#include <cstring>
#include <memory>

#include "platform/case_mapping.h"
#include "platform/utf8.h"
#include "text/strings/replace_all.h"

namespace {

// Upper-case mappings of the characters of one text, with a small cache so that a
// text in one script asks ICU once per distinct character.
class TUpperCaseMapper {
 public:
  // The mapping of the character of `length` bytes at text[pos].
  std::string_view Map(std::string_view text, size_t pos, size_t length) {
    // The returned view points into ascii_ or a cache entry and may change with the next call, so
    // callers must use it up first.
    std::string_view bytes = text.substr(pos, length);
    if (length == 1 && static_cast<unsigned char>(bytes[0]) < 0x80) {
      ascii_ = AsciiUpperChar(bytes[0]);
      return {&ascii_, 1};
    }
    // ASCII text never pays for the 512 entries.
    if (!cache_) cache_ = std::make_unique<std::array<Entry, kSlots>>();
    Entry& entry = (*cache_)[Slot(bytes)];
    // Different characters can share a slot; the later one replaces the earlier. Comparing the
    // bytes keeps a mapping from being returned for the wrong character.
    if (entry.bytes != bytes) {
      entry.bytes.assign(bytes);
      entry.upper = UTF8UpperCase(bytes);
    }
    return entry.upper;
  }

 private:
  struct Entry {
    std::string bytes;
    std::string upper;
  };

  static size_t Slot(std::string_view bytes) {
    size_t hash = 0;
    // The bytes C3 A9 give 195 * 131 + 169 = 25714, which is slot 114.
    for (unsigned char b : bytes) hash = hash * 131 + b;
    return hash % kSlots;
  }

  static constexpr size_t kSlots = 512;
  std::unique_ptr<std::array<Entry, kSlots>> cache_;  // made at the first non-ASCII character
  char ascii_ = 0;
};

// Length in bytes of the character at text[pos]; invalid bytes go as one run.
inline size_t CharLength(std::string_view text, size_t pos) {
  // pos must lie inside the text.
  if (static_cast<unsigned char>(text[pos]) < 0x80) return 1;
  return DecodeUtf8Char(text, pos).length;
}

class TCaseInsensitiveFinder {
 public:
  explicit TCaseInsensitiveFinder(std::string_view needle) {
    for (size_t pos = 0; pos < needle.size();) {
      size_t length = CharLength(needle, pos);
      // Mapped one character at a time, just as MatchEnd maps the text, so both sides are built by
      // the same rule.
      upper_needle_.append(mapper_.Map(needle, pos, length));
      pos += length;
    }
  }

  TTextMatch Find(std::string_view text, size_t start) {
    // An empty needle matches nowhere and has no first byte to read.
    if (upper_needle_.empty()) return {};
    const char first = upper_needle_[0];
    for (size_t pos = start; pos < text.size();) {
      pos = SkipAsciiNonCandidates(text, pos, first);
      if (pos >= text.size()) break;
      // The length is measured in the text and can differ from the needle's, since upper-case
      // forms may take a different number of bytes.
      if (size_t end = MatchEnd(text, pos); end != TTextMatch::npos) return {pos, end - pos};
      // Moving by whole characters keeps a match from starting inside one.
      pos += CharLength(text, pos);
    }
    return {};
  }

 private:
  // ASCII bytes whose upper case differs from the needle's first byte cannot start a match.
  static size_t SkipAsciiNonCandidates(std::string_view text, size_t pos, char first) {
    while (pos < text.size()) {
      char ch = text[pos];
      // Bytes from 0x80 up stop the skipping because their upper case is known only after mapping.
      if (static_cast<unsigned char>(ch) >= 0x80 || AsciiUpperChar(ch) == first) return pos;
      ++pos;
    }
    return pos;
  }

  // End of the match starting at pos, or npos.
  size_t MatchEnd(std::string_view text, size_t pos) {
    size_t matched = 0;
    while (matched < upper_needle_.size()) {
      if (pos >= text.size()) return TTextMatch::npos;
      size_t length = CharLength(text, pos);
      std::string_view upper = mapper_.Map(text, pos, length);
      // A character must fit whole into what is left of the needle, so no match ends in the middle
      // of a mapping. The size test comes first to keep memcmp inside the needle.
      if (upper.size() > upper_needle_.size() - matched ||
          std::memcmp(upper.data(), upper_needle_.data() + matched, upper.size()) != 0)
        return TTextMatch::npos;
      matched += upper.size();
      pos += length;
    }
    return pos;
  }

  TUpperCaseMapper mapper_;
  std::string upper_needle_;
};

std::string ReplaceIgnoringCase(std::string_view text, std::string_view old_text, std::string_view new_text,
                                bool replace_all) {
  TCaseInsensitiveFinder finder(old_text);
  std::string result;
  // Everything before this offset of the original text is already in the result, replaced or
  // copied.
  size_t copied = 0;
  // Each search starts behind the last match in the original text, so a replacement that contains
  // old_text is not replaced again. In "xABy", "ab" to "-" adds "x-", sets copied to 3 and leaves
  // "y" for the final append.
  for (TTextMatch match = finder.Find(text, 0); match.Found(); match = finder.Find(text, copied)) {
    result.append(text.substr(copied, match.position - copied));
    result.append(new_text);
    copied = match.position + match.length;
    if (!replace_all) break;
  }
  result.append(text.substr(copied));
  return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view old_text, std::string_view new_text) {
  size_t pos = text.find(old_text);
  // find reports an empty old_text at position 0, so it needs its own test to leave the text
  // unchanged.
  if (old_text.empty() || pos == std::string_view::npos) return std::string(text);
  std::string result(text.substr(0, pos));
  result.append(new_text);
  result.append(text.substr(pos + old_text.size()));
  return result;
}

}  // namespace

TTextMatch FindIgnoreCase(std::string_view text, std::string_view needle, size_t start) {
  // The needle is converted anew on each call; ReplaceIgnoringCase avoids this by keeping one
  // finder for all its searches.
  return TCaseInsensitiveFinder(needle).Find(text, start);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
  return FindIgnoreCase(text, needle).Found();
}

std::string StringReplace(std::string_view text, std::string_view old_text, std::string_view new_text,
                          TReplaceFlags flags) {
  const bool replace_all = (flags & rfReplaceAll) != 0;
  // Checked before the routes split, so an empty old_text changes nothing whatever the flags are.
  if (old_text.empty()) return std::string(text);
  if (flags & rfIgnoreCase) return ReplaceIgnoringCase(text, old_text, new_text, replace_all);
  return replace_all ? ReplaceAll(text, old_text, new_text) : ReplaceFirst(text, old_text, new_text);
}
