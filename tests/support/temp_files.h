#pragma once
// Numbered files with given bytes in one test folder, and a guard for code that must not
// block on a FIFO.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "support/temp_folder.h"

class TempFiles {
 public:
  std::string With(const std::string& bytes) {
    const std::string path = folder_ / ("f" + std::to_string(++count_));
    WriteBytes(path, bytes);
    return path;
  }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  int count_ = 0;
};

// The result of `work`, or nullopt when it was still running after five seconds; a reader
// blocked on `fifo` is then released so that the test can end.
template <class Work>
auto ResultUnlessBlockedOn(const std::string& fifo, Work work) -> std::optional<decltype(work())> {
  auto result = std::async(std::launch::async, work);
  if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return result.get();
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  return std::nullopt;
}
