/*
 * Cuts texts into pieces, lines, tables, tokens and integer lists. SplitText picks a scan by the
 * separator's byte length and the text's size; each scan only collects ascending hit positions,
 * and PiecesAround then builds the strings, on several threads when there are many. The line,
 * table and integer splitters build on SplitText, while SplitTokens goes through the byte-set
 * splitter SplitAtChars. Some functions append to the caller's array and others return a new one,
 * so check which before reusing a result.
 */
#include "text/strings/text_split.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/utf8.h"
#include "text/strings/array_helpers.h"
#include "text/strings/parallel_parts.h"
#include "text/strings/string_sort.h"
#include "text/strings/trim.h"
#include "text/strings/value_text.h"

namespace {

// From this length on, separators of one or two characters are scanned by character.
constexpr size_t kCharacterScanFrom = 20000;

// Bytes of the character at pos; a byte that starts no well-formed sequence stands alone.
size_t CharLengthAt(std::string_view text, size_t pos) {
  if (static_cast<unsigned char>(text[pos]) < 0x80) return 1;
  const int length = Utf8CharacterStrictLength(text.data() + pos, text.size() - pos);
  return length > 0 ? static_cast<size_t>(length) : 1;
}

// The characters of the separator when it is one or two well-formed ones, else empty.
TStringArray WellFormedCharacters(std::string_view separator) {
  TStringArray characters;
  // The loop may collect a third character, which is how a longer separator is recognised and
  // refused without reading the rest of it.
  for (size_t pos = 0; pos < separator.size() && characters.size() <= 2;) {
    const int length = Utf8CharacterStrictLength(separator.data() + pos, separator.size() - pos);
    if (length <= 0) return {};
    characters.emplace_back(separator.substr(pos, static_cast<size_t>(length)));
    pos += static_cast<size_t>(length);
  }
  if (characters.empty() || characters.size() > 2) return {};
  return characters;
}

void AppendPiece(TStringArray& pieces, std::string_view text, size_t start, size_t end) {
  pieces.emplace_back(text.substr(start, end - start));
}

// Many pieces are built on several threads.
constexpr size_t kPiecesPerPart = 1 << 16;

// The pieces around separators of separator_size bytes found at `hits`
// (ascending, not overlapping), built into an array of their final size.
TStringArray PiecesAround(std::string_view text, const std::vector<size_t>& hits, size_t separator_size) {
  // There is one piece more than hits: "a,b" with a hit at 1 gives bytes 0 to 1 and 2 to 3. With
  // no hits the whole text is the only piece, even when it is empty.
  TStringArray pieces(hits.size() + 1);
  auto start_of = [&](size_t piece) { return piece == 0 ? 0 : hits[piece - 1] + separator_size; };
  auto end_of = [&](size_t piece) { return piece < hits.size() ? hits[piece] : text.size(); };
  const size_t parts = ParallelPartCount(pieces.size(), kPiecesPerPart);
  // The array already has its final size and each part writes only its own range of indexes, so
  // the threads need no lock.
  ForEachPart(parts, [&](size_t part) {
    for (size_t piece = PartBegin(pieces.size(), parts, part); piece < PartBegin(pieces.size(), parts, part + 1);
         ++piece)
      pieces[piece].assign(text, start_of(piece), end_of(piece) - start_of(piece));
  });
  return pieces;
}

bool HoldsByte(std::string_view text, char byte) { return text.find(byte) != std::string_view::npos; }

}  // namespace

namespace split_scans {

TStringArray AtByte(char separator, std::string_view text) {
  std::vector<size_t> hits;
  const char* begin = text.data();
  const char* end = begin + text.size();
  for (const char* start = begin; start != end;) {
    const void* hit = std::memchr(start, separator, static_cast<size_t>(end - start));
    if (hit == nullptr) break;
    start = static_cast<const char*>(hit);
    hits.push_back(static_cast<size_t>(start - begin));
    ++start;
  }
  return PiecesAround(text, hits, 1);
}

TStringArray AtBytePair(std::string_view separator, std::string_view text) {
  std::vector<size_t> hits;
  size_t start = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    // The start check keeps matches from overlapping: for "aa" in "aaa" the hit at 0 moves start
    // to 2, so the pair at 1 is refused and the pieces are "" and "a".
    if (text[i] == separator[1] && text[i - 1] == separator[0] && i - 1 >= start) {
      hits.push_back(i - 1);
      start = i + 1;
    }
  }
  return PiecesAround(text, hits, 2);
}

