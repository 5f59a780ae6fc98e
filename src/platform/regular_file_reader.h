#pragma once
// Reading files the user never picked one by one (folder scans, list columns): only regular
// files are opened, so a FIFO, a device or a folder can never block the reader, and no read
// error is thrown.
#include <cstddef>
#include <cstdint>
#include <string>

enum class TRegularFileState {
  Open,        // a regular file, ready to be read
  Missing,     // nothing exists under that name
  NotRegular,  // a folder, FIFO, device or socket: never opened
  Unreadable,  // exists but cannot be examined or opened
};

class TRegularFileReader {
 public:
  explicit TRegularFileReader(const std::string& path);
  ~TRegularFileReader();
  TRegularFileReader(const TRegularFileReader&) = delete;
  TRegularFileReader& operator=(const TRegularFileReader&) = delete;

  TRegularFileState State() const { return state_; }
  // The size when the file was opened; the file may still grow or shrink while it is read.
  uint64_t Size() const { return size_; }
  // Appends up to `count` bytes; fewer only at the end of the file. False on a read error,
  // after which the state is Unreadable.
  bool ReadInto(std::string& out, size_t count);
  // Moves the next read to `offset` from the start (past the end, reads give nothing).
  // False when the file is not open or the offset cannot be taken.
  bool SeekTo(uint64_t offset);
  // The open descriptor (-1 unless Open), for readers that take one; it stays owned here.
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  TRegularFileState state_;
};
