#pragma once
// One run of a metadata worker: a thread with a stack of its own size that runs a body
// until it ends or is told to stop, and the pacing of its publications.
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

class TMetadataThread : public QThread {
 public:
  using TBody = std::function<void(const std::atomic<bool>& stop)>;

  explicit TMetadataThread(TBody body);
  // The body sees the flag between files.
  void Stop() { stop_ = true; }

 protected:
  void run() override;

 private:
  TBody body_;
  std::atomic<bool> stop_{false};
};

// Results go to the window at most this often while a worker runs, and once at its end, so
// that the list repaints a few times per run rather than once per file.
inline constexpr std::chrono::milliseconds kPublishInterval{1500};

class TPublishPacer {
 public:
  // Checked after odd-numbered items, or after every item when asked.
  bool Due(size_t item_index, bool every_item = false);

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
