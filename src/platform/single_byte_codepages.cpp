#include "platform/single_byte_codepages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/simd_transcode.h"
#include "platform/string_fill.h"
#include "platform/utf8.h"

namespace {

using TCodePointTable = std::array<char16_t, 256>;
using THighHalf = std::array<char16_t, 128>;    // bytes 0x80-0xFF
using TControlRow = std::array<char16_t, 32>;   // bytes 0x80-0x9F
using TPrintableRows = std::array<char16_t, 96>;  // bytes 0xA0-0xFF
using TUpperRowsOf1250 = std::array<char16_t, 64>;  // bytes 0x80-0xBF

// Generated once from the public mapping data; undefined bytes as the header says.
constexpr TControlRow kWindows1252Controls = {{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
}};

constexpr TPrintableRows kIso8859_2Printable = {{
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
}};

constexpr TUpperRowsOf1250 kWindows1250Upper = {{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
}};

constexpr THighHalf kWindows1251High = {{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
}};

constexpr THighHalf kWindows1253High = {{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0xF7AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0xF7D2, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0xF7FF,
}};

// ISO-8859-1 maps every byte to the code point of the same value.
constexpr THighHalf MakeLatin1High() {
  THighHalf high{};
  for (size_t i = 0; i < high.size(); ++i) high[i] = static_cast<char16_t>(0x80 + i);
  return high;
}

// Windows-1252 is ISO-8859-1 with printable characters in place of most C1 controls.
constexpr THighHalf WithControls(THighHalf high, const TControlRow& controls) {
  for (size_t i = 0; i < controls.size(); ++i) high[i] = controls[i];
  return high;
}

// ISO-8859 tables keep the C1 controls as they are.
constexpr THighHalf WithIsoControls(const TPrintableRows& printable) {
  THighHalf high = MakeLatin1High();
  for (size_t i = 0; i < printable.size(); ++i) high[0x20 + i] = printable[i];
  return high;
}

// Windows-1250 shares its letters (0xC0-0xFF) with ISO-8859-2.
constexpr THighHalf MakeWindows1250High() {
  THighHalf high = WithIsoControls(kIso8859_2Printable);
  for (size_t i = 0; i < kWindows1250Upper.size(); ++i) high[i] = kWindows1250Upper[i];
  return high;
}

// Every table keeps the ASCII bytes as they are.
constexpr TCodePointTable MakeTable(const THighHalf& high) {
  TCodePointTable table{};
  for (size_t b = 0; b < 0x80; ++b) table[b] = static_cast<char16_t>(b);
  for (size_t i = 0; i < high.size(); ++i) table[0x80 + i] = high[i];
  return table;
}

constexpr size_t kCodePageCount = 6;
constexpr std::array<TCodePointTable, kCodePageCount> kTables = {
    MakeTable(MakeLatin1High()),   MakeTable(WithIsoControls(kIso8859_2Printable)),
    MakeTable(MakeWindows1250High()),   MakeTable(kWindows1251High),
    MakeTable(WithControls(MakeLatin1High(), kWindows1252Controls)), MakeTable(kWindows1253High)};

size_t IndexOf(TSingleByteCodePage code_page) { return static_cast<size_t>(code_page); }

// The UTF-8 form of every byte, padded to four bytes so it can be stored with one copy.
struct TUtf8Forms {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<uint8_t, 256> length{};
};

constexpr TUtf8Forms MakeUtf8Forms(const TCodePointTable& table) {
  TUtf8Forms forms;
  for (size_t b = 0; b < 256; ++b) {
    const char32_t cp = table[b];
    auto& out = forms.bytes[b];
    if (cp < 0x80) {
      out[0] = static_cast<char>(cp);
      forms.length[b] = 1;
    } else if (cp < 0x800) {
      out[0] = static_cast<char>(0xC0 | (cp >> 6));
      out[1] = static_cast<char>(0x80 | (cp & 0x3F));
      forms.length[b] = 2;
    } else {
      out[0] = static_cast<char>(0xE0 | (cp >> 12));
      out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out[2] = static_cast<char>(0x80 | (cp & 0x3F));
      forms.length[b] = 3;
    }
  }
  return forms;
}

constexpr std::array<TUtf8Forms, kCodePageCount> kUtf8Forms = {
    MakeUtf8Forms(kTables[0]), MakeUtf8Forms(kTables[1]), MakeUtf8Forms(kTables[2]),
    MakeUtf8Forms(kTables[3]), MakeUtf8Forms(kTables[4]), MakeUtf8Forms(kTables[5])};

constexpr TThreeByteForms MakeThreeByteForms(const TUtf8Forms& forms) {
  TThreeByteForms three_byte{};
  for (size_t b = 0x80; b < 256; ++b)
    if (forms.length[b] == 3) three_byte.rows[b & 0xF] |= static_cast<uint8_t>(1u << ((b >> 4) - 8));
  return three_byte;
}

constexpr TTwoByteForms MakeTwoByteForms(const TUtf8Forms& forms) {
  TTwoByteForms two_byte{};
  for (size_t b = 0x80; b < 256; ++b) {
    two_byte.lead[(b >> 4) - 8][b & 0xF] = static_cast<uint8_t>(forms.bytes[b][0]);
    two_byte.trail[(b >> 4) - 8][b & 0xF] = static_cast<uint8_t>(forms.bytes[b][1]);
  }
  return two_byte;
}

constexpr std::array<TTwoByteForms, kCodePageCount> kTwoByteForms = {
    MakeTwoByteForms(kUtf8Forms[0]), MakeTwoByteForms(kUtf8Forms[1]), MakeTwoByteForms(kUtf8Forms[2]),
    MakeTwoByteForms(kUtf8Forms[3]), MakeTwoByteForms(kUtf8Forms[4]), MakeTwoByteForms(kUtf8Forms[5])};

constexpr std::array<TThreeByteForms, kCodePageCount> kThreeByteForms = {
    MakeThreeByteForms(kUtf8Forms[0]), MakeThreeByteForms(kUtf8Forms[1]), MakeThreeByteForms(kUtf8Forms[2]),
    MakeThreeByteForms(kUtf8Forms[3]), MakeThreeByteForms(kUtf8Forms[4]), MakeThreeByteForms(kUtf8Forms[5])};

// Code point -> byte for the Basic Multilingual Plane; kNoByte where the code page lacks it.
constexpr uint16_t kNoByte = 0x100;
using TReverseTable = std::vector<uint16_t>;

TReverseTable BuildReverseTable(const TCodePointTable& table) {
  TReverseTable reverse(0x10000, kNoByte);
  for (size_t b = 0; b < 256; ++b) reverse[table[b]] = static_cast<uint16_t>(b);
  return reverse;
}

// Built on first use; the worker threads and the GUI thread may ask at the same time.
const TReverseTable& ReverseTableOf(TSingleByteCodePage code_page) {
  static std::array<std::once_flag, kCodePageCount> built;
  static std::array<TReverseTable, kCodePageCount> tables;
  const size_t index = IndexOf(code_page);
  std::call_once(built[index], [index] { tables[index] = BuildReverseTable(kTables[index]); });
  return tables[index];
}

constexpr size_t kBlock = 16;

// Blocks of ASCII are skipped whole; in mixed text every byte is looked up without a branch
// (plain loads: the compiler's vector form of the lookups is slower).
__attribute__((optimize("no-tree-vectorize"))) size_t Utf8SizeOf(size_t index, std::string_view bytes) {
  const TUtf8Forms& forms = kUtf8Forms[index];
  const TVectorProgress blocks = Utf8SizeOfSingleByteBlocks(bytes.data(), bytes.size(), kThreeByteForms[index]);
  size_t size = blocks.written;
  size_t i = blocks.read;
  for (; bytes.size() - i >= kBlock; i += kBlock) {
    if (SixteenAsciiBytes(bytes.data() + i)) {
      size += kBlock;
      continue;
    }
    for (size_t k = 0; k < kBlock; ++k) size += forms.length[static_cast<unsigned char>(bytes[i + k])];
  }
  for (; i < bytes.size(); ++i) size += forms.length[static_cast<unsigned char>(bytes[i])];
  return size;
}

// Stores the padded UTF-8 form of each byte; dst needs 3 spare bytes behind the result.
inline char* PutUtf8Forms(const TUtf8Forms& forms, const char* src, size_t count, char* dst) {
  for (size_t k = 0; k < count; ++k) {
    const auto b = static_cast<unsigned char>(src[k]);
    std::memcpy(dst, forms.bytes[b].data(), 4);
    dst += forms.length[b];
  }
  return dst;
}

// The byte for the character at i, or kNoByte; i moves past the character (or bad sequence).
inline uint16_t ByteOfNextCharacter(const TReverseTable& reverse, std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // Two-byte characters are the common case of the European code pages.
  if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if ((next & 0xC0) == 0x80) {
      i += 2;
      return reverse[(lead & 0x1Fu) << 6 | (next & 0x3Fu)];
    }
  }
  const Utf8Decoded decoded = DecodeUtf8Char(text, i);
  i += decoded.length;
  return decoded.valid && decoded.code_point < 0x10000 ? reverse[decoded.code_point] : kNoByte;
}

}  // namespace

