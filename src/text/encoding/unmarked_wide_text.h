#pragma once
// UTF-16 and UTF-32 text without a byte-order mark, recognised by its content. ASCII, ANSI
// and UTF-8 texts practically never hold a zero byte, while UTF-16 and UTF-32 texts hold one
// in nearly every character of the Latin script and in every line break. So a file without a
// BOM that has a zero byte in its first kWideTextWindow bytes is taken as UTF-16, else as
// UTF-32, when the whole file reads validly as that encoding, its text would not count as
// binary (no U+0000, no control character other than those text holds), and its zero bytes
// stand where that encoding puts them: in UTF-16 in the high byte of a unit more often than
// in the low one, which also gives the byte order; in UTF-32 in the top byte of every unit.
// (A UTF-32 text read as UTF-16 holds U+0000, so the two readings practically never compete.)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text_types.h"

// How far into a file a zero byte must show for the content to be looked at.
constexpr size_t kWideTextWindow = 64 * 1024;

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
  struct TUtf16Reading {
    bool valid = true;
    bool high_surrogate_open = false;
    void Take(uint32_t unit);
  };

  void TakeGroup(const unsigned char* p);

  unsigned char carry_[4] = {};
  size_t carried_ = 0;
  uint64_t size_ = 0;
  bool zero_in_window_ = false;
  uint64_t zeros_at_even_ = 0;  // offsets 0, 2, 4, ...: the high byte of a big-endian unit
  uint64_t zeros_at_odd_ = 0;
  bool utf32_le_ = true;
  bool utf32_be_ = true;
  TUtf16Reading utf16_le_;
  TUtf16Reading utf16_be_;
};

// The same test on a whole file in memory.
std::optional<TCodePageId> UnmarkedWideTextCodePage(std::string_view bytes);
