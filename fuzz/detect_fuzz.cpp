// Encoding detection of any bytes: the BOM marker is the only difference made by
// mark_bom, the content test agrees with the UTF-8 check or finds UTF-16 or UTF-32
// without BOM, and a file gives what its bytes in memory give, also when the file is
// read in pieces.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/utf8.h"
#include "text/encoding/text_file.h"
#include "text/encoding/unmarked_wide_text.h"

namespace {

// The file layer reads content in pieces of this size; padding in front of the
// input puts a piece boundary inside it.
constexpr size_t kFilePieceSize = 256 * 1024;

void CheckFileAgrees(const ScratchFile& file, std::string_view bytes) {
  const std::string& path = file.Write(bytes);
  Require(DetectFileEncoding(path, true) == DetectEncoding(bytes, true), "file and memory detect alike");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile file;
  const std::string_view bytes = BytesOf(data, size);
  const TCodePageId plain = DetectEncoding(bytes, false);
  const TCodePageId marked = DetectEncoding(bytes, true);
  Require(marked == plain || marked == plain + cpBomMarker, "mark_bom adds the marker or nothing");
  const auto wide = size >= 2 ? UnmarkedWideTextCodePage(bytes) : std::nullopt;
  if (marked == plain && wide) {
    Require(plain == *wide, "UTF-16 and UTF-32 without BOM by content");
  } else if (marked == plain) {
    Require(plain == cpAscii || plain == cpAnsi || plain == cpUtf8, "content gives ASCII, ANSI or UTF-8");
    if (size >= 2) {
      Require((plain == cpAscii) == IsAsciiText(bytes), "ASCII exactly when every byte is below 0x80");
      if (plain != cpAscii) Require((plain == cpUtf8) == IsValidUtf8(bytes), "UTF-8 exactly when valid");
    }
  }

  CheckFileAgrees(file, bytes);
  // One input in eight is also tried behind padding; a large file is slow to write.
  if (size > 0 && (data[0] & 0x38) == 0) {
    std::string padded(kFilePieceSize - (data[0] & 7), 'a');
    padded.append(bytes);
    CheckFileAgrees(file, padded);
  }
  return 0;
}
