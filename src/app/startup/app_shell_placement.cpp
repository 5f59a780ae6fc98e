// The window's placement in the settings, and fitting it to the screen at start, on the
// primary screen's available area.
#include <QGuiApplication>
#include <QScreen>

#include <optional>

#include "app/startup/app_shell.h"
#include "app/window/window_placement.h"
#include "app/window/window_screens.h"

namespace {

TWindowRect RectOf(const QRect& rect) {
  return {.Left = rect.x(), .Top = rect.y(), .Width = rect.width(), .Height = rect.height()};
}

// None without a screen, where nothing can be placed.
std::optional<TWindowRect> AvailableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? std::nullopt : std::optional<TWindowRect>(RectOf(screen->availableGeometry()));
}

}  // namespace

void TAppShell::SaveWindowPlacement(TIniStore& store) {
  if (!OwnerForm) return;
  // The normal geometry is what a maximised window returns to, so the stored rectangle keeps the
  // unmaximised size beside the flag.
  WritePlacement(store, OwnerForm->isMaximized(), RectOf(OwnerForm->normalGeometry()));
  Controller->SaveControlLayout(store);
  if (OnPlacementSaved) OnPlacementSaved(kPlacementSection, store);
}

void TAppShell::RestoreWindowPlacement(const TIniStore& store) {
  if (!OwnerForm) return;
  // Without a screen only the window's own placement is skipped; the control layout and the
  // handler below still get the store.
  if (const std::optional<TWindowRect> available = AvailableArea()) {
    // Takes the larger value in each direction: a hint of 400 x 300 and a set minimum of 500 x 200
    // give 500 x 300.
    const QSize minimum = OwnerForm->minimumSizeHint().expandedTo(OwnerForm->minimumSize());
    const TRestoredPlacement placement = RestorePlacement(ReadPlacement(store), RectOf(OwnerForm->geometry()),
                                                          *available, {minimum.width(), minimum.height()},
                                                          OpeningScreens(*OwnerForm));
    ApplyPlacement(*OwnerForm, placement);
  }
  Controller->LoadControlLayout(store);
  // Raised last, so the handler runs after the window's placement and the control layout were
  // applied.
  if (OnPlacementLoaded) OnPlacementLoaded(kPlacementSection, store);
}

void TAppShell::FitWindowToScreen() {
  const std::optional<TWindowRect> available = AvailableArea();
  // OR adds the maximised state and keeps the others the window has.
  if (OwnerForm && available && ShouldMaximizeToFit({OwnerForm->width(), OwnerForm->height()}, *available))
    OwnerForm->setWindowState(OwnerForm->windowState() | Qt::WindowMaximized);
}
