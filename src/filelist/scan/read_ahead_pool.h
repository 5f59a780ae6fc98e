#pragma once
// Threads that do a walk's reading ahead of it. Each task runs once: on a pool thread, or
// on the walk's own thread when the walk claims it before a pool thread took it, so a
// claim never waits for work that has not begun. Tasks wait in the order the walk will
// need them; the newest scheduled go first, as the walk turns to them next.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TReadAheadPool {
 public:
  class TTask;
  using TTaskHandle = std::shared_ptr<TTask>;

  // At most `max_held` tasks that hold resources (see Schedule) wait, done by the pool,
  // for their claim; beyond that the pool leaves them to the walk.
  TReadAheadPool(int threads, int max_held);
  // Drops the tasks no thread began and waits for the running ones.
  ~TReadAheadPool();
  TReadAheadPool(const TReadAheadPool&) = delete;
  TReadAheadPool& operator=(const TReadAheadPool&) = delete;

  // A task that `holds` keeps something scarce (an open folder) from its run to its claim.
  static TTaskHandle MakeTask(std::function<void()> work, bool holds);
  // Puts the tasks before every waiting one, keeping their order.
  void ScheduleFirst(const std::vector<TTaskHandle>& tasks);
  // Returns once the task has run, here if no thread began it; what it threw is thrown here.
  // Whether a pool thread ran it.
  bool Claim(const TTaskHandle& task);

 private:
  void Serve();
  TTaskHandle NextTask();  // under the lock; null when none may run now

  std::mutex mutex_;
  std::condition_variable work_ready_;
  std::condition_variable task_done_;
  // Each in the order of need; a claimed task leaves its queue only when it reaches the front.
  std::deque<TTaskHandle> waiting_holding_;
  std::deque<TTaskHandle> waiting_free_;
  int64_t next_rank_ = 0;
  int held_ = 0;
  const int max_held_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

class TReadAheadPool::TTask {
 public:
  explicit TTask(std::function<void()> work, bool holds) : work_(std::move(work)), holds_(holds) {}

 private:
  friend class TReadAheadPool;
  enum class TState { Waiting, Running, Done };
  void Run();

  std::function<void()> work_;
  const bool holds_;
  TState state_ = TState::Waiting;  // under the pool's lock
  bool by_pool_ = false;
  bool claimed_ = false;
  int64_t rank_ = 0;  // lower is needed sooner
  std::exception_ptr failure_;
};
