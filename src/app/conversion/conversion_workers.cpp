/*
 * Worker threads take tasks from one shared queue, each running them on a job copy of its own.
 * Both submit calls queue through Add, Work takes from the front, and the mutex guards the queue
 * and the closing flag.
 */
#include "app/conversion/conversion_workers.h"

#include <algorithm>
#include <utility>

#include "text/job/text_job.h"

TConversionWorkers::TConversionWorkers(const TTextJob& job, int32_t count) {
  // All copies are made before the first thread starts: the threads hold references into this
  // vector, and a later push_back could move its elements.
  for (int32_t i = 0; i < count; ++i) jobs_.push_back(job.CopySettings());
  for (const std::unique_ptr<TTextJob>& own_job : jobs_) threads_.emplace_back([this, &own_job] { Work(*own_job); });
}

TConversionWorkers::~TConversionWorkers() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::future<void> TConversionWorkers::Submit(TTask task) { return Add(std::move(task), false); }

std::future<void> TConversionWorkers::SubmitFirst(TTask task) { return Add(std::move(task), true); }

std::future<void> TConversionWorkers::Add(TTask task, bool first) {
  std::packaged_task<void(TTextJob&)> packaged(std::move(task));
  std::future<void> done = packaged.get_future();
  {
    const std::lock_guard lock(mutex_);
    if (first)
      waiting_.push_front(std::move(packaged));
    else
      waiting_.push_back(std::move(packaged));
  }
  wake_.notify_one();
  return done;
}

void TConversionWorkers::Work(TTextJob& job) {
  for (;;) {
    std::packaged_task<void(TTextJob&)> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      // Closing alone does not end a worker; it returns once the queue is empty too, so tasks
      // still waiting are run.
      if (waiting_.empty()) return;
      task = std::move(waiting_.front());
      waiting_.pop_front();
    }
    task(job);
  }
}

int32_t DefaultWorkerCount() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }
