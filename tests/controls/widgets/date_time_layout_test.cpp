#include "controls/widgets/date_time_layout.h"

#include <gtest/gtest.h>

#include "platform/date_format.h"
#include "text/strings/dates.h"

namespace {

struct LayoutCase {
  std::string short_date, long_time;
  char date_separator, time_separator;
  std::string format, mask;
};

TFormatSettings Settings(const LayoutCase& c) {
  TFormatSettings settings;
  settings.ShortDateFormat = c.short_date;
  settings.LongTimeFormat = c.long_time;
  settings.DateSeparator = c.date_separator;
  settings.TimeSeparator = c.time_separator;
  return settings;
}

const LayoutCase kLayouts[] = {
    // One-letter fields widen, hours, minutes and seconds too, so 10 to 23 fit.
    {"d.m.yy", "h:nn:ss", '.', ':', "dd.mm.yyyy hh:nn:ss", R"(99\.99\.9999\ 99\:99\:99;_)"},
    // A 12-hour clock becomes the 24-hour one.
    {"m/d/yy", "h:nn:ss ampm", '/', ':', "mm/dd/yyyy hh:nn:ss", R"(99\/99\/9999\ 99\:99\:99;_)"},
    {"m/d/yy", "h:nn:ss AM/PM", '/', ':', "mm/dd/yyyy hh:nn:ss", R"(99\/99\/9999\ 99\:99\:99;_)"},
    // Letters in either case; '/' and ':' in the mask as the format shows them.
    {"DD/MM/YYYY", "HH:NN:SS", '-', '.', "dd/mm/yyyy hh:nn:ss", R"(99\-99\-9999\ 99\.99\.99;_)"},
    {"yyyy-mm-dd", "hh:nn", '-', ':', "yyyy-mm-dd hh:nn", R"(9999\-99\-99\ 99\:99;_)"},
    // Names, quoted text, a field twice or missing: no digit mask holds them.
    {"d mmm yyyy", "hh:nn:ss", '.', ':', "yyyy/mm/dd hh:nn:ss", R"(9999\.99\.99\ 99\:99\:99;_)"},
    {"d.mm.yy 'r.'", "hh:nn:ss", '.', ':', "yyyy/mm/dd hh:nn:ss", R"(9999\.99\.99\ 99\:99\:99;_)"},
    {"d.m.d", "hh:nn:ss", '.', ':', "yyyy/mm/dd hh:nn:ss", R"(9999\.99\.99\ 99\:99\:99;_)"},
    {"", "hh:nn:ss", '-', ':', "yyyy/mm/dd hh:nn:ss", R"(9999\-99\-99\ 99\:99\:99;_)"},
    {"yyy.mm.dd", "hh:nn:ss", '-', ':', "yyyy/mm/dd hh:nn:ss", R"(9999\-99\-99\ 99\:99\:99;_)"},
    // Minutes written m, milliseconds, or no minutes in the time: the plain 24-hour time.
    {"dd.mm.yyyy", "hh:mm:ss", '.', ':', "dd.mm.yyyy hh:nn:ss", R"(99\.99\.9999\ 99\:99\:99;_)"},
    {"dd.mm.yyyy", "hh:nn:ss.zzz", '.', ':', "dd.mm.yyyy hh:nn:ss", R"(99\.99\.9999\ 99\:99\:99;_)"},
    {"dd.mm.yyyy", "hh", '.', ':', "dd.mm.yyyy hh:nn:ss", R"(99\.99\.9999\ 99\:99\:99;_)"},
};

// The characters a mask stands for: an escaped literal counts once, the blank setting not.
size_t MaskPlaces(std::string_view mask) {
  const std::string_view body = mask.substr(0, mask.rfind(';'));
  size_t places = 0;
  for (size_t i = 0; i < body.size(); ++i, ++places)
    if (body[i] == '\\') ++i;
  return places;
}

}  // namespace

TEST(DateTimeLayout, FormatAndMaskFollowTheLocaleWithEveryFieldAtFullWidth) {
  for (const LayoutCase& c : kLayouts) {
    const TFormatSettings settings = Settings(c);
    const std::string format = DateTimeDisplayFormat(settings);
    EXPECT_EQ(format, c.format) << c.short_date << " " << c.long_time;
    EXPECT_EQ(DateTimeInputMask(format, settings), c.mask) << c.short_date << " " << c.long_time;
  }
}

TEST(DateTimeLayout, EveryFormatShowsAndReadsBackALateHour) {
  for (const LayoutCase& c : kLayouts) {
    const TFormatSettings settings = Settings(c);
    const std::string format = DateTimeDisplayFormat(settings);
    const int seconds = format.find("ss") == std::string::npos ? 0 : 58;
    const TDateTime value = EncodeDate(2024, 12, 31) + EncodeTime(23, 59, seconds, 0);
    const std::string shown = FormatDateTime(format, value, settings);
    EXPECT_EQ(MaskPlaces(DateTimeInputMask(format, settings)), shown.size()) << shown;
    EXPECT_EQ(ParseDateTimeByFormat(shown, format, 0), value) << shown;
  }
}

TEST(DateTimeLayout, MaskCommandsInSeparatorsStayLiteral) {
  TFormatSettings settings;
  settings.DateSeparator = '9';  // would be a digit place unescaped
  EXPECT_EQ(DateTimeInputMask("dd/mm/yyyy", settings), R"(99\999\99999;_)");
  EXPECT_EQ(DateTimeInputMask("dd>mm", settings), R"(99\>99;_)");
}
