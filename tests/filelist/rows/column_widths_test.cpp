// Widths that fill the view, and the bounds of a stored width.
#include "filelist/rows/column_widths.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  const char* name;
  TIntegerArray widths;
  int32_t view_width;
  TIntegerArray fitted;
};

// The room is the view width less 25 for the scroll bar, and a width becomes width * room / total.
// For {1, 999} in 125 the room is 100: 0.1 is raised to 1 and 99.9 floored to 99. With no room or
// a total of zero the widths come back unchanged.
TEST(ColumnWidthsTest, ShownWidthsAreScaledToTheRoomLeftOfTheScrollBar) {
  const std::vector<FitCase> cases{
      {"room equals the total", {100, 100, 200}, 425, {100, 100, 200}},
      {"half the room", {100, 100, 200}, 225, {50, 50, 100}},
      {"twice the room", {100, 100, 200}, 825, {200, 200, 400}},
      {"floored, never below one", {1, 999}, 125, {1, 99}},
      {"no room: left as they are", {100, 200}, 25, {100, 200}},
      {"a view narrower than the scroll bar", {100, 200}, 10, {100, 200}},
      {"nothing to scale", {0, 0}, 425, {0, 0}},
      {"no columns", {}, 425, {}},
  };
  for (const FitCase& c : cases) EXPECT_EQ(AutoFitWidths(c.widths, c.view_width), c.fitted) << c.name;
}

TEST(ColumnWidthsTest, AStoredWidthStaysBetweenTheHeadersMinimumAndTenThousand) {
  EXPECT_EQ(ClampColumnWidth(-3), kMinimumColumnWidth);
  EXPECT_EQ(ClampColumnWidth(5), kMinimumColumnWidth);
  EXPECT_EQ(ClampColumnWidth(150), 150);
  EXPECT_EQ(ClampColumnWidth(99999), 10000);
}

}  // namespace
