/*
 * Checks the geometry, closing rules and results of the input dialog in its edit, list, memo and
 * radio forms. A test builds a form from positional arguments and either reads its child controls
 * straight away or runs it modally, with a callback that works the controls while the form is
 * open. Answer() then turns the modal result and the state of the controls into a text, or into
 * nullopt when there is no value. Widths that depend on a caption are computed from the form's own
 * font, so they hold whatever font is in use.
 */
#include "controls/dialogs/input_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "support/gui/modal_dialog.h"

using namespace dialogs;

namespace {

// The braces construct the returned dialog in place, which matters because a QWidget cannot be
// copied. After the captions come the default text, the items, the kind, the password flag and the
// group descriptions.
TInputDialog EditDialog(const std::string& cancel = "Cancel") {
  return {"Profile", "Name of the profile:", "Save", cancel, "work", {}, ikEdit, false, {}};
}

int Width(const QWidget& form, const char* text) { return form.fontMetrics().horizontalAdvance(QString::fromUtf8(text)); }

// Compares the whole caption and returns the first match, or nullptr when no button has it.
QPushButton* ButtonCaptioned(QWidget& form, const char* caption) {
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    if (button->text() == QString::fromUtf8(caption)) return button;
  }
  return nullptr;
}

}  // namespace

TEST(InputDialog, ButtonsAreAtLeast85WideAndRightAligned) {
  const TInputDialog form = EditDialog();
  EXPECT_EQ(form.width(), 300);
  const auto buttons = form.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 2);
  // With a margin of 14, a gap of 10 and buttons 85 wide, the left button starts at 300 - 14 - 85
  // - 10 - 85 = 106.
  EXPECT_EQ(buttons[0]->geometry(), QRect(300 - 14 - 85 - 10 - 85, buttons[1]->y(), 85, 27));
  // QRect::right() is left + width - 1, so an edge 14 pixels from the border reads as 285, not
  // 286. bottom() works the same way, which is why the sums on it add 1.
  EXPECT_EQ(buttons[1]->geometry().right(), 300 - 14 - 1);
  const auto* edit = form.findChild<QLineEdit*>();
  EXPECT_EQ(edit->text(), QStringLiteral("work"));
  EXPECT_EQ(edit->geometry().left(), 14);
  EXPECT_EQ(edit->width(), 300 - 28);
  EXPECT_EQ(buttons[0]->y(), edit->geometry().bottom() + 1 + 14);
  EXPECT_EQ(form.height(), buttons[0]->y() + 27 + 14 - 2);

  // A caption too wide for 85 pixels sets the width of both buttons, and the form takes its own
  // width from them: two margins of 14, two buttons and the gap of 10.
  const TInputDialog wide("Profile", "Name:", "Save the profile under this name", "Cancel", "", {}, ikEdit, true, {});
  const int button_width = Width(wide, "Save the profile under this name") + 40;
  EXPECT_EQ(wide.findChild<QPushButton*>()->width(), button_width);
  EXPECT_EQ(wide.width(), 28 + 2 * button_width + 10);
  EXPECT_EQ(wide.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
}

TEST(InputDialog, WithoutACancelCaptionOnlyOkShowsAndEscapeDoesNothing) {
  TInputDialog form = EditDialog("");
  const auto buttons = form.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->geometry().right(), form.width() - 14 - 1);
  bool open_after_escape = false;
  // The callback has to be in place before RunDialog, which returns only after the dialog has
  // ended. Visibility is noted inside it, because Return closes the form right afterwards.
  WhenModalShown([&open_after_escape](QWidget& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    open_after_escape = dialog.isVisible();
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(form.Answer(RunDialog(form)), "work");
  EXPECT_TRUE(open_after_escape);
}

TEST(InputDialog, EscapeAndCloseGiveNoValueWhileOkGivesEvenAnEmptyText) {
  for (const bool escape : {true, false}) {
    TInputDialog form = EditDialog();
    WhenModalShown([escape](QWidget& dialog) {
      if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.close();
      }
    });
    // A dismissed dialog gives nullopt, while OK on a cleared field gives "", so callers can tell
    // "no answer" from "an empty answer".
    EXPECT_EQ(form.Answer(RunDialog(form)), std::nullopt);
  }
  TInputDialog form = EditDialog();
  WhenModalShown([](QWidget& dialog) {
    dialog.findChild<QLineEdit*>()->clear();
    QTest::mouseClick(ButtonCaptioned(dialog, "Save"), Qt::LeftButton);
  });
  EXPECT_EQ(form.Answer(RunDialog(form)), "");
}

TEST(InputDialog, ListsStartAtTheirFirstItemAndWidenToTheirItems) {
  const TStringArray items{"first", "a much longer profile name than the prompt"};
  // The default text names the second item, yet a pick list is expected to start at index 0 all
  // the same.
  const TInputDialog pick("Load", "Profile:", "Load", "Cancel", "a much longer profile name than the prompt", items,
                          ikPickList, false, {});
  const auto* combo = pick.findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(pick.width(), Width(pick, items[1].c_str()) + 80);
  // The form was not run here: Answer() takes the result as an argument and reads the controls as
  // they stand.
  EXPECT_EQ(pick.Answer(mrOk), "first");
  EXPECT_EQ(pick.Answer(mrCancel), std::nullopt);

  TInputDialog edit_list("Load", "Profile:", "Load", "Cancel", "", items, ikEditList, false, {});
  auto* editable = edit_list.findChild<QComboBox*>();
  EXPECT_TRUE(editable->isEditable());
  editable->setEditText(QStringLiteral("typed"));
  EXPECT_EQ(edit_list.Answer(mrOk), "typed");

  // OK on a list without items still counts as an answer, the empty text, and not as nullopt.
  const TInputDialog empty("Load", "Profile:", "Load", "Cancel", "", {}, ikPickList, false, {});
  EXPECT_EQ(empty.Answer(mrOk), "");
}

TEST(InputDialog, TheMemoKindResizesButNotBelowItsStart) {
  TInputDialog form("Edit", "Text:", "OK", "Cancel", "one\ntwo", {}, ikMemo, false, {});
  auto* memo = form.findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->height(), 140);
  const auto buttons = form.findChildren<QPushButton*>();
  const int buttons_top = memo->geometry().bottom() + 1 + 10;
  EXPECT_EQ(buttons[0]->y(), buttons_top);
  // The lower limit is the starting width and, for the height, the top edge of the buttons.
  EXPECT_EQ(form.minimumSize(), QSize(form.width(), buttons_top));

  const QRect memo_start = memo->geometry();
  const QPoint cancel_start = buttons[1]->pos();
  // Qt holds back the resize event of a hidden widget until it is shown, so the form is shown
  // first and the new geometry can be checked right after resize().
  form.show();
  form.resize(form.width() + 100, form.height() + 50);
  // The memo keeps its top left corner and grows by the whole difference, while the buttons keep
  // their distance from the bottom right corner.
  EXPECT_EQ(memo->geometry(), memo_start.adjusted(0, 0, 100, 50));
  EXPECT_EQ(buttons[1]->pos(), cancel_start + QPoint(100, 50));
  EXPECT_EQ(form.Answer(mrOk), "one\ntwo");
}

class RadioInputDialog : public ::testing::Test {
 protected:
  // The part before ": " names the group. "Square" has none and joins the group before it, so the
  // five items make three groups: 0 and 1, 2 and 3, and 4.
  static TInputDialog Form(const std::string& default_text, const TStringArray& descriptions = {}) {
    return {"Choose",
            "Pick one:",
            "OK",
            "Cancel",
            default_text,
            {"Colours: Red", "Colours: Green", "Shapes: Circle", "Square", "Sizes: Large"},
            ikRadio,
            false,
            descriptions};
  }

  // Only the headings are bold, which sets them apart from the prompt and the descriptions.
  static std::vector<QLabel*> Headings(const QWidget& form) {
    std::vector<QLabel*> headings;
    for (QLabel* label : form.findChildren<QLabel*>()) {
      if (label->font().bold()) headings.push_back(label);
    }
    return headings;
  }
};

TEST_F(RadioInputDialog, TheWholeItemIsTheDefaultAndTheAnswer) {
  TInputDialog form = Form("Shapes: Circle");
  const auto buttons = form.findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 5);
  EXPECT_EQ(buttons[2]->text(), QStringLiteral("Circle"));
  EXPECT_TRUE(buttons[2]->isChecked());
  // The number in the object name is the index in the whole item list: "Circle" is first in its
  // group but has number 2.
  EXPECT_EQ(buttons[2]->objectName(), QStringLiteral("InputRadio2"));
  EXPECT_EQ(form.Answer(mrOk), "Shapes: Circle");
  buttons[3]->setChecked(true);
  EXPECT_EQ(form.Answer(mrOk), "Square");

  // The default is compared with the whole item, so the caption alone checks nothing, and OK
  // without a checked button gives nullopt.
  TInputDialog caption_only = Form("Circle");
  for (const QRadioButton* button : caption_only.findChildren<QRadioButton*>()) EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(caption_only.Answer(mrOk), std::nullopt);
}

TEST_F(RadioInputDialog, GroupsGetOneHeadingEachAndStartLowerAfterAGroup) {
  const TInputDialog form = Form("");
  const std::vector<QLabel*> headings = Headings(form);
  ASSERT_EQ(headings.size(), 3);  // "Square" stays in its group
  EXPECT_EQ(headings[0]->text(), QStringLiteral("Colours"));
  EXPECT_EQ(headings[1]->text(), QStringLiteral("Shapes"));
  const auto buttons = form.findChildren<QRadioButton*>();
  // The spacing is 2 below a heading, none between the buttons of a group, 8 before the next
  // heading and 10 before the dialog buttons.
  EXPECT_EQ(buttons[0]->y(), headings[0]->geometry().bottom() + 1 + 2);
  EXPECT_EQ(buttons[1]->y(), buttons[0]->geometry().bottom() + 1);
  EXPECT_EQ(headings[1]->y(), buttons[1]->geometry().bottom() + 1 + 8);
  EXPECT_EQ(buttons[3]->y(), buttons[2]->geometry().bottom() + 1);
  EXPECT_EQ(form.findChild<QPushButton*>()->y(), buttons[4]->geometry().bottom() + 1 + 10);
}

TEST_F(RadioInputDialog, DescriptionsFollowTheGroupCountAndTakeTheirLaidOutHeight) {
  // Descriptions are matched to groups by position, so the empty second entry is needed to keep
  // "About sizes" with the third group.
  const TInputDialog form = Form("", {"About colours\nin two lines", "", "About sizes"});
  const std::vector<QLabel*> headings = Headings(form);
  std::vector<QLabel*> descriptions;
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (!label->font().bold() && label->text().startsWith(QStringLiteral("About"))) descriptions.push_back(label);
  }
  ASSERT_EQ(descriptions.size(), 2);
  EXPECT_EQ(descriptions[1]->text(), QStringLiteral("About sizes"));
  EXPECT_EQ(descriptions[0]->y(), headings[0]->geometry().bottom() + 1 + 2);
  const auto buttons = form.findChildren<QRadioButton*>();
  // Below the whole two-line description, never over it.
  EXPECT_EQ(descriptions[0]->height(), 2 * form.fontMetrics().lineSpacing());
  // The first button sits 10 below a description, but only 2 below a heading that has none.
  EXPECT_EQ(buttons[0]->y(), descriptions[0]->geometry().bottom() + 1 + 10);
  // The empty description of "Shapes" takes no room.
  EXPECT_EQ(buttons[2]->y(), headings[1]->geometry().bottom() + 1 + 2);
  EXPECT_EQ(buttons[4]->y(), descriptions[1]->geometry().bottom() + 1 + 10);
}

TEST_F(RadioInputDialog, LongCaptionsWidenTheForm) {
  const TInputDialog form("Choose", "", "OK", "Cancel", "",
                          {"Group: a caption far longer than the three hundred pixels of the form"}, ikRadio, false, {});
  const auto* button = form.findChild<QRadioButton*>();
  EXPECT_EQ(form.width(), button->sizeHint().width() + 28);
  // An empty prompt takes no room, so the heading starts right at the top margin.
  EXPECT_EQ(form.findChild<QLabel*>()->y(), 14);
}
