#include "app/window/window_placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

const TWindowRect kScreen{0, 0, 1024, 768};
const TWindowRect kCurrent{100, 80, 800, 600};
const TWindowSize kMinimum{400, 300};

TStoredPlacement PlacementOf(const std::string& settings_text) {
  TIniStore settings;
  settings.ParseText(settings_text);
  return ReadPlacement(settings);
}

}  // namespace

TEST(WindowPlacement, MaximisedAtStartWhenItDoesNotFitTheScreen) {
  struct Case {
    TWindowSize window;
    TWindowRect available;
    bool expected;
  } cases[] = {
      {{1000, 700}, {0, 0, 1024, 768}, true},    // 1024 is not above 1050
      {{1000, 700}, {0, 0, 1280, 1024}, false},
      {{800, 718}, {0, 0, 1024, 768}, true},     // 768 is not above 768
      {{800, 717}, {0, 0, 1024, 768}, false},
      {{974, 600}, {0, 0, 1024, 768}, true},
      {{kMax, kMax}, {0, 0, 1024, 768}, true},   // no wrap past the integer's end
      {{0, 0}, {0, 0, 0, 0}, true},              // no screen area at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShouldMaximizeToFit(c.window, c.available), c.expected)
        << c.window.Width << "x" << c.window.Height << " on " << c.available.Width << "x" << c.available.Height;
  }
}

TEST(WindowPlacement, StoredValuesHeldOnTheScreenAndAboveTheMinimum) {
  struct Case {
    TStoredPlacement stored;
    TWindowRect available;
    TWindowRect expected;
  } cases[] = {
      {{}, kScreen, kCurrent},  // nothing stored: nothing changes
      {{false, 20, 30, 900, 700}, kScreen, {30, 20, 900, 700}},
      {{false, 740, 980, {}, {}}, kScreen, {100, 80, 800, 600}},  // 790 is not below 768, 1030 not below 1024
      {{false, 717, 973, {}, {}}, kScreen, {973, 717, 800, 600}},
      {{false, -5, -300, {}, {}}, kScreen, {100, 80, 800, 600}},  // above or left of the screen
      {{false, 0, 0, 0, 0}, kScreen, {0, 0, 400, 300}},           // sizes raised to the minimum
      {{false, kMax, kMax, kMax, kMax}, kScreen, {100, 80, 1024, 768}},
      {{false, kMin, kMin, kMin, kMin}, kScreen, {100, 80, 400, 300}},
      {{false, {}, {}, -800, 2000}, kScreen, {100, 80, 400, 768}},
      // A panel above the available area: a top on it is not taken.
      {{false, 10, 10, {}, {}}, {0, 27, 1024, 741}, {10, 80, 800, 600}},
      {{false, 27, 10, {}, {}}, {0, 27, 1024, 741}, {10, 27, 800, 600}},
      // A screen smaller than the minimum: the screen wins.
      {{false, {}, {}, 500, 500}, {0, 0, 320, 240}, {100, 80, 320, 240}},
  };
  for (const Case& c : cases) {
    const TRestoredPlacement restored = RestorePlacement(c.stored, kCurrent, c.available, kMinimum);
    EXPECT_EQ(restored.Geometry, c.expected) << c.stored.Top.value_or(-1) << " " << c.stored.Left.value_or(-1) << " "
                                             << c.stored.Width.value_or(-1) << " " << c.stored.Height.value_or(-1);
    EXPECT_FALSE(restored.Maximized);
  }
}

TEST(WindowPlacement, AMaximisedWindowKeepsItsNormalGeometryToReturnTo) {
  const TRestoredPlacement restored = RestorePlacement({true, 20, 30, 900, 700}, kCurrent, kScreen, kMinimum);
  EXPECT_TRUE(restored.Maximized);
  EXPECT_EQ(restored.Geometry, (TWindowRect{30, 20, 900, 700}));
}

TEST(WindowPlacement, WrittenInKeyOrderAndReadBack) {
  TIniStore settings;
  WritePlacement(settings, true, {30, 20, 900, 700});
  EXPECT_EQ(settings.BuildText(), "[Window]\nMaximized=1\nTop=20\nLeft=30\nWidth=900\nHeight=700\n");
  EXPECT_EQ(ReadPlacement(settings), (TStoredPlacement{true, 20, 30, 900, 700}));
}

TEST(WindowPlacement, KeysThatHoldNoIntegerAreNotThere) {
  struct Case {
    std::string text;
    TStoredPlacement expected;
  } cases[] = {
      {"", {}},
      {"[Window]\nTop=abc\nLeft=12px\nWidth=\nHeight=99999999999\n", {}},
      {"[Window]\nTop=-40\nLeft=0\nWidth=0\nHeight=-1\n", {false, -40, 0, 0, -1}},
      {"[Window]\nMaximized=true\n", {}},  // only the store's true text is true
      {"[Window]\nMaximized=1\n", {true, {}, {}, {}, {}}},
      {"[Other]\nTop=5\n", {}},
      // A section written twice by hand: the first one holding a key decides.
      {"[Window]\nMaximized=1\nTop=5\n[Window]\nMaximized=0\nTop=9\nLeft=7\n", {true, 5, 7, {}, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlacementOf(c.text), c.expected) << c.text;
}
