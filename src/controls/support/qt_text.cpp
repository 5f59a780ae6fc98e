/*
 * Carries path bytes through QString and back. Valid UTF-8 is converted in whole runs, each other
 * byte becomes one escape unit, and the way back turns those units into bytes again.
 */
#include "controls/support/qt_text.h"

#include "platform/utf8.h"

namespace {

constexpr char16_t kEscapedByteBase = 0xDC00;
constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;

}  // namespace

QString PathToQString(std::string_view path) {
  QString text;
  text.reserve(static_cast<qsizetype>(path.size()));
  size_t run_start = 0;
  // Appends the valid bytes gathered since run_start; it must run before an escape is added, to
  // keep the order.
  const auto flush = [&](size_t end) {
    text += QString::fromUtf8(path.data() + run_start, static_cast<qsizetype>(end - run_start));
  };
  for (size_t pos = 0; pos < path.size();) {
    const int length = Utf8CharacterStrictLength(path.data() + pos, path.size() - pos);
    if (length > 0) {
      pos += static_cast<size_t>(length);
      continue;
    }
    flush(pos);
    // The byte 0xE9 becomes U+DCE9.
    text += QChar(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(path[pos])));
    run_start = ++pos;
  }
  flush(path.size());
  return text;
}

std::string PathFromQString(const QString& path) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(path.size()));
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    if (unit >= kFirstEscapedByte && unit <= kLastEscapedByte) {
      bytes.push_back(static_cast<char>(unit - kEscapedByteBase));
    } else if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
      ++i;
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}
