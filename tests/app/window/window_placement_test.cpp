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

// Screens side by side: one left of the primary, the primary with a panel at its bottom,
// and one right of it with a panel at its top.
TEST(WindowPlacement, WithoutAStoredPositionAWindowOpensCentredOnTheScreenUnderThePointer) {
  const TWindowRect primary{0, 0, 1920, 1040};
  const std::vector<TScreenArea> screens{{{0, 0, 1920, 1080}, primary},
                                          {{1920, 0, 1280, 1024}, {1920, 27, 1280, 997}},
                                          {{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}}};
  struct Case {
    TWindowPoint pointer;
    TWindowSize frame_extra;
    TStoredPlacement stored;
    TWindowRect current;
    TRestoredPlacement expected;
  } cases[] = {
      {{100, 100}, {}, {}, kCurrent, {false, {560, 220, 800, 600}, true}},
      // The frame, title bar included, is centred when it is known.
      {{100, 100}, {2, 22}, {}, kCurrent, {false, {559, 209, 800, 600}, true}},
      {{1920, 5}, {2, 22}, {}, kCurrent, {false, {2159, 214, 800, 600}, true}},  // on the right one's panel
      {{-1, 1023}, {}, {}, kCurrent, {false, {-1040, 212, 800, 600}, true}},
      {{5000, 5000}, {}, {}, kCurrent, {false, {560, 220, 800, 600}, true}},  // on none: the primary
      // Larger than the screen: the frame's top-left corner on it.
      {{2000, 500}, {2, 22}, {}, {0, 0, 1600, 1100}, {false, {1920, 27, 1600, 1100}, true}},
      {{100, 100}, {}, {false, {}, {}, 4000, 700}, kCurrent, {false, {0, 170, 1920, 700}, true}},
      // Smaller than its minimum, which its layout then gives it.
      {{100, 100}, {}, {}, {0, 0, 300, 200}, {false, {760, 370, 300, 200}, true}},
      {{2000, 500}, {}, {true, {}, {}, 1000, 700}, kCurrent, {true, {2060, 175, 1000, 700}, true}},
      // A stored position is the window's inside, as before.
      {{2000, 500}, {2, 22}, {false, 20, 30, 900, 700}, kCurrent, {false, {30, 20, 900, 700}, false}},
      {{2000, 500}, {2, 22}, {false, 20, {}, {}, {}}, kCurrent, {false, {100, 20, 800, 600}, false}},
  };
  for (const Case& c : cases) {
    const TOpeningScreens opening{screens, c.pointer, c.frame_extra};
    EXPECT_EQ(RestorePlacement(c.stored, c.current, primary, kMinimum, opening), c.expected)
        << c.pointer.X << "," << c.pointer.Y << " " << c.current.Width << "x" << c.current.Height;
  }
  // A window that has a place keeps it.
  EXPECT_EQ(RestorePlacement({}, kCurrent, primary, kMinimum), (TRestoredPlacement{false, kCurrent, false}));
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
