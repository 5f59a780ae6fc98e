#include "text/encoding/utf7.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "platform/simd_transcode.h"
#include "platform/string_fill.h"
#include "platform/utf8.h"

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kDirectChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:?";
constexpr std::string_view kOptionalDirectChars = "!\"#$%&*;<=>@[]^_`{|}";
constexpr std::string_view kWhiteSpaceChars = " \t\r\n";

struct Utf7Tables {
  uint8_t strict_must_shift[128];
  uint8_t optional_must_shift[128];
  int16_t base64_position[128];
};

Utf7Tables g_tables;
std::once_flag g_tables_once;

void BuildTables() {
  for (int value = 0; value < 128; ++value) {
    g_tables.strict_must_shift[value] = 1;
    g_tables.optional_must_shift[value] = 1;
    g_tables.base64_position[value] = -1;
  }
  for (std::string_view chars : {kDirectChars, kWhiteSpaceChars}) {
    for (char c : chars) {
      g_tables.strict_must_shift[static_cast<uint8_t>(c)] = 0;
      g_tables.optional_must_shift[static_cast<uint8_t>(c)] = 0;
    }
  }
  for (char c : kOptionalDirectChars) g_tables.optional_must_shift[static_cast<uint8_t>(c)] = 0;
  for (size_t i = 0; i < kBase64Alphabet.size(); ++i)
    g_tables.base64_position[static_cast<uint8_t>(kBase64Alphabet[i])] = static_cast<int16_t>(i);
}

// Bits are filled in from the most significant end of the accumulator.
struct BitBuffer {
  uint32_t bits = 0;
  int count = 0;

  void Put(uint32_t value, int n) {
    if (n == 0) return;  // a shift by 32 would be undefined
    value &= 0xFFFFu & ((1u << n) - 1);
    bits |= value << (32 - n - count);
    count += n;
  }
  uint32_t Take(int n) {
    uint32_t value = bits >> (32 - n);
    bits <<= n;
    count -= n;
    return value;
  }
  void Clear() {
    bits = 0;
    count = 0;
  }
};

bool IsBase64Char(char16_t unit) {
  return unit < 0x80 && g_tables.base64_position[unit] >= 0;
}

}  // namespace

void InitUtf7Tables() { std::call_once(g_tables_once, BuildTables); }

namespace {

bool NeedsShift(char16_t unit, const uint8_t* must_shift) { return unit > 0x7F || must_shift[unit] != 0; }

// Writes the Base64 characters for the whole 6-bit groups in the buffer.
bool FlushBase64(BitBuffer& buffer, char*& target, char* target_end) {
  while (target != target_end && buffer.count >= 6) *target++ = kBase64Alphabet[buffer.Take(6)];
  return buffer.count < 6;
}

// Three units that all need shifting fill exactly 8 Base64 characters, so with
// an empty buffer they can be written as one block.
bool EncodeThreeUnits(const char16_t*& source, const char16_t* source_end, char*& target, char* target_end,
                      const uint8_t* must_shift) {
  if (source_end - source < 3 || target_end - target < 8) return false;
  if (!NeedsShift(source[1], must_shift) || !NeedsShift(source[2], must_shift)) return false;
  const uint64_t bits = uint64_t{source[0]} << 32 | uint64_t{source[1]} << 16 | source[2];
  for (int shift = 42; shift >= 0; shift -= 6) *target++ = kBase64Alphabet[(bits >> shift) & 63];
  source += 3;
  return true;
}

// Eight Base64 characters give exactly three units.
void DecodeEightDigits(const char*& source, char16_t*& target) {
  uint64_t bits = 0;
  for (int k = 0; k < 8; ++k)
    bits = bits << 6 | static_cast<uint64_t>(g_tables.base64_position[static_cast<uint8_t>(source[k])]);
  *target++ = static_cast<char16_t>(bits >> 32);
  *target++ = static_cast<char16_t>(bits >> 16);
  *target++ = static_cast<char16_t>(bits);
  source += 8;
}

}  // namespace

