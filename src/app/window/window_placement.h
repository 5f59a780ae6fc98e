#pragma once
// Where the main window goes at start: fitting it to the primary screen, and the placement
// kept with the settings, read back so that values edited by hand (negative, 0, huge or no
// numbers) still give a window that can be reached, between its minimum and the screen.
// Pure functions of the screen's available area and the window's sizes.
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/settings/ini_store.h"

struct TWindowRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TWindowRect&) const = default;
};

struct TWindowSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// The settings section of the placement; the side panel's width goes there too.
inline constexpr std::string_view kPlacementSection = "Window";
inline constexpr std::string_view kPlacementMaximizedKey = "Maximized";
inline constexpr std::string_view kPlacementTopKey = "Top";
inline constexpr std::string_view kPlacementLeftKey = "Left";
inline constexpr std::string_view kPlacementWidthKey = "Width";
inline constexpr std::string_view kPlacementHeightKey = "Height";
// How much of the window must stay on the screen for a stored position to be used, and how
// much room a window must leave on the screen not to be maximised at start.
inline constexpr int32_t kPlacementMargin = 50;

// The window does not fit: the screen is not wider than the window and the margin, or not higher.
bool ShouldMaximizeToFit(TWindowSize window, const TWindowRect& available);

// What the settings hold; a key that is absent or no integer is none.
struct TStoredPlacement {
  bool Maximized = false;
  std::optional<int32_t> Top;
  std::optional<int32_t> Left;
  std::optional<int32_t> Width;
  std::optional<int32_t> Height;
  bool operator==(const TStoredPlacement&) const = default;
};

// maximised, Top, Left, Width, Height, in this key order; `normal` is the geometry the window
// has when it is not maximised.
void WritePlacement(TIniStore& settings, bool maximized, const TWindowRect& normal);
TStoredPlacement ReadPlacement(const TIniStore& settings);

struct TRestoredPlacement {
  bool Maximized = false;
  TWindowRect Geometry;  // the normal geometry, which a maximised window returns to
  bool operator==(const TRestoredPlacement&) const = default;
};
// From the current geometry: a stored Top is taken when the window's top edge lies on the
// screen at least the margin above its bottom, Left alike; a stored size is held between
// the window's minimum and the screen (the screen winning when the two conflict).
TRestoredPlacement RestorePlacement(const TStoredPlacement& stored, const TWindowRect& current,
                                    const TWindowRect& available, TWindowSize minimum);
