#include "platform/utf8.h"

#include <cstring>

namespace {

inline bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Lowest and highest allowed second byte for a lead byte (Unicode table 3-7).
inline bool SecondByteAllowed(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return IsContinuation(second);
  }
}

inline int SequenceLengthOfLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Number of bytes of the maximal well-formed prefix at p, and whether it is complete.
inline int WellFormedPrefix(const unsigned char* p, size_t available, bool& complete) {
  int need = SequenceLengthOfLead(p[0]);
  complete = false;
  if (need == 0) return 1;
  if (need == 1) {
    complete = true;
    return 1;
  }
  if (available < 2 || !SecondByteAllowed(p[0], p[1])) return 1;
  int have = 2;
  while (have < need && static_cast<size_t>(have) < available && IsContinuation(p[have])) ++have;
  complete = have == need;
  return have;
}

inline uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace

int Utf8CharacterStrictLength(const char* p, size_t available) {
  if (available == 0) return 0;
  bool complete;
  int length = WellFormedPrefix(reinterpret_cast<const unsigned char*>(p), available, complete);
  return complete ? length : 0;
}

Utf8Decoded DecodeUtf8Char(std::string_view text, size_t pos) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + pos);
  size_t available = text.size() - pos;
  if (p[0] < 0x80) return {p[0], 1, true};
  bool complete;
  int length = WellFormedPrefix(p, available, complete);
  if (!complete) return {kReplacementChar, static_cast<uint8_t>(length), false};
  char32_t cp;
  switch (length) {
    case 2: cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu); break;
    case 3: cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu); break;
    default:
      cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      break;
  }
  return {cp, static_cast<uint8_t>(length), true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacementChar;
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    AppendUtf8(out, kReplacementChar);
  }
}

std::string UnicodeToUtf8(char32_t cp) {
  std::string out;
  AppendUtf8(out, cp);
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  char16_t* dst = out.data();
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      for (int k = 0; k < 8; ++k) dst[k] = static_cast<unsigned char>(text[i + k]);
      dst += 8;
      i += 8;
      continue;
    }
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *dst++ = b;
      ++i;
      continue;
    }
    Utf8Decoded d = DecodeUtf8Char(text, i);
    i += d.length;
    if (d.code_point >= 0x10000) {
      char32_t v = d.code_point - 0x10000;
      *dst++ = static_cast<char16_t>(0xD800 + (v >> 10));
      *dst++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      *dst++ = static_cast<char16_t>(d.code_point);
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.resize(text.size() * 3);
  char* dst = out.data();
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    char32_t u = text[i];
    if (u < 0x80) {
      *dst++ = static_cast<char>(u);
      continue;
    }
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = kReplacementChar;
    }
    if (u < 0x800) {
      *dst++ = static_cast<char>(0xC0 | (u >> 6));
      *dst++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      *dst++ = static_cast<char>(0xE0 | (u >> 12));
      *dst++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *dst++ = static_cast<char>(0x80 | (u & 0x3F));
    } else {
      *dst++ = static_cast<char>(0xF0 | (u >> 18));
      *dst++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      *dst++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      *dst++ = static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    int length = Utf8CharacterStrictLength(text.data() + i, n - i);
    if (length == 0) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 8 <= n && (Load8(text.data() + i) & kHighBits) == 0) {
      i += 8;
      count += 8;
      continue;
    }
    i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : DecodeUtf8Char(text, i).length;
    ++count;
  }
  return count;
}

size_t Utf8CharOffset(std::string_view text, size_t char_index) {
  size_t i = 0;
  while (char_index > 0 && i < text.size()) {
    i += DecodeUtf8Char(text, i).length;
    --char_index;
  }
  return i;
}

std::string Utf8Copy(std::string_view text, size_t start, size_t count) {
  if (start < 1) start = 1;
  size_t begin = Utf8CharOffset(text, start - 1);
  std::string_view rest = text.substr(begin);
  size_t end = Utf8CharOffset(rest, count);
  return std::string(rest.substr(0, end));
}

bool IsAsciiText(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  uint64_t acc = 0;
  for (; i + 8 <= n; i += 8) acc |= Load8(text.data() + i);
  if (acc & kHighBits) return false;
  for (; i < n; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}
