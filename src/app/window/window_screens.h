#pragma once
// The window's placement on Qt's side: the screens and the pointer as the placement
// functions take them, a placement put on the window, the placement in the settings, and
// fitting the window to the primary screen at start.
#include <QWidget>

#include <optional>

#include "app/window/window_placement.h"

class TIniStore;

// For a window that has no place on the screen yet: never shown and never moved. None once
// it has one, so that settings loaded later leave it where it is.
std::optional<TOpeningScreens> OpeningScreens(const QWidget& window);

void ApplyPlacement(QWidget& window, const TRestoredPlacement& placement);

// The window's own placement in the settings' window section.
void SaveWindowPlacement(const QWidget& window, TIniStore& store);
// A stored placement is held on the primary screen; without one, a window that has no
// place yet opens centred on the screen under the pointer.
void RestoreWindowPlacement(QWidget& window, const TIniStore& store);
// Maximised when it does not fit the primary screen.
void FitWindowToScreen(QWidget& window);
