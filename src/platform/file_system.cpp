#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/string_fill.h"

namespace {

TFileOpenHook g_open_hook;

bool OpenAllowed(const std::string& path, TFileAccess access) { return !g_open_hook || g_open_hook(path, access); }

int OpenFile(const std::string& path, TFileAccess access, int flags, mode_t mode = 0) {
  if (!OpenAllowed(path, access)) {
    errno = EACCES;
    return -1;
  }
  int fd;
  do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// The largest piece one read or write call is asked to move.
constexpr size_t kMaxTransfer = size_t{1} << 30;

// Bytes read, 0 at the end of the file; throws on a read error.
size_t ReadSome(int fd, char* buffer, size_t count, const std::string& path) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, std::min(count, kMaxTransfer));
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), std::min(bytes.size(), kMaxTransfer));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

// Writes a new file piece by piece and has the kernel start putting each mebibyte on disk
// while the next is copied, so that the sync that follows has less left to wait for.
class TWritingBack {
 public:
  explicit TWritingBack(int fd) : fd_(fd) {}
  bool Put(std::string_view bytes) {
    while (!bytes.empty()) {
      const size_t room = kStretch - unadvised_;
      const std::string_view part = bytes.substr(0, room);
      if (!WriteAll(fd_, part)) return false;
      bytes.remove_prefix(part.size());
      unadvised_ += part.size();
      if (unadvised_ < kStretch) continue;
      // Advice only: where it fails, the sync does all the work.
      ::sync_file_range(fd_, advised_, kStretch, SYNC_FILE_RANGE_WRITE);
      advised_ += kStretch;
      unadvised_ = 0;
    }
    return true;
  }

 private:
  static constexpr size_t kStretch = size_t{1} << 20;
  int fd_;
  off_t advised_ = 0;
  size_t unadvised_ = 0;
};

// stat() of an existing path; false with errno ENOENT when there is none.
bool StatPath(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

// Target does not exist (ok), or exists as a regular file (ok, info filled), or is refused.
bool TargetIsWritable(const std::string& path, struct stat& info, bool& exists) {
  exists = StatPath(path, info);
  if (exists) return S_ISREG(info.st_mode);
  return errno == ENOENT;
}

// The folder part of a path with its final slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// As many links in a row as the kernel follows itself.
constexpr int kMaxLinkHops = 40;

// The path a target finally names, links followed one by one, each relative one from its
// own folder, so that replacing the file leaves the links as they are. A new name is
// itself; nothing for a dangling link or a loop: whatever is written there would land
// where the user did not look.
std::optional<std::string> FinalPathOf(std::string path) {
  for (int hops = 0;; ++hops) {
    struct stat own;
    if (::lstat(path.c_str(), &own) != 0) {
      if (hops == 0 && errno == ENOENT) return path;
      return std::nullopt;
    }
    if (!S_ISLNK(own.st_mode)) return path;
    if (hops == kMaxLinkHops) return std::nullopt;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    if (error || target.empty()) return std::nullopt;
    path = target.front() == '/' ? target : FolderOf(path) + target;
  }
}

// A new file beside the target, removed again unless Keep() was called. Its name does not
// grow with the target's, so targets with the longest names work too.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const std::string pid = std::to_string(::getpid());
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = FolderOf(target) + ".textconv-" + pid + "-" + std::to_string(counter++) + ".tmp";
      fd_ = OpenFile(path_, TFileAccess::Write, O_WRONLY | O_CREAT | O_EXCL, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
  }
  ~TTemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created() && !kept_) ::unlink(path_.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  bool created() const { return fd_ >= 0 || closed_; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    closed_ = true;
    return result == 0;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool closed_ = false;
  bool kept_ = false;
};

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

}  // namespace

EFileOpenError::EFileOpenError(const std::string& path)
    : std::runtime_error("cannot open file \"" + path + "\""), path_(path) {}

bool FileExistsUTF8(const std::string& path) {
  struct stat info;
  return StatPath(path, info) && !S_ISDIR(info.st_mode);
}

bool RegularFileExistsUTF8(const std::string& path) {
  struct stat info;
  return StatPath(path, info) && S_ISREG(info.st_mode);
}

bool DirectoryExistsUTF8(const std::string& path) {
  struct stat info;
  return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool ForceDirectoriesUTF8(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return DirectoryExistsUTF8(path);
}

bool DeleteFileUTF8(const std::string& path) { return FileExistsUTF8(path) && ::unlink(path.c_str()) == 0; }

// O_NONBLOCK: should a FIFO stand under the name, the open returns at once.
TInputFile::TInputFile(const std::string& path)
    : path_(path), fd_(OpenFile(path, TFileAccess::Read, O_RDONLY | O_NONBLOCK | O_NOCTTY)) {
  struct stat info;
  if (fd_ < 0) throw EFileOpenError(path);
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    throw EFileOpenError(path);
  }
  size_ = static_cast<uint64_t>(info.st_size);
}

TInputFile::~TInputFile() { ::close(fd_); }

