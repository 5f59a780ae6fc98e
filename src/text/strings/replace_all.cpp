#include "text/strings/replace_all.h"

#include <cstring>

#include "platform/simd_transcode.h"
#include "platform/string_fill.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Position of the next occurrence of needle (two bytes or more) at or after from, or
// npos. Sixteen candidate positions are tested at once on the needle's first and last
// bytes; only positions where both agree are compared in full.
size_t FindNext(std::string_view text, std::string_view needle, size_t from) {
  const size_t n = needle.size();
  if (n > text.size() || from > text.size() - n) return std::string_view::npos;
  const size_t last_start = text.size() - n;
  const char* data = text.data();
  size_t pos = from;
#ifdef __SSE2__
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i last = _mm_set1_epi8(needle.back());
  for (; pos + 15 <= last_start; pos += 16) {
    __m128i block_first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
    __m128i block_last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + n - 1));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(block_first, first), _mm_cmpeq_epi8(block_last, last))));
    for (; mask != 0; mask &= mask - 1) {
      size_t candidate = pos + static_cast<size_t>(__builtin_ctz(mask));
      if (memcmp(data + candidate + 1, needle.data() + 1, n - 2) == 0) return candidate;
    }
  }
#endif
  for (; pos <= last_start; ++pos)
    if (data[pos] == needle.front() && memcmp(data + pos + 1, needle.data() + 1, n - 1) == 0) return pos;
  return std::string_view::npos;
}

// Position of the next byte ch at or after from, or npos.
size_t FindNextByte(std::string_view text, char ch, size_t from) {
  const void* hit = memchr(text.data() + from, ch, text.size() - from);
  return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
}

size_t FindNextOccurrence(std::string_view text, std::string_view needle, size_t from) {
  return needle.size() == 1 ? FindNextByte(text, needle[0], from) : FindNext(text, needle, from);
}

// Same length: one copy of the text, overwritten where the needle stands.
std::string ReplaceInPlace(std::string_view text, std::string_view old_text, std::string_view new_text) {
  if (old_text.size() == 1) {
    std::string result;
    AssignBytes(result, text);
    const char from = old_text[0];
    const char to = new_text[0];
    for (char* p = result.data(); (p = static_cast<char*>(memchr(p, from, result.data() + result.size() - p)));)
      *p++ = to;
    return result;
  }
  // The copy is made run by run as the scan goes, so each byte is read and written once.
  std::string result;
  ReserveFresh(result, text.size());
  size_t copied = 0;
  for (size_t pos = FindNext(text, old_text, 0); pos != std::string_view::npos;
       pos = FindNext(text, old_text, copied)) {
    copied = pos + old_text.size();
    result.append(text.substr(result.size(), copied - result.size()));
    memcpy(result.data() + pos, new_text.data(), new_text.size());
  }
  result.append(text.substr(copied));
  return result;
}

// Room for the result without a second scan: the text plus an eighth, bounded by the
// most that the matches can add. Untouched capacity costs no memory pages.
size_t ExpectedResultSize(std::string_view text, std::string_view old_text, std::string_view new_text) {
  if (new_text.size() <= old_text.size()) return text.size();
  const size_t growth_per_match = new_text.size() - old_text.size();
  const size_t most_matches = text.size() / old_text.size();
  const size_t cap = text.size() / 8 + 64;
  return text.size() + (growth_per_match > cap / most_matches ? cap : most_matches * growth_per_match);
}

// Different lengths: the text between matches is appended in whole runs.
std::string ReplaceGrowing(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result;
  ReserveFresh(result, ExpectedResultSize(text, old_text, new_text));
  size_t copied = 0;
  for (size_t pos = FindNextOccurrence(text, old_text, 0); pos != std::string_view::npos;
       pos = FindNextOccurrence(text, old_text, copied)) {
    result.append(text.substr(copied, pos - copied));
    result.append(new_text);
    copied = pos + old_text.size();
  }
  result.append(text.substr(copied));
  return result;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view old_text, std::string_view new_text) {
  if (old_text.empty() || old_text.size() > text.size()) return std::string(text);
  if (old_text.size() == new_text.size()) return ReplaceInPlace(text, old_text, new_text);
  return ReplaceGrowing(text, old_text, new_text);
}

namespace {

// CR LF to LF, the most common line-break conversion.
void DropCrBeforeLf(std::string& text) {
  const std::string_view input(text);
  char* const data = text.data();
  size_t read = 0;
  size_t written = 0;
  for (;;) {
    // Once enough CRs are gone, whole blocks can be stored without reaching unread bytes.
    if (read - written >= kCrLfVectorGap) {
      const TVectorProgress done = DropCrBeforeLfVector(data + read, text.size() - read, data + written);
      read += done.read;
      written += done.written;
    }
    const size_t cr = input.find("\r\n", read);
    const size_t stretch_end = cr == std::string_view::npos ? text.size() : cr;
    if (written != read) memmove(data + written, data + read, stretch_end - read);
    written += stretch_end - read;
    if (cr == std::string_view::npos) break;
    read = cr + 1;
  }
  text.resize(written);
}

}  // namespace

void ReplaceAllInPlace(std::string& text, std::string_view old_text, std::string_view new_text) {
  if (old_text == "\r\n" && new_text == "\n") {
    DropCrBeforeLf(text);
    return;
  }
  if (new_text.size() > old_text.size()) {
    text = ReplaceAll(text, old_text, new_text);
    return;
  }
  if (old_text.empty() || old_text.size() > text.size()) return;
  const std::string_view input(text);
  char* const data = text.data();
  size_t written = 0;
  size_t copied = 0;
  // The runs between matches move down only once a match has been shortened.
  auto move_run = [&](size_t end) {
    if (written != copied) memmove(data + written, data + copied, end - copied);
    written += end - copied;
  };
  for (size_t pos = FindNextOccurrence(input, old_text, 0); pos != std::string_view::npos;
       pos = FindNextOccurrence(input, old_text, copied)) {
    move_run(pos);
    memcpy(data + written, new_text.data(), new_text.size());
    written += new_text.size();
    copied = pos + old_text.size();
  }
  move_run(text.size());
  text.resize(written);
}
