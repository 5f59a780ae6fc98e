// Any bytes decode without a fault, and the decoder never gives more units than
// bytes. Text that came from valid UTF-16 survives our encoder and decoder. The
// straight UTF-8 routines give what the UTF-16 ones give, also over the pieces
// that long texts are cut into.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/utf8.h"
#include "text/encoding/utf7.h"

namespace {

// The input's bytes taken as 16-bit units, with unpaired surrogates dropped.
std::u16string ValidUtf16(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char16_t unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low) continue;
    if (high) {
      if (i + 3 >= size) break;
      const char16_t next = static_cast<char16_t>(data[i + 2] | data[i + 3] << 8);
      if (next < 0xDC00 || next > 0xDFFF) continue;
      text += unit;
      text += next;
      i += 2;
      continue;
    }
    text += unit;
  }
  return text;
}

// Long enough to cross a piece boundary (pieces are 16 KiB or a little more).
std::string Repeated(std::string_view bytes) {
  constexpr size_t kLength = 20 * 1024;
  std::string text;
  if (bytes.empty()) return text;
  while (text.size() < kLength) text += bytes;
  return text;
}

void CheckUtf8Routines(std::string_view bytes) {
  Require(Utf7ToUtf8(bytes) == Utf16ToUtf8(Utf7Decode(bytes)), "Utf7ToUtf8 decodes as Utf7Decode");
  Require(Utf8ToUtf7(bytes) == Utf7Encode(Utf8ToUtf16(bytes)), "Utf8ToUtf7 encodes as Utf7Encode");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = BytesOf(data, size);
  Require(Utf7Decode(bytes).size() <= bytes.size(), "no more units than bytes");
  CheckUtf8Routines(bytes);
  // Long texts are slow to check under the sanitizers: one input in four.
  if (size > 0 && data[0] % 4 == 0) CheckUtf8Routines(Repeated(bytes));

  const std::u16string text = ValidUtf16(data, size);
  Require(Utf7Decode(Utf7Encode(text)) == text, "valid UTF-16 round trips");
  return 0;
}
