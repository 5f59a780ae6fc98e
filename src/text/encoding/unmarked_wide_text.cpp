/*
 * Decides whether bytes without a byte-order mark are UTF-16 or UTF-32 text, and in which byte
 * order. Feed takes the bytes in pieces of any size, cuts them into groups of four and tries each
 * group as all four encodings, while a UTF-8 reading follows the same bytes. A reading stays in
 * play while its units are valid text and, once the window is full, enough of them look Latin.
 * Result can be asked after the last piece; UnmarkedWideTextCodePage does it all for bytes held
 * whole.
 */
#include "text/encoding/unmarked_wide_text.h"

#include <algorithm>
#include <cstring>

#include "platform/utf8.h"
#include "text/strings/file_paths.h"

namespace {

// A character that a text holds: not U+0000 and no control that makes a text binary.
bool IsTextCharacter(uint32_t value) {
  if (value >= 0x20) return true;
  const char control = static_cast<char>(value);
  return !IsBinaryText(std::string_view(&control, 1));
}

bool IsUtf32TextUnit(uint32_t value) {
  return value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF) && IsTextCharacter(value);
}

// What Latin letters, digits, spaces and line breaks look like in a unit of `bits` bits.
bool HasZeroHighAndNonZeroLowByte(uint32_t unit, int bits) {
  // For 16 bits, 0x0041 passes, while 0x4100, the same bytes in the other order, does not.
  return (unit >> (bits - 8)) == 0 && (unit & 0xFF) != 0;
}

}  // namespace

bool MayBeUnmarkedWideText(std::string_view head) {
  // A Latin unit has a zero high byte, so a head without zeros offers no evidence and the full
  // test is skipped.
  return std::memchr(head.data(), 0, std::min(head.size(), kWideTextWindow)) != nullptr;
}

void TUnmarkedWideText::TReading::Count(bool latin, bool in_window) {
  if (!in_window) return;
  ++window_units;
  latin_units += latin;
}

bool TUnmarkedWideText::TReading::Evident() const {
  // At least a quarter of the window's units must look Latin: 25 of 100 pass, 24 do not.
  return latin_units > 0 && uint64_t{latin_units} * 4 >= window_units;
}

void TUnmarkedWideText::TUtf16Reading::Take(uint32_t unit, bool in_window) {
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
  // A low surrogate must come exactly when the previous unit was a high one, so both a lone low
  // and an unfollowed high end the reading for good.
  if (low != high_surrogate_open || !IsTextCharacter(unit)) valid = false;
  high_surrogate_open = high;
  Count(HasZeroHighAndNonZeroLowByte(unit, 16), in_window);
}

void TUnmarkedWideText::TUtf32Reading::Take(uint32_t unit, bool in_window) {
  valid = valid && IsUtf32TextUnit(unit);
  Count(HasZeroHighAndNonZeroLowByte(unit, 32), in_window);
}

void TUnmarkedWideText::TUtf8Reading::Take(std::string_view bytes) {
  // A sequence cut at the end of the last piece is completed, or found broken, first.
  while (valid && !cut.empty() && !bytes.empty()) {
    cut += bytes.front();
    bytes.remove_prefix(1);
    // With E2 82 held over, the byte AC completes the sequence and it is checked; four bytes is
    // the longest UTF-8 sequence.
    if (cut.size() == 4 || Utf8CutSequenceLength(cut) == 0) {
      Check(cut);
      cut.clear();
    }
  }
  if (!valid || bytes.empty()) return;
  const std::string_view whole = bytes.substr(0, bytes.size() - Utf8CutSequenceLength(bytes));
  Check(whole);
  cut.assign(bytes.substr(whole.size()));
}

void TUnmarkedWideText::TUtf8Reading::Check(std::string_view whole) {
  valid = IsValidUtf8(whole);
  multi_byte = multi_byte || (valid && !IsAsciiText(whole));
}

// Plain ASCII does not count, since zero bytes are ASCII too and Latin UTF-16 would pass as UTF-8.
bool TUnmarkedWideText::TUtf8Reading::MultiByteText() const { return valid && multi_byte && cut.empty(); }

