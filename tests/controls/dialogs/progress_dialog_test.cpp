/*
 * Checks that starting the progress dialog removes a visible splash, and that cancelling only sets
 * a flag for the work to read while the window stays open.
 */
#include "controls/dialogs/progress_dialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/widgets/toast_form.h"

namespace {

TEST(ProgressDialog, ASplashMakesWayWhenTheWindowOpensAndCancelEndsTheWork) {
  QPixmap splash(60, 40);
  splash.fill(Qt::blue);
  ShowToast(splash, 10000);
  QPointer<TToastForm> toast = ToastForm;
  ASSERT_TRUE(toast && toast->isVisible());

  TProgressDialog dialog(nullptr);
  dialog.Start();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(toast.isNull() || !toast->isVisible());
  // No event loop runs here, so pending deleteLater() calls are carried out by hand. The next test
  // needs ToastForm to be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_FALSE(dialog.Cancelled());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.Cancelled());
  EXPECT_TRUE(dialog.isVisible());  // the work ends it, not the key
}

TEST(ProgressDialog, StartsWithoutASplashToo) {
  ASSERT_EQ(ToastForm, nullptr);
  TProgressDialog dialog(nullptr);
  dialog.Start();
  dialog.CancelButton()->click();
  EXPECT_TRUE(dialog.Cancelled());
}

}  // namespace
