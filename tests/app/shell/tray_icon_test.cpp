// The tray icon: only where the desktop has a tray; without one, a tray start, a close
// and a minimise treat the window as any other.
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include "app/start_test_support.h"
#include "app/startup/app_shell.h"
#include "app/command_line/command_line_switches.h"
#include "support/base_language.h"

namespace {

// The fixture holds a window that is not started yet, so that each test can decide about the tray
// first.
class TrayIconTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  void SetUp() override {
    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    form.setWindowIcon(QIcon(icon));
  }
  void TearDown() override {
    form.hide();
    SetLanguage(0);
  }

  // Has to run before StartWindow, since the start decides whether a tray icon is made. Replacing
  // the TrayAvailable query makes the result independent of the desktop the test runs on.
  void AskForTheTray(bool tray_available) {
    form.Shell->TrayAvailable = [tray_available] { return tray_available; };
    form.Shell->CloseToTray = true;
    form.Shell->MinimizeToTray = true;
  }

  TStartEnvironment user;
  TMainForm form;
};

TEST_F(TrayIconTest, WithoutATrayATrayStartShowsTheWindowAndItClosesAndMinimisesNormally) {
  AskForTheTray(false);
  ASSERT_TRUE(StartWindow(form, {std::string(kTraySwitch)}));
  EXPECT_TRUE(form.Shell->ShowMainForm);
  // Without a tray no icon object is made at all, so code that uses TrayIcon has to expect null.
  EXPECT_EQ(form.Shell->TrayIcon, nullptr);
  EXPECT_FALSE(form.Shell->TrayInUse);
  form.show();
  form.showMinimized();
  // Minimising reaches the window as an event, so pending events are handled before the visibility
  // is checked.
  QApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TrayIconTest, ATrayStartHidesTheWindowBehindAShownIcon) {
  AskForTheTray(true);
  ASSERT_TRUE(StartWindow(form, {std::string(kTraySwitch)}));
  // The start still succeeds; this flag alone tells the caller not to show the window.
  EXPECT_FALSE(form.Shell->ShowMainForm);
  ASSERT_NE(form.Shell->TrayIcon, nullptr);
  EXPECT_TRUE(form.Shell->TrayIcon->isVisible());
  EXPECT_EQ(form.Shell->RestoreItem->text().toStdString(), UIStrings[175]);
  EXPECT_EQ(form.Shell->QuitItem->text().toStdString(), UIStrings[177]);
  form.Shell->RestoreFromTray();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.Shell->TrayIcon->isVisible());
}

// A second instance's start brings the window back out of the tray the same way.
TEST_F(TrayIconTest, BroughtToFrontTheHiddenWindowTakesTheIconsPlace) {
  AskForTheTray(true);
  ASSERT_TRUE(StartWindow(form, {std::string(kTraySwitch)}));
  ASSERT_NE(form.Shell->TrayIcon, nullptr);
  form.Shell->BringToFront();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.Shell->TrayIcon->isVisible());
}

TEST_F(TrayIconTest, WithATrayClosingHidesTheWindowUntilTheQuitItem) {
  AskForTheTray(true);
  ASSERT_TRUE(StartWindow(form));
  ASSERT_NE(form.Shell->TrayIcon, nullptr);
  // The icon is made at the start but stays hidden as long as the window has not gone to the tray.
  EXPECT_FALSE(form.Shell->TrayIcon->isVisible());
  form.show();
  // QWidget::close returns false when the window refuses the close event. Here the window hides
  // itself instead and the program goes on.
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.Shell->TrayIcon->isVisible());
  form.Shell->QuitItem->trigger();
  // With this flag set, a close is no longer turned into a move to the tray.
  EXPECT_TRUE(form.Shell->Quitting);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(TrayIconTest, WithATrayMinimisingHidesTheWindow) {
  AskForTheTray(true);
  ASSERT_TRUE(StartWindow(form));
  form.show();
  form.showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.Shell->TrayIcon->isVisible());
}

}  // namespace
