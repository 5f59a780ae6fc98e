#pragma once
// Our interfaces hold UTF-8 std::string; Qt's widgets hold QString. These cross the
// boundary, so that every widget converts the same way. Paths are bytes: a name that is
// not UTF-8 goes through the file-name codec, which keeps its bytes both ways.
#include <QFile>
#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toStdString(); }

inline QString PathToQString(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }
