/*
 * Checks a progress window that takes new values at any time but passes them to its labels only in
 * RefreshWhenDue, once the refresh interval has gone by. A test therefore calls Start, sets
 * values, sleeps for the interval and refreshes before it reads a label. Cancelling sets a flag
 * and leaves the window open.
 */
#include "filelist/widgets/scan_progress_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

#include "support/base_language.h"

namespace {

class ScanProgressWindowTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Reads the label and not the value that was set, so the tests see what a user would see.
  std::string Value(TScanValue value) const { return window.ValueLabel(value)->text().toStdString(); }

  TScanProgressWindow window{nullptr, "Scanning"};
};

TEST_F(ScanProgressWindowTest, ShowsTheValuesAtMostEveryInterval) {
  window.Start();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), "Scanning");
  EXPECT_EQ(Value(TScanValue::FilesSeen), "0");
  window.SetCurrentFolder("/d/sub/");
  window.SetCurrentFile("/d/sub/a.txt");
  window.SetCounts({.FilesSkipped = 1, .FoldersSeen = 2, .FilesSeen = 3, .RowsAdded = 2});
  window.RefreshWhenDue();
  EXPECT_EQ(Value(TScanValue::FilesSeen), "0");  // just shown: not yet
  // sleep_for waits at least the given time, so the next refresh is certain to be due.
  std::this_thread::sleep_for(TScanProgressWindow::kRefreshInterval);
  window.RefreshWhenDue();
  EXPECT_EQ(Value(TScanValue::FilesSkipped), "1");
  EXPECT_EQ(Value(TScanValue::CurrentFolder), "/d/sub/");
  EXPECT_EQ(Value(TScanValue::FoldersSeen), "2");
  EXPECT_EQ(Value(TScanValue::FilesSeen), "3");
  EXPECT_EQ(Value(TScanValue::RowsAdded), "2");
  EXPECT_EQ(window.FileLabel()->text().toStdString(), "/d/sub/a.txt");
  EXPECT_FALSE(window.Cancelled());
}

TEST_F(ScanProgressWindowTest, CancelEscAndTheWindowButtonCancelAndKeepItOpen) {
  window.Start();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.Cancelled());
  EXPECT_TRUE(window.isVisible());

  // Each way of cancelling gets its own window, because the flag set by Escape would hide whether
  // closing or clicking sets it too.
  TScanProgressWindow closed(nullptr, "x");
  closed.Start();
  closed.close();
  EXPECT_TRUE(closed.Cancelled());
  EXPECT_TRUE(closed.isVisible());

  TScanProgressWindow clicked(nullptr, "x");
  clicked.Start();
  EXPECT_EQ(clicked.CancelButton()->text().toStdString(), UIStrings[154]);
  QTest::mouseClick(clicked.CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(clicked.Cancelled());
}

TEST_F(ScanProgressWindowTest, ALongPathIsShortenedInTheMiddle) {
  window.Start();
  // The path has 415 characters; the shortened text must keep both the first folder and the file
  // name.
  const std::string path = "/start/" + std::string(400, 'm') + "/end.txt";
  window.SetCurrentFile(path);
  std::this_thread::sleep_for(TScanProgressWindow::kRefreshInterval);
  window.RefreshWhenDue();
  const QString shown = window.FileLabel()->text();
  EXPECT_LT(shown.size(), static_cast<qsizetype>(path.size()));
  EXPECT_TRUE(shown.startsWith("/start/"));
  EXPECT_TRUE(shown.endsWith("/end.txt"));
}

}  // namespace
