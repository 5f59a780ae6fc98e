#pragma once
// What one search may spend: FindFirst and the FindNext calls after it. PCRE2's match limit
// counts the steps of one start position and starts afresh at the next, so a search that
// fails slowly at every position of a long text would cost its length times that limit.
// A search therefore runs in windows of start positions, each pcre2_match call within
// kStepsPerCall steps: wide windows of few steps per position while positions are cheap,
// narrow ones of many steps where they are not. The search as a whole gets CPU time in
// proportion to its subject.
#include <cstddef>
#include <cstdint>

class TRegexSearchBudget {
 public:
  // A new search over a subject of `subject_units` code units.
  void Restart(size_t subject_units);

  // Start positions the next call may try, and the steps each of them may take.
  size_t WindowPositions() const { return window_positions_; }
  uint32_t StepLimit() const { return step_limit_; }
  // After a call ran out of steps: fewer positions with more steps each. False when a
  // position already had the full match limit.
  bool Narrow();
  // After a window without a match.
  void Widen();

  // Books a call that may have taken up to `steps`; false once the search's time is up.
  bool Spend(uint64_t steps) {
    unclocked_steps_ += steps;
    return unclocked_steps_ <= kStepsBetweenReadings || ReadClock();
  }
  double AllowedSeconds() const { return allowed_seconds_; }

 private:
  // Steps of one start position: PCRE2's own default limit.
  static constexpr uint32_t kMatchLimit = 10'000'000;
  // Each level holds 8 times fewer positions than the one below it, each with 8 times the
  // steps: from 2^24 positions of one step up to one position of the full match limit.
  static constexpr int kLevelShift = 3;
  static constexpr int kTopLevel = 8;
  static constexpr uint64_t kStepsPerCall = uint64_t{1} << (kLevelShift * kTopLevel);
  static_assert(kStepsPerCall >= kMatchLimit);
  // The clock is read once a search may have done this much, so that short ones never read it.
  static constexpr uint64_t kStepsBetweenReadings = 4 * kStepsPerCall;

  void SetLevel(int level);
  bool ReadClock();

  int level_ = kTopLevel;
  size_t window_positions_ = 1;
  uint32_t step_limit_ = kMatchLimit;
  double allowed_seconds_ = 0;
  uint64_t unclocked_steps_ = 0;
  double deadline_ = -1;  // CPU seconds of this thread; negative until the first reading
};
