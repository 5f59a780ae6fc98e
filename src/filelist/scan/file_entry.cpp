#include "filelist/scan/file_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "text/strings/file_paths.h"

namespace {

TDateTime LocalTime(const statx_timestamp& stamp) { return LocalDateTimeFromUnix(stamp.tv_sec, stamp.tv_nsec); }

}  // namespace

TFileEntryKind EntryKindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return TFileEntryKind::File;
  if (S_ISDIR(mode)) return TFileEntryKind::Folder;
  return TFileEntryKind::Other;
}

bool ReadFileEntryAt(int folder_fd, const std::string& name, TFileEntry& entry) {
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
  entry.ReadOnly = faccessat(folder_fd, name.c_str(), W_OK, AT_EACCESS) != 0;
  entry.Device = makedev(data.stx_dev_major, data.stx_dev_minor);
  entry.Inode = data.stx_ino;
  return true;
}

bool ReadFileEntry(const std::string& path, TFileEntry& entry) {
  return !path.empty() && ReadFileEntryAt(AT_FDCWD, path, entry);
}
