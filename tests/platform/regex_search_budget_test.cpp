#include "platform/regex_search_budget.h"

#include <gtest/gtest.h>

namespace {

// The steps one call may take over all its start positions.
constexpr uint64_t kStepsPerCall = uint64_t{1} << 24;

uint64_t CallSteps(const TRegexSearchBudget& budget) {
  return uint64_t{budget.WindowPositions()} * budget.StepLimit();
}

}  // namespace

TEST(RegexSearchBudget, NarrowingTradesPositionsForStepsUpToPcre2sFullLimit) {
  TRegexSearchBudget budget;
  budget.Restart(1000);
  EXPECT_LE(CallSteps(budget), kStepsPerCall);
  while (budget.Narrow()) EXPECT_LE(CallSteps(budget), kStepsPerCall);
  EXPECT_EQ(budget.WindowPositions(), 1u);
  EXPECT_EQ(budget.StepLimit(), 10'000'000u);
  EXPECT_FALSE(budget.Narrow());
}

TEST(RegexSearchBudget, WideningEndsAtOneStepPerPosition) {
  TRegexSearchBudget budget;
  budget.Restart(1000);
  for (int i = 0; i < 20; ++i) {
    budget.Widen();
    EXPECT_LE(CallSteps(budget), kStepsPerCall);
  }
  EXPECT_EQ(budget.StepLimit(), 1u);
  EXPECT_EQ(budget.WindowPositions(), kStepsPerCall);
  // A search restarts from the middle, whatever the last one came to.
  budget.Restart(1000);
  EXPECT_GT(budget.StepLimit(), 1u);
  EXPECT_LT(budget.WindowPositions(), kStepsPerCall);
}
