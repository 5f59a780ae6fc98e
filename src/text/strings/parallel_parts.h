#pragma once
// Work on large arrays shared among threads: the elements are cut into parts of
// about equal size, each handled on a thread of its own.
#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

inline constexpr size_t kMostParallelParts = 16;

// As many parts as threads, up to kMostParallelParts, each of at least min_part elements.
inline size_t ParallelPartCount(size_t elements, size_t min_part) {
  const size_t threads = std::max<size_t>(std::thread::hardware_concurrency(), 1);
  return std::clamp<size_t>(elements / min_part, 1, std::min(threads, kMostParallelParts));
}

// Where part `part` of `parts` starts among `count` elements; part `parts` is the end.
inline size_t PartBegin(size_t count, size_t parts, size_t part) { return count * part / parts; }

// Runs work(part) for each part, part 0 on the calling thread; errors reach the caller.
template <typename Work>
void ForEachPart(size_t parts, const Work& work) {
  std::vector<std::future<void>> running;
  for (size_t part = 1; part < parts; ++part) running.push_back(std::async(std::launch::async, work, part));
  work(0);
  for (std::future<void>& result : running) result.get();
}
