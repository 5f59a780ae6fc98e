#pragma once
// Our interfaces hold UTF-8 std::string; Qt's widgets hold QString. These cross the
// boundary, so that every widget converts the same way. Paths are bytes: a byte that is
// not part of UTF-8 stands in the QString as a lone surrogate U+DC80..U+DCFF (no valid
// name holds one), so that a path shown and edited in a widget comes back as its bytes.
// Qt's own file-name codec would turn such bytes into U+FFFD for good.
#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toStdString(); }

QString PathToQString(std::string_view path);
std::string PathFromQString(const QString& path);