char32_t SingleByteCodePoint(TSingleByteCodePage code_page, unsigned char byte) {
  return kTables[IndexOf(code_page)][byte];
}

std::string SingleByteToUtf8(TSingleByteCodePage code_page, std::string_view bytes) {
  std::string text;
  SingleByteToUtf8(code_page, bytes, text);
  return text;
}

void SingleByteToUtf8(TSingleByteCodePage code_page, std::string_view bytes, std::string& text) {
  text.clear();
  AppendSingleByteAsUtf8(code_page, bytes, text);
}

size_t Utf8SizeOfSingleBytes(TSingleByteCodePage code_page, std::string_view bytes) {
  return Utf8SizeOf(IndexOf(code_page), bytes);
}

void AppendSingleByteAsUtf8(TSingleByteCodePage code_page, std::string_view bytes, std::string& text) {
  // Every table keeps ASCII as it is, so an ASCII text is its own UTF-8 form.
  if (IsAsciiText(bytes)) return AppendBytes(text, bytes);
  const size_t index = IndexOf(code_page);
  const TUtf8Forms& forms = kUtf8Forms[index];
  const size_t size = Utf8SizeOf(index, bytes);
  // The slack takes whole blocks and padded copies.
  AppendFilled(text, size + kVectorSlack, [&](char* dst) {
    for (size_t i = 0; i < bytes.size();) {
      const TVectorProgress done =
          SingleByteToUtf8Vector(bytes.data() + i, bytes.size() - i, dst, kTwoByteForms[index], kThreeByteForms[index]);
      i += done.read;
      dst += done.written;
      // The block where the kernel stopped: one with a character of three bytes, or the last.
      const size_t block = std::min(kBlock, bytes.size() - i);
      if (block == kBlock && SixteenAsciiBytes(bytes.data() + i))
        dst = static_cast<char*>(std::memcpy(dst, bytes.data() + i, kBlock)) + kBlock;
      else
        dst = PutUtf8Forms(forms, bytes.data() + i, block, dst);
      i += block;
    }
    return size;
  });
}

