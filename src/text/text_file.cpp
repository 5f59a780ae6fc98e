/*
 * Finds out how a file's bytes are encoded and converts between those bytes and the UTF-8 text
 * used in memory. Detection looks for a signature first and judges the content only when there is
 * none; the code page it yields selects the decoder, which also drops the mark. Writing runs the
 * other way: the whole output is encoded in memory before the file is touched. No state is kept
 * between calls. A detection result that carries the BOM marker must have it subtracted before it
 * is passed to DecodeText, which has no case for such values.
 */
#include "text/text_file.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/ansi_codepage.h"
#include "platform/file_system.h"
#include "platform/single_byte_codepages.h"
#include "platform/utf8.h"
#include "text/utf7.h"

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF"sv;
constexpr std::string_view kUtf16LEBom = "\xFF\xFE"sv;
constexpr std::string_view kUtf16BEBom = "\xFE\xFF"sv;
// The sv suffix takes the length from the literal, so the zero bytes here and in the next
// signature count; built from a plain pointer, the views would end at the first zero.
constexpr std::string_view kUtf32LEBom = "\xFF\xFE\x00\x00"sv;
constexpr std::string_view kUtf32BEBom = "\x00\x00\xFE\xFF"sv;
constexpr std::string_view kUtf7SkippedSignature = "+/v8-"sv;
constexpr char16_t kByteOrderMark = u'\xFEFF';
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
  // FF FE 00 00 also begins with the UTF-16LE mark, so the longer UTF-32LE signature has to come
  // first in the table or it would never be reached.
  for (const TSignature& signature : kSignatures)
    if (head.starts_with(signature.bytes)) return signature.code_page;
  return std::nullopt;
}

TCodePageId CodePageOfContent(std::string_view bytes) {
  // Plain ASCII is valid UTF-8 too, so this test must come first to be told apart.
  if (IsAsciiText(bytes)) return cpAscii;
  return IsValidUtf8(bytes) ? cpUtf8 : cpAnsi;
}

// Bytes at the end of a piece that begin a sequence the next piece may complete.
size_t CutSequenceLength(std::string_view piece) {
  const size_t n = piece.size();
  // Three steps back are enough, since an unfinished sequence has at most three of its four bytes.
  // A piece ending in E2 82 reaches E2 at k = 2, which needs 3 bytes, so 2 are held back; with E2
  // 82 AC the sequence is complete and the result is 0.
  for (size_t k = 1; k <= 3 && k <= n; ++k) {
    const auto b = static_cast<unsigned char>(piece[n - k]);
    if (b < 0x80) return 0;
    if (b >= 0xC0) {
      const size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      return length > k ? k : 0;
    }
  }
  return 0;
}

// The content test on the rest of an open file, read once in pieces that stay in the cache;
// `piece` holds what was read already.
TCodePageId CodePageOfFileContent(TInputFile& file, std::string piece) {
  constexpr size_t kPieceSize = 256 * 1024;
  bool ascii = true;
  for (;;) {
    const size_t carried = piece.size();
    file.ReadInto(piece, kPieceSize);
    // Getting fewer bytes than asked for marks the end. A file that ends exactly on a piece
    // boundary takes one more read, which adds nothing.
    const bool at_end = piece.size() - carried < kPieceSize;
    // At the end no next piece can complete a sequence, so its bytes are left in for the UTF-8
    // test to judge.
    const size_t cut = at_end ? 0 : CutSequenceLength(piece);
    const std::string_view whole = std::string_view(piece).substr(0, piece.size() - cut);
    // Once false it stays false. Earlier pieces that were ASCII are valid UTF-8 as well, so they
    // need no second look when the test changes.
    if (ascii) ascii = IsAsciiText(whole);
    if (!ascii && !IsValidUtf8(whole)) return cpAnsi;
    if (at_end) return ascii ? cpAscii : cpUtf8;
    // Keeps just the cut bytes, at most three, for the next read to append to, so memory stays
    // near one piece however large the file is.
    piece.erase(0, piece.size() - cut);
  }
}

TCodePageId WithBomMarker(TCodePageId code_page, bool mark_bom) {
  // For example, cpUtf8Bom becomes 65002 + 100000 = 165002; DetectFileCodePage takes the two apart
  // again.
  return mark_bom ? code_page + cpBomMarker : code_page;
}

std::string_view WithoutPrefix(std::string_view bytes, std::string_view prefix) {
  if (bytes.starts_with(prefix)) bytes.remove_prefix(prefix.size());
  return bytes;
}

bool HostIsBigEndian() { return std::endian::native == std::endian::big; }

