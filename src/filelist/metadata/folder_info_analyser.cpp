#include "filelist/metadata/folder_info_analyser.h"

#include <QStorageInfo>

#include <cstdlib>
#include <memory>

#include "platform/file_system.h"
#include "platform/utf8.h"
#include "text/strings/file_paths.h"

namespace {

// The folder with its links resolved, cut back to its nearest folder whose name Qt can
// take: a name that is not UTF-8 would not survive the way into a QString. A mount point
// below such a name is the one thing this misses.
std::string ResolvedUtf8Folder(const std::string& path) {
  const std::string folder = DirectoryExistsUTF8(path) ? path : ExtractFilePath(path);
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(folder.c_str(), nullptr), &std::free);
  if (!resolved) return {};
  std::string usable(resolved.get());
  while (!IsValidUtf8(usable)) usable = ExcludeTrailingPathDelimiter(ExtractFilePath(usable));
  return usable.empty() ? std::string(1, kPathDelimiter) : usable;
}

}  // namespace

TFolderInfoRecord TStorageFolderInfoAnalyser::Analyse(const std::string& path) {
  TFolderInfoRecord record;
  const std::string folder = ResolvedUtf8Folder(path);
  if (folder.empty()) return record;
  const QStorageInfo storage(QString::fromStdString(folder));
  if (storage.isValid())
    record.Text = storage.rootPath().toStdString() + " (" + storage.fileSystemType().toStdString() + ")";
  return record;
}