namespace {

inline char ByteOrQuestionMark(uint16_t byte) { return byte == kNoByte ? '?' : static_cast<char>(byte); }

// Well-formed text is decoded to units by the vector kernel a piece at a time, and each unit is
// looked up without a branch; the kernel leaves four-byte characters (never in a single-byte
// code page) and malformed text to the character walk.
constexpr size_t kPieceBytes = 4096;

char* PutBytesOfValidUtf8Piece(const TReverseTable& reverse, std::string_view piece, size_t& i, char* dst) {
  alignas(16) char16_t units[kPieceBytes + kVectorSlack];
  constexpr bool kBigEndianHost = std::endian::native == std::endian::big;
  const TVectorProgress done =
      ValidUtf8ToUtf16Vector(piece.data(), piece.size(), reinterpret_cast<char*>(units), kBigEndianHost);
  for (size_t k = 0; k < done.written / 2; ++k) *dst++ = ByteOrQuestionMark(reverse[units[k]]);
  i += done.read;
  return dst;
}

}  // namespace

std::string Utf8ToSingleByte(TSingleByteCodePage code_page, std::string_view text) {
  std::string bytes;
  Utf8ToSingleByte(code_page, text, bytes);
  return bytes;
}

void Utf8ToSingleByte(TSingleByteCodePage code_page, std::string_view text, std::string& bytes) {
  if (IsAsciiText(text)) return AssignBytes(bytes, text);
  const TReverseTable& reverse = ReverseTableOf(code_page);
  const bool valid = IsValidUtf8(text);
  // Never longer than the UTF-8 text.
  FillString(bytes, text.size(), [&](char* const out) {
    char* dst = out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
      if (valid) {
        dst = PutBytesOfValidUtf8Piece(reverse, text.substr(i, kPieceBytes), i, dst);
        if (i == n) break;
      }
      if (static_cast<unsigned char>(text[i]) < 0x80) {
        *dst++ = text[i++];
        continue;
      }
      *dst++ = ByteOrQuestionMark(ByteOfNextCharacter(reverse, text, i));
    }
    return static_cast<size_t>(dst - out);
  });
}
