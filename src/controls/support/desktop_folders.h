#pragma once
// The folders a folder tree starts from on this desktop: the XDG desktop, the home
// folder, the file system's root and the mounted removable volumes.
#include <string>
#include <vector>

// 0 the desktop folder (only when it exists and is not the home folder), 1 the home
// folder; empty for every other kind.
std::string SpecialFolderPath(int kind);

struct TFolderRoot {
  std::string Caption;
  std::string Path;
};

// The caption of the file system's root node.
inline constexpr const char* kFileSystemRootCaption = "/";

// The root node's and the ready volumes mounted under /media, /run/media or /mnt, each
// captioned by its mount path, in mount order.
std::vector<TFolderRoot> VolumeRoots();
