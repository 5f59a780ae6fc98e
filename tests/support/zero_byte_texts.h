#pragma once
// Files without a BOM that hold zero bytes: 8-bit texts with stray ones beside real UTF-16
// and UTF-32 texts, on which the content detection and the binary-file test must tell
// the two apart.
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/iconv_oracle.h"
#include "text/text_types.h"

// A file without a BOM and what its content is taken for.
struct UnmarkedTextCase {
  const char* what;
  std::string bytes;
  std::optional<TCodePageId> wide;  // nothing: the detection of ASCII, ANSI and UTF-8 decides
};

// Even-sized, so that a UTF-16 reading is open to them.
inline const std::string kAsciiText = "ASCII text: :end of the record, then more plain ASCII text.\n";
inline const std::string kUtf8Text = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln: 3 \xE2\x82\xAC pro St\xC3\xBC" "ck, "
                                     "na\xC3\xAFve caf\xC3\xA9.\r\n";
inline const std::string kAnsiText = "caf\xE9 cr\xE8me br\xFBl\xE9" "e, p\xE2te \xE0 choux.\r\n";
// Latin letters, digits, spaces and breaks, with a few letters beyond ASCII.
inline const std::string kLatinText = "Latin text: digits 0123456789, spaces and breaks.\r\n"
                                      "Caf\xC3\xA9 cr\xC3\xA8me, na\xC3\xAFve.\n";
// No ASCII at all; U+4E00 and U+3000 give UTF-16 a few zero bytes.
inline const std::string kCjkText = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD"
                                    "\xE3\x82\xB9\xE3\x83\x88\xE4\xB8\x80\xE8\xA6\xA7\xE3\x80\x80\xE4\xBA\x8C"
                                    "\xE3\x80\x87\xE4\xBA\x8C\xE4\xB8\x89\xE5\xB9\xB4";

inline std::string WithZeroBytesAt(std::string text, std::initializer_list<size_t> offsets) {
  for (size_t offset : offsets) text.at(offset) = '\0';
  return text;
}

inline std::string EncodedAs(const char* encoding, const std::string& utf8) {
  return IconvConvert("UTF-8", encoding, utf8).value();
}

// Every one holds a zero byte, so what is not UTF-16 or UTF-32 is binary.
inline std::vector<UnmarkedTextCase> ZeroByteTexts() {
  using namespace std::string_literals;
  std::mt19937 random(11);
  std::string random_bytes;
  for (int i = 0; i < 4096; ++i) random_bytes += static_cast<char>(random());
  const std::string elf_header = "\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3E\0\x01\0\0\0\x40\x10\0\0\0\0\0\0"s +
                                 std::string(64, '\0') + "/lib64/ld-linux-x86-64.so.2\0"s;
  // Beyond the pieces the readers read, with characters falling across their ends.
  std::string utf8_like_utf16;
  while (utf8_like_utf16.size() < 300 * 1024) utf8_like_utf16 += "\xC3\xA9" "a\0b\0"s;
  return {
      {"ASCII, one zero byte at an odd offset", WithZeroBytesAt(kAsciiText, {11}), std::nullopt},
      {"ASCII, one zero byte at an even offset", WithZeroBytesAt(kAsciiText, {20}), std::nullopt},
      {"ASCII, zero bytes at odd offsets", WithZeroBytesAt(kAsciiText, {11, 25, 41}), std::nullopt},
      {"ASCII, zero bytes at even offsets", WithZeroBytesAt(kAsciiText, {20, 32, 44}), std::nullopt},
      {"UTF-8, one zero byte at an odd offset", WithZeroBytesAt(kUtf8Text, {17}), std::nullopt},
      {"UTF-8, one zero byte at an even offset", WithZeroBytesAt(kUtf8Text, {18}), std::nullopt},
      {"UTF-8, zero bytes at odd offsets", WithZeroBytesAt(kUtf8Text, {11, 27, 35}), std::nullopt},
      {"UTF-8, zero bytes at both kinds of offset", WithZeroBytesAt(kUtf8Text, {8, 24, 43}), std::nullopt},
      {"UTF-8 that looks like UTF-16 LE but for its first character", "\xC3\xA9" "a\0b\0"s, std::nullopt},
      {"UTF-8 that looks like UTF-16 LE, long", utf8_like_utf16, std::nullopt},
      {"the same, cut off inside its last character", utf8_like_utf16 + "\xE2\x82", cpUtf16LE},
      {"ANSI, one zero byte at an odd offset", WithZeroBytesAt(kAnsiText, {17}), std::nullopt},
      {"ANSI, one zero byte at an even offset", WithZeroBytesAt(kAnsiText, {18}), std::nullopt},
      {"ANSI, zero bytes at odd offsets", WithZeroBytesAt(kAnsiText, {5, 23, 29}), std::nullopt},
      {"ANSI, zero bytes at even offsets", WithZeroBytesAt(kAnsiText, {4, 10, 18}), std::nullopt},
      {"UTF-16 LE, Latin", EncodedAs("UTF-16LE", kLatinText), cpUtf16LE},
      {"UTF-16 BE, Latin", EncodedAs("UTF-16BE", kLatinText), cpUtf16BE},
      {"UTF-32 LE, Latin", EncodedAs("UTF-32LE", kLatinText), cpUtf32LE},
      {"UTF-32 BE, Latin", EncodedAs("UTF-32BE", kLatinText), cpUtf32BE},
      {"UTF-16 LE, CJK without ASCII", EncodedAs("UTF-16LE", kCjkText), std::nullopt},
      {"UTF-16 BE, CJK without ASCII", EncodedAs("UTF-16BE", kCjkText), std::nullopt},
      {"UTF-16 LE, CJK with Latin", EncodedAs("UTF-16LE", kCjkText + " " + kLatinText), cpUtf16LE},
      {"UTF-32 LE, CJK without ASCII", EncodedAs("UTF-32LE", kCjkText), cpUtf32LE},
      {"UTF-32 BE, CJK without ASCII", EncodedAs("UTF-32BE", kCjkText), cpUtf32BE},
      {"ELF-like header", elf_header, std::nullopt},
      {"random bytes", random_bytes, std::nullopt},
  };
}
