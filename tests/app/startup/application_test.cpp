/*
 * Checks that an exception thrown in one timer handler reaches RecordedErrors() with its message,
 * and that the event loop survives it and still runs the handler queued behind it.
 */
#include "app/startup/application.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/gui/gui_test_support.h"

TEST(ApplicationErrors, AThrowingHandlerIsShownAndTheNextEventIsHandled) {
  RecordedErrors().clear();
  bool next_handled = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("the disk is full"); });
  QTimer::singleShot(0, [&] { next_handled = true; });
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_EQ(RecordedErrors().size(), 1u);
  EXPECT_EQ(RecordedErrors()[0], "the disk is full");
  EXPECT_TRUE(next_handled);
}
