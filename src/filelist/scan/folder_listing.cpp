/*
 * Reads a folder once, in the constructor: the names are collected, sorted and given their kinds,
 * and the list does not change afterwards. Open and OpenFolder both end in FromDescriptor, which
 * takes over the descriptor and builds the object. Lookups of single entries go through LookUp,
 * which works relative to the open handle or, once that is closed, by path.
 */
#include "filelist/scan/folder_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "text/strings/file_paths.h"

namespace {

constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

TFolderListing::TFolderListing(DIR* folder, std::string path, int depth)
    : folder_(folder), path_(std::move(path)), depth_(depth) {
  // When fstatvfs fails the mount counts as not writable, so ReadFileEntryAt asks the kernel
  // rather than relying on the mode.
  struct statvfs mount {};
  writable_mount_ = fstatvfs(dirfd(folder_), &mount) == 0 && (mount.f_flag & ST_RDONLY) == 0;
  while (const dirent* item = readdir(folder_)) {
    if (!IsDotOrDotDot(item->d_name)) names_.push_back({item->d_name, item->d_type});
  }
  std::sort(names_.begin(), names_.end(),
            [](const TListedName& a, const TListedName& b) { return a.Name < b.Name; });
  // Must come before the handle is let go, so that links in deep folders too are resolved relative
  // to it.
  for (TListedName& name : names_) name.Kind = KindOf(name);
  // Depths 0 to 31 keep the handle and depth 32 is the first to close it. The null pointer
  // switches LookUp to paths and keeps the destructor from closing twice.
  if (depth_ >= kMaxOpenDepth) {
    closedir(folder_);
    folder_ = nullptr;
  }
}

TFolderListing::~TFolderListing() {
  if (folder_ != nullptr) closedir(folder_);
}

// Owns fd from the call on: after fdopendir succeeds closedir closes it, and on failure it is
// closed here. A negative fd from a failed open gives null.
std::unique_ptr<TFolderListing> TFolderListing::FromDescriptor(int fd, std::string path, int depth) {
  if (fd < 0) return nullptr;
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<TFolderListing>(new TFolderListing(folder, std::move(path), depth));
}

template <class TLookup>
auto TFolderListing::LookUp(const std::string& name, TLookup lookup) const {
  return folder_ != nullptr ? lookup(dirfd(folder_), name) : lookup(AT_FDCWD, path_ + name);
}

std::unique_ptr<TFolderListing> TFolderListing::Open(const std::string& path) {
  if (path.empty()) return nullptr;
  return FromDescriptor(open(path.c_str(), kFolderOpenFlags), IncludeTrailingPathDelimiter(path), 0);
}

std::unique_ptr<TFolderListing> TFolderListing::OpenFolder(const std::string& name) const {
  // O_NOFOLLOW: a folder swapped for a link after the listing is still not entered.
  const int fd = LookUp(name, [](int base, const std::string& where) {
    return openat(base, where.c_str(), kFolderOpenFlags | O_NOFOLLOW);
  });
  return FromDescriptor(fd, path_ + name + "/", depth_ + 1);
}

TFileEntryKind TFolderListing::KindOf(const TListedName& name) const {
  switch (name.Type) {
    case DT_REG:
      return TFileEntryKind::File;
    case DT_DIR:
      return TFileEntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return TFileEntryKind::Other;
  }
  return LookUp(name.Name, [](int base, const std::string& where) {
    // The name is examined without following links first; otherwise a link to a folder would look
    // like a real folder and be entered.
    struct stat own {};
    if (fstatat(base, where.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) return TFileEntryKind::Other;
    if (!S_ISLNK(own.st_mode)) return EntryKindOfMode(own.st_mode);
    // A link counts only when it leads to a regular file.
    struct stat target {};
    if (fstatat(base, where.c_str(), &target, 0) != 0) return TFileEntryKind::Other;
    return S_ISREG(target.st_mode) ? TFileEntryKind::File : TFileEntryKind::Other;
  });
}

bool TFolderListing::ReadEntry(const TListedName& item, TFileEntry& entry) const {
  // A link may lead onto another mount, a file listed as regular lies on the folder's own.
  const bool on_writable_mount = writable_mount_ && item.Type == DT_REG;
  return LookUp(item.Name, [&](int base, const std::string& where) {
    return ReadFileEntryAt(base, where, entry, on_writable_mount);
  });
}
