/*
 * Exercises a popup that is reached through the global ToastForm: showing creates it if there is
 * none, and a further call leaves the present one as it is. Its timer runs at a fifth of the
 * duration and closes it after kTicks ticks. Closing clears ToastForm at once, but the object is
 * freed later from the event loop, so tests that wait for its end hold a QPointer. A test that
 * needs a fresh toast has to close the current one first.
 */
#include "controls/widgets/toast_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QPixmap Picture(int width, int height, Qt::GlobalColor colour) {
  QPixmap picture(width, height);
  picture.fill(colour);
  return picture;
}

class Toast : public testing::Test {
 protected:
  // Closing only schedules the deletion, so the pending deletes are delivered here; otherwise a
  // toast could live on into the next test.
  ~Toast() override {
    if (ToastForm != nullptr) ToastForm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shows a toast and counts its ticks until it is gone.
  int TicksUntilGone(int duration, std::string_view resource_name, const QPixmap* picture) {
    ShowToastImage(duration, resource_name, picture);
    // Follows the object instead of the global, which is already null between closing and
    // deletion.
    QPointer<TToastForm> toast = ToastForm;
    int ticks = 0;
    // The timer fires from the event loop, which runs in the wait below, so connecting after the
    // toast is shown misses no tick.
    QObject::connect(toast->Timer(), &QTimer::timeout, [&ticks] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }, 5000));
    return ticks;
  }
};

}  // namespace

TEST_F(Toast, AWhiteStayOnTopPopupAtThePicturesSize) {
  const QPixmap picture = Picture(120, 80, Qt::red);
  ShowToast(picture, 10000);
  ASSERT_NE(ToastForm, nullptr);
  EXPECT_TRUE(ToastForm->isVisible());
  EXPECT_TRUE(ToastForm->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(ToastForm->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(ToastForm->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(ToastForm->size(), QSize(120, 80));
  EXPECT_EQ(ToastForm->Image()->pixmap().size(), QSize(120, 80));
  EXPECT_EQ(ToastForm->Image()->cursor().shape(), Qt::PointingHandCursor);
  // 10000 / 5 gives 2000; the long duration also keeps the toast from closing while it is
  // inspected.
  EXPECT_EQ(ToastForm->Timer()->interval(), 2000);
}

TEST_F(Toast, WithoutAPictureAnEmptyWhiteForm) {
  ShowToast(QPixmap(), 10000);
  ASSERT_NE(ToastForm, nullptr);
  EXPECT_EQ(ToastForm->size(), QSize(TToastForm::kDefaultWidth, TToastForm::kDefaultHeight));
  const QImage shown = ToastForm->grab().toImage();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::white));
  // A point near the far corner shows that the white reaches across the whole form, not just the
  // part near the origin.
  EXPECT_EQ(shown.pixelColor(290, 190), QColor(Qt::white));
}

TEST_F(Toast, ClosesAfterFiveTicksOfAFifthOfTheDuration) {
  const QPixmap picture = Picture(10, 10, Qt::blue);
  ShowToast(picture, 100);
  EXPECT_EQ(ToastForm->Timer()->interval(), 20);
  ToastForm->close();
  EXPECT_EQ(TicksUntilGone(100, {}, &picture), TToastForm::kTicks);
}

TEST_F(Toast, ADurationBelowFiveStillTicksFiveTimes) {
  // In whole numbers 4 / 5 is 0 and -20 / 5 is -4; the interval is raised to 1 millisecond in such
  // cases, and the number of ticks stays the same.
  for (int duration : {4, 0, -20}) {
    ShowToast(QPixmap(), duration);
    EXPECT_EQ(ToastForm->Timer()->interval(), 1) << duration;
    ToastForm->close();
    EXPECT_EQ(TicksUntilGone(duration, {}, nullptr), TToastForm::kTicks) << duration;
  }
}

TEST_F(Toast, ASecondCallChangesNeitherPictureNorTimer) {
  const QPixmap first = Picture(120, 80, Qt::red);
  const QPixmap second = Picture(40, 30, Qt::green);
  ShowToast(first, 10000);
  TToastForm* shown = ToastForm;
  ShowToast(second, 50);
  EXPECT_EQ(ToastForm, shown);
  EXPECT_EQ(ToastForm->Image()->pixmap().size(), QSize(120, 80));
  // The second duration of 50 would have given an interval of 10.
  EXPECT_EQ(ToastForm->Timer()->interval(), 2000);
  EXPECT_EQ(ToastForm->TickCount(), 0);
}

TEST_F(Toast, AMissingResourceShowsNoPictureEvenWithOneGiven) {
  const QPixmap picture = Picture(120, 80, Qt::red);
  ShowToastImage(10000, "pictures/no-such-picture.png", &picture);
  ASSERT_NE(ToastForm, nullptr);
  // A resource name takes precedence over the picture, which is not used as a fallback when the
  // resource cannot be found.
  EXPECT_TRUE(ToastForm->Image()->pixmap().isNull());
  ToastForm->close();
  // A toast without a picture still counts down and closes like any other.
  EXPECT_EQ(TicksUntilGone(50, "pictures/no-such-picture.png", &picture), TToastForm::kTicks);
}

TEST_F(Toast, AClickOnThePictureClosesItAndTheNextCallMakesANewOne) {
  const QPixmap picture = Picture(120, 80, Qt::red);
  ShowToast(picture, 10000);
  QPointer<TToastForm> toast = ToastForm;
  QTest::mouseClick(toast->Image(), Qt::LeftButton, {}, QPoint(60, 40));
  // The global is cleared within the click itself, so a new toast could be shown before the old
  // object is freed.
  EXPECT_EQ(ToastForm, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }));
  ShowToast(picture, 10000);
  ASSERT_NE(ToastForm, nullptr);
  EXPECT_TRUE(ToastForm->isVisible());
}
