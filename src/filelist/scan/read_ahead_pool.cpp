/*
 * Runs tasks ahead of the thread that will claim them, with one mutex guarding the queues, the
 * task states and the count of held resources. A task goes from Waiting to Running under that
 * lock, by Serve or by Claim, whichever comes first, and its work then runs unlocked. Setting Done
 * under the lock afterwards is what makes its failure visible to the claimer.
 */
#include "filelist/scan/read_ahead_pool.h"

#include <utility>

void TReadAheadPool::TTask::Run() {
  try {
    work_();
  } catch (...) {
    failure_ = std::current_exception();
  }
  work_ = nullptr;  // lets go of what the work captured
}

TReadAheadPool::TReadAheadPool(int threads, int max_held) : max_held_(max_held) {
  // The threads start using the other members at once, which is why threads_ is declared last and
  // so constructed after them.
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

TReadAheadPool::~TReadAheadPool() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    waiting_holding_.clear();
    waiting_free_.clear();
  }
  work_ready_.notify_all();
  // Joined outside the lock, as Serve needs it to see closing_ and to finish a running task.
  for (std::thread& thread : threads_) thread.join();
}

TReadAheadPool::TTaskHandle TReadAheadPool::MakeTask(std::function<void()> work, bool holds) {
  return std::make_shared<TTask>(std::move(work), holds);
}

void TReadAheadPool::ScheduleFirst(const std::vector<TTaskHandle>& tasks) {
  if (threads_.empty() || tasks.empty()) return;  // the walk runs each when it claims it
  {
    const std::lock_guard lock(mutex_);
    // Ranks fall below all earlier ones: three tasks get -3, -2, -1, and two scheduled later get
    // -5, -4. Pushing from the last to the first keeps their order at the front, and the shared
    // ranks let NextTask compare the two queues.
    next_rank_ -= static_cast<int64_t>(tasks.size());
    for (size_t k = tasks.size(); k-- > 0;) {
      tasks[k]->rank_ = next_rank_ + static_cast<int64_t>(k);
      (tasks[k]->holds_ ? waiting_holding_ : waiting_free_).push_front(tasks[k]);
    }
  }
  work_ready_.notify_all();
}

bool TReadAheadPool::Claim(const TTaskHandle& task) {
  std::unique_lock lock(mutex_);
  if (task->state_ == TTask::TState::Waiting) {
    // Taken off the queue lazily: a thread that meets it there passes it over.
    task->state_ = TTask::TState::Running;
    lock.unlock();
    task->Run();
    lock.lock();
    task->state_ = TTask::TState::Done;
  }
  task_done_.wait(lock, [&] { return task->state_ == TTask::TState::Done; });
  // Only pool runs were counted in held_, and claimed_ keeps a second claim from giving the same
  // place back twice.
  if (task->by_pool_ && task->holds_ && !task->claimed_) {
    --held_;
    work_ready_.notify_one();
  }
  task->claimed_ = true;
  lock.unlock();
  if (task->failure_) std::rethrow_exception(task->failure_);
  return task->by_pool_;
}

TReadAheadPool::TTaskHandle TReadAheadPool::NextTask() {
  for (auto* queue : {&waiting_holding_, &waiting_free_}) {
    while (!queue->empty() && queue->front()->state_ != TTask::TState::Waiting) queue->pop_front();
  }
  // A holding task past the limit waits for a claim; the tasks that hold nothing still run.
  const bool holding_may_run = !waiting_holding_.empty() && held_ < max_held_;
  std::deque<TTaskHandle>* queue = &waiting_free_;
  if (holding_may_run && (waiting_free_.empty() || waiting_holding_.front()->rank_ < waiting_free_.front()->rank_)) {
    queue = &waiting_holding_;
  }
  if (queue->empty()) return nullptr;
  TTaskHandle next = std::move(queue->front());
  queue->pop_front();
  return next;
}

void TReadAheadPool::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    TTaskHandle task;
    work_ready_.wait(lock, [&] { return closing_ || (task = NextTask()) != nullptr; });
    if (closing_) return;
    task->state_ = TTask::TState::Running;
    task->by_pool_ = true;
    // Counted before the work runs, so that other threads see the limit reached meanwhile.
    if (task->holds_) ++held_;
    lock.unlock();
    task->Run();
    lock.lock();
    task->state_ = TTask::TState::Done;
    task_done_.notify_all();
  }
}
