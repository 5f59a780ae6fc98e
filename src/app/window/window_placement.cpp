#include "app/window/window_placement.h"

#include <algorithm>

namespace {

// 64 bits: a stored value near the integer's end must not wrap when the margin is added.
bool PositionOnScreen(int32_t position, int32_t screen_start, int32_t screen_length) {
  return position >= screen_start &&
         int64_t{position} + kPlacementMargin < int64_t{screen_start} + int64_t{screen_length};
}

int32_t PositionOrCurrent(std::optional<int32_t> stored, int32_t current, int32_t screen_start, int32_t screen_length) {
  return stored && PositionOnScreen(*stored, screen_start, screen_length) ? *stored : current;
}

int32_t SizeOrCurrent(std::optional<int32_t> stored, int32_t current, int32_t minimum, int32_t screen_length) {
  if (!stored) return current;
  return std::min(std::max(*stored, minimum), screen_length);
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
                                    const TWindowRect& available, TWindowSize minimum) {
  return {.Maximized = stored.Maximized,
          .Geometry = {.Left = PositionOrCurrent(stored.Left, current.Left, available.Left, available.Width),
                       .Top = PositionOrCurrent(stored.Top, current.Top, available.Top, available.Height),
                       .Width = SizeOrCurrent(stored.Width, current.Width, minimum.Width, available.Width),
                       .Height = SizeOrCurrent(stored.Height, current.Height, minimum.Height, available.Height)}};
}
