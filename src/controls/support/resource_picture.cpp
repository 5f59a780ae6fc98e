#include "controls/support/resource_picture.h"

#include <QString>

QPixmap LoadResourcePicture(std::string_view name) {
  if (name.empty()) return {};
  // The ":/" prefix keeps every name inside the resources.
  return QPixmap(QStringLiteral(":/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}
