#include "filelist/scan/read_ahead_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using TTaskHandle = TReadAheadPool::TTaskHandle;

TEST(ReadAheadPool, WithoutThreadsEachTaskRunsWhereItIsClaimed) {
  TReadAheadPool pool(0, 4);
  std::thread::id ran_on;
  const TTaskHandle task = TReadAheadPool::MakeTask([&] { ran_on = std::this_thread::get_id(); }, false);
  pool.ScheduleFirst({task});
  EXPECT_FALSE(pool.Claim(task));
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}

TEST(ReadAheadPool, AFailureIsThrownWhereTheTaskIsClaimed) {
  for (const int threads : {0, 2}) {
    TReadAheadPool pool(threads, 4);
    const TTaskHandle failing = TReadAheadPool::MakeTask([] { throw std::runtime_error("unreadable"); }, false);
    const TTaskHandle fine = TReadAheadPool::MakeTask([] {}, false);
    pool.ScheduleFirst({failing, fine});
    EXPECT_THROW(pool.Claim(failing), std::runtime_error) << threads;
    EXPECT_NO_THROW(pool.Claim(fine)) << threads;
  }
}

// Whatever the timing, every task runs exactly once, and the holding tasks the pool did
// ahead of their claims never outnumber the limit.
TEST(ReadAheadPool, EachTaskRunsOnceAndHoldingOnesStayWithinTheLimit) {
  constexpr int kLimit = 2;
  TReadAheadPool pool(4, kLimit);
  std::atomic<int> ahead{0};
  std::atomic<int> most_ahead{0};
  std::vector<std::atomic<int>> runs(40);
  std::vector<TTaskHandle> tasks;
  for (size_t k = 0; k < runs.size(); ++k) {
    const bool holds = k % 4 != 3;
    tasks.push_back(TReadAheadPool::MakeTask(
        [&, k, holds] {
          ++runs[k];
          if (!holds) return;
          const int now = ++ahead;
          int most = most_ahead;
          while (now > most && !most_ahead.compare_exchange_weak(most, now)) {
          }
        },
        holds));
  }
  pool.ScheduleFirst(tasks);
  for (size_t k = 0; k < tasks.size(); ++k) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // time for the pool to run ahead
    const bool holds = k % 4 != 3;
    if (holds) --ahead;  // let go before the pool may run another
    pool.Claim(tasks[k]);
  }
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
  EXPECT_LE(most_ahead, kLimit);
}

}  // namespace
