/*
 * Checks a question dialog with two or three buttons and an optional check box, in its layout and
 * in its answers. The layout tests recompute positions from the font's caption widths and fixed
 * margins, so they hold for any font. For the answers, WhenModalShown must be given its action
 * before the dialog is run, because running it blocks until that action closes it. Answer then
 * turns the raw result and the check box into the final one, which ConfirmYesNo and AskChoice hand
 * to their callers.
 */
#include "controls/dialogs/choice_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "support/gui/modal_dialog.h"

using namespace dialogs;

namespace {

// The braces build the dialog directly in the caller's variable, which is needed because a QWidget
// can be neither copied nor moved.
TChoiceDialog ConvertQuestion(std::optional<std::string> check = std::nullopt) {
  return {"Convert", "Convert all files or the selected ones?", "All", "Selected", std::string("Nothing"),
          std::move(check), false};
}

}  // namespace

TEST(ChoiceDialog, ThreeButtonsStandRightAlignedWithTenPixelGaps) {
  const TChoiceDialog form("Convert", "Which files?", "Convert all the files", "Only the selected",
                           std::string("Convert none, back to the list"),
                           std::nullopt, true);
  const auto buttons = form.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 3);
  // The third caption is the widest: it is measured too.
  const int widest = form.fontMetrics().horizontalAdvance(buttons[2]->text());
  EXPECT_GT(widest, form.fontMetrics().horizontalAdvance(buttons[1]->text()));
  // All buttons share the width of the widest caption plus 40 pixels.
  const int button_width = widest + 40;
  // Two side margins of 14 make 28, and two gaps of 10 between three buttons make 20.
  EXPECT_EQ(form.width(), 28 + 3 * button_width + 20);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(buttons[i]->width(), button_width);
    // Counted from the right edge: button 2 ends 14 pixels before it, and each button before that
    // stands one width and one gap further left. At the exact form width this puts button 0 at x =
    // 14.
    EXPECT_EQ(buttons[i]->x(), form.width() - 14 - button_width - (2 - i) * (button_width + 10)) << i;
    EXPECT_EQ(buttons[i]->y(), buttons[0]->y());
  }
  EXPECT_GE(buttons[0]->x(), 14);
  EXPECT_TRUE(buttons[0]->isDefault());
  EXPECT_FALSE(buttons[2]->icon().isNull());
  EXPECT_EQ(form.height(), buttons[0]->y() + 27 + 14);
}

TEST(ChoiceDialog, TwoButtonsTakeTheRightEdgeAndGlyphsOnlyWhenAsked) {
  const TChoiceDialog form("Remove", "Remove the hidden rows?", "Yes", "No", std::nullopt, std::nullopt, false);
  const auto buttons = form.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(form.width(), 350);
  // QRect::right() is the last pixel inside, x + width - 1, hence the extra 1 here and the + 1
  // after bottom() below.
  EXPECT_EQ(buttons[1]->geometry().right(), 350 - 14 - 1);
  EXPECT_EQ(buttons[0]->geometry().right(), buttons[1]->x() - 10 - 1);
  EXPECT_TRUE(buttons[0]->icon().isNull());
  EXPECT_EQ(form.findChild<QCheckBox*>(), nullptr);
  const auto* label = form.findChild<QLabel*>();
  // Without a check box the buttons start 16 pixels under the label; with one, the box stands 8
  // under the label and the buttons 16 under the box.
  EXPECT_EQ(buttons[0]->y(), label->geometry().bottom() + 1 + 8 + 8);
}

TEST(ChoiceDialog, TheCheckBoxTurnsYesAndNoIntoTheirForAllAnswers) {
  TChoiceDialog form = ConvertQuestion(std::string("For all files"));
  auto* check = form.findChild<QCheckBox*>();
  ASSERT_NE(check, nullptr);
  const auto* label = form.findChild<QLabel*>();
  EXPECT_EQ(check->pos(), QPoint(14, label->geometry().bottom() + 1 + 8));
  EXPECT_EQ(form.findChild<QPushButton*>()->y(), check->geometry().bottom() + 1 + 8 + 8);
  EXPECT_EQ(form.Answer(mrYes), mrYes);
  check->setChecked(true);
  EXPECT_EQ(form.Answer(mrYes), mrYesToAll);
  EXPECT_EQ(form.Answer(mrNo), mrNoToAll);
  // The third answer has no for-all form, so the ticked box leaves it as it is.
  EXPECT_EQ(form.Answer(mrAbort), mrAbort);
}

