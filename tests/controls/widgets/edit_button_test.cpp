/*
 * Drives an edit joined to a button through its accessors and through simulated keys and clicks,
 * and checks which callbacks follow. Text set in code must arrive silently, while typing is
 * reported once per key with the container as sender. Bytes that are not UTF-8 must come back
 * unchanged although the edit itself holds Unicode.
 */
#include "controls/widgets/edit_button.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(EditButton, SetTextShowsTextAndTooltipOnceAndReportsNothing) {
  TEditButton box;
  int changes = 0;
  box.OnChange = [&](TEditButton&) { ++changes; };
  box.SetText("/home/ann/very long folder name");
  EXPECT_EQ(box.Edit().text(), "/home/ann/very long folder name");
  EXPECT_EQ(box.Edit().toolTip(), box.Edit().text());
  // The same text again leaves the edit as it is, a tooltip set apart included.
  box.Edit().setToolTip("other");
  box.SetText("/home/ann/very long folder name");
  EXPECT_EQ(box.Edit().toolTip(), "other");
  EXPECT_EQ(changes, 0);
}

TEST(EditButton, TypingAndClickingReportTheContainer) {
  QWidget window;
  auto* box = new TEditButton(&window);
  window.show();
  // Qt gives keyboard focus only inside an active window, so the focus checks below depend on this
  // wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  std::vector<std::string> texts;
  int clicks = 0;
  box->OnChange = [&](TEditButton& sender) {
    EXPECT_EQ(&sender, box);
    texts.push_back(sender.Text());
  };
  box->OnButtonClick = [&](TEditButton& sender) {
    EXPECT_EQ(&sender, box);
    ++clicks;
  };
  box->setFocus();
  EXPECT_TRUE(box->Edit().hasFocus());
  // The container counts as focused through its focus proxy, although the edit holds the keyboard.
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClicks(&box->Edit(), "ab");
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "ab"}));
  EXPECT_EQ(box->Edit().toolTip(), "ab");
  QTest::mouseClick(&box->Button(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(texts.size(), 2u);
  // The button sits on the edit's right.
  EXPECT_GT(box->Button().x(), box->Edit().geometry().right());
}

TEST(EditButton, PathBytesThatAreNoUtf8StayAlsoWhenTheUserEdits) {
  QWidget window;
  auto* box = new TEditButton(&window);
  window.show();
  // Byte E9 opens a three-byte UTF-8 sequence that is never completed, so a plain decode and
  // encode would lose it.
  const std::string latin1_name = "/tmp/caf\xe9";
  box->SetText(latin1_name);
  box->Button().click();
  box->Edit().setFocus();
  box->Edit().clearFocus();
  EXPECT_EQ(box->Text(), latin1_name);
  box->Edit().end(false);
  QTest::keyClicks(&box->Edit(), "x");
  EXPECT_EQ(box->Text(), latin1_name + "x");
}
