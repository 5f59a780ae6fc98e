/*
 * Checks the message form, the choice between it and the scrolling memo viewer, and the handler
 * that brings engine messages to the screen. BuildMessageBox picks the window by the length of the
 * text in bytes: a short text gets a TMessageForm, a long one a TInputDialog with a memo. The size
 * of the message form follows its text, between a fixed minimum and the screen, which the tests
 * recompute from the font metrics. The last test goes the whole way from the global
 * ShowTextMessage through the installed handler to a visible dialog.
 */
#include "controls/dialogs/message_dialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/dialogs/input_dialog.h"
#include "text/text_message.h"
#include "support/gui/modal_dialog.h"

using namespace dialogs;

namespace {

// A line of `x` at least `width` pixels wide in the dialog's font.
std::string LineOfAtLeast(const QFontMetrics& metrics, int width) {
  // Grows by one character at a time and may overshoot, so a caller that needs the exact width has
  // to measure the result again.
  std::string line;
  while (metrics.horizontalAdvance(QString::fromStdString(line)) < width) line += 'x';
  return line;
}

// The available area leaves out space the desktop reserves, such as a task bar, so it can be
// smaller than the screen.
QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

TEST(MessageForm, WidthFollowsTheWidestLineAndTheButtonSitsRightBelowTheText) {
  const TMessageForm short_form("Caption", "Done.", "OK");
  EXPECT_EQ(short_form.width(), 330);

  const QFontMetrics metrics(short_form.font());
  const std::string wide = LineOfAtLeast(metrics, 400);
  const int wide_width = metrics.horizontalAdvance(QString::fromStdString(wide));
  const TMessageForm form("Caption", "first\n" + wide + "\nlast", "Close");
  // The form is 50 wider than its widest line, here at least 450, which is above the minimum of
  // 330 that "Done." falls back to.
  EXPECT_EQ(form.width(), wide_width + 50);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  // Equal minimum and maximum sizes mean the user cannot resize the form.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());

  const auto* label = form.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->geometry(), QRect(14, 14, form.width() - 28, 3 * metrics.lineSpacing()));
  const auto buttons = form.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  const int button_width = metrics.horizontalAdvance(QStringLiteral("Close")) + 40;
  const int button_top = 14 + 3 * metrics.lineSpacing() + 8;
  EXPECT_EQ(buttons[0]->geometry(), QRect(form.width() - 14 - button_width, button_top, button_width, 27));
  EXPECT_TRUE(buttons[0]->isDefault());
  EXPECT_EQ(form.height(), button_top + 27 + 14);
}

TEST(MessageForm, ALongLineWrapsInsideTheScreenAndKeepsTheButtonInView) {
  // One text has no space to break at and the other has many, so both breaking inside a word and
  // breaking between words are covered.
  for (const std::string& text : {std::string(10000, 'w'), [] {
                                    std::string words;
                                    while (words.size() < 10000) words += "word ";
                                    return words;
                                  }()}) {
    const TMessageForm form("Caption", text, "OK");
    EXPECT_LE(form.width(), ScreenArea().width());
    EXPECT_LE(form.height(), ScreenArea().height());
    const auto* button = form.findChild<QPushButton*>();
    EXPECT_TRUE(form.rect().contains(button->geometry()));
    // Wrapped, the whole text is still there (a scrolling label when it is this tall).
    const auto* label = form.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // Wrapping may add line breaks and replace spaces, so both are taken out before comparing.
    // text() returns a copy, and the label itself stays as it is.
    EXPECT_EQ(label->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              QString::fromStdString(text).remove(QLatin1Char(' ')));
    EXPECT_GT(label->text().count(QLatin1Char('\n')), 10);
  }
}

TEST(MessageBox, TextsOf400BytesAndMoreGoToTheMemoViewer) {
  std::string short_text;
  // "é" takes two bytes in UTF-8: 199 of them make 398 bytes and one more makes 400. The limit
  // thus counts bytes, as 200 characters are already enough for the viewer.
  for (int i = 0; i < 199; ++i) short_text += "é";
  const std::string long_text = short_text + "é";
  ASSERT_EQ(long_text.size(), 400u);

  const auto form = BuildMessageBox("Caption", short_text, kTextMessageLimit);
  ASSERT_NE(dynamic_cast<TMessageForm*>(form.get()), nullptr);
  // Wider than the screen: wrapped, and framed.
  EXPECT_EQ(form->findChild<QLabel*>()->text().remove(QLatin1Char('\n')).toStdString(), " " + short_text + " ");

  const auto viewer = BuildMessageBox("Caption", long_text, kTextMessageLimit);
  ASSERT_NE(dynamic_cast<TInputDialog*>(viewer.get()), nullptr);
  const auto* memo = viewer->findChild<QPlainTextEdit*>();
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->toPlainText().toStdString(), long_text);
  const auto buttons = viewer->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  // The viewer's only button carries an icon in place of a caption.
  EXPECT_TRUE(buttons[0]->text().isEmpty());
  EXPECT_FALSE(buttons[0]->icon().isNull());
  EXPECT_EQ(buttons[0]->geometry().right(), viewer->width() - 14 - 1);
  EXPECT_NE(viewer->minimumSize(), viewer->maximumSize());
}

TEST(MessageForm, TextsShowAsWritten) {
  const TMessageForm form("Caption", "<b>bold?</b> & more", "Save & close");
  const auto* label = form.findChild<QLabel*>();
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), QStringLiteral("<b>bold?</b> & more"));
  // Qt reads a single & in a button text as the mark of a shortcut key, so it is doubled to show
  // as one. A plain text label needs no such change.
  EXPECT_EQ(form.findChild<QPushButton*>()->text(), QStringLiteral("Save && close"));

  const TMessageForm empty("", "", "");
  EXPECT_EQ(empty.width(), 330);
  // An empty caption leaves just the 40 pixels that are added to the width of the text.
  EXPECT_EQ(empty.findChild<QPushButton*>()->width(), 40);
}

TEST(MessageForm, EscapeDoesNothingAndEnterPressesOk) {
  TMessageForm form("Caption", "Done.", "OK");
  bool open_after_escape = false;
  WhenModalShown([&open_after_escape](QWidget& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    open_after_escape = dialog.isVisible();
    // Return goes to the form and not to the button, so it is the default button that answers it.
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_EQ(RunDialog(form), mrOk);
  EXPECT_TRUE(open_after_escape);
}

TEST(TextMessage, EngineMessagesReachTheDialogOnceItIsTheHandler) {
  std::string shown;
  WhenModalShown([&shown](QWidget& dialog) {
    shown = dialog.findChild<QLabel*>()->text().toStdString();
    dialog.close();
  });
  // The previous handler is kept and put back, so later tests do not open dialogs. With the using
  // directive both ShowTextMessage functions are in sight, hence the qualified names.
  const TTextMessageHandler previous = SetTextMessageHandler(dialogs::ShowTextMessage);
  ::ShowTextMessage("Separator not usable");
  SetTextMessageHandler(previous);
  EXPECT_EQ(shown, " Separator not usable ");
}
