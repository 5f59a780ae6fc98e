#pragma once
// Our interfaces hold UTF-8 std::string; Qt's widgets hold QString. These two cross the
// boundary, so that every widget converts the same way.
#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toStdString(); }
