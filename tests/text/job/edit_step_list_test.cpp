/*
 * Runs one edit step at a time over "ab-aB-ab": the untouched "aB" shows that matching is
 * case-sensitive, and an empty search text or the unlisted kind 7 changes nothing.
 */
#include "text/job/edit_step_list.h"

#include <gtest/gtest.h>

namespace {

TEST(EditStepTest, EachKindChangesTheTextAsNamed) {
  const struct {
    TEditStep step;
    std::string result;
  } cases[] = {
      {{esReplace, trText, "ab", "X"}, "X-aB-X"},
      {{esReplace, trText, "", "X"}, "ab-aB-ab"},
      {{esDelete, trText, "ab", "ignored"}, "-aB-"},
      {{esAppend, trText, "!", ""}, "ab-aB-ab!"},
      {{esPrepend, trText, ">", ""}, ">ab-aB-ab"},
      {{7, trText, "ab", "X"}, "ab-aB-ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyEditStep(c.step, "ab-aB-ab"), c.result) << c.step.Kind;
}

}  // namespace
