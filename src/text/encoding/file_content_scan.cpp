#include "text/encoding/file_content_scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/regular_file_reader.h"
#include "text/strings/file_paths.h"
#include "text/encoding/text_file.h"
#include "text/encoding/unmarked_wide_text.h"

namespace {

// A multiple of every code unit size, so that only the last piece can end inside a unit.
constexpr size_t kPieceSize = 64 * 1024;
// Enough of the file's start for every signature.
constexpr size_t kSignatureLength = 5;
// The first piece holds every byte that can make a file UTF-16 or UTF-32 text by content.
static_assert(kPieceSize >= kWideTextWindow);

// How the decoded text's bytes below 0x20 show in the file.
enum class TUnitForm { Byte, Utf16LE, Utf16BE, Utf32LE, Utf32BE, OnlyAfterDecoding };

TUnitForm UnitFormOf(TCodePageId code_page) {
  switch (code_page) {
    case cpUtf16LE: return TUnitForm::Utf16LE;
    case cpUtf16BE: return TUnitForm::Utf16BE;
    case cpUtf32LE: return TUnitForm::Utf32LE;
    case cpUtf32BE: return TUnitForm::Utf32BE;
    case cpUtf7:
    case cpUtf7NoBom: return TUnitForm::OnlyAfterDecoding;
    // Single-byte decoding keeps bytes below 0x20 as they are and makes none of the others.
    default: return TUnitForm::Byte;
  }
}

size_t UnitSize(TUnitForm form) {
  switch (form) {
    case TUnitForm::Utf16LE:
    case TUnitForm::Utf16BE: return 2;
    case TUnitForm::Utf32LE:
    case TUnitForm::Utf32BE: return 4;
    default: return 1;
  }
}

uint32_t UnitValue(const unsigned char* p, size_t size, bool big_endian) {
  uint32_t value = 0;
  for (size_t k = 0; k < size; ++k) value |= uint32_t{p[big_endian ? size - 1 - k : k]} << (8 * k);
  return value;
}

// A code unit below 0x20 decodes to that byte, every other one to bytes of 0x20 and above.
bool HasBinaryUnit(std::string_view bytes, TUnitForm form) {
  const size_t size = UnitSize(form);
  const bool big_endian = form == TUnitForm::Utf16BE || form == TUnitForm::Utf32BE;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::string low_units;
  for (size_t i = 0; i + size <= bytes.size(); i += size) {
    const uint32_t value = UnitValue(p + i, size, big_endian);
    if (value < 0x20) low_units += static_cast<char>(value);
  }
  return IsBinaryText(low_units);
}

bool HasBinaryContent(std::string_view bytes, TUnitForm form) {
  return form == TUnitForm::Byte ? IsBinaryText(bytes) : HasBinaryUnit(bytes, form);
}

TContentScan OutcomeOfClosedReader(TRegularFileState state) {
  return state == TRegularFileState::Missing ? TContentScan::Missing : TContentScan::NotReadable;
}

// Appends the next piece; false on a read error.
bool ReadPiece(TRegularFileReader& file, std::string& bytes, bool& at_end, size_t piece_size = kPieceSize) {
  const size_t before = bytes.size();
  if (!file.ReadInto(bytes, piece_size)) return false;
  at_end = bytes.size() - before < piece_size;
  return true;
}

// A small file is read whole at once, without a buffer of a full piece; one byte more than
// its size shows that it did not grow. Pieces keep starting at whole code units.
size_t FirstPieceSize(uint64_t file_size) {
  constexpr size_t kUnitAlignment = 4;
  if (file_size >= kPieceSize) return kPieceSize;
  return (static_cast<size_t>(file_size) + kUnitAlignment) / kUnitAlignment * kUnitAlignment;
}

// The rest of the file after its first piece, checked piece by piece where the form allows.
TContentScan ScanRest(TRegularFileReader& file, std::string& bytes, bool at_end, TCodePageId code_page,
                      bool keep_bytes) {
  const TUnitForm form = UnitFormOf(code_page);
  const bool piecewise = form != TUnitForm::OnlyAfterDecoding;
  size_t checked = 0;
  for (;;) {
    if (piecewise && HasBinaryContent(std::string_view(bytes).substr(checked), form)) return TContentScan::Binary;
    if (at_end) break;
    if (piecewise && !keep_bytes) bytes.clear();
    checked = bytes.size();
    if (!ReadPiece(file, bytes, at_end)) return TContentScan::NotReadable;
  }
  if (!piecewise && IsBinaryText(DecodeText(bytes, code_page))) return TContentScan::Binary;
  return TContentScan::Text;
}

// A file without a signature that has a zero byte near its start: UTF-16 or UTF-32 text by
// its content, or else binary, as the zero byte stays in the text of every other reading.
TContentScan ScanUnmarkedWideText(TRegularFileReader& file, std::string& bytes, bool at_end, bool keep_bytes,
                                  TCodePageId& code_page) {
  TUnmarkedWideText wide;
  size_t fed = 0;
  for (;;) {
    wide.Feed(std::string_view(bytes).substr(fed));
    if (!wide.Possible()) return TContentScan::Binary;
    if (at_end) break;
    if (!keep_bytes) bytes.clear();
    fed = bytes.size();
    if (!ReadPiece(file, bytes, at_end)) return TContentScan::NotReadable;
  }
  const std::optional<TCodePageId> wide_code_page = wide.Result();
  if (!wide_code_page) return TContentScan::Binary;
  code_page = *wide_code_page;
  return TContentScan::Text;
}

void DetectCodePage(std::string_view bytes, TScannedFile& scanned) {
  SplitBomMarker(DetectEncoding(bytes, true), scanned.code_page, scanned.has_bom);
}

}  // namespace

TScannedFile ScanFileContent(const std::string& file_name, bool keep_bytes) {
  TScannedFile scanned;
  TRegularFileReader file(file_name);
  std::string bytes;
  bool at_end = false;
  if (file.State() != TRegularFileState::Open) {
    scanned.outcome = OutcomeOfClosedReader(file.State());
    return scanned;
  }
  if (!ReadPiece(file, bytes, at_end, FirstPieceSize(file.Size()))) {
    scanned.outcome = TContentScan::NotReadable;
    return scanned;
  }
  DetectCodePage(std::string_view(bytes).substr(0, kSignatureLength), scanned);
  if (!scanned.has_bom && MayBeUnmarkedWideText(bytes))
    scanned.outcome = ScanUnmarkedWideText(file, bytes, at_end, keep_bytes, scanned.code_page);
  else
    scanned.outcome = ScanRest(file, bytes, at_end, scanned.code_page, keep_bytes);
  if (keep_bytes && scanned.outcome == TContentScan::Text) {
    DetectCodePage(bytes, scanned);
    scanned.bytes = std::move(bytes);
  }
  return scanned;
}
