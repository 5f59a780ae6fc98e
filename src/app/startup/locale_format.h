#pragma once
// The number and date formats of the user's locale, taken from Qt's locale data into the
// engine's format settings, whose date and time patterns use other letters than Qt's.
#include <QLocale>
#include <QString>

#include <string>

#include "platform/format_settings.h"

// A Qt date or time pattern in FormatDateTime's letters: months M as m, minutes m as n,
// hours H as h, AP/ap as ampm; the time zone t (which FormatDateTime reads as the short
// time format) is left out with the blank before it. Quoted text is kept as it stands.
std::string DateTimePatternFromQt(const QString& pattern);

TFormatSettings FormatSettingsFromLocale(const QLocale& locale);
