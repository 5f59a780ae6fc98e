#pragma once
// A local path as the URL the desktop opens, built from the path's bytes (see FileUri), so
// that a name that is not UTF-8 opens the file it names.
#include <QByteArray>
#include <QUrl>

#include <string>

#include "filelist/scan/file_uris.h"

inline QUrl FileUrl(const std::string& path) {
  const std::string uri = FileUri(path);
  return QUrl::fromEncoded(QByteArray(uri.data(), static_cast<qsizetype>(uri.size())), QUrl::StrictMode);
}
