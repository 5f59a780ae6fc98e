/*
 * Carries placements between a Qt widget and the placement functions, which know nothing of Qt.
 * Restoring combines the stored values with the widget's current geometry and the primary screen,
 * then puts the result on the widget; without a primary screen it changes nothing. Saving goes the
 * other way.
 */
#include "app/window/window_screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

TWindowRect WindowRectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// None without a screen, where nothing can be placed.
std::optional<TWindowRect> AvailableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? std::nullopt : std::optional<TWindowRect>(WindowRectOf(screen->availableGeometry()));
}

}  // namespace

std::optional<TOpeningScreens> OpeningScreens(const QWidget& window) {
  // Qt marks a window with an explicit position as moved even while it is hidden, so a restore
  // after ApplyPlacement does not centre it again.
  if (window.isVisible() || window.testAttribute(Qt::WA_Moved)) return std::nullopt;
  TOpeningScreens opening;
  for (const QScreen* screen : QGuiApplication::screens())
    opening.Screens.push_back({WindowRectOf(screen->geometry()), WindowRectOf(screen->availableGeometry())});
  const QPoint pointer = QCursor::pos();
  opening.Pointer = {pointer.x(), pointer.y()};
  // A window of 800 by 600 in a frame of 802 by 630 gives 2 by 30.
  const QSize frame = window.frameGeometry().size() - window.size();
  opening.FrameExtra = {frame.width(), frame.height()};
  return opening;
}

void ApplyPlacement(QWidget& window, const TRestoredPlacement& placement) {
  const TWindowRect& normal = placement.Geometry;
  if (placement.FramePosition) {
    window.resize(normal.Width, normal.Height);
    // A window's position is its frame's, also before the frame is known.
    window.move(normal.Left, normal.Top);
  } else {
    // setGeometry places the window's inside, which is also what SaveWindowPlacement stores.
    window.setGeometry(normal.Left, normal.Top, normal.Width, normal.Height);
  }
  // The normal geometry is set first, so that a maximised window has it to return to.
  if (placement.Maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindowPlacement(const QWidget& window, TIniStore& store) {
  // With geometry() a maximised window would store its maximised size as its normal one.
  WritePlacement(store, window.isMaximized(), WindowRectOf(window.normalGeometry()));
}

void RestoreWindowPlacement(QWidget& window, const TIniStore& store) {
  const std::optional<TWindowRect> available = AvailableArea();
  if (!available) return;
  // A widget without a layout has a hint of -1 by -1, which the explicit minimum, at least 0,
  // replaces.
  const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
  const TRestoredPlacement placement = RestorePlacement(ReadPlacement(store), WindowRectOf(window.geometry()),
                                                        *available, {minimum.width(), minimum.height()},
                                                        OpeningScreens(window));
  ApplyPlacement(window, placement);
}

void FitWindowToScreen(QWidget& window) {
  const std::optional<TWindowRect> available = AvailableArea();
  if (available && ShouldMaximizeToFit({window.width(), window.height()}, *available))
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
