#pragma once
// Acting on a modal dialog from inside its own event loop: the test schedules the action,
// then shows the dialog; the action runs once the dialog is the active modal widget.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Looks every 10 ms, for at most 5 seconds.
inline void WhenModalShown(std::function<void(QWidget& dialog)> action, int tries_left = 500) {
  QTimer::singleShot(10, [action = std::move(action), tries_left]() mutable {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog && dialog->isVisible()) {
      action(*dialog);
    } else if (tries_left > 0) {
      WhenModalShown(std::move(action), tries_left - 1);
    }
  });
}
