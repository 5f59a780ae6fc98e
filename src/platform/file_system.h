#pragma once
// File and folder functions on UTF-8 names, whole-file reading and the safe file writer.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that exists (or is asked for) but cannot be opened.
class EFileOpenError : public std::runtime_error {
 public:
  explicit EFileOpenError(const std::string& path);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A folder is not a file.
bool FileExistsUTF8(const std::string& path);
// Only a regular file: not a folder, FIFO, device or socket, which reading could block on or
// never finish.
bool RegularFileExistsUTF8(const std::string& path);
bool DirectoryExistsUTF8(const std::string& path);
// Creates the folder and every missing folder above it; true when the folder exists afterwards.
bool ForceDirectoriesUTF8(const std::string& path);
bool DeleteFileUTF8(const std::string& path);

// A regular file opened for reading, read from its start. The open never blocks: anything
// else under the name is refused like a file that cannot be opened.
class TInputFile {
 public:
  explicit TInputFile(const std::string& path);  // throws EFileOpenError
  ~TInputFile();
  TInputFile(const TInputFile&) = delete;
  TInputFile& operator=(const TInputFile&) = delete;

  uint64_t Size() const { return size_; }
  // Appends up to `count` bytes; fewer only at the end of the file.
  void ReadInto(std::string& out, size_t count);
  // Appends everything from the current position to the end of the file.
  void ReadRestInto(std::string& out);
  // Moves the next read back to the file's first byte, for readers that pass over it again.
  void Rewind();

 private:
  std::string path_;
  int fd_;
  uint64_t size_;
  uint64_t position_ = 0;
};

// The whole file, whatever its size; throws EFileOpenError when it cannot be opened.
std::string ReadWholeFile(const std::string& path);
// The same into `bytes`, whose buffer is reused when it is large enough.
void ReadWholeFileInto(const std::string& path, std::string& bytes);

// Bytes given piece by piece: a source calls `put` for each piece in order and gives false
// when it could not make them all or `put` refused one.
using TBytePut = std::function<bool(std::string_view bytes)>;
using TByteSource = std::function<bool(const TBytePut& put)>;

// Writes the bytes into a temporary file in the target's folder and renames it over the
// target, keeping an existing target's permissions. A target that is a link (or a chain
// of links) replaces the file it finally leads to, beside that file, and stays a link.
// False, with the old file untouched and no temporary file left, when anything fails,
// the target is not a regular file or is a link that leads nowhere.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);
bool ReplaceFileContents(const std::string& path, const TByteSource& source);

// ReplaceFileContents in two steps, so that many results can be written side by side and
// put in place later in an order of the caller's choosing: Write leaves the bytes complete
// and on disk beside the target; Commit renames them over it. Dropped uncommitted, a staged
// file leaves nothing behind.
class TStagedFile {
 public:
  // Nothing when ReplaceFileContents would fail before its rename. With `sync` false the
  // bytes may not be on disk yet: the caller syncs their file system before Commit.
  static std::optional<TStagedFile> Write(const std::string& path, std::string_view bytes, bool sync = true);
  static std::optional<TStagedFile> Write(const std::string& path, const TByteSource& source, bool sync = true);
  TStagedFile(TStagedFile&& other) noexcept;
  TStagedFile& operator=(TStagedFile&& other) noexcept;
  ~TStagedFile();

  // False, with the old file untouched and the staged bytes removed, when the rename fails.
  bool Commit();
  // The folder whose entry Commit changes, with its final slash; empty for the current one.
  std::string Folder() const;

 private:
  TStagedFile(std::string temp_path, std::string final_path);
  void Discard();

  std::string temp_path_;
  std::string final_path_;
};

// Makes the renames and new entries of a folder durable; an empty name is the current folder.
bool SyncFolder(const std::string& folder);
// Puts everything written to the file system that holds the folder on disk: one wait for
// many files written without a sync of their own.
bool SyncFileSystemOf(const std::string& folder);

// Appends to an existing regular file; on failure the file is cut back to its old length.
bool AppendToFile(const std::string& path, std::string_view bytes);

// Test seam: consulted before every open; returning false makes that open fail.
// Set it only while no other thread opens files.
enum class TFileAccess { Read, Write };
using TFileOpenHook = std::function<bool(const std::string& path, TFileAccess access)>;
TFileOpenHook SetFileOpenHook(TFileOpenHook hook);  // returns the hook it replaces
