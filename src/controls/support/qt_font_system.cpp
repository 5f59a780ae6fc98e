#include "controls/support/qt_font_system.h"

#include <QByteArray>
#include <QFontDatabase>

#include <cstdint>

#include "controls/support/font_probe.h"
#include "controls/support/qt_text.h"
#include "platform/regular_file_reader.h"

namespace {

// Far above any real font; a bigger file the user picked by mistake is not read into memory.
constexpr uint64_t kMostFontFileBytes = uint64_t{256} << 20;

// Read by its bytes, so that a name that is not UTF-8 reaches its file; a folder or a FIFO
// is never opened.
std::optional<QByteArray> ReadFontFile(const std::string& path) {
  TRegularFileReader reader(path);
  if (reader.State() != TRegularFileState::Open || reader.Size() > kMostFontFileBytes) return std::nullopt;
  std::string bytes;
  if (!reader.ReadInto(bytes, reader.Size())) return std::nullopt;
  return QByteArray::fromStdString(bytes);
}

}  // namespace

TStringArray TQtFontSystem::InstalledFamilies() const {
  TStringArray families;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) families.push_back(FromQString(family));
  return families;
}

TFontProbe TQtFontSystem::Classify(const std::string& face) const { return ClassifyFace(face); }

std::optional<TLoadedFontFile> TQtFontSystem::LoadPrivately(const std::string& path) {
  const std::optional<QByteArray> contents = ReadFontFile(path);
  if (!contents || contents->isEmpty()) return std::nullopt;
  const int id = QFontDatabase::addApplicationFontFromData(*contents);
  if (id < 0) return std::nullopt;
  TLoadedFontFile loaded{.Id = id, .Families = {}};
  for (const QString& family : QFontDatabase::applicationFontFamilies(id)) loaded.Families.push_back(FromQString(family));
  if (loaded.Families.empty()) {
    QFontDatabase::removeApplicationFont(id);
    return std::nullopt;
  }
  return loaded;
}

bool TQtFontSystem::Unload(int id) { return QFontDatabase::removeApplicationFont(id); }
