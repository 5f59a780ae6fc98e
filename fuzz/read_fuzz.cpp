// Any bytes read as any code page: no fault, valid UTF-8 from every converting
// reader, bytes unchanged from the ones that pass them through, and a file read
// gives what its bytes in memory give.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/utf8.h"
#include "text/encoding/text_file.h"

namespace {

constexpr TCodePageId kConverting[] = {cpAscii,       cpAnsi,        cpUtf16LE,     cpUtf16BE,     cpWindows1250,
                                       cpWindows1251, cpWindows1252, cpWindows1253, cpUtf32LE,     cpUtf32BE,
                                       cpUtf7NoBom,   cpUtf7,        cpIso8859_1,   cpIso8859_2};
// Values that keep the bytes, the recognised-only encodings and values of no meaning among them.
constexpr TCodePageId kPassing[] = {cpAutoDetect, cpSameAsInput, cpBinary, cpRawBytes, cpUtf1, cpScsu,
                                    cpBocu1,      cpUtfEbcdic,   cpGb18030, 4,         7,      -1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile file;
  const std::string_view bytes = BytesOf(data, size);
  const std::string& path = file.Write(bytes);

  for (TCodePageId code_page : kConverting) {
    const std::string text = DecodeText(bytes, code_page);
    Require(IsValidUtf8(text), "a converting reader gives valid UTF-8");
    Require(ReadTextFileAs(path, code_page) == text, "file and memory read alike");
  }
  for (TCodePageId code_page : kPassing) Require(DecodeText(bytes, code_page) == bytes, "bytes pass unchanged");
  for (TCodePageId code_page : {cpUtf8, cpUtf8Bom}) {
    const std::string text = DecodeText(bytes, code_page);
    Require(bytes.ends_with(text) && bytes.size() - text.size() <= 3, "UTF-8 loses at most its BOM");
  }
  return 0;
}
