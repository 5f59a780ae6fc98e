/*
 * Drives the progress window directly, without a conversion run: the tests start it, send it
 * updates, key presses, clicks and close requests, and read back its widgets and its cancelled
 * state. Cancelling only sets that state and leaves the window open, so whoever runs the work has
 * to ask for it. Overwrite questions are answered by scripted replies.
 */
#include "app/conversion/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "support/base_language.h"
#include "support/gui/modal_answers.h"

namespace {

class ProgressWindowTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TProgressWindow window{nullptr, 3};
};

TEST_F(ProgressWindowTest, CountsTheFilesAndShowsSourceAndTarget) {
  window.SetTitle(UIStrings[450]);
  window.Start();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle().toStdString(), UIStrings[450]);
  EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(window.CancelButton()->text().toStdString(), UIStrings[154]);
  window.Update("/d/a.txt", "/e/a.txt");
  window.Update("/d/b.txt", "/e/b.txt");
  EXPECT_EQ(window.ProgressBar()->value(), 2);
  std::vector<std::string> shown;
  // Searches all labels by text, so the test does not depend on which label holds which path. Only
  // the latest pair is looked for.
  for (QLabel* label : window.findChildren<QLabel*>()) shown.push_back(label->text().toStdString());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "/d/b.txt"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "/e/b.txt"), shown.end());
  EXPECT_FALSE(window.Cancelled());
}

TEST_F(ProgressWindowTest, CancelEscAndTheWindowButtonCancelAndKeepItOpen) {
  window.Start();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.Cancelled());
  EXPECT_TRUE(window.isVisible());

  // Each way to cancel gets its own window, as one that is already cancelled would prove nothing.
  TProgressWindow closed(nullptr, 1);
  closed.Start();
  closed.close();
  EXPECT_TRUE(closed.Cancelled());
  EXPECT_TRUE(closed.isVisible());

  TProgressWindow clicked(nullptr, 1);
  clicked.Start();
  QTest::mouseClick(clicked.CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(clicked.Cancelled());
}

TEST_F(ProgressWindowTest, TheOverwriteQuestionNamesTheFileAndRemembersToAll) {
  window.Start();
  // Set up before the first question, since a modal box without a waiting answer would block the
  // test. Closing the box counts as no for that file only, so the third file is asked about again.
  TModalAnswers answers({ClickButton(QMessageBox::Yes), CloseBox(), ClickButton(QMessageBox::NoToAll)});
  EXPECT_TRUE(window.ConfirmOverwrite("/d/one.txt"));
  EXPECT_FALSE(window.ConfirmOverwrite("/d/two.txt"));
  EXPECT_FALSE(window.ConfirmOverwrite("/d/three.txt"));
  EXPECT_FALSE(window.ConfirmOverwrite("/d/four.txt"));
  // Four calls but three boxes: the fourth answer comes from the remembered no to all. It is an
  // assertion because the texts are indexed next.
  ASSERT_EQ(answers.Texts().size(), 3u);
  EXPECT_EQ(answers.Texts()[0].rfind("/d/one.txt", 0), 0u);
  EXPECT_EQ(answers.Texts()[2].rfind("/d/three.txt", 0), 0u);
}

}  // namespace
