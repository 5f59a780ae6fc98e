#include "filelist/scan/file_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "text/strings/file_paths.h"

namespace {

TDateTime LocalTime(const statx_timestamp& stamp) { return LocalDateTimeFromUnix(stamp.tv_sec, stamp.tv_nsec); }

// Whether this user may not write the entry. On a mount known to be writable, for an entry
// known not to be immutable, the mode tells for the entry's owner (access lists never apply
// to the owner, and root writes its own files whatever their mode); the kernel is asked
// otherwise. The mode saves a call per file of a scan.
bool MayNotWrite(int folder_fd, const std::string& name, const struct statx& data, bool on_writable_mount) {
  const bool known_mutable =
      (data.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0 && (data.stx_attributes & STATX_ATTR_IMMUTABLE) == 0;
  // Taken once: the program never changes its user, and a scan asks for every file.
  static const uid_t user = geteuid();
  if (on_writable_mount && known_mutable && data.stx_uid == user) return user != 0 && (data.stx_mode & S_IWUSR) == 0;
  return faccessat(folder_fd, name.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace

TFileEntryKind EntryKindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return TFileEntryKind::File;
  if (S_ISDIR(mode)) return TFileEntryKind::Folder;
  return TFileEntryKind::Other;
}

bool ReadFileEntryAt(int folder_fd, const std::string& name, TFileEntry& entry, bool on_writable_mount) {
  struct statx data {};
  if (statx(folder_fd, name.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &data) != 0) {
    return false;
  }
  entry = TFileEntry{};
  const std::string own_name = ExtractFileName(name);
  entry.Name = own_name.empty() ? name : own_name;
  entry.Kind = EntryKindOfMode(data.stx_mode);
  entry.Size = entry.Kind == TFileEntryKind::Folder ? 0 : static_cast<int64_t>(data.stx_size);
  entry.Modified = LocalTime(data.stx_mtime);
  entry.Accessed = LocalTime(data.stx_atime);
  entry.Created = (data.stx_mask & STATX_BTIME) != 0 ? LocalTime(data.stx_btime) : 0;
  entry.Hidden = !entry.Name.empty() && entry.Name[0] == '.';
  entry.ReadOnly = MayNotWrite(folder_fd, name, data, on_writable_mount);
  entry.Device = makedev(data.stx_dev_major, data.stx_dev_minor);
  entry.Inode = data.stx_ino;
  return true;
}

bool ReadFileEntry(const std::string& path, TFileEntry& entry) {
  return !path.empty() && ReadFileEntryAt(AT_FDCWD, path, entry, false);
}
