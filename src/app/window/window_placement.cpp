/*
 * Turns stored settings and screen areas into a window geometry, without touching a window itself.
 * ReadPlacement turns each number into an optional, so a missing one falls back to the current
 * geometry without affecting the others. RestorePlacement checks positions and sizes against the
 * available area first; only when opening data is given and no position was stored does it replace
 * both positions by centred ones. WritePlacement and ReadPlacement share the section and the keys,
 * so they must change together.
 */
#include "app/window/window_placement.h"

#include <algorithm>

namespace {

// 64 bits: a stored value near the integer's end must not wrap when the margin is added.
bool PositionOnScreen(int32_t position, int32_t screen_start, int32_t screen_length) {
  return position >= screen_start &&
         int64_t{position} + kPlacementMargin < int64_t{screen_start} + int64_t{screen_length};
}

// On a screen from 0 to 1920 a stored 1869 is used, since 1869 + 50 is below 1920; 1870 and -1
// give the current position, which is not checked itself.
int32_t PositionOrCurrent(std::optional<int32_t> stored, int32_t current, int32_t screen_start, int32_t screen_length) {
  return stored && PositionOnScreen(*stored, screen_start, screen_length) ? *stored : current;
}

int32_t SizeOrCurrent(std::optional<int32_t> stored, int32_t current, int32_t minimum, int32_t screen_length) {
  if (!stored) return current;
  // The screen's limit is applied last: a minimum of 800 on a screen of 600 gives 600. std::clamp
  // would be undefined with its bounds crossed like that.
  return std::min(std::max(*stored, minimum), screen_length);
}

// The right and bottom edges lie outside, so a pointer where two screens adjoin is on one of them
// only.
bool Contains(const TWindowRect& rect, TWindowPoint point) {
  return point.X >= rect.Left && point.X < int64_t{rect.Left} + rect.Width && point.Y >= rect.Top &&
         point.Y < int64_t{rect.Top} + rect.Height;
}

// The result refers into `opening` or to `primary`, so it must not outlive them. Where screens
// overlap, the first in the list wins.
const TWindowRect& AreaUnderPointer(const TOpeningScreens& opening, const TWindowRect& primary) {
  for (const TScreenArea& screen : opening.Screens) {
    if (Contains(screen.Geometry, opening.Pointer)) return screen.Available;
  }
  return primary;
}

// Where a frame of this length starts centred on the area; a longer one starts where the area does.
int32_t CentredStart(int64_t frame_length, int32_t area_start, int32_t area_length) {
  // A frame of 800 on an area of 1920 that starts at 100 goes to 100 + 560 = 660; one of 2000
  // would give -40, which is raised to 0.
  return static_cast<int32_t>(area_start + std::max<int64_t>(0, (area_length - frame_length) / 2));
}

// Like the integers, from the first section of that name that holds the key.
bool StoredFlag(const TIniStore& settings, std::string_view key) {
  bool value = false;
  return settings.TryReadBool(kPlacementSection, key, value) && value;
}

std::optional<int32_t> StoredInteger(const TIniStore& settings, std::string_view key) {
  int32_t value = 0;
  return settings.TryReadInteger(kPlacementSection, key, value) ? std::optional<int32_t>(value) : std::nullopt;
}

}  // namespace

bool ShouldMaximizeToFit(TWindowSize window, const TWindowRect& available) {
  // A window 1000 high is maximised on an area 1050 high, but not on one of 1051 if the width
  // leaves room too.
  return available.Height <= int64_t{window.Height} + kPlacementMargin ||
         available.Width <= int64_t{window.Width} + kPlacementMargin;
}

void WritePlacement(TIniStore& settings, bool maximized, const TWindowRect& normal) {
  settings.WriteBool(kPlacementSection, kPlacementMaximizedKey, maximized);
  settings.WriteInteger(kPlacementSection, kPlacementTopKey, normal.Top);
  settings.WriteInteger(kPlacementSection, kPlacementLeftKey, normal.Left);
  settings.WriteInteger(kPlacementSection, kPlacementWidthKey, normal.Width);
  settings.WriteInteger(kPlacementSection, kPlacementHeightKey, normal.Height);
}

TStoredPlacement ReadPlacement(const TIniStore& settings) {
  return {.Maximized = StoredFlag(settings, kPlacementMaximizedKey),
          .Top = StoredInteger(settings, kPlacementTopKey),
          .Left = StoredInteger(settings, kPlacementLeftKey),
          .Width = StoredInteger(settings, kPlacementWidthKey),
          .Height = StoredInteger(settings, kPlacementHeightKey)};
}

TRestoredPlacement RestorePlacement(const TStoredPlacement& stored, const TWindowRect& current,
                                    const TWindowRect& available, TWindowSize minimum,
                                    const std::optional<TOpeningScreens>& opening) {
  TRestoredPlacement placement{
      .Maximized = stored.Maximized,
      .Geometry = {.Left = PositionOrCurrent(stored.Left, current.Left, available.Left, available.Width),
                   .Top = PositionOrCurrent(stored.Top, current.Top, available.Top, available.Height),
                   .Width = SizeOrCurrent(stored.Width, current.Width, minimum.Width, available.Width),
                   .Height = SizeOrCurrent(stored.Height, current.Height, minimum.Height, available.Height)}};
  // One stored position is enough to skip the centring, even one rejected above as off the screen;
  // the current position then stays.
  if (!opening || stored.Top || stored.Left) return placement;
  const TWindowRect& area = AreaUnderPointer(*opening, available);
  TWindowRect& normal = placement.Geometry;
  // The window's layout shows it at its minimum size at least.
  const int64_t frame_width = int64_t{std::max(normal.Width, minimum.Width)} + opening->FrameExtra.Width;
  const int64_t frame_height = int64_t{std::max(normal.Height, minimum.Height)} + opening->FrameExtra.Height;
  normal.Left = CentredStart(frame_width, area.Left, area.Width);
  normal.Top = CentredStart(frame_height, area.Top, area.Height);
  // Left and Top now mean the frame's corner, so ApplyPlacement must move the window instead of
  // setting its geometry. Width and Height remain the window's own.
  placement.FramePosition = true;
  return placement;
}
