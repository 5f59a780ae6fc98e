/*
 * Wraps event delivery in a try block and turns an escaped std::exception into a message, which
 * goes to the installed display or, without one, to a message box. Other exception types pass
 * through uncaught.
 */
#include "app/startup/application.h"

#include <QMessageBox>
#include <QScopedValueRollback>

#include <cstdio>
#include <exception>
#include <utility>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* TApplication::Instance() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(error.what());
    return false;
  }
}

void TApplication::SetErrorDisplay(TErrorDisplay display) { error_display_ = std::move(display); }

void TApplication::ShowError(const std::string& message) {
  if (error_display_) {
    error_display_(message);
  } else {
    ShowErrorBox(message);
  }
}

void TApplication::ShowErrorBox(const std::string& message) {
  if (error_box_open_) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return;
  }
  // Resets the flag however the box is left; while it is open, events still pass through notify
  // and can fail again.
  const QScopedValueRollback<bool> open(error_box_open_, true);
  QMessageBox::critical(nullptr, applicationDisplayName(), QString::fromUtf8(message));
}
