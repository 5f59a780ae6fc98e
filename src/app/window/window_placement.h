#pragma once
// Where the main window goes at start: fitting it to the primary screen, and the placement
// kept with the settings, read back so that values edited by hand (negative, 0, huge or no
// numbers) still give a window that can be reached, between its minimum and the screen.
// Without a stored position, a window that has no place yet opens centred on the screen
// under the pointer. Pure functions of the screens' areas and the window's sizes.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

struct TWindowPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TScreenArea {
  TWindowRect Geometry;   // the whole screen, where the pointer may be
  TWindowRect Available;  // without the desktop's panels
};

// Where a window that has no place on the screen yet opens: the screens, the pointer, and
// what the frame adds to the window's size (nothing while the frame is not known yet).
struct TOpeningScreens {
  std::vector<TScreenArea> Screens;
  TWindowPoint Pointer;
  TWindowSize FrameExtra;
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
  // Geometry's Left and Top place the frame's top-left corner, title bar included, not
  // the window's inside.
  bool FramePosition = false;
  bool operator==(const TRestoredPlacement&) const = default;
};
// From the current geometry: a stored Top is taken when the window's top edge lies on the
// screen at least the margin above its bottom, Left alike; a stored size is held between
// the window's minimum and the screen (the screen winning when the two conflict).
// A window that has no place yet (`opening` given) and neither a stored Top nor Left opens
// with its frame centred on the available area of the screen under the pointer, or of the
// primary screen (`available`) when the pointer is on none; a frame larger than that area
// has its top-left corner on the area's. The window counts at its minimum size at least.
TRestoredPlacement RestorePlacement(const TStoredPlacement& stored, const TWindowRect& current,
                                    const TWindowRect& available, TWindowSize minimum,
                                    const std::optional<TOpeningScreens>& opening = std::nullopt);
