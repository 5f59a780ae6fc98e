// The shell's tray icon. It is made only where the desktop has a tray: a tray start, a
// close or a minimise to the tray must never hide a window that nothing brings back.
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/command_line/command_line_switches.h"
#include "app/startup/app_shell.h"
#include "controls/dialogs/dialog_form.h"
#include "lang/ui_strings.h"
#include "text/strings/program_info.h"

namespace {

constexpr int kRestoreSlot = 175;
constexpr int kQuitSlot = 177;

}  // namespace

bool TAppShell::TrayStartRequested() const {
  return AllowTraySwitch && HasCmdLineSwitch(kTraySwitch) && TrayAvailable();
}

void TAppShell::CreateTrayIcon() {
  if (TrayInUse || !TrayAvailable()) return;
  const QIcon icon = OwnerForm ? OwnerForm->windowIcon() : QApplication::windowIcon();
  TrayIcon = std::make_unique<QSystemTrayIcon>(icon);
  connect(TrayIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) RestoreFromTray();
  });
  TrayMenu = std::make_unique<QMenu>();
  RestoreItem = TrayMenu->addAction(QString(), this, [this] { RestoreFromTray(); });
  TrayMenu->addSeparator();
  QuitItem = TrayMenu->addAction(QString(), this, [this] { QuitFromTray(); });
  TrayIcon->setContextMenu(TrayMenu.get());
  TrayIcon->setVisible(TrayAlwaysVisible || TrayStartRequested());
  TrayInUse = true;
  CaptionTray();
}

void TAppShell::CaptionTray() {
  if (!TrayIcon) return;
  TrayIcon->setToolTip(QApplication::applicationDisplayName());
  RestoreItem->setText(dialogs::LiteralCaption(UIText(kRestoreSlot)));
  QuitItem->setText(dialogs::LiteralCaption(UIText(kQuitSlot)));
}

void TAppShell::RestoreFromTray() {
  if (!TrayIcon) return;
  BringToFront();
  if (!TrayAlwaysVisible) TrayIcon->hide();
}

// A window hidden in the tray is no open window that Qt would quit after: the quit is
// asked for once the close went through.
void TAppShell::QuitFromTray() {
  Quitting = true;
  if (OwnerForm && OwnerForm->close()) QCoreApplication::quit();
}

bool TAppShell::CloseToTrayInstead(QEvent* close_event) {
  if (!CloseToTray || !TrayInUse || !TrayIcon || Quitting) return false;
  close_event->ignore();
  OwnerForm->hide();
  TrayIcon->show();
  return true;
}

// Hidden once the minimise is done: hiding inside the state change would undo it.
void TAppShell::HideToTrayWhenMinimised() {
  if (!MinimizeToTray || !TrayIcon || !OwnerForm->isMinimized()) return;
  TrayIcon->show();
  QTimer::singleShot(0, OwnerForm, [window = OwnerForm] {
    if (window && window->isMinimized()) window->hide();
  });
}
