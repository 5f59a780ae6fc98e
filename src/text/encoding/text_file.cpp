#include "text/encoding/text_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/ansi_codepage.h"
#include "platform/file_system.h"
#include "platform/simd_transcode.h"
#include "platform/single_byte_codepages.h"
#include "platform/string_fill.h"
#include "platform/utf8.h"
#include "text/encoding/unmarked_wide_text.h"
#include "text/encoding/utf7.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF"sv;
constexpr std::string_view kUtf16LEBom = "\xFF\xFE"sv;
constexpr std::string_view kUtf16BEBom = "\xFE\xFF"sv;
constexpr std::string_view kUtf32LEBom = "\xFF\xFE\x00\x00"sv;
constexpr std::string_view kUtf32BEBom = "\x00\x00\xFE\xFF"sv;
constexpr std::string_view kUtf7SkippedSignature = "+/v8-"sv;
// Enough of the file's start for every signature.
constexpr size_t kSignatureLength = 5;

struct TSignature {
  std::string_view bytes;
  TCodePageId code_page;
};

// In the order they are tested; the first match wins.
constexpr TSignature kSignatures[] = {
    {kUtf8Bom, cpUtf8Bom},          {"+/v8"sv, cpUtf7},         {"+/v9"sv, cpUtf7},
    {"+/v+"sv, cpUtf7},             {"+/v/"sv, cpUtf7},         {kUtf32LEBom, cpUtf32LE},
    {kUtf32BEBom, cpUtf32BE},       {kUtf16LEBom, cpUtf16LE},   {kUtf16BEBom, cpUtf16BE},
    {"\xF7\x64\x4C"sv, cpUtf1},     {"\x0E\xFE\xFF"sv, cpScsu}, {"\xFB\xEE\x28"sv, cpBocu1},
    {"\xDD\x73\x66\x73"sv, cpUtfEbcdic}, {"\x84\x31\x95\x33"sv, cpGb18030},
};

std::optional<TCodePageId> CodePageOfSignature(std::string_view head) {
  for (const TSignature& signature : kSignatures)
    if (head.starts_with(signature.bytes)) return signature.code_page;
  return std::nullopt;
}

TCodePageId CodePageOfContent(std::string_view bytes) {
  if (IsAsciiText(bytes)) return cpAscii;
  return IsValidUtf8(bytes) ? cpUtf8 : cpAnsi;
}

// The content test on the rest of an open file, read once in pieces that stay in the cache;
// `piece` holds what was read already, from the file's first byte.
TCodePageId CodePageOfFileContent(TInputFile& file, std::string piece) {
  constexpr size_t kPieceSize = 256 * 1024;
  bool ascii = true;
  bool utf8 = true;
  // Only a file with a zero byte near its start pays for the UTF-16 and UTF-32 test.
  std::optional<TUnmarkedWideText> wide;
  for (bool first = true;; first = false) {
    const size_t carried = piece.size();
    file.ReadInto(piece, kPieceSize);
    const bool at_end = piece.size() - carried < kPieceSize;
    if (first && MayBeUnmarkedWideText(piece)) wide.emplace();
    if (wide) {
      wide->Feed(std::string_view(piece).substr(first ? 0 : carried));
      if (!wide->Possible()) wide.reset();
    }
    const size_t cut = at_end ? 0 : Utf8CutSequenceLength(piece);
    const std::string_view whole = std::string_view(piece).substr(0, piece.size() - cut);
    if (ascii) ascii = IsAsciiText(whole);
    if (utf8 && !ascii) utf8 = IsValidUtf8(whole);
    if (!utf8 && !wide) return cpAnsi;
    if (at_end) {
      if (const auto wide_code_page = wide ? wide->Result() : std::nullopt) return *wide_code_page;
      return !utf8 ? cpAnsi : ascii ? cpAscii : cpUtf8;
    }
    piece.erase(0, piece.size() - cut);
  }
}

TCodePageId WithBomMarker(TCodePageId code_page, bool mark_bom) {
  return mark_bom ? code_page + cpBomMarker : code_page;
}

