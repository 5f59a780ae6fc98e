#include "text/markup/text_converters.h"

#include <array>
#include <charconv>
#include <unordered_map>

#include "platform/utf8.h"
#include "text/markup/markup_tokenizer.h"

namespace {

// HTML's names for U+00A0 to U+00FF, in order.
constexpr std::array<std::string_view, 96> kLatin1EntityNames = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct TNamedEntity {
  std::string_view name;
  char32_t code_point;
};

constexpr TNamedEntity kOtherEntities[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},       {"gt", 0x3E},
    {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},  {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2C6},    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},    {"rlm", 0x200F},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
    {"euro", 0x20AC},   {"trade", 0x2122},  {"larr", 0x2190},   {"uarr", 0x2191},   {"rarr", 0x2192},
    {"darr", 0x2193},   {"harr", 0x2194},   {"minus", 0x2212},  {"infin", 0x221E},  {"ne", 0x2260},
    {"le", 0x2264},     {"ge", 0x2265}};

const std::unordered_map<std::string_view, char32_t>& NamedEntities() {
  static const std::unordered_map<std::string_view, char32_t> entities = [] {
    std::unordered_map<std::string_view, char32_t> map;
    for (size_t i = 0; i < kLatin1EntityNames.size(); ++i) map.emplace(kLatin1EntityNames[i], 0xA0 + i);
    for (const TNamedEntity& entity : kOtherEntities) map.emplace(entity.name, entity.code_point);
    return map;
  }();
  return entities;
}

constexpr size_t kLongestReference = 16;

bool IsCharacter(uint32_t value) { return value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF); }

// The character a reference body (between "&" and ";") names; false when none.
bool ReferencedCharacter(std::string_view body, char32_t& code_point) {
  if (body.size() > 1 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !IsCharacter(value))
      return false;
    code_point = value;
    return true;
  }
  const auto& entities = NamedEntities();
  const auto hit = entities.find(body);
  if (hit == entities.end()) return false;
  code_point = hit->second;
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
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
    const size_t semicolon = text.substr(amp + 1, kLongestReference).find(';');
    char32_t code_point = 0;
    if (semicolon != std::string_view::npos && ReferencedCharacter(text.substr(amp + 1, semicolon), code_point)) {
      AppendUtf8(result, code_point);
      pos = amp + semicolon + 2;
    } else {
      result += '&';
      pos = amp + 1;
    }
  }
  result.append(text.substr(pos));
  return result;
}

std::string ConvertTextB(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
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
      const auto byte = static_cast<unsigned char>(c);
      result += '%';
      result += kHexDigits[byte >> 4];
      result += kHexDigits[byte & 15];
    }
  }
  return result;
}

std::string ConvertTextE(std::string_view text) { return MarkupTextContent(TokenizeMarkup(text)); }