TStringArray AtCharacters(std::string_view separator, std::string_view text) {
  const TStringArray characters = WellFormedCharacters(separator);
  // A separator that is malformed or longer than two characters falls back to the plain byte
  // search.
  if (characters.empty()) return BySearch(separator, text);
  const std::string_view first = characters.front();
  const std::string_view last = characters.back();
  const bool two_characters = characters.size() == 2;
  std::vector<size_t> hits;
  size_t previous = std::string_view::npos;  // start of the window's first character
  size_t previous_length = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = CharLengthAt(text, pos);
    const std::string_view current = text.substr(pos, length);
    // With a single character there is no window to keep; previous stays unset and each character
    // is compared directly.
    if (!two_characters) {
      if (current == first) hits.push_back(pos);
    } else if (previous != std::string_view::npos && text.substr(previous, previous_length) == first &&
               current == last) {
      hits.push_back(previous);
      previous = std::string_view::npos;  // the separator's last character starts no match
    } else {
      // A character that completes no match becomes the window's first one, so a separator
      // beginning right here is still found.
      previous = pos;
      previous_length = length;
    }
    pos += length;
  }
  return PiecesAround(text, hits, separator.size());
}

// The separator must not be empty, as the search would then find the same position again and never
// advance; SplitText returns before that.
TStringArray BySearch(std::string_view separator, std::string_view text) {
  std::vector<size_t> hits;
  for (size_t hit = text.find(separator); hit != std::string_view::npos;
       hit = text.find(separator, hit + separator.size()))
    hits.push_back(hit);
  return PiecesAround(text, hits, separator.size());
}

}  // namespace split_scans

// Lengths are in bytes, so a single two-byte character takes the byte-pair scan. An empty text
// gives one empty piece, not an empty array.
TStringArray SplitText(std::string_view separator, std::string_view text) {
  if (separator.empty()) return {std::string(text)};
  if (separator.size() == 1) return split_scans::AtByte(separator[0], text);
  if (separator.size() == 2) return split_scans::AtBytePair(separator, text);
  if (text.size() >= kCharacterScanFrom && !WellFormedCharacters(separator).empty())
    return split_scans::AtCharacters(separator, text);
  return split_scans::BySearch(separator, text);
}

// The first line ending found, in this order, is used for the whole text: "a\r\nb\nc" gives "a"
// and "b\nc". Testing "\n" first would leave a "\r" at the end of Windows lines.
TStringArray SplitLines(std::string_view text) {
  if (text.find("\r\n") != std::string_view::npos) return SplitText("\r\n", text);
  if (HoldsByte(text, '\n')) return SplitText("\n", text);
  if (HoldsByte(text, '\r')) return SplitText("\r", text);
  return {std::string(text)};
}

// Adds to result without clearing it, and the count returned includes what was there before.
// "a,b," cut at commas gives "a", "b" and "", or "a,", "b," and "" with keep_delimiter. Chars are
// tested byte by byte, not as UTF-8 characters.
int32_t SplitAtChars(TStringArray& result, const TCharSet& chars, std::string_view text, bool keep_delimiter) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!chars.test(static_cast<unsigned char>(text[i]))) continue;
    AppendPiece(result, text, start, keep_delimiter ? i + 1 : i);
    start = i + 1;
  }
  AppendPiece(result, text, start, text.size());
  return static_cast<int32_t>(result.size());
}

// Returns only the number of values added by this call, unlike SplitAtChars; pieces that are not
// integers are passed over and not counted.
int32_t SplitToIntArray(TIntegerArray& result, std::string_view separator, std::string_view text) {
  int32_t appended = 0;
  for (const std::string& piece : SplitText(separator, text)) {
    int32_t value = 0;
    if (!IsIntegerText(Trim(piece), &value)) continue;
    AppendInt(result, value);
    ++appended;
  }
  return appended;
}

