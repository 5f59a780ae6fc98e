#pragma once
// Tests that need gigabytes of memory take turns through a lock file, so that a
// parallel test run cannot start two of them at once and exhaust the machine.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>

class TBigMemoryTurn {
 public:
  TBigMemoryTurn() : fd_(open("/tmp/textconv-big-memory-tests.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~TBigMemoryTurn() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
  }
  TBigMemoryTurn(const TBigMemoryTurn&) = delete;
  TBigMemoryTurn& operator=(const TBigMemoryTurn&) = delete;

  // Whether the machine has at least `bytes` of memory free now.
  static bool HasFreeMemory(uint64_t bytes) {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    return pages > 0 && static_cast<uint64_t>(pages) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) >= bytes;
  }

 private:
  int fd_;
};
