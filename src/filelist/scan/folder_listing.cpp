#include "filelist/scan/folder_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

TFileEntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return TFileEntryKind::File;
  if (S_ISDIR(mode)) return TFileEntryKind::Folder;
  return TFileEntryKind::Other;
}

}  // namespace

TFolderListing::TFolderListing(DIR* folder) : folder_(folder) {
  while (const dirent* item = readdir(folder_)) {
    if (!IsDotOrDotDot(item->d_name)) names_.push_back({item->d_name, item->d_type});
  }
  std::sort(names_.begin(), names_.end(),
            [](const TListedName& a, const TListedName& b) { return a.Name < b.Name; });
}

TFolderListing::~TFolderListing() { closedir(folder_); }

std::unique_ptr<TFolderListing> TFolderListing::FromDescriptor(int fd) {
  if (fd < 0) return nullptr;
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<TFolderListing>(new TFolderListing(folder));
}

std::unique_ptr<TFolderListing> TFolderListing::Open(const std::string& path) {
  return path.empty() ? nullptr : FromDescriptor(open(path.c_str(), kFolderOpenFlags));
}

std::unique_ptr<TFolderListing> TFolderListing::OpenFolder(const std::string& name) const {
  // O_NOFOLLOW: a folder swapped for a link after the listing is still not entered.
  return FromDescriptor(openat(dirfd(folder_), name.c_str(), kFolderOpenFlags | O_NOFOLLOW));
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
  struct stat own {};
  if (fstatat(dirfd(folder_), name.Name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) return TFileEntryKind::Other;
  if (!S_ISLNK(own.st_mode)) return KindOfMode(own.st_mode);
  // A link counts only when it leads to a regular file.
  struct stat target {};
  if (fstatat(dirfd(folder_), name.Name.c_str(), &target, 0) != 0) return TFileEntryKind::Other;
  return S_ISREG(target.st_mode) ? TFileEntryKind::File : TFileEntryKind::Other;
}

bool TFolderListing::ReadEntry(const std::string& name, TFileEntry& entry) const {
  return ReadFileEntryAt(dirfd(folder_), name, entry);
}