std::u16string Utf16FromBytes(std::string_view bytes, bool big_endian) {
  // The division drops an odd last byte. Copying with memcpy avoids reading 16-bit units from an
  // address that may not be aligned for them.
  std::u16string units(bytes.size() / 2, u'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * 2);
  if (big_endian != HostIsBigEndian()) SwapUtf16Bytes(units);
  return units;
}

// Takes the units by value so that the swap works on its own copy.
std::string BytesFromUtf16(std::u16string units, bool big_endian) {
  if (big_endian != HostIsBigEndian()) SwapUtf16Bytes(units);
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

std::string DecodeUtf16(std::string_view bytes, std::string_view bom, bool big_endian) {
  bytes = WithoutPrefix(bytes, bom);
  if (bytes.size() < 2) return {};
  return Utf16ToUtf8(Utf16FromBytes(bytes, big_endian));
}

uint32_t Utf32Unit(const unsigned char* p, bool big_endian) {
  // The bytes are widened before the shift: left as int, a first byte of 0x80 or more would be
  // shifted into the sign bit.
  if (big_endian) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

bool IsScalarValue(uint32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

std::string DecodeUtf32(std::string_view bytes, std::string_view bom, bool big_endian) {
  bytes = WithoutPrefix(bytes, bom);
  std::string text;
  text.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // One to three bytes left over at the end form no unit and are dropped.
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    const uint32_t value = Utf32Unit(p + i, big_endian);
    // Values that are no character take the codec's replacement text.
    if (IsScalarValue(value))
      AppendUtf8(text, value);
    else
      text += Utf16ToUtf8(CodePointToUtf16(value));
  }
  return text;
}

std::string DecodeUtf7(std::string_view bytes) {
  std::u16string units = Utf7Decode(WithoutPrefix(bytes, kUtf7SkippedSignature));
  // Signature forms that are not skipped leave their mark behind.
  if (!units.empty() && units.front() == kByteOrderMark) units.erase(0, 1);
  return Utf16ToUtf8(units);
}

std::optional<TSingleByteCodePage> SingleByteCodePageOf(TCodePageId code_page) {
  switch (code_page) {
    // Bytes from 0x80 up in a text taken for ASCII are decoded as ISO 8859-1. This case serves
    // decoding alone, as EncodeText handles cpAscii before it asks here.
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

std::string EncodeUtf16(std::string_view text, std::string_view bom, bool big_endian) {
  return std::string(bom) + BytesFromUtf16(Utf8ToUtf16(text), big_endian);
}

void AppendUtf32Unit(std::string& out, char32_t value, bool big_endian) {
  char unit[4];
  // Takes the value from its lowest byte up and fills the unit from the end for big-endian: 0x20AC
  // gives AC 20 00 00 or 00 00 20 AC.
  for (int k = 0; k < 4; ++k) unit[big_endian ? 3 - k : k] = static_cast<char>((value >> (8 * k)) & 0xFF);
  out.append(unit, 4);
}

std::string EncodeUtf32(std::string_view text, std::string_view bom, bool big_endian) {
  std::string out(bom);
  // The most a byte of input can need, reached when each is an ASCII character of its own.
  out.reserve(bom.size() + text.size() * 4);
  for (size_t i = 0; i < text.size();) {
    const Utf8Decoded decoded = DecodeUtf8Char(text, i);
    AppendUtf32Unit(out, decoded.code_point, big_endian);
    i += decoded.length;
  }
  return out;
}

std::string EncodeUtf7(std::string_view text, bool with_signature) {
  std::u16string units = Utf8ToUtf16(text);
  // The mark goes in as a character and is encoded together with the text, so it need not come out
  // as the separate five-byte form that DecodeUtf7 skips first.
  if (with_signature) units.insert(units.begin(), kByteOrderMark);
  return Utf7Encode(units);
}

std::string EncodeAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return out;
}

bool CreateFolderOf(const std::string& file_name) {
  const std::string folder = std::filesystem::path(file_name).parent_path().string();
  // A bare file name has no folder part, so there is nothing to create.
  return folder.empty() || DirectoryExistsUTF8(folder) || ForceDirectoriesUTF8(folder);
}

}  // namespace

TCodePageId DetectEncoding(std::string_view bytes, bool mark_bom) {
  // Too short for a signature or a content test; an empty text counts as ASCII as well.
  if (bytes.size() < 2) return cpAscii;
  if (const auto signed_code_page = CodePageOfSignature(bytes.substr(0, kSignatureLength)))
    return WithBomMarker(*signed_code_page, mark_bom);
  return CodePageOfContent(bytes);
}

TCodePageId DetectFileEncoding(const std::string& file_name, bool mark_bom) {
  // A missing file gives the same answer as an empty one.
  if (!FileExistsUTF8(file_name)) return cpAscii;
  TInputFile file(file_name);
  std::string bytes;
  file.ReadInto(bytes, kSignatureLength);
  // So short a file is already held whole, and the in-memory detection can decide it.
  if (bytes.size() < kSignatureLength) return DetectEncoding(bytes, mark_bom);
  if (const auto signed_code_page = CodePageOfSignature(bytes)) return WithBomMarker(*signed_code_page, mark_bom);
  // The bytes read for the signature are handed on, since the file's position is past them and the
  // content test must see them too.
  return CodePageOfFileContent(file, std::move(bytes));
}

bool DetectFileCodePage(const std::string& file_name, TCodePageId& code_page, bool& has_bom) {
  const TCodePageId detected = DetectFileEncoding(file_name, true);
  // The largest plain code page is 88592, so a value above the marker can only come from a
  // signature.
  has_bom = detected > cpBomMarker;
  code_page = has_bom ? detected - cpBomMarker : detected;
  return true;
}

std::string DecodeText(std::string_view bytes, TCodePageId code_page) {
  switch (code_page) {
    case cpUtf8:
    case cpUtf8Bom: return std::string(WithoutPrefix(bytes, kUtf8Bom));
    case cpUtf16LE: return DecodeUtf16(bytes, kUtf16LEBom, false);
    case cpUtf16BE: return DecodeUtf16(bytes, kUtf16BEBom, true);
    case cpUtf32LE: return DecodeUtf32(bytes, kUtf32LEBom, false);
    case cpUtf32BE: return DecodeUtf32(bytes, kUtf32BEBom, true);
    case cpUtf7NoBom:
    case cpUtf7: return DecodeUtf7(bytes);
    case cpAnsi: return WinCPToUTF8(bytes);
    default: break;
  }
  if (const auto single_byte = SingleByteCodePageOf(code_page)) return SingleByteToUtf8(*single_byte, bytes);
  // Reached by code pages with no decoder here, such as cpGb18030; their bytes are returned
  // unchanged.
  return std::string(bytes);
}

std::string ReadTextFileAs(const std::string& file_name, TCodePageId code_page) {
  if (!FileExistsUTF8(file_name)) return {};
  return DecodeText(ReadWholeFile(file_name), code_page);
}

std::string LoadTextFile(const std::string& file_name) {
  if (!FileExistsUTF8(file_name)) return {};
  // One read serves both the detection and the conversion.
  const std::string bytes = ReadWholeFile(file_name);
  // Detection runs without the marker because the decoder expects plain code pages. A marked UTF-8
  // file still arrives as cpUtf8Bom and loses its mark there.
  return DecodeText(bytes, DetectEncoding(bytes, false));
}

std::string EncodeText(std::string_view text, TCodePageId code_page, bool with_bom) {
  switch (code_page) {
    case cpUtf8:
    case cpUtf8Bom:
      // cpUtf8Bom writes the mark whatever with_bom says. For ASCII, ANSI and the single-byte
      // pages with_bom has no effect.
      return with_bom || code_page == cpUtf8Bom ? std::string(kUtf8Bom).append(text) : std::string(text);
    case cpUtf16LE: return EncodeUtf16(text, with_bom ? kUtf16LEBom : ""sv, false);
    case cpUtf16BE: return EncodeUtf16(text, with_bom ? kUtf16BEBom : ""sv, true);
    case cpUtf32LE: return EncodeUtf32(text, with_bom ? kUtf32LEBom : ""sv, false);
    case cpUtf32BE: return EncodeUtf32(text, with_bom ? kUtf32BEBom : ""sv, true);
    case cpUtf7: return EncodeUtf7(text, with_bom);
    case cpUtf7NoBom: return EncodeUtf7(text, false);
    case cpAscii: return EncodeAscii(text);
    case cpAnsi: return UTF8ToWinCP(text);
    default: break;
  }
  if (const auto single_byte = SingleByteCodePageOf(code_page)) return Utf8ToSingleByte(*single_byte, text);
  return std::string(text);
}

bool WriteTextFile(std::string_view text, const std::string& file_name, TCodePageId code_page, bool with_bom,
                   bool append) {
  const std::string bytes = EncodeText(text, code_page, with_bom);
  // Appending to a missing file falls through to the creating path, which also makes the folder.
  if (append && FileExistsUTF8(file_name)) return AppendToFile(file_name, bytes);
  return CreateFolderOf(file_name) && ReplaceFileContents(file_name, bytes);
}

void SwapUtf16Bytes(std::u16string& text) {
  // The shifts are done in int and the cast keeps the low 16 bits: 0x20AC becomes 0x20AC20, then
  // 0xAC20. A second swap restores the text.
  for (char16_t& unit : text) unit = static_cast<char16_t>((unit << 8) | (unit >> 8));
}
