#include "text/encoding/unmarked_wide_text.h"

#include <algorithm>
#include <cstring>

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

}  // namespace

bool MayBeUnmarkedWideText(std::string_view head) {
  return std::memchr(head.data(), 0, std::min(head.size(), kWideTextWindow)) != nullptr;
}

void TUnmarkedWideText::TUtf16Reading::Take(uint32_t unit) {
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
  if (low != high_surrogate_open || !IsTextCharacter(unit)) valid = false;
  high_surrogate_open = high;
}

void TUnmarkedWideText::TakeGroup(const unsigned char* p) {
  for (int k = 0; k < 4; ++k)
    if (p[k] == 0) ++(k % 2 == 0 ? zeros_at_even_ : zeros_at_odd_);
  utf32_le_ = utf32_le_ && IsUtf32TextUnit(uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
  utf32_be_ = utf32_be_ && IsUtf32TextUnit(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
  for (int k = 0; k < 4; k += 2) {
    utf16_le_.Take(uint32_t{p[k + 1]} << 8 | p[k]);
    utf16_be_.Take(uint32_t{p[k]} << 8 | p[k + 1]);
  }
}

void TUnmarkedWideText::Feed(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  if (size_ < kWideTextWindow && !zero_in_window_)
    zero_in_window_ = MayBeUnmarkedWideText(bytes.substr(0, static_cast<size_t>(kWideTextWindow - size_)));
  size_ += left;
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
  for (; left >= 4 && Possible(); p += 4, left -= 4) TakeGroup(p);
  if (left < 4) {
    std::memcpy(carry_, p, left);
    carried_ = left;
  }
}

bool TUnmarkedWideText::Possible() const {
  if (!zero_in_window_ && size_ >= kWideTextWindow) return false;
  return utf32_le_ || utf32_be_ || utf16_le_.valid || utf16_be_.valid;
}

std::optional<TCodePageId> TUnmarkedWideText::Result() const {
  if (!zero_in_window_ || !Possible()) return std::nullopt;
  if (carried_ % 2 == 0) {
    TUtf16Reading le = utf16_le_;
    TUtf16Reading be = utf16_be_;
    uint64_t zeros_at_even = zeros_at_even_;
    uint64_t zeros_at_odd = zeros_at_odd_;
    if (carried_ == 2) {
      le.Take(uint32_t{carry_[1]} << 8 | carry_[0]);
      be.Take(uint32_t{carry_[0]} << 8 | carry_[1]);
      zeros_at_even += carry_[0] == 0;
      zeros_at_odd += carry_[1] == 0;
    }
    // Little-endian text has its zero bytes in the high bytes, at odd offsets.
    if (zeros_at_odd > zeros_at_even && le.valid && !le.high_surrogate_open) return cpUtf16LE;
    if (zeros_at_even > zeros_at_odd && be.valid && !be.high_surrogate_open) return cpUtf16BE;
  }
  if (carried_ == 0 && utf32_le_) return cpUtf32LE;
  if (carried_ == 0 && utf32_be_) return cpUtf32BE;
  return std::nullopt;
}

std::optional<TCodePageId> UnmarkedWideTextCodePage(std::string_view bytes) {
  if (!MayBeUnmarkedWideText(bytes)) return std::nullopt;
  TUnmarkedWideText test;
  test.Feed(bytes);
  return test.Result();
}
