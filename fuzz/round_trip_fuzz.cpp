// Valid UTF-8 written in a Unicode encoding and read back in it is the same text,
// in memory and through a file.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/utf8.h"
#include "text/encoding/text_file.h"

namespace {

constexpr TCodePageId kUnicode[] = {cpUtf8, cpUtf8Bom, cpUtf16LE, cpUtf16BE, cpUtf32LE, cpUtf32BE, cpUtf7, cpUtf7NoBom};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes written begin with a BOM or signature.
bool WritesBom(TCodePageId code_page, bool with_bom) {
  if (code_page == cpUtf8Bom) return true;
  return with_bom && code_page != cpUtf7NoBom;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile file;
  const std::string_view text = BytesOf(data, size);
  if (!IsValidUtf8(text)) return -1;  // not worth keeping in the corpus
  // Written without a BOM, a leading U+FEFF is read as one and skipped.
  const bool starts_with_bom = text.starts_with(kByteOrderMark);
  for (TCodePageId code_page : kUnicode) {
    for (bool with_bom : {false, true}) {
      if (starts_with_bom && !WritesBom(code_page, with_bom)) continue;
      Require(DecodeText(EncodeText(text, code_page, with_bom), code_page) == text, "round trip in memory");
    }
  }
  const TCodePageId code_page = kUnicode[size % std::size(kUnicode)];
  const bool with_bom = size % 2 == 0;
  if (starts_with_bom && !WritesBom(code_page, with_bom)) return 0;
  const std::string& path = file.Write("");
  Require(WriteTextFile(text, path, code_page, with_bom, false), "the file is written");
  Require(ReadTextFileAs(path, code_page) == text, "round trip through a file");
  return 0;
}
