/*
 * Checks the function that puts running numbers in place of a placeholder. The number begins at
 * start and grows by step after every repeat occurrences, which the table tries with negative
 * steps, repeats below 1 and numbers that contain the placeholder themselves.
 */
#include "text/strings/running_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With start 1, step 1 and repeat 2, three occurrences give 1 1 2: repeat is how many neighbours
// share a number.
struct NumberingCase {
  const char* text;
  const char* placeholder;
  int32_t start, step, repeat;
  const char* expected;
};

TEST(RunningNumbersTest, NumbersEveryOccurrenceInGroups) {
  const NumberingCase cases[] = {
      {"# # #", "#", 1, 1, 1, "1 2 3"},
      {"# # #", "#", 1, 1, 2, "1 1 2"},
      {"# # #", "#", 5, -1, 1, "5 4 3"},
      {"# # # #", "#", 10, -2, 1, "10 8 6 4"},
      {"# # #", "#", 1, 1, 0, "1 2 3"},    // repeat below 1 counts as 1
      {"# # #", "#", 1, 1, -4, "1 2 3"},
      {"no placeholder", "#", 1, 1, 1, "no placeholder"},
      {"", "#", 1, 1, 1, ""},
      {"###", "##", 1, 1, 1, "1#"},        // occurrences never overlap
      {"a%#%b%#%", "%#%", 7, 3, 1, "a7b10"},
      // Placeholders that the numbers put in would hold again: searched behind them.
      {"1 1 1", "1", 1, 10, 1, "1 11 21"},
      {"- - -", "-", -1, -1, 1, "-1 -2 -3"},
      {"x x", "x", 2147483647, 1, 1, "2147483647 -2147483648"},
  };
  // In the last row the sum passes the 32-bit maximum and wraps to the minimum.
  for (const NumberingCase& c : cases)
    EXPECT_EQ(NumberPlaceholders(c.text, c.placeholder, c.start, c.step, c.repeat), c.expected) << c.text;
}

// Each number put in holds the placeholder "-" again, so the search must go on behind it; starting
// over for each of the 200,000 lines would also take quadratic time.
TEST(RunningNumbersTest, LargeTextsNumberInOnePass) {
  std::string text;
  for (int i = 0; i < 200'000; ++i) text += "-\n";
  const std::string numbered = NumberPlaceholders(text, "-", -1, -1, 1);
  EXPECT_TRUE(numbered.starts_with("-1\n-2\n-3\n"));
  EXPECT_TRUE(numbered.ends_with("\n-200000\n"));
}

}  // namespace
