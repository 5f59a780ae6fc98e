#include "controls/widgets/icon_source.h"

#include <QFileInfo>

#include "controls/support/qt_text.h"

namespace {

// The file type is found from a made-up name; no file of that name is looked at.
constexpr const char* kTypeProbeName = "file";

}  // namespace

QIcon TSystemIconSource::ExtensionIcon(const std::string& extension) {
  QString probe = QString::fromLatin1(kTypeProbeName);
  if (!extension.empty()) probe += QLatin1Char('.') + PathToQString(extension);
  const QMimeType type = mime_types_.mimeTypeForFile(probe, QMimeDatabase::MatchExtension);
  const QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  return themed.isNull() ? provider_.icon(QFileIconProvider::File) : themed;
}

QIcon TSystemIconSource::PathIcon(const std::string& path) { return provider_.icon(QFileInfo(PathToQString(path))); }
