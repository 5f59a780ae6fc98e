/*
 * Supplies the starting folders of a folder tree from Qt's standard locations and its list of
 * mounted volumes. Paths from Qt go through NormalFolderPath first, so they can be compared as
 * plain strings.
 */
#include "controls/support/desktop_folders.h"

#include <QStandardPaths>
#include <QStorageInfo>

#include "controls/support/qt_text.h"
#include "controls/support/subfolders.h"
#include "text/strings/file_paths.h"

namespace {

constexpr const char* kVolumeFolders[] = {"/media", "/run/media", "/mnt"};

std::string StandardFolder(QStandardPaths::StandardLocation location) {
  return NormalFolderPath(PathFromQString(QStandardPaths::writableLocation(location)));
}

bool IsVolumeMount(const std::string& mount) {
  for (const char* folder : kVolumeFolders) {
    // The folder itself does not count: a mount at /mnt is passed over, one at /mnt/usb is taken.
    if (mount != folder && IsInFolder(mount, folder)) return true;
  }
  return false;
}

}  // namespace

std::string SpecialFolderPath(int kind) {
  switch (kind) {
    case 0: {
      const std::string desktop = StandardFolder(QStandardPaths::DesktopLocation);
      // When desktop and home are the same path, only kind 1 gives it, so a tree does not show it
      // twice.
      if (desktop.empty() || desktop == StandardFolder(QStandardPaths::HomeLocation) || !FolderExists(desktop))
        return {};
      return desktop;
    }
    case 1:
      return StandardFolder(QStandardPaths::HomeLocation);
    default:
      return {};
  }
}

std::vector<TFolderRoot> VolumeRoots() {
  std::vector<TFolderRoot> roots{{kFileSystemRootCaption, "/"}};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const std::string mount = NormalFolderPath(PathFromQString(volume.rootPath()));
    if (volume.isReady() && IsVolumeMount(mount)) roots.push_back({mount, mount});
  }
  return roots;
}
