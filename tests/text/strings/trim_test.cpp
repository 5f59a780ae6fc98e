/*
 * Checks Trim, TrimLeft and TrimRight on one shared table, where each row gives the expected
 * result for both ends, the left end and the right end.
 */
#include "text/strings/trim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TrimCase {
  std::string text;
  std::string both, left, right;
};

TEST(Trim, RemovesBytesUpToSpaceAtTheChosenEnds) {
  // The explicit length of 6 is needed because the run starts with NUL, which would otherwise end
  // the string at once.
  const std::string control_run = std::string("\0\t\n\r \x1f", 6);
  const TrimCase cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" a b ", "a b", "a b ", " a b"},
      {control_run + "x" + control_run, "x", "x" + control_run, control_run + "x"},
      // 0x7F and bytes above 0x80 (such as NBSP's C2 A0) are no blanks.
      {"\x7f"
       "a\xc2\xa0",
       "\x7f"
       "a\xc2\xa0",
       "\x7f"
       "a\xc2\xa0",
       "\x7f"
       "a\xc2\xa0"},
  };
  for (const TrimCase& c : cases) {
    EXPECT_EQ(Trim(c.text), c.both) << c.text;
    EXPECT_EQ(TrimLeft(c.text), c.left) << c.text;
    EXPECT_EQ(TrimRight(c.text), c.right) << c.text;
  }
}

}  // namespace
