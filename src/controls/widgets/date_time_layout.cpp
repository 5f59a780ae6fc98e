#include "controls/widgets/date_time_layout.h"

#include <cctype>

namespace {

constexpr std::string_view kDateFieldLetters = "dmy";
constexpr std::string_view kTimeFieldLetters = "hns";
constexpr std::string_view kRequiredTimeLetters = "hn";
constexpr std::string_view kAllFieldLetters = "dmyhns";
constexpr std::string_view kDateTimeSeparator = " ";
constexpr std::string_view kFallbackDateFormat = "yyyy/mm/dd";
constexpr std::string_view kFallbackTimeFormat = "hh:nn:ss";
constexpr char kDigitPlace = '9';
// '_' marks the places not yet typed.
constexpr std::string_view kMaskBlank = ";_";

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsOneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

// Digits only: the required fields and no other letters, each field once and at a width a
// mask can hold (a name such as mmm or dddd cannot), and no quoted literal text.
bool IsNumericFormat(std::string_view format, std::string_view allowed, std::string_view required) {
  std::string seen;
  for (size_t pos = 0; pos < format.size();) {
    const char c = Lower(format[pos]);
    if (c == '\'' || c == '"') return false;
    size_t end = pos;
    while (end < format.size() && Lower(format[end]) == c) ++end;
    const size_t run = end - pos;
    if (IsLetter(c)) {
      const bool fits = c == 'y' ? run == 1 || run == 2 || run == 4 : run <= 2;
      if (!IsOneOf(c, allowed) || !fits || IsOneOf(c, seen)) return false;
      seen += c;
    }
    pos = end;
  }
  for (char c : required)
    if (!IsOneOf(c, seen)) return false;
  return true;
}

// Every run of a field letter at its full width, lower case.
std::string WidenFields(std::string_view format) {
  std::string wide;
  for (size_t pos = 0; pos < format.size();) {
    const char c = Lower(format[pos]);
    size_t end = pos;
    while (end < format.size() && Lower(format[end]) == c) ++end;
    if (IsOneOf(c, kAllFieldLetters))
      wide.append(c == 'y' ? 4 : 2, c);
    else
      wide.append(format.substr(pos, end - pos));
    pos = end;
  }
  return wide;
}

}  // namespace

std::string DateTimeDisplayFormat(const TFormatSettings& settings) {
  const std::string_view date = IsNumericFormat(settings.ShortDateFormat, kDateFieldLetters, kDateFieldLetters)
                                    ? settings.ShortDateFormat
                                    : kFallbackDateFormat;
  const std::string_view time = IsNumericFormat(settings.LongTimeFormat, kTimeFieldLetters, kRequiredTimeLetters)
                                    ? settings.LongTimeFormat
                                    : kFallbackTimeFormat;
  return WidenFields(std::string(date) + std::string(kDateTimeSeparator) + std::string(time));
}

std::string DateTimeInputMask(std::string_view display_format, const TFormatSettings& settings) {
  std::string mask;
  for (char c : display_format) {
    if (IsOneOf(Lower(c), kAllFieldLetters)) {
      mask += kDigitPlace;
      continue;
    }
    // FormatDateTime writes these two as the settings' separators; every literal is
    // escaped, since many characters are mask commands.
    mask += '\\';
    mask += c == '/' ? settings.DateSeparator : c == ':' ? settings.TimeSeparator : c;
  }
  return mask + std::string(kMaskBlank);
}
