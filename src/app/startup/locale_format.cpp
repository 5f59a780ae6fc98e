/*
 * Fills the engine's format settings from a Qt locale. Patterns are translated first, and the date
 * and time separators are then picked out of the translated text, so those assignments must keep
 * their order. Separators are reduced to a single byte, while names and AM/PM texts are taken over
 * through FromQString.
 */
#include "app/startup/locale_format.h"
#include "controls/support/qt_text.h"

#include <cctype>

namespace {

constexpr char kQuote = '\'';

// The settings hold single bytes: a non-ASCII separator becomes the nearest ASCII one
// (the no-break spaces of many locales a plain space), or keeps the default.
char AsciiSeparator(const QString& text, char fallback) {
  // A text of several UTF-16 units, or an empty one, keeps the fallback.
  if (text.size() != 1) return fallback;
  const char16_t c = text.at(0).unicode();
  if (c < 0x80) return static_cast<char>(c);
  if (c == 0x00A0 || c == 0x202F) return ' ';
  return fallback;
}

// The first character of a pattern that is no letter, blank or quote: its separator.
char SeparatorOf(const std::string& pattern, char fallback) {
  // "dd.mm.yyyy" gives '.'. The cast is needed because isalpha is undefined for negative char
  // values.
  for (char c : pattern)
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != ' ' && c != kQuote) return c;
  return fallback;
}

void DropTrailingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string DateTimePatternFromQt(const QString& pattern) {
  const std::string qt = FromQString(pattern);
  std::string result;
  for (size_t i = 0; i < qt.size(); ++i) {
    const char c = qt[i];
    if (c == kQuote) {
      const size_t end = qt.find(kQuote, i + 1);
      const size_t stop = end == std::string::npos ? qt.size() : end + 1;
      // Copies the quoted run with its quotes, so letters inside are not translated. In "d 'de'
      // MMMM" the run is indexes 2 to 5, and i is left on 5 for the loop to step past. Without a
      // closing quote the rest of the pattern is copied.
      result.append(qt, i, stop - i);
      i = stop - 1;
    } else if (c == 'M') {
      result += 'm';
    } else if (c == 'm') {
      // Reading from qt and writing to result keeps the two mappings apart: an M turned into m is
      // never seen again and made n. "HH:mm" becomes "hh:nn".
      result += 'n';
    } else if (c == 'H') {
      result += 'h';
    } else if (c == 'A' || c == 'a') {
      // Skips the P of a two-letter marker, so that AP and a lone A both give one "ampm".
      if (i + 1 < qt.size() && (qt[i + 1] == 'P' || qt[i + 1] == 'p')) ++i;
      result += "ampm";
    } else if (c == 't') {
      // "HH:mm:ss t" ends as "hh:nn:ss". In a run such as "tttt" the first t takes the blank and
      // the others add nothing.
      DropTrailingBlank(result);
    } else {
      result += c;
    }
  }
  return result;
}

TFormatSettings FormatSettingsFromLocale(const QLocale& locale) {
  TFormatSettings settings;
  settings.DecimalSeparator = AsciiSeparator(locale.decimalPoint(), settings.DecimalSeparator);
  settings.ThousandSeparator = AsciiSeparator(locale.groupSeparator(), settings.ThousandSeparator);
  // The fallbacks can make both separators equal, for example a decimal ',' beside a thousand
  // separator that kept a default of ','.
  if (settings.ThousandSeparator == settings.DecimalSeparator) settings.ThousandSeparator = ' ';
  settings.ShortDateFormat = DateTimePatternFromQt(locale.dateFormat(QLocale::ShortFormat));
  settings.LongDateFormat = DateTimePatternFromQt(locale.dateFormat(QLocale::LongFormat));
  settings.ShortTimeFormat = DateTimePatternFromQt(locale.timeFormat(QLocale::ShortFormat));
  settings.LongTimeFormat = DateTimePatternFromQt(locale.timeFormat(QLocale::LongFormat));
  settings.DateSeparator = SeparatorOf(settings.ShortDateFormat, settings.DateSeparator);
  settings.TimeSeparator = SeparatorOf(settings.LongTimeFormat, settings.TimeSeparator);
  settings.TimeAMString = FromQString(locale.amText());
  settings.TimePMString = FromQString(locale.pmText());
  for (int month = 1; month <= 12; ++month) {
    settings.ShortMonthNames[month - 1] = FromQString(locale.monthName(month, QLocale::ShortFormat));
    settings.LongMonthNames[month - 1] = FromQString(locale.monthName(month, QLocale::LongFormat));
  }
  // Qt counts days from Monday (1) to Sunday (7), the settings from Sunday (0).
  for (int day = 1; day <= 7; ++day) {
    settings.ShortDayNames[day % 7] = FromQString(locale.dayName(day, QLocale::ShortFormat));
    settings.LongDayNames[day % 7] = FromQString(locale.dayName(day, QLocale::LongFormat));
  }
  return settings;
}
