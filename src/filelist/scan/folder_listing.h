#pragma once
// One folder opened for a walk (scans, folder statistics): its entries' names sorted by
// their bytes, so that every walk meets them in the same order, and what each entry is.
// A walk sees regular files (links to them included) and real folders only: a linked
// folder is never entered, so no walk loops or leaves its tree, and dangling links,
// FIFOs, sockets and devices are passed over, so nothing can block a reader.
// A folder kMaxOpenDepth or more levels down lets go of its handle once its names are read
// and looks its entries up by path, so that a walk of any depth keeps few folders open.
#include <dirent.h>

#include <memory>
#include <string>
#include <vector>

#include "filelist/scan/file_entry.h"

struct TListedName {
  std::string Name;
  unsigned char Type = DT_UNKNOWN;  // what the folder listing said, before any lookup
  // File for a regular file or a link to one, Folder for a real folder, Other for
  // everything a walk passes over (a link to a folder among them).
  TFileEntryKind Kind = TFileEntryKind::Other;
};

class TFolderListing {
 public:
  // Subfolders this many levels below the folder opened by path, and deeper, keep no handle.
  static constexpr int kMaxOpenDepth = 32;

  // The folder a path names; a link there is followed, as the user named it. Null when
  // the path is no folder or cannot be read.
  static std::unique_ptr<TFolderListing> Open(const std::string& path);
  // A subfolder of this folder, never through a link. Null when it cannot be opened.
  std::unique_ptr<TFolderListing> OpenFolder(const std::string& name) const;

  ~TFolderListing();
  TFolderListing(const TFolderListing&) = delete;
  TFolderListing& operator=(const TFolderListing&) = delete;

  // Without "." and "..", sorted by their bytes, each with its kind.
  const std::vector<TListedName>& Names() const { return names_; }

  // The entry's data, links followed; false when it vanished or cannot be read.
  // The listed type spares a lookup of the name. Threads may read entries at once.
  bool ReadEntry(const TListedName& item, TFileEntry& entry) const;

 private:
  TFolderListing(DIR* folder, std::string path, int depth);
  static std::unique_ptr<TFolderListing> FromDescriptor(int fd, std::string path, int depth);
  TFileEntryKind KindOf(const TListedName& name) const;
  // Calls `lookup` with the folder's handle and the name, or, once the handle is gone,
  // with the current folder and the entry's path.
  template <class TLookup>
  auto LookUp(const std::string& name, TLookup lookup) const;

  DIR* folder_;        // null once let go
  std::string path_;   // with its trailing "/"
  int depth_;          // 0 for the folder opened by path
  std::vector<TListedName> names_;
  bool writable_mount_ = false;  // the folder's mount is not read-only
};