int EncodeUtf7Buffer(const char16_t*& source, const char16_t* source_end, char*& target,
                     char* target_end, bool direct_optional, bool always_terminate) {
  InitUtf7Tables();
  const uint8_t* must_shift =
      direct_optional ? g_tables.optional_must_shift : g_tables.strict_must_shift;
  while (source != source_end) {
    if (direct_optional) {
      const TVectorProgress done = EncodeUtf7Vector(source, static_cast<size_t>(source_end - source), target,
                                                    static_cast<size_t>(target_end - target), always_terminate);
      source += done.read;
      target += done.written;
      if (source == source_end) break;
    }
    // Directly written characters, as many as both ends allow.
    const char16_t* direct_end = source + std::min(source_end - source, target_end - target);
    while (source != direct_end && !NeedsShift(*source, must_shift)) *target++ = static_cast<char>(*source++);
    if (source == source_end) break;
    if (target == target_end) return kUtf7TargetFull;
    const char16_t unit = *source;
    if (!NeedsShift(unit, must_shift)) continue;
    *target++ = '+';
    if (unit == u'+') {  // a lone "+" is written "+-"
      if (target == target_end) return kUtf7TargetFull;
      *target++ = '-';
      ++source;
      continue;
    }
    BitBuffer buffer;
    do {
      if (buffer.count == 0 && EncodeThreeUnits(source, source_end, target, target_end, must_shift)) continue;
      buffer.Put(*source, 16);
      if (!FlushBase64(buffer, target, target_end)) return kUtf7TargetFull;
      ++source;
    } while (source != source_end && NeedsShift(*source, must_shift));
    buffer.Put(0, (6 - buffer.count % 6) % 6);  // completes the last Base64 character
    if (!FlushBase64(buffer, target, target_end)) return kUtf7TargetFull;
    // A following Base64 character or "-" would be read as part of the run.
    const bool next_continues_run = source != source_end && (IsBase64Char(*source) || *source == u'-');
    if (always_terminate || next_continues_run) {
      if (target == target_end) return kUtf7TargetFull;
      *target++ = '-';
    }
  }
  return kUtf7Done;
}

void DecodeUtf7Buffer(const char*& source, const char* source_end, char16_t*& target,
                      char16_t* target_end) {
  InitUtf7Tables();
  while (source != source_end) {
    const TVectorProgress done = DecodeUtf7Vector(source, static_cast<size_t>(source_end - source), target,
                                                  static_cast<size_t>(target_end - target));
    source += done.read;
    target += done.written;
    if (source == source_end) return;
    // Bytes outside runs stand for themselves; 0x80..0xFF give U+0080..U+00FF.
    const char* direct_end = source + std::min(source_end - source, target_end - target);
    const void* plus = std::memchr(source, '+', static_cast<size_t>(direct_end - source));
    if (plus != nullptr) direct_end = static_cast<const char*>(plus);
    WidenBytesToUtf16(source, static_cast<size_t>(direct_end - source), target);
    target += direct_end - source;
    source = direct_end;
    if (source == source_end || target == target_end) return;
    if (*source != '+') continue;
    ++source;
    const char* run_end = source;
    while (run_end != source_end && IsBase64Char(static_cast<uint8_t>(*run_end))) ++run_end;
    const bool run_empty = run_end == source;
    BitBuffer buffer;
    while (source != run_end) {
      if (buffer.count == 0 && run_end - source >= 8 && target_end - target >= 3) {
        DecodeEightDigits(source, target);
        continue;
      }
      buffer.Put(static_cast<uint32_t>(g_tables.base64_position[static_cast<uint8_t>(*source)]), 6);
      if (buffer.count >= 16) {
        if (target == target_end) return;
        *target++ = static_cast<char16_t>(buffer.Take(16));
      }
      ++source;
    }
    // Bits left in the buffer are padding and dropped, whatever they hold.
    if (source != source_end && *source == '-') {
      if (run_empty) {  // "+-" stands for "+"
        if (target == target_end) return;
        *target++ = u'+';
      }
      ++source;
    }
  }
}