// Rows are added behind those already present. An empty text still adds one row holding one empty
// field.
void SplitTable(TStringRows& rows, std::string_view text, std::string_view row_separator,
                std::string_view field_separator) {
  for (const std::string& row : SplitText(row_separator, text)) rows.push_back(SplitText(field_separator, row));
}

TStringArray SplitTokens(std::string_view text, bool trim_text, bool trim_tokens, bool skip_empty,
                         const TCharSet& chars) {
  const std::string source = trim_text ? Trim(text) : std::string(text);
  // A source left empty gives no tokens even with skip_empty off, where splitting it would have
  // given one empty token.
  if (source.empty()) return {};
  TStringArray pieces;
  SplitAtChars(pieces, chars, source, false);
  TStringArray tokens;
  for (std::string& piece : pieces) {
    // Trimming comes before the empty test, so a token of blanks alone is dropped by skip_empty.
    if (trim_tokens) piece = Trim(piece);
    if (piece.empty() && skip_empty) continue;
    tokens.push_back(std::move(piece));
  }
  return tokens;
}

namespace {

TStringArray IntListItems(std::string_view text) {
  if (!HoldsByte(text, ',')) return {Trim(text)};
  TStringArray items = SplitText(",", text);
  TrimAll(items);
  return items;
}

// Appends low..high (either order) ascending, until the list holds kMaxIntListValues.
void AppendRange(TIntegerArray& result, int32_t a, int32_t b) {
  // 64-bit bounds let the loop step past 2147483647 and end; a 32-bit counter would overflow
  // there.
  const int64_t low = std::min(a, b);
  const int64_t high = std::max(a, b);
  for (int64_t value = low; value <= high && result.size() < kMaxIntListValues; ++value)
    result.push_back(static_cast<int32_t>(value));
}

}  // namespace

// Sorting, removing duplicates and shifting run in that order on the collected values. Items that
// are neither an integer nor a range are left out silently.
TIntegerArray ParseIntList(std::string_view text, bool sort, bool unique, int32_t offset) {
  std::string list(text);
  std::replace(list.begin(), list.end(), ';', ',');
  TIntegerArray result;
  for (const std::string& item : IntListItems(list)) {
    // The limit counts values before duplicates are removed, so repeated ones use it up too.
    if (result.size() >= kMaxIntListValues) break;
    int32_t value = 0;
    int32_t a = 0;
    int32_t b = 0;
    if (IsIntegerText(item, &value)) {
      result.push_back(value);
    } else if (SplitIntPair(item, kIntRangeMark, a, b)) {
      AppendRange(result, a, b);
    }
  }
  if (list.empty()) return result;
  if (sort) SortInts(result);
  if (unique) result = DistinctInts(result);
  if (offset != 0) OffsetInts(result, offset);
  return result;
}

// Cuts at the first separator only. Both outputs are 0 on failure, even when the first half was a
// valid integer, because they are set only after both halves parse.
bool SplitIntPair(std::string_view text, std::string_view separator, int32_t& a, int32_t& b) {
  a = 0;
  b = 0;
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  int32_t first = 0;
  int32_t second = 0;
  if (!IsIntegerText(Trim(text.substr(0, at)), &first) ||
      !IsIntegerText(Trim(text.substr(at + separator.size())), &second))
    return false;
  a = first;
  b = second;
  return true;
}

std::string FirstUtf8Char(std::string_view s) {
  if (s.empty()) return {};
  return std::string(s.substr(0, CharLengthAt(s, 0)));
}

std::string LastUtf8Char(std::string_view s) {
  if (s.empty()) return {};
  const size_t longest = std::min<size_t>(s.size(), 4);
  // Tries the last two, three and four bytes as exactly one character. For "ab" the first
  // character is one byte long, not two, so the last byte "b" is returned below, as is a stray
  // byte.
  for (size_t length = 2; length <= longest; ++length) {
    const size_t start = s.size() - length;
    if (Utf8CharacterStrictLength(s.data() + start, length) == static_cast<int>(length))
      return std::string(s.substr(start));
  }
  return std::string(s.substr(s.size() - 1));
}
