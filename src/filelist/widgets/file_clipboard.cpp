/*
 * Builds one clipboard object holding the same files in several formats, so the pasting program
 * can pick the one it knows. The effect decides which copy or cut marks go with the URI list and
 * the plain paths.
 */
#include "filelist/widgets/file_clipboard.h"

#include <string>

#include "controls/support/desktop_services.h"
#include "filelist/scan/file_uris.h"

namespace {

constexpr const char* kCopyVerb = "copy";
constexpr const char* kCutVerb = "cut";
constexpr const char* kKdeCutMark = "1";

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// The verb, then one URI a line.
std::string GnomeCopiedFilesText(const TStringArray& files, const char* verb) {
  std::string text = verb;
  // The newline goes before each URI, so the text ends without one, unlike the plain path lines.
  for (const std::string& file : files) text += '\n' + FileUri(file);
  return text;
}

std::string PathLines(const TStringArray& files) {
  std::string text;
  for (const std::string& file : files) text += file + '\n';
  return text;
}

}  // namespace

std::unique_ptr<QMimeData> FileClipboardData(const TStringArray& files, int32_t effect) {
  auto data = std::make_unique<QMimeData>();
  data->setData(kUriListMime, Bytes(UriListText(files)));
  if (effect == kClipboardEffectMove) {
    data->setData(kGnomeCopiedFilesMime, Bytes(GnomeCopiedFilesText(files, kCutVerb)));
    data->setData(kKdeCutSelectionMime, kKdeCutMark);
  } else if (effect != kClipboardEffectLink) {
    data->setData(kGnomeCopiedFilesMime, Bytes(GnomeCopiedFilesText(files, kCopyVerb)));
  }
  data->setData(kPlainTextMime, Bytes(PathLines(files)));
  return data;
}

void CopyFilesToClipboard(const TStringArray& files, int32_t effect) {
  // Leaves the clipboard's present contents in place.
  if (files.empty()) return;
  DesktopServices().SetClipboard(FileClipboardData(files, effect));
}