namespace {

// Whole texts are coded in pieces of about this many units or bytes, through a
// small scratch buffer that stays in the cache; the result is touched only once.
constexpr size_t kPieceLength = 16 * 1024;

// A piece may end after a directly written character: it closes any run, so
// the next piece starts as the whole text would go on. For UTF-8 text that is an
// ASCII byte, which also ends any malformed sequence before it.
template <class Char>
size_t EncodePieceEnd(std::basic_string_view<Char> text, size_t start) {
  size_t end = std::min(text.size(), start + kPieceLength);
  while (end < text.size() && NeedsShift(static_cast<std::make_unsigned_t<Char>>(text[end - 1]),
                                         g_tables.optional_must_shift))
    ++end;
  return end;
}

// A piece may end after a byte that is written as a unit whether or not a run is
// open (neither Base64, which takes in "+", nor "-"): no run is open after it, and
// no surrogate pair can be cut, so its UTF-8 form is also the whole text's.
size_t DecodePieceEnd(std::string_view bytes, size_t start) {
  size_t end = std::min(bytes.size(), start + kPieceLength);
  while (end < bytes.size() && (bytes[end - 1] == '-' || IsBase64Char(static_cast<uint8_t>(bytes[end - 1]))))
    ++end;
  return end;
}

// Encodes one piece behind the text in `result`. With these options no unit takes more than
// 3 bytes, plus one for a run left open at the end ("+AOk-a" is the worst: 6 bytes for 2
// units), so the room never runs out; the slack lets the vector code store whole blocks.
void AppendEncodedPiece(std::u16string_view units, std::string& result) {
  const size_t room = units.size() * 3 + 1 + kVectorSlack;
  AppendFilled(result, room, [&](char* const start) {
    const char16_t* source = units.data();
    char* target = start;
    EncodeUtf7Buffer(source, units.data() + units.size(), target, start + room, /*direct_optional=*/true,
                     /*always_terminate=*/false);
    return static_cast<size_t>(target - start);
  });
}

// Decodes one piece into scratch; no byte gives more than one unit, and the slack lets the
// vector code store whole blocks.
std::u16string_view DecodePiece(std::string_view bytes, std::u16string& scratch) {
  if (scratch.size() < bytes.size() + kVectorSlack) scratch.resize(bytes.size() + kVectorSlack);
  const char* source = bytes.data();
  char16_t* target = scratch.data();
  DecodeUtf7Buffer(source, bytes.data() + bytes.size(), target, scratch.data() + scratch.size());
  return std::u16string_view(scratch.data(), static_cast<size_t>(target - scratch.data()));
}

// Hands each piece of the text, as piece_end cuts them, to code_piece.
template <class Char, class PieceEnd, class CodePiece>
void ForEachPiece(std::basic_string_view<Char> text, PieceEnd piece_end, CodePiece code_piece) {
  for (size_t start = 0, end; start < text.size(); start = end) {
    end = piece_end(text, start);
    code_piece(text.substr(start, end - start));
  }
}

}  // namespace

std::string Utf7Encode(std::u16string_view text) {
  InitUtf7Tables();
  std::string result;
  ReserveFresh(result, text.size() * 3 + 1);
  ForEachPiece(text, EncodePieceEnd<char16_t>, [&](std::u16string_view piece) { AppendEncodedPiece(piece, result); });
  return result;
}

std::u16string Utf7Decode(std::string_view text) {
  InitUtf7Tables();
  std::u16string result;
  ReserveFresh(result, text.size());
  std::u16string scratch;
  ForEachPiece(text, DecodePieceEnd, [&](std::string_view piece) { result += DecodePiece(piece, scratch); });
  return result;
}

std::string Utf8ToUtf7(std::string_view text) {
  InitUtf7Tables();
  std::string result;
  ReserveFresh(result, text.size() + text.size() / 2);
  std::u16string units;
  ForEachPiece(text, EncodePieceEnd<char>, [&](std::string_view piece) {
    Utf8ToUtf16(piece, units);
    AppendEncodedPiece(units, result);
  });
  return result;
}

std::string Utf7ToUtf8(std::string_view text) {
  InitUtf7Tables();
  std::string result;
  ReserveFresh(result, text.size() + text.size() / 8);
  std::u16string scratch;
  ForEachPiece(text, DecodePieceEnd,
               [&](std::string_view piece) { AppendUtf16AsUtf8(result, DecodePiece(piece, scratch)); });
  return result;
}

std::u16string CodePointToUtf16(char32_t code_point) {
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
    return std::u16string(1, static_cast<char16_t>(kReplacementChar));
  if (code_point < 0x10000) return std::u16string(1, static_cast<char16_t>(code_point));
  const char32_t offset = code_point - 0x10000;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}