void TUnmarkedWideText::TakeGroup(const unsigned char* p) {
  const bool in_window = grouped_ < kWideTextWindow;
  grouped_ += 4;
  for (int k = 0; k < 4; ++k)
    if (p[k] == 0) ++(k % 2 == 0 ? zeros_at_even_ : zeros_at_odd_);
  utf32_le_.Take(uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0], in_window);
  utf32_be_.Take(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3], in_window);
  for (int k = 0; k < 4; k += 2) {
    utf16_le_.Take(uint32_t{p[k + 1]} << 8 | p[k], in_window);
    utf16_be_.Take(uint32_t{p[k]} << 8 | p[k + 1], in_window);
  }
}

void TUnmarkedWideText::Feed(std::string_view bytes) {
  if (Possible()) utf8_.Take(bytes);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  // Groups of four bytes: one UTF-32 unit, two UTF-16 units. Every group starts at an offset
  // that is a multiple of four, so its bytes' offsets keep their parity.
  if (carried_ > 0) {
    const size_t taken = std::min(4 - carried_, left);
    std::memcpy(carry_ + carried_, p, taken);
    carried_ += taken;
    p += taken;
    left -= taken;
    if (carried_ < 4) return;
    TakeGroup(carry_);
    carried_ = 0;
  }
  // Stopping early is final: a reading that no longer fits never fits again, so Result gives
  // nothing whatever follows.
  for (; left >= 4 && Possible(); p += 4, left -= 4) TakeGroup(p);
  if (left < 4) {
    std::memcpy(carry_, p, left);
    carried_ = left;
  }
}

bool TUnmarkedWideText::Fits(const TReading& reading) const {
  // Until the window is full, validity alone keeps a reading, as Latin units may still come.
  return reading.valid && (grouped_ < kWideTextWindow || reading.Evident());
}

bool TUnmarkedWideText::Possible() const {
  return Fits(utf32_le_) || Fits(utf32_be_) || Fits(utf16_le_) || Fits(utf16_be_);
}

std::optional<TCodePageId> TUnmarkedWideText::Result() const {
  if (!Possible() || utf8_.MultiByteText()) return std::nullopt;
  if (carried_ % 2 == 0) {
    // Copies take the trailing two-byte unit, so the stored state stays as Feed left it.
    TUtf16Reading le = utf16_le_;
    TUtf16Reading be = utf16_be_;
    uint64_t zeros_at_even = zeros_at_even_;
    uint64_t zeros_at_odd = zeros_at_odd_;
    if (carried_ == 2) {
      const bool in_window = grouped_ < kWideTextWindow;
      le.Take(uint32_t{carry_[1]} << 8 | carry_[0], in_window);
      be.Take(uint32_t{carry_[0]} << 8 | carry_[1], in_window);
      zeros_at_even += carry_[0] == 0;
      zeros_at_odd += carry_[1] == 0;
    }
    const auto whole = [](const TUtf16Reading& reading) {
      return reading.valid && !reading.high_surrogate_open && reading.Evident();
    };
    // Little-endian text has its zero bytes in the high bytes, at odd offsets.
    if (zeros_at_odd > zeros_at_even && whole(le)) return cpUtf16LE;
    if (zeros_at_even > zeros_at_odd && whole(be)) return cpUtf16BE;
  }
  // UTF-16 goes first without claiming Latin UTF-32: 41 00 00 00 holds the unit 0x0000, which is
  // invalid there.
  if (carried_ == 0 && utf32_le_.valid && utf32_le_.Evident()) return cpUtf32LE;
  if (carried_ == 0 && utf32_be_.valid && utf32_be_.Evident()) return cpUtf32BE;
  return std::nullopt;
}

std::optional<TCodePageId> UnmarkedWideTextCodePage(std::string_view bytes) {
  if (!MayBeUnmarkedWideText(bytes)) return std::nullopt;
  TUnmarkedWideText test;
  test.Feed(bytes);
  return test.Result();
}
