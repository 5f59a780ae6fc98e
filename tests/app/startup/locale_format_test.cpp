/*
 * Checks how Qt's locale data becomes the program's own format settings. DateTimePatternFromQt
 * rewrites the letters of a pattern, and FormatSettingsFromLocale fills separators, names and
 * patterns that FormatDateTime then works with.
 */
#include "app/startup/locale_format.h"

#include <gtest/gtest.h>

#include "platform/date_format.h"

namespace {

struct PatternCase {
  const char* qt;
  const char* ours;
};

class DateTimePatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(DateTimePatternTest, UsesTheEnginesLetters) {
  EXPECT_EQ(DateTimePatternFromQt(QString::fromUtf8(GetParam().qt)), GetParam().ours);
}

// Months turn from M to m, so minutes have to move from m to n. AP and ap both become ampm, t goes
// together with the space before it, and quoted text stays as it is.
INSTANTIATE_TEST_SUITE_P(LocaleFormat, DateTimePatternTest,
                         testing::Values(PatternCase{"M/d/yy", "m/d/yy"}, PatternCase{"dd.MM.yyyy", "dd.mm.yyyy"},
                                         PatternCase{"HH:mm:ss", "hh:nn:ss"}, PatternCase{"h:mm AP", "h:nn ampm"},
                                         PatternCase{"h:mm:ss ap t", "h:nn:ss ampm"},
                                         PatternCase{"HH:mm:ss t", "hh:nn:ss"},
                                         PatternCase{"dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' mmmm 'de' yyyy"},
                                         PatternCase{"'Mm' MM", "'Mm' mm"}));

TEST(LocaleFormat, TakesSeparatorsAndNamesFromTheLocale) {
  const TFormatSettings german = FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(german.DecimalSeparator, ',');
  EXPECT_EQ(german.ThousandSeparator, '.');
  EXPECT_EQ(german.DateSeparator, '.');
  EXPECT_EQ(german.TimeSeparator, ':');
  // Both name lists count from 0: index 2 is March, and the week starts with Sunday.
  EXPECT_EQ(german.LongMonthNames[2], "März");
  EXPECT_EQ(german.LongDayNames[0], "Sonntag");
  EXPECT_EQ(FormatDateTime(german.ShortDateFormat, EncodeDate(2024, 3, 7), german), "07.03.24");

  const TFormatSettings french = FormatSettingsFromLocale(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(french.DecimalSeparator, ',');
  // French locale data groups digits with a kind of no-break space; the settings are expected to
  // hold a plain one.
  EXPECT_EQ(french.ThousandSeparator, ' ');
}

}  // namespace
