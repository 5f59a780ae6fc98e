#pragma once
// Threads that convert files side by side for a conversion run, each with its own copy of
// the run's job, so that no two files share a text or a buffer. Tasks start in the order
// they were given; the run decides what becomes of their results, in its own order.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TTextJob;

class TConversionWorkers {
 public:
  using TTask = std::function<void(TTextJob& job)>;

  TConversionWorkers(const TTextJob& job, int32_t count);
  // Waits for every task given.
  ~TConversionWorkers();
  TConversionWorkers(const TConversionWorkers&) = delete;
  TConversionWorkers& operator=(const TConversionWorkers&) = delete;

  // Ready once the task ran; holds what it threw.
  std::future<void> Submit(TTask task);
  // The same, started before every task still waiting.
  std::future<void> SubmitFirst(TTask task);
  int32_t Count() const { return static_cast<int32_t>(threads_.size()); }

 private:
  std::future<void> Add(TTask task, bool first);
  void Work(TTextJob& job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void(TTextJob&)>> waiting_;
  bool closing_ = false;
  std::vector<std::unique_ptr<TTextJob>> jobs_;
  std::vector<std::thread> threads_;
};

// As many workers as the machine has cores.
int32_t DefaultWorkerCount();
