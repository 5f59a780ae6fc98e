/*
 * Opens a path only if it names a regular file, then reads and seeks through one descriptor that
 * the destructor closes. The constructor settles the state, which ReadInto and SeekTo check first;
 * a read error changes it, so later calls fail at once.
 */
#include "platform/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/string_fill.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Must run right after the failed stat, while errno is still its own. ENOTDIR is "a.txt/b" where
// a.txt is a plain file.
TRegularFileState StateOfStatFailure() {
  return errno == ENOENT || errno == ENOTDIR ? TRegularFileState::Missing : TRegularFileState::Unreadable;
}

}  // namespace

TRegularFileReader::TRegularFileReader(const std::string& path) : state_(TRegularFileState::Unreadable) {
  struct stat named;
  if (::stat(path.c_str(), &named) != 0) {
    state_ = StateOfStatFailure();
    return;
  }
  if (!S_ISREG(named.st_mode)) {
    state_ = TRegularFileState::NotRegular;
    return;
  }
  // O_NONBLOCK: should the name be swapped for a FIFO after the stat, the open still returns at once.
  do fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return;
  struct stat opened;
  if (::fstat(fd_, &opened) != 0) return;
  // The name may lead to another file since the stat; even a regular one is refused then.
  if (!S_ISREG(opened.st_mode) || !SameFile(named, opened)) {
    state_ = TRegularFileState::NotRegular;
    return;
  }
  size_ = static_cast<uint64_t>(opened.st_size);
  state_ = TRegularFileState::Open;
}

TRegularFileReader::~TRegularFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool TRegularFileReader::ReadInto(std::string& out, size_t count) {
  if (state_ != TRegularFileState::Open) return false;
  AppendFilled(out, count, [&](char* data) {
    size_t filled = 0;
    while (filled < count) {
      const ssize_t got = ::read(fd_, data + filled, count - filled);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        // The lambda can return only a byte count, so the state carries the error to ReadInto's
        // result.
        state_ = TRegularFileState::Unreadable;
        return size_t{0};
      }
      filled += static_cast<size_t>(got);
    }
    return filled;
  });
  return state_ == TRegularFileState::Open;
}

bool TRegularFileReader::SeekTo(uint64_t offset) {
  // A larger offset could turn negative in the signed cast.
  if (state_ != TRegularFileState::Open || offset > static_cast<uint64_t>(INT64_MAX)) return false;
  return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}
