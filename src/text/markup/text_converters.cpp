/*
 * Converts whole texts to and from character references and percent escapes, and strips markup.
 * The converters are independent of each other and hold no state. ConvertTextA tries the numeric
 * and then the named helper at each ampersand; both append what they decode and return the length
 * they used, with 0 for no match. Decoded output is not scanned again, so "&amp;lt;" becomes
 * "&lt;" and no more. Markup removal is left to the tokenizer.
 */
#include "text/markup/text_converters.h"

#include <algorithm>
#include <cstdint>

#include "platform/single_byte_codepages.h"
#include "platform/utf8.h"
#include "text/markup/markup_tokenizer.h"
#include "text/markup/named_references.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Surrogate halves have no UTF-8 form of their own, and zero is refused as well.
bool IsCharacter(uint32_t value) { return value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF); }

// Above every character: a longer number names none either.
constexpr uint32_t kBeyondCharacters = 0x110000;

int DigitValue(char c, bool hex) {
  // In a decimal number the letters a to f end the digits, so "#12a;" stops at "a", misses its ";"
  // and is refused.
  const int value = HexValue(c);
  return hex || value < 10 ? value : -1;
}

// A numeric reference ("#233;", "#xE9;") at the start of the text after "&": its length, with
// its character appended; 0 when it is none or names no character. As in HTML, 0x80 to 0x9F
// stand for the characters Windows-1252 has there.
size_t NumericReference(std::string_view body, std::string& out) {
  if (body.size() < 2 || body[0] != '#') return 0;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  size_t pos = hex ? 2 : 1;
  const size_t digits_start = pos;
  uint32_t value = 0;
  // The value is capped after each digit, so a long number cannot wrap round: without the cap,
  // "#4294967361;" would come out as 65, the letter "A".
  for (int digit; pos < body.size() && (digit = DigitValue(body[pos], hex)) >= 0; ++pos)
    value = std::min<uint32_t>(value * (hex ? 16 : 10) + static_cast<uint32_t>(digit), kBeyondCharacters);
  // Nothing has been appended yet, so a return of 0 leaves the output as it was for the named
  // lookup that follows.
  if (pos == digits_start || pos == body.size() || body[pos] != ';' || !IsCharacter(value)) return 0;
  if (value >= 0x80 && value <= 0x9F)
    value = SingleByteCodePoint(TSingleByteCodePage::Windows1252, static_cast<unsigned char>(value));
  AppendUtf8(out, value);
  return pos + 1;
}

size_t NamedReference(std::string_view body, std::string& out) {
  std::string_view text;
  // When no name matches, the view stays empty and the output gains nothing.
  const size_t length = MatchNamedReference(body, text);
  out += text;
  return length;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string ConvertTextA(std::string_view text, TCodePageId code_page) {
  if (code_page != cpUtf8) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t pos = 0;
  for (size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', pos)) {
    result.append(text, pos, amp - pos);
    const std::string_view body = text.substr(amp + 1);
    size_t length = NumericReference(body, result);
    if (length == 0) length = NamedReference(body, result);
    if (length == 0) result += '&';
    // For "&#233;" at position 0 the length is 5, so the scan goes on at 6, behind the ";". With
    // length 0 it goes on right behind the "&" just written.
    pos = amp + 1 + length;
  }
  result.append(text.substr(pos));
  return result;
}

std::string ConvertTextB(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    // ASCII is copied as it is, "&" and "<" included, so references already in the text are kept.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      result += text[pos++];
      continue;
    }
    const Utf8Decoded decoded = DecodeUtf8Char(text, pos);
    if (decoded.valid)
      result += "&#" + std::to_string(static_cast<uint32_t>(decoded.code_point)) + ';';
    else
      result.append(text, pos, decoded.length);
    pos += decoded.length;
  }
  return result;
}

std::string ConvertTextC(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size(); ++pos) {
    // Both digits must be inside the text, so a "%4" at the end is copied as written. "%41" gives
    // 4 * 16 + 1 = 65, the letter "A".
    const int high = text[pos] == '%' && pos + 2 < text.size() ? HexValue(text[pos + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[pos + 2]) : -1;
    if (low >= 0) {
      result += static_cast<char>(high * 16 + low);
      pos += 2;
    } else {
      result += text[pos];
    }
  }
  return result;
}

std::string ConvertTextD(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (IsUnreserved(c)) {
      result += c;
    } else {
      // A plain char may be negative, and its shifted value would then index before the digit
      // table. The two bytes of "é" become "%C3%A9".
      const auto byte = static_cast<unsigned char>(c);
      result += '%';
      result += kHexDigits[byte >> 4];
      result += kHexDigits[byte & 15];
    }
  }
  return result;
}

std::string ConvertTextE(std::string_view text) { return MarkupTextContent(TokenizeMarkup(text)); }