TEST(ChoiceDialog, EscapeAndCloseActAsTheLastButton) {
  struct Case {
    bool escape;
    bool checked;
  };
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    TChoiceDialog form = ConvertQuestion(std::string("For all"));
    // Registered before RunDialog and with c captured by value; it acts once the dialog is on
    // screen.
    WhenModalShown([c](QWidget& dialog) {
      dialog.findChild<QCheckBox*>()->setChecked(c.checked);
      if (c.escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.close();
      }
    });
    // Of three buttons the last answers mrAbort, ticked or not; the dialog of two below gives mrNo
    // instead.
    EXPECT_EQ(form.Answer(RunDialog(form)), mrAbort) << c.escape << c.checked;
  }
  TChoiceDialog two("Remove", "Remove?", "Yes", "No", std::nullopt, std::nullopt, false);
  WhenModalShown([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_EQ(two.Answer(RunDialog(two)), mrNo);
}

TEST(ChoiceDialog, TheWrappersAnswerAsTheirCallersRead) {
  WhenModalShown([](QWidget& dialog) { dialog.close(); });
  EXPECT_FALSE(ConfirmYesNo("Remove", "Remove?", "Yes", "No", true));
  // Return presses the default button, which is the first one, so the answer is yes.
  WhenModalShown([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
  EXPECT_TRUE(ConfirmYesNo("Remove", "Remove?", "Yes", "No", true));
  WhenModalShown([](QWidget& dialog) { dialog.close(); });
  EXPECT_EQ(AskChoice("Convert", "Which?", "All", "Selected", "Nothing", false), mrAbort);
  // Index 1 is the second button, "Selected", whose answer is mrNo.
  WhenModalShown([](QWidget& dialog) { QTest::mouseClick(dialog.findChildren<QPushButton*>()[1], Qt::LeftButton); });
  EXPECT_EQ(AskChoice("Convert", "Which?", "All", "Selected", "Nothing", false), mrNo);
}

TEST(ChoiceDialog, LongMessagesWrapAtEightyCharactersAndVeryLongOnesScroll) {
  std::string sentence;
  while (sentence.size() < 200) sentence += "convert ";
  const TChoiceDialog wrapped("Q", sentence, "Yes", "No", std::nullopt, std::nullopt, false);
  const QStringList lines = wrapped.findChild<QLabel*>()->text().split(QLatin1Char('\n'));
  // 25 words of 8 characters make 200. Ten words fit in 80 characters, so the lines take 10, 10
  // and 5 words.
  ASSERT_EQ(lines.size(), 3);
  for (const QString& line : lines) EXPECT_LE(line.size(), 80);

  std::string many;
  for (int i = 0; i < 1000; ++i) many += "line " + std::to_string(i) + "\n";
  const TChoiceDialog tall("Q", many, "Yes", "No", std::nullopt, std::nullopt, false);
  EXPECT_NE(tall.findChild<QScrollArea*>(), nullptr);
  EXPECT_LE(tall.height(), QGuiApplication::primaryScreen()->availableGeometry().height());
  // The scroll area takes the surplus height, so the buttons must still lie inside the capped
  // form.
  EXPECT_TRUE(tall.rect().contains(tall.findChildren<QPushButton*>()[1]->geometry()));
}

TEST(ChoiceDialog, CaptionsWiderThanTheScreenKeepTheButtonsInside) {
  const std::string huge(300, 'W');
  const TChoiceDialog form("Q", "Which?", huge, huge, huge, std::nullopt, false);
  EXPECT_LE(form.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
  const auto buttons = form.findChildren<QPushButton*>();
  // Three captions of 300 letters cannot get their full width, so the buttons have to shrink while
  // the margins of 14 and the gaps of 10 stay.
  EXPECT_GE(buttons[0]->x(), 14);
  EXPECT_EQ(buttons[1]->x(), buttons[0]->geometry().right() + 1 + 10);
  EXPECT_EQ(buttons[2]->geometry().right(), form.width() - 14 - 1);
}
