#pragma once
// The window's placement on Qt's side: the screens and the pointer as the placement
// functions take them, and a placement put on the window.
#include <QWidget>

#include <optional>

#include "app/window/window_placement.h"

// For a window that has no place on the screen yet: never shown and never moved. None once
// it has one, so that settings loaded later leave it where it is.
std::optional<TOpeningScreens> OpeningScreens(const QWidget& window);

void ApplyPlacement(QWidget& window, const TRestoredPlacement& placement);
