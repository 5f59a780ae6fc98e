#include "platform/regex_search_budget.h"

#include <algorithm>
#include <ctime>

namespace {

// 4096 positions of 4096 steps: sane expressions find their matches without a narrower window.
constexpr int kStartLevel = 4;

// Sane expressions search 50 MB a second and more; a search may take several times as long
// before it is stopped.
constexpr double kBaseSeconds = 0.5;
constexpr double kSecondsPerUnit = 150e-9;

// The time this thread has run: a loaded machine does not shorten a search's share.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void TRegexSearchBudget::Restart(size_t subject_units) {
  SetLevel(kStartLevel);
  allowed_seconds_ = kBaseSeconds + kSecondsPerUnit * static_cast<double>(subject_units);
  unclocked_steps_ = 0;
  deadline_ = -1;
}

bool TRegexSearchBudget::Narrow() {
  if (level_ == kTopLevel) return false;
  SetLevel(level_ + 1);
  return true;
}

void TRegexSearchBudget::Widen() { SetLevel(std::max(level_ - 1, 0)); }

void TRegexSearchBudget::SetLevel(int level) {
  level_ = level;
  window_positions_ = size_t{1} << (kLevelShift * (kTopLevel - level));
  step_limit_ = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{1} << (kLevelShift * level), kMatchLimit));
}

bool TRegexSearchBudget::ReadClock() {
  unclocked_steps_ = 0;
  const double now = ThreadCpuSeconds();
  if (deadline_ < 0) deadline_ = now + allowed_seconds_;
  return now <= deadline_;
}
