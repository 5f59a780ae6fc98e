/*
 * Turns a path and a property number into display text. The MIME type comes from the file's
 * content, the link target from the link itself, and the other properties from one stat call whose
 * result is formatted by number. Nothing is kept between calls, so each property asked for
 * examines the file again. A path that cannot be examined and an unknown number both give an empty
 * text.
 */
#include "filelist/metadata/file_property_reader.h"

#include <QFile>
#include <QMimeDatabase>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/date_format.h"

namespace {

constexpr const char* kStatusChangedFormat = "yyyy-mm-dd hh:nn:ss";

// Opened by its bytes, as names need not be UTF-8, and never blocking on what is not a
// regular file; the content decides, not the name.
std::string MimeTypeByContent(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info;
  std::string type;
  // Checked on the open descriptor, not the path, so the file examined is the one that is read.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    QFile file;
    // The descriptor stays ours: QFile must not close it, as the close below does so on every
    // path.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
      type = QMimeDatabase().mimeTypeForData(&file).name().toStdString();
  }
  ::close(fd);
  return type;
}

// Runs a reentrant look-up with a buffer that grows until the entry fits.
template <class Entry, class Lookup>
std::string NameOrNumber(unsigned id, Lookup lookup, char* Entry::*name_field) {
  std::vector<char> buffer(1024);
  Entry entry;
  Entry* found = nullptr;
  int error = 0;
  // ERANGE means the buffer was too small. It doubles from 1 KiB to at most 1 MiB, after which the
  // number is shown.
  while ((error = lookup(id, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < 1 << 20)
    buffer.resize(buffer.size() * 2);
  // A look-up can succeed without finding an entry, so an id 1234 with no account gives "1234".
  // The name points into `buffer` and is copied out before that is freed.
  if (error == 0 && found != nullptr) return found->*name_field;
  return std::to_string(id);
}

std::string OwnerName(uid_t uid) { return NameOrNumber<passwd>(uid, getpwuid_r, &passwd::pw_name); }
std::string GroupName(gid_t gid) { return NameOrNumber<group>(gid, getgrgid_r, &group::gr_name); }

// As a long listing shows them, set-id and sticky bits in the execute places.
std::string PermissionText(mode_t mode) {
  std::string text = "---------";
  const mode_t read_bits[] = {S_IRUSR, S_IRGRP, S_IROTH};
  const mode_t write_bits[] = {S_IWUSR, S_IWGRP, S_IWOTH};
  const mode_t execute_bits[] = {S_IXUSR, S_IXGRP, S_IXOTH};
  const mode_t special_bits[] = {S_ISUID, S_ISGID, S_ISVTX};
  const char special_letters[] = {'s', 's', 't'};
  for (size_t who = 0; who < 3; ++who) {
    if (mode & read_bits[who]) text[who * 3] = 'r';
    if (mode & write_bits[who]) text[who * 3 + 1] = 'w';
    const bool execute = mode & execute_bits[who];
    char& place = text[who * 3 + 2];
    // A special bit hides the execute bit's place, so the letter's case tells whether execute is
    // set: 04755 gives "rwsr-xr-x", 04644 gives "rwSr--r--".
    if (mode & special_bits[who]) {
      place = execute ? special_letters[who] : static_cast<char>(special_letters[who] - 'a' + 'A');
    } else if (execute) {
      place = 'x';
    }
  }
  return text;
}

std::string LinkTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
  // One byte more than the target, because readlink cuts silently: only an answer shorter than the
  // buffer is surely whole. Some file systems report size 0 for a link, hence the 255.
  std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
  for (;;) {
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < target.size()) return std::string(target.data(), static_cast<size_t>(length));
    target.resize(target.size() * 2);  // the link changed since it was examined
  }
}

std::string StatProperty(const std::string& path, int32_t property_id) {
  struct stat info;
  // Follows links, so a dangling link gives an empty text here.
  if (::stat(path.c_str(), &info) != 0) return {};
  switch (property_id) {
    case kPropertyOwner: return OwnerName(info.st_uid);
    case kPropertyGroup: return GroupName(info.st_gid);
    case kPropertyPermissions: return PermissionText(info.st_mode);
    case kPropertyInode: return std::to_string(info.st_ino);
    case kPropertyLinkCount: return std::to_string(info.st_nlink);
    case kPropertyStatusChanged:
      return FormatDateTime(kStatusChangedFormat, LocalDateTimeFromUnix(info.st_ctim.tv_sec, info.st_ctim.tv_nsec));
    default: return {};
  }
}

}  // namespace

std::string TPosixFilePropertyReader::GetFileProperty(const std::string& path, int32_t property_id) {
  switch (property_id) {
    case kPropertyMimeType: return MimeTypeByContent(path);
    case kPropertyLinkTarget: return LinkTarget(path);
    default: return StatProperty(path, property_id);
  }
}