void TInputFile::ReadInto(std::string& out, size_t count) {
  AppendFilled(out, count, [&](char* data) {
    size_t filled = 0;
    while (filled < count) {
      const size_t got = ReadSome(fd_, data + filled, count - filled, path_);
      if (got == 0) break;
      filled += got;
    }
    position_ += filled;
    return filled;
  });
}

void TInputFile::ReadRestInto(std::string& out) {
  if (size_ > position_) ReadInto(out, static_cast<size_t>(size_ - position_));
  // The file may have grown since its size was taken.
  char piece[64 * 1024];
  for (;;) {
    const size_t got = ReadSome(fd_, piece, sizeof piece, path_);
    if (got == 0) break;
    out.append(piece, got);
    position_ += got;
  }
}

void TInputFile::Rewind() {
  if (position_ == 0) return;
  if (::lseek(fd_, 0, SEEK_SET) != 0) throw EFileOpenError(path_);
  position_ = 0;
}

std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  ReadWholeFileInto(path, bytes);
  return bytes;
}

void ReadWholeFileInto(const std::string& path, std::string& bytes) {
  TInputFile file(path);
  bytes.clear();
  file.ReadRestInto(bytes);
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
  std::optional<TStagedFile> staged = TStagedFile::Write(path, bytes);
  return staged && staged->Commit();
}

bool ReplaceFileContents(const std::string& path, const TByteSource& source) {
  std::optional<TStagedFile> staged = TStagedFile::Write(path, source);
  return staged && staged->Commit();
}

std::optional<TStagedFile> TStagedFile::Write(const std::string& path, std::string_view bytes, bool sync) {
  return Write(path, TByteSource([bytes](const TBytePut& put) { return put(bytes); }), sync);
}

std::optional<TStagedFile> TStagedFile::Write(const std::string& path, const TByteSource& source, bool sync) {
  const std::optional<std::string> final_path = FinalPathOf(path);
  if (!final_path) return std::nullopt;
  struct stat old_info;
  bool exists;
  if (!TargetIsWritable(*final_path, old_info, exists)) return std::nullopt;
  TTemporaryFile temp(*final_path);
  if (!temp.created()) return std::nullopt;
  if (exists && ::fchmod(temp.fd(), old_info.st_mode & 07777) != 0) return std::nullopt;
  TWritingBack writer(temp.fd());
  if (!source([&writer](std::string_view bytes) { return writer.Put(bytes); })) return std::nullopt;
  if ((sync && ::fsync(temp.fd()) != 0) || !temp.Close()) return std::nullopt;
  temp.Keep();
  return TStagedFile(temp.path(), *final_path);
}

TStagedFile::TStagedFile(std::string temp_path, std::string final_path)
    : temp_path_(std::move(temp_path)), final_path_(std::move(final_path)) {}

TStagedFile::TStagedFile(TStagedFile&& other) noexcept
    : temp_path_(std::exchange(other.temp_path_, {})), final_path_(std::move(other.final_path_)) {}

TStagedFile& TStagedFile::operator=(TStagedFile&& other) noexcept {
  if (this != &other) {
    Discard();
    temp_path_ = std::exchange(other.temp_path_, {});
    final_path_ = std::move(other.final_path_);
  }
  return *this;
}

TStagedFile::~TStagedFile() { Discard(); }

void TStagedFile::Discard() {
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

bool TStagedFile::Commit() {
  if (temp_path_.empty()) return false;
  if (::rename(temp_path_.c_str(), final_path_.c_str()) != 0) {
    Discard();
    return false;
  }
  temp_path_.clear();
  return true;
}

std::string TStagedFile::Folder() const { return FolderOf(final_path_); }

namespace {

bool SyncThroughFolder(const std::string& folder, int (*sync)(int fd)) {
  const std::string name = folder.empty() ? std::string(".") : folder;
  TFileDescriptor handle(OpenFile(name, TFileAccess::Read, O_RDONLY | O_DIRECTORY));
  return handle.get() >= 0 && sync(handle.get()) == 0 && handle.Close();
}

}  // namespace

bool SyncFolder(const std::string& folder) { return SyncThroughFolder(folder, ::fsync); }

bool SyncFileSystemOf(const std::string& folder) { return SyncThroughFolder(folder, ::syncfs); }

bool AppendToFile(const std::string& path, std::string_view bytes) {
  struct stat old_info;
  bool exists;
  if (!TargetIsWritable(path, old_info, exists) || !exists) return false;
  TFileDescriptor file(OpenFile(path, TFileAccess::Write, O_WRONLY | O_APPEND));
  if (file.get() < 0) return false;
  struct stat opened_info;
  if (::fstat(file.get(), &opened_info) != 0) return false;
  if (!WriteAll(file.get(), bytes)) {
    if (::ftruncate(file.get(), opened_info.st_size) != 0) {
      // nothing more can be done; the caller learns of the failure either way
    }
    return false;
  }
  return file.Close();
}

TFileOpenHook SetFileOpenHook(TFileOpenHook hook) {
  TFileOpenHook previous = std::move(g_open_hook);
  g_open_hook = std::move(hook);
  return previous;
}
