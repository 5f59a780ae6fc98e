#pragma once
// UTF-16 and UTF-32 text without a byte-order mark, recognised by its content. UTF-16 and
// UTF-32 texts hold a zero byte in nearly every character of the Latin script, in every
// digit, space and line break; ASCII, ANSI and UTF-8 texts hold one only by accident (a log
// with a NUL, a stray \0). A file without a BOM is taken as UTF-16, else as UTF-32, only on
// strong evidence:
// - the whole file reads validly as that encoding, and its text would not count as binary
//   (no U+0000, no control character other than those text holds);
// - at least one in four of the units that start in the first kWideTextWindow bytes has a
//   zero high byte and a non-zero low byte (in UTF-16 the characters U+0001 to U+00FF);
// - in UTF-16 more zero bytes stand in the high byte of a unit than in the low one, which
//   also gives the byte order;
// - the file is not valid UTF-8 with a multi-byte character.
// A UTF-16 text without such units (CJK text without ASCII) stays 8-bit text, as does text
// with stray zero bytes. (A UTF-32 text read as UTF-16 holds U+0000, so the two readings
// practically never compete.)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/text_types.h"

// The file's start where a UTF-16 or UTF-32 text must show itself: 4096 UTF-16 units.
constexpr size_t kWideTextWindow = 8 * 1024;

// True when the bytes of the file's start hold a zero byte within the window; a file for
// which this is false is never taken for UTF-16 or UTF-32 by content.
bool MayBeUnmarkedWideText(std::string_view head);

// The test on a file fed in order from its first byte, in pieces of any size.
class TUnmarkedWideText {
 public:
  void Feed(std::string_view bytes);
  // False once no encoding fits any more: the rest of the file need not be fed.
  bool Possible() const;
  // After the file's last byte: cpUtf16LE or cpUtf16BE, else cpUtf32LE or cpUtf32BE;
  // nothing when none fits.
  std::optional<TCodePageId> Result() const;

 private:
  // One way of reading the bytes as units.
  struct TReading {
    bool valid = true;
    uint32_t window_units = 0;  // units that start in the window
    uint32_t latin_units = 0;   // of those, the ones with a zero high byte and a non-zero low byte
    void Count(bool latin, bool in_window);
    bool Evident() const;
  };
  struct TUtf16Reading : TReading {
    bool high_surrogate_open = false;
    void Take(uint32_t unit, bool in_window);
  };
  struct TUtf32Reading : TReading {
    void Take(uint32_t unit, bool in_window);
  };
  // Whether the bytes read so far are well-formed UTF-8 with a multi-byte character.
  struct TUtf8Reading {
    bool valid = true;
    bool multi_byte = false;
    std::string cut;  // a sequence begun at the end of the last piece
    void Take(std::string_view bytes);
    void Check(std::string_view whole);
    bool MultiByteText() const;
  };

  void TakeGroup(const unsigned char* p);
  // Still valid, and with evidence once the window is past.
  bool Fits(const TReading& reading) const;

  unsigned char carry_[4] = {};
  size_t carried_ = 0;
  uint64_t grouped_ = 0;  // bytes taken in whole groups
  uint64_t zeros_at_even_ = 0;  // offsets 0, 2, 4, ...: the high byte of a big-endian unit
  uint64_t zeros_at_odd_ = 0;
  TUtf32Reading utf32_le_;
  TUtf32Reading utf32_be_;
  TUtf16Reading utf16_le_;
  TUtf16Reading utf16_be_;
  TUtf8Reading utf8_;
};

// The same test on a whole file in memory.
std::optional<TCodePageId> UnmarkedWideTextCodePage(std::string_view bytes);