void Join(std::string_view prefix, std::string_view text, std::string& out) {
  FillString(out, prefix.size() + text.size(), [&](char* data) {
    return prefix.copy(data, prefix.size()) + text.copy(data + prefix.size(), text.size());
  });
}

std::string_view WithoutPrefix(std::string_view bytes, std::string_view prefix) {
  if (bytes.starts_with(prefix)) bytes.remove_prefix(prefix.size());
  return bytes;
}

// Unit `index` of a UTF-16 byte text.
template <bool kBigEndian>
inline uint32_t Utf16UnitAt(const unsigned char* p, size_t index) {
  p += 2 * index;
  return kBigEndian ? uint32_t{p[0]} << 8 | p[1] : uint32_t{p[1]} << 8 | p[0];
}

template <bool kBigEndian>
inline uint32_t Utf32UnitAt(const unsigned char* p, size_t index) {
  p += 4 * index;
  if (kBigEndian) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

inline bool IsSurrogate(uint32_t unit) { return unit - 0xD800 < 0x800; }
inline bool IsHighSurrogate(uint32_t unit) { return unit - 0xD800 < 0x400; }
inline bool IsLowSurrogate(uint32_t unit) { return unit - 0xDC00 < 0x400; }
inline bool IsScalarValue(uint32_t value) { return value <= 0x10FFFF && !IsSurrogate(value); }

inline size_t Utf8SizeOf(uint32_t code_point) {
  return 1 + (code_point >= 0x80) + (code_point >= 0x800) + (code_point >= 0x10000);
}

// Stores the UTF-8 form of a scalar value and gives the bytes stored.
inline size_t PutUtf8(char* dst, uint32_t cp) {
  if (cp < 0x80) {
    dst[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    dst[0] = static_cast<char>(0xC0 | (cp >> 6));
    dst[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    dst[0] = static_cast<char>(0xE0 | (cp >> 12));
    dst[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    dst[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  dst[0] = static_cast<char>(0xF0 | (cp >> 18));
  dst[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  dst[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  dst[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

constexpr uint32_t kReplacementCodePoint = 0xFFFD;

// The code point at unit i of a UTF-16 text (a lone surrogate gives U+FFFD); i moves past it.
template <bool kBigEndian>
inline uint32_t NextUtf16CodePoint(const unsigned char* p, size_t units, size_t& i) {
  const uint32_t unit = Utf16UnitAt<kBigEndian>(p, i++);
  if (!IsSurrogate(unit)) return unit;
  if (IsHighSurrogate(unit) && i < units) {
    const uint32_t next = Utf16UnitAt<kBigEndian>(p, i);
    if (IsLowSurrogate(next)) {
      ++i;
      return 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
    }
  }
  return kReplacementCodePoint;
}

// The loops that only count are written so that the compiler can run them on whole vectors;
// the attributes let it use the wider registers where the processor has them.
#define TEXTCONV_VECTOR_LOOP __attribute__((target_clones("avx2", "default"), optimize("O3")))

inline uint16_t LoadUnit16(const unsigned char* p, size_t i, bool swap) {
  uint16_t unit;
  std::memcpy(&unit, p + 2 * i, 2);
  return swap ? __builtin_bswap16(unit) : unit;
}

// UTF-8 size of a UTF-16 text: a pair of surrogates takes four bytes, a lone one the three of
// U+FFFD; pairs never overlap, so they can be counted on their own.
size_t Utf8SizeOfUtf16(const unsigned char* p, size_t units, bool big_endian) {
  const TVectorProgress blocks = Utf8SizeOfUtf16Blocks(reinterpret_cast<const char*>(p), units, big_endian);
  const bool swap = big_endian != (std::endian::native == std::endian::big);
  size_t size = blocks.written + (units - blocks.read);
  for (size_t i = blocks.read; i < units; ++i) {
    const uint16_t unit = LoadUnit16(p, i, swap);
    size += (unit >= 0x80) + (unit >= 0x800);
  }
  size_t pairs = 0;
  for (size_t i = blocks.read; i + 1 < units; ++i)
    pairs += (static_cast<uint16_t>(LoadUnit16(p, i, swap) - 0xD800) < 0x400) &
             (static_cast<uint16_t>(LoadUnit16(p, i + 1, swap) - 0xDC00) < 0x400);
  return size - 2 * pairs;
}

// A UTF-16 byte text (odd trailing byte ignored) as UTF-8 behind `text`, sized exactly before
// it is filled.
template <bool kBigEndian>
void AppendUtf16AsUtf8(std::string_view bytes, std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t units = bytes.size() / 2;
  const size_t size = Utf8SizeOfUtf16(p, units, kBigEndian);
  AppendFilled(text, size + kVectorSlack, [&](char* dst) {
    for (size_t i = 0; i < units;) {
      const TVectorProgress done = Utf16ToUtf8Vector(bytes.data() + 2 * i, units - i, dst, kBigEndian);
      i += done.read;
      dst += done.written;
      // One character: the kernel stops only before a surrogate or near the end.
      if (i < units) dst += PutUtf8(dst, NextUtf16CodePoint<kBigEndian>(p, units, i));
    }
    return size;
  });
}

TEXTCONV_VECTOR_LOOP size_t Utf8SizeOfUtf32(const unsigned char* p, size_t units, bool big_endian,
                                             size_t replacement_size) {
  const bool swap = big_endian != (std::endian::native == std::endian::big);
  size_t size = 0;
  for (size_t i = 0; i < units; ++i) {
    uint32_t value;
    std::memcpy(&value, p + 4 * i, 4);
    if (swap) value = __builtin_bswap32(value);
    size += IsScalarValue(value) ? Utf8SizeOf(value) : replacement_size;
  }
  return size;
}

// Values that are no character take the codec's replacement text.
const std::string& ReplacementForUtf32() {
  static const std::string replacement = Utf16ToUtf8(CodePointToUtf16(0xFFFFFFFF));
  return replacement;
}

template <bool kBigEndian>
void AppendUtf32AsUtf8(std::string_view bytes, std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t units = bytes.size() / 4;
  const std::string& replacement = ReplacementForUtf32();
  const size_t size = Utf8SizeOfUtf32(p, units, kBigEndian, replacement.size());
  AppendFilled(text, size + kVectorSlack, [&](char* dst) {
    for (size_t i = 0; i < units;) {
      const TVectorProgress done = Utf32ToUtf8Vector(bytes.data() + 4 * i, units - i, dst, kBigEndian);
      i += done.read;
      dst += done.written;
      // One unit: the kernel stops only before one beyond U+FFFF or a surrogate, or near the end.
      if (i < units) {
        const uint32_t value = Utf32UnitAt<kBigEndian>(p, i++);
        if (IsScalarValue(value)) {
          dst += PutUtf8(dst, value);
        } else {
          std::memcpy(dst, replacement.data(), replacement.size());
          dst += replacement.size();
        }
      }
    }
    return size;
  });
}

std::string DecodeUtf7(std::string_view bytes) {
  std::string text = Utf7ToUtf8(WithoutPrefix(bytes, kUtf7SkippedSignature));
  // Signature forms that are not skipped leave their mark behind.
  if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
  return text;
}

std::optional<TSingleByteCodePage> SingleByteCodePageOf(TCodePageId code_page) {
  switch (code_page) {
    case cpAscii:
    case cpIso8859_1: return TSingleByteCodePage::Iso8859_1;
    case cpIso8859_2: return TSingleByteCodePage::Iso8859_2;
    case cpWindows1250: return TSingleByteCodePage::Windows1250;
    case cpWindows1251: return TSingleByteCodePage::Windows1251;
    case cpWindows1252: return TSingleByteCodePage::Windows1252;
    case cpWindows1253: return TSingleByteCodePage::Windows1253;
    default: return std::nullopt;
  }
}

// How the bytes of a code page become UTF-8 when they come in pieces: every code page whose
// characters stand on their own units, which leaves UTF-7 out.
struct TPieceDecoder {
  enum class TForm { Bytes, SingleByte, Utf16LE, Utf16BE, Utf32LE, Utf32BE };
  TForm form;
  // Skipped at the start of the file only.
  std::string_view bom;
  TSingleByteCodePage table = TSingleByteCodePage::Iso8859_1;
};

std::optional<TPieceDecoder> PieceDecoderOf(TCodePageId code_page) {
  using TForm = TPieceDecoder::TForm;
  switch (code_page) {
    case cpUtf8:
    case cpUtf8Bom: return TPieceDecoder{TForm::Bytes, kUtf8Bom};
    case cpUtf16LE: return TPieceDecoder{TForm::Utf16LE, kUtf16LEBom};
    case cpUtf16BE: return TPieceDecoder{TForm::Utf16BE, kUtf16BEBom};
    case cpUtf32LE: return TPieceDecoder{TForm::Utf32LE, kUtf32LEBom};
    case cpUtf32BE: return TPieceDecoder{TForm::Utf32BE, kUtf32BEBom};
    case cpUtf7NoBom:
    case cpUtf7: return std::nullopt;
    case cpAnsi: return TPieceDecoder{TForm::SingleByte, ""sv, AnsiSingleByteCodePage()};
    default: break;
  }
  if (const auto single_byte = SingleByteCodePageOf(code_page))
    return TPieceDecoder{TForm::SingleByte, ""sv, *single_byte};
  return TPieceDecoder{TForm::Bytes, ""sv};
}

inline bool EndsWithHighSurrogate(std::string_view bytes, bool big_endian) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 2);
  return (big_endian ? p[0] : p[1]) - 0xD8u < 4;
}

// How much of a piece that is not the file's last decodes on its own: whole units, and a
// surrogate pair or UTF-8 sequence never cut in two.
size_t WholePartOfPiece(const TPieceDecoder& decoder, std::string_view bytes) {
  using TForm = TPieceDecoder::TForm;
  switch (decoder.form) {
    case TForm::Utf16LE:
    case TForm::Utf16BE: {
      const std::string_view units = bytes.substr(0, bytes.size() & ~size_t{1});
      if (units.empty() || !EndsWithHighSurrogate(units, decoder.form == TForm::Utf16BE)) return units.size();
      return units.size() - 2;
    }
    case TForm::Utf32LE:
    case TForm::Utf32BE: return bytes.size() & ~size_t{3};
    case TForm::Bytes: return bytes.size() - Utf8CutSequenceLength(bytes);
    default: return bytes.size();
  }
}

size_t Utf8SizeOfPiece(const TPieceDecoder& decoder, std::string_view bytes) {
  using TForm = TPieceDecoder::TForm;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  switch (decoder.form) {
    case TForm::SingleByte: return Utf8SizeOfSingleBytes(decoder.table, bytes);
    case TForm::Utf16LE: return Utf8SizeOfUtf16(p, bytes.size() / 2, false);
    case TForm::Utf16BE: return Utf8SizeOfUtf16(p, bytes.size() / 2, true);
    case TForm::Utf32LE: return Utf8SizeOfUtf32(p, bytes.size() / 4, false, ReplacementForUtf32().size());
    case TForm::Utf32BE: return Utf8SizeOfUtf32(p, bytes.size() / 4, true, ReplacementForUtf32().size());
    default: return bytes.size();
  }
}

void AppendPieceAsUtf8(const TPieceDecoder& decoder, std::string_view bytes, std::string& text) {
  using TForm = TPieceDecoder::TForm;
  switch (decoder.form) {
    case TForm::SingleByte: return AppendSingleByteAsUtf8(decoder.table, bytes, text);
    case TForm::Utf16LE: return AppendUtf16AsUtf8<false>(bytes, text);
    case TForm::Utf16BE: return AppendUtf16AsUtf8<true>(bytes, text);
    case TForm::Utf32LE: return AppendUtf32AsUtf8<false>(bytes, text);
    case TForm::Utf32BE: return AppendUtf32AsUtf8<true>(bytes, text);
    default: return AppendBytes(text, bytes);
  }
}

// Files up to this size are read whole, in one read; larger ones pass through pieces of it.
constexpr size_t kPieceSize = 256u << 10;

// Calls visit(bytes) for the file's pieces from its first byte, the BOM left out; a piece's
// tail that does not decode on its own goes to the front of the next.
// Stops, giving false, when visit gives false.
template <class Visit>
bool ForEachPiece(TInputFile& file, const TPieceDecoder& decoder, std::string& piece, Visit visit) {
  file.Rewind();
  piece.clear();
  for (bool first = true;; first = false) {
    const size_t carried = piece.size();
    file.ReadInto(piece, kPieceSize);
    const bool at_end = piece.size() - carried < kPieceSize;
    std::string_view bytes = piece;
    if (first) bytes = WithoutPrefix(bytes, decoder.bom);
    const size_t whole = at_end ? bytes.size() : WholePartOfPiece(decoder, bytes);
    if (!visit(bytes.substr(0, whole))) return false;
    if (at_end) return true;
    piece.erase(0, piece.size() - (bytes.size() - whole));
  }
}

// The file's text: its UTF-8 size is taken in a first pass, so that the text is made in one
// buffer of its final size and the file's bytes are never held whole.
void ReadTextInPieces(TInputFile& file, const TPieceDecoder& decoder, std::string& piece, std::string& text) {
  size_t size = 0;
  ForEachPiece(file, decoder, piece, [&](std::string_view bytes) {
    size += Utf8SizeOfPiece(decoder, bytes);
    return true;
  });
  text.clear();
  ReserveFresh(text, size + kVectorSlack);
  ForEachPiece(file, decoder, piece, [&](std::string_view bytes) {
    AppendPieceAsUtf8(decoder, bytes, text);
    return true;
  });
}

// Calls emit(code_point) for every character of well-formed UTF-8 that starts before `end`
// and gives the position behind the last one.
template <class Emit>
inline const char* EmitCodePointsOfValidUtf8(const char* text, const char* end, Emit emit) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (p < reinterpret_cast<const unsigned char*>(end)) {
    if (reinterpret_cast<const unsigned char*>(end) - p >= 8) {
      uint64_t eight;
      std::memcpy(&eight, p, 8);
      if ((eight & 0x8080808080808080ULL) == 0) {
        for (int k = 0; k < 8; ++k) emit(p[k]);
        p += 8;
        continue;
      }
      // Runs of two-byte characters (Greek, Cyrillic, Hebrew, Arabic), four at a time.
      constexpr bool kLittleHost = std::endian::native == std::endian::little;
      if (kLittleHost && (eight & 0xC0E0C0E0C0E0C0E0ULL) == 0x80C080C080C080C0ULL) {
        for (int k = 0; k < 8; k += 2) emit((p[k] & 0x1Fu) << 6 | (p[k + 1] & 0x3Fu));
        p += 8;
        continue;
      }
    }
    const uint32_t lead = *p;
    if (lead < 0x80) {
      emit(lead);
      p += 1;
    } else if (lead < 0xE0) {
      emit((lead & 0x1F) << 6 | (p[1] & 0x3Fu));
      p += 2;
    } else if (lead < 0xF0) {
      emit((lead & 0x0F) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu));
      p += 3;
    } else {
      emit((lead & 0x07) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu));
      p += 4;
    }
  }
  return reinterpret_cast<const char*>(p);
}

template <bool kBigEndian>
inline void PutUtf16Unit(char*& dst, uint32_t unit) {
  dst[kBigEndian ? 0 : 1] = static_cast<char>(unit >> 8);
  dst[kBigEndian ? 1 : 0] = static_cast<char>(unit & 0xFF);
  dst += 2;
}

template <bool kBigEndian>
inline void PutUtf32Unit(char*& dst, uint32_t value) {
  for (int k = 0; k < 4; ++k) dst[kBigEndian ? 3 - k : k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  dst += 4;
}

// Well-formed UTF-8 as `size` bytes of units after the BOM: the vector kernel where it can,
// emit(dst, code_point) for the rest.
template <class Kernel, class Emit>
void EncodeValidUtf8(std::string_view text, std::string_view bom, size_t size, Kernel kernel, Emit emit,
                     std::string& out) {
  FillString(out, bom.size() + size + kVectorSlack, [&](char* dst) {
    dst += bom.copy(dst, bom.size());
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      const TVectorProgress done = kernel(p, static_cast<size_t>(end - p), dst);
      p += done.read;
      dst += done.written;
      // One character: the kernel stops only before a four-byte one, or near the end.
      if (p < end) p = EmitCodePointsOfValidUtf8(p, p + 1, [&dst, &emit](uint32_t cp) { emit(dst, cp); });
    }
    return bom.size() + size;
  });
}

template <bool kBigEndian>
void EncodeValidUtf8AsUtf16(std::string_view text, std::string_view bom, std::string& out) {
  const TUtf8CharacterCount count = CountUtf8Characters(text.data(), text.size());
  EncodeValidUtf8(
      text, bom, 2 * (count.characters + count.four_byte),
      [](const char* src, size_t size, char* dst) { return ValidUtf8ToUtf16Vector(src, size, dst, kBigEndian); },
      [](char*& dst, uint32_t cp) {
        if (cp < 0x10000) {
          PutUtf16Unit<kBigEndian>(dst, cp);
        } else {
          PutUtf16Unit<kBigEndian>(dst, 0xD800 + ((cp - 0x10000) >> 10));
          PutUtf16Unit<kBigEndian>(dst, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
      },
      out);
}

template <bool kBigEndian>
void EncodeValidUtf8AsUtf32(std::string_view text, std::string_view bom, std::string& out) {
  EncodeValidUtf8(
      text, bom, 4 * CountUtf8Characters(text.data(), text.size()).characters,
      [](const char* src, size_t size, char* dst) { return ValidUtf8ToUtf32Vector(src, size, dst, kBigEndian); },
      [](char*& dst, uint32_t cp) { PutUtf32Unit<kBigEndian>(dst, cp); }, out);
}

// Malformed text takes the character-by-character way with the decoder's replacements.
template <bool kBigEndian>
void EncodeMalformedUtf8(std::string_view text, std::string_view bom, bool as_utf32, std::string& out) {
  out.assign(bom);
  for (size_t i = 0; i < text.size();) {
    const Utf8Decoded decoded = DecodeUtf8Char(text, i);
    i += decoded.length;
    char unit[8];
    char* dst = unit;
    if (as_utf32)
      PutUtf32Unit<kBigEndian>(dst, decoded.code_point);
    else
      for (char16_t u : CodePointToUtf16(decoded.code_point)) PutUtf16Unit<kBigEndian>(dst, u);
    out.append(unit, static_cast<size_t>(dst - unit));
  }
}

template <bool kBigEndian>
void EncodeUtf16(std::string_view text, std::string_view bom, std::string& out) {
  if (IsValidUtf8(text))
    EncodeValidUtf8AsUtf16<kBigEndian>(text, bom, out);
  else
    EncodeMalformedUtf8<kBigEndian>(text, bom, false, out);
}

template <bool kBigEndian>
void EncodeUtf32(std::string_view text, std::string_view bom, std::string& out) {
  if (IsValidUtf8(text))
    EncodeValidUtf8AsUtf32<kBigEndian>(text, bom, out);
  else
    EncodeMalformedUtf8<kBigEndian>(text, bom, true, out);
}

std::string EncodeUtf7(std::string_view text, bool with_signature) {
  if (!with_signature) return Utf8ToUtf7(text);
  std::string signed_text;
  Join(kUtf8Bom, text, signed_text);
  return Utf8ToUtf7(signed_text);
}

TEXTCONV_VECTOR_LOOP void MarkNonAscii(char* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(bytes[i]) >= 0x80 ? '?' : bytes[i];
}

void EncodeAscii(std::string_view text, std::string& out) {
  AssignBytes(out, text);
  MarkNonAscii(out.data(), out.size());
}

bool CreateFolderOf(const std::string& file_name) {
  const std::string folder = std::filesystem::path(file_name).parent_path().string();
  return folder.empty() || DirectoryExistsUTF8(folder) || ForceDirectoriesUTF8(folder);
}

}  // namespace

TCodePageId DetectEncoding(std::string_view bytes, bool mark_bom) {
  if (bytes.size() < 2) return cpAscii;
  if (const auto signed_code_page = CodePageOfSignature(bytes.substr(0, kSignatureLength)))
    return WithBomMarker(*signed_code_page, mark_bom);
  if (const auto wide_code_page = UnmarkedWideTextCodePage(bytes)) return *wide_code_page;
  return CodePageOfContent(bytes);
}

namespace {

// The encoding of an open file read from its current position, its start.
TCodePageId DetectOpenFileEncoding(TInputFile& file, bool mark_bom) {
  std::string bytes;
  file.ReadInto(bytes, kSignatureLength);
  if (bytes.size() < kSignatureLength) return DetectEncoding(bytes, mark_bom);
  if (const auto signed_code_page = CodePageOfSignature(bytes)) return WithBomMarker(*signed_code_page, mark_bom);
  return CodePageOfFileContent(file, std::move(bytes));
}

void ReadWholeOpenFile(TInputFile& file, std::string& bytes) {
  file.Rewind();
  bytes.clear();
  file.ReadRestInto(bytes);
}

// The code page a file is read as: the one asked for, or the detected one (BOM marked).
TCodePageId ReadCodePageOf(TCodePageId code_page, TCodePageId detected) {
  if (code_page != cpAutoDetect) return code_page;
  TCodePageId detected_code_page;
  bool has_bom;
  SplitBomMarker(detected, detected_code_page, has_bom);
  return detected_code_page;
}

}  // namespace

TCodePageId DetectFileEncoding(const std::string& file_name, bool mark_bom) {
  if (!RegularFileExistsUTF8(file_name)) return cpAscii;
  TInputFile file(file_name);
  return DetectOpenFileEncoding(file, mark_bom);
}

bool DetectFileCodePage(const std::string& file_name, TCodePageId& code_page, bool& has_bom) {
  SplitBomMarker(DetectFileEncoding(file_name, true), code_page, has_bom);
  return true;
}

void SplitBomMarker(TCodePageId detected, TCodePageId& code_page, bool& has_bom) {
  has_bom = detected > cpBomMarker;
  code_page = has_bom ? detected - cpBomMarker : detected;
}

void DecodeTextInto(std::string_view bytes, TCodePageId code_page, std::string& text) {
  const std::optional<TPieceDecoder> decoder = PieceDecoderOf(code_page);
  if (!decoder) {
    text = DecodeUtf7(bytes);
    return;
  }
  text.clear();
  AppendPieceAsUtf8(*decoder, WithoutPrefix(bytes, decoder->bom), text);
}

std::string DecodeText(std::string_view bytes, TCodePageId code_page) {
  std::string text;
  DecodeTextInto(bytes, code_page, text);
  return text;
}

std::string ReadTextFileAs(const std::string& file_name, TCodePageId code_page) {
  if (!RegularFileExistsUTF8(file_name)) return {};
  return DecodeText(ReadWholeFile(file_name), code_page);
}

TCodePageId ReadDetectedText(const std::string& file_name, TCodePageId code_page, std::string& buffer,
                             std::string& text) {
  TInputFile file(file_name);
  // A small file is read once, for the detection and the decoding both.
  const bool small = file.Size() <= kPieceSize;
  if (small) ReadWholeOpenFile(file, buffer);
  const TCodePageId detected = small ? DetectEncoding(buffer, true) : DetectOpenFileEncoding(file, true);
  const TCodePageId read_code_page = ReadCodePageOf(code_page, detected);
  const std::optional<TPieceDecoder> decoder = PieceDecoderOf(read_code_page);
  if (!small && decoder) {
    ReadTextInPieces(file, *decoder, buffer, text);
    return detected;
  }
  if (!small) ReadWholeOpenFile(file, buffer);
  DecodeTextInto(buffer, read_code_page, text);
  return detected;
}

struct TTextFilePieces::TState {
  explicit TState(const std::string& file_name) : file(file_name) {}
  TInputFile file;
  TCodePageId detected = cpAscii;
  std::optional<TPieceDecoder> decoder;
  std::string bytes;
  std::string text;
};

TTextFilePieces::TTextFilePieces(const std::string& file_name, TCodePageId code_page)
    : state_(std::make_unique<TState>(file_name)) {
  if (state_->file.Size() <= kPieceSize) return;
  state_->detected = DetectOpenFileEncoding(state_->file, true);
  state_->decoder = PieceDecoderOf(ReadCodePageOf(code_page, state_->detected));
}

TTextFilePieces::~TTextFilePieces() = default;

bool TTextFilePieces::InPieces() const { return state_->decoder.has_value(); }

TCodePageId TTextFilePieces::Detected() const { return state_->detected; }

bool TTextFilePieces::ForEach(const std::function<bool(std::string_view text)>& visit) {
  TState& state = *state_;
  return ForEachPiece(state.file, *state.decoder, state.bytes, [&](std::string_view bytes) {
    state.text.clear();
    AppendPieceAsUtf8(*state.decoder, bytes, state.text);
    return visit(state.text);
  });
}

std::string LoadTextFile(const std::string& file_name) {
  if (!RegularFileExistsUTF8(file_name)) return {};
  // One read serves both the detection and the conversion.
  const std::string bytes = ReadWholeFile(file_name);
  return DecodeText(bytes, DetectEncoding(bytes, false));
}

namespace {

// Whether the encoded form of the text is the text itself.
bool EncodesAsItself(std::string_view text, TCodePageId code_page, bool with_bom) {
  switch (code_page) {
    case cpUtf8: return !with_bom;
    case cpUtf8Bom:
    case cpUtf16LE:
    case cpUtf16BE:
    case cpUtf32LE:
    case cpUtf32BE:
    case cpUtf7:
    case cpUtf7NoBom:
    case cpAnsi: return false;
    default: break;
  }
  // Every single-byte table keeps ASCII as it is; other code pages keep all bytes.
  return (code_page != cpAscii && !SingleByteCodePageOf(code_page)) || IsAsciiText(text);
}

}  // namespace

void EncodeTextInto(std::string_view text, TCodePageId code_page, bool with_bom, std::string& bytes) {
  if (EncodesAsItself(text, code_page, with_bom)) return AssignBytes(bytes, text);
  switch (code_page) {
    case cpUtf8:
    case cpUtf8Bom: return Join(kUtf8Bom, text, bytes);
    case cpUtf16LE: return EncodeUtf16<false>(text, with_bom ? kUtf16LEBom : ""sv, bytes);
    case cpUtf16BE: return EncodeUtf16<true>(text, with_bom ? kUtf16BEBom : ""sv, bytes);
    case cpUtf32LE: return EncodeUtf32<false>(text, with_bom ? kUtf32LEBom : ""sv, bytes);
    case cpUtf32BE: return EncodeUtf32<true>(text, with_bom ? kUtf32BEBom : ""sv, bytes);
    case cpUtf7: bytes = EncodeUtf7(text, with_bom); return;
    case cpUtf7NoBom: bytes = EncodeUtf7(text, false); return;
    case cpAscii: return EncodeAscii(text, bytes);
    case cpAnsi: bytes = UTF8ToWinCP(text); return;
    default: break;
  }
  // What is left is a single-byte code page and a text that is not ASCII.
  Utf8ToSingleByte(*SingleByteCodePageOf(code_page), text, bytes);
}

std::string EncodeText(std::string_view text, TCodePageId code_page, bool with_bom) {
  std::string bytes;
  EncodeTextInto(text, code_page, with_bom, bytes);
  return bytes;
}

std::string_view EncodedForFile(std::string_view text, TCodePageId code_page, bool with_bom, std::string& encoded) {
  // A text that needs no encoding is written as it is, without a copy.
  if (EncodesAsItself(text, code_page, with_bom)) return text;
  EncodeTextInto(text, code_page, with_bom, encoded);
  return encoded;
}

bool WriteTextFile(std::string_view text, const std::string& file_name, TCodePageId code_page, bool with_bom,
                   bool append) {
  std::string encoded;
  const std::string_view bytes = EncodedForFile(text, code_page, with_bom, encoded);
  if (append && FileExistsUTF8(file_name)) return AppendToFile(file_name, bytes);
  return CreateFolderOf(file_name) && ReplaceFileContents(file_name, bytes);
}

bool ReplaceTextFile(const std::string& file_name, const TByteSource& bytes) {
  return CreateFolderOf(file_name) && ReplaceFileContents(file_name, bytes);
}

void SwapUtf16Bytes(std::u16string& text) {
  for (char16_t& unit : text) unit = static_cast<char16_t>((unit << 8) | (unit >> 8));
}
