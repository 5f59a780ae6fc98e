/*
 * Checks a dialog whose form is made from a list of fields: edits, memos and check boxes, stacked
 * above Cancel and OK. Execute() shows the form with the values of the fields, and only OK writes
 * the controls back into them. The form outlives a run and is used again by the next one, until
 * the dialog object is destroyed. Captions depend on the current language, so the tests that look
 * for them set it through ScopedLanguage before the form is built.
 */
#include "controls/dialogs/multi_field_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "controls/scoped_language.h"
#include "text/text_types.h"
#include "support/gui/modal_dialog.h"

using namespace dialogs;

namespace {

// A dialog of every kind of field, with one of no kind between them.
void AddEveryKind(TMultiFieldDialog& dialog) {
  // The order fixes the indexes the tests rely on: 0 is the edit, 1 the memo, 2 the field of no
  // kind, 3 and 4 the check boxes.
  dialog.Caption = "Replacement";
  dialog.AddField(mfEdit, "Search for", "old");
  dialog.AddField(mfMemo, "Replace with", "new\nlines");
  // Kind 3 has no control, yet the field keeps its place and its value, so results have to be
  // matched by field and not by counting controls.
  dialog.AddField(3, "Nothing", "kept");
  dialog.AddField(mfCheckBox, "Whole words & more", "1");
  dialog.AddField(mfCheckBox, "Ignore case", "0");
}

// The text must match exactly, and nullptr means that no button has it.
QPushButton* ButtonCaptioned(QWidget& form, const QString& caption) {
  for (QPushButton* button : form.findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

QStringList LabelTexts(QWidget& form) {
  QStringList texts;
  for (const QLabel* label : form.findChildren<QLabel*>()) texts.append(label->text());
  return texts;
}

// Runs the dialog, changing every field and leaving with `leave`.
bool ExecuteWithChanges(TMultiFieldDialog& dialog, std::function<void(QWidget&)> leave) {
  // The controls are changed before `leave` ends the form, so cancelling has real edits to throw
  // away. Each box is toggled, which turns "1" and "0" into "0" and "1".
  WhenModalShown([leave](QWidget& form) {
    form.findChild<QLineEdit*>()->setText(QStringLiteral("older"));
    form.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("newer"));
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) box->setChecked(!box->isChecked());
    leave(form);
  });
  return dialog.Execute();
}

// Lists the values in the order the fields were added, the one without a control included.
TStringArray Values(const TMultiFieldDialog& dialog) {
  TStringArray values;
  for (const TMultiFieldDialogField& field : dialog.Fields()) values.push_back(field.Value);
  return values;
}

}  // namespace

TEST(MultiFieldDialog, ShowsTheFieldsStackedAboveCancelAndOk) {
  // Language 0 gives the English captions "Options", "Cancel" and "OK" that are looked up below.
  ScopedLanguage language(0);
  TMultiFieldDialog dialog;
  AddEveryKind(dialog);
  WhenModalShown([](QWidget& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Replacement"));
    EXPECT_GE(form.width(), 400);
    auto* edit = form.findChild<QLineEdit*>();
    auto* memo = form.findChild<QPlainTextEdit*>();
    const auto boxes = form.findChildren<QCheckBox*>();
    ASSERT_TRUE(edit && memo);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(edit->text(), QStringLiteral("old"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("new\nlines"));
    EXPECT_GE(memo->height(), 120);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("Whole words && more"));
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked());
    // One heading above the check boxes; the field of no kind shows nothing.
    EXPECT_EQ(LabelTexts(form), (QStringList{"Search for", "Replace with", "Options"}));
    const auto labels = form.findChildren<QLabel*>();
    EXPECT_TRUE(labels[0]->font().bold());
    EXPECT_LT(labels[0]->y(), edit->y());
    EXPECT_LT(edit->y(), memo->y());
    EXPECT_LT(memo->y(), labels[2]->y());
    EXPECT_LT(labels[2]->y(), boxes[0]->y());
    QPushButton* cancel = ButtonCaptioned(form, QStringLiteral("Cancel"));
    QPushButton* ok = ButtonCaptioned(form, QStringLiteral("OK"));
    ASSERT_TRUE(cancel && ok);
    // y() is relative to the parent widget, so the positions are mapped to the form to compare
    // controls that may have different parents.
    const QPoint cancel_at = cancel->mapTo(&form, QPoint(0, 0));
    const QPoint ok_at = ok->mapTo(&form, QPoint(0, 0));
    EXPECT_GT(cancel_at.y(), boxes[1]->mapTo(&form, QPoint(0, boxes[1]->height())).y());
    EXPECT_EQ(cancel_at.y(), ok_at.y());
    EXPECT_LT(cancel_at.x(), ok_at.x());
    EXPECT_TRUE(ok->isDefault());
    // Return in the edit presses the default button, which ends the run with OK.
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(dialog.Execute());
  // OK without a change writes back the same values, and the line break in the memo survives.
  EXPECT_EQ(Values(dialog), (TStringArray{"old", "new\nlines", "kept", "1", "0"}));
}

TEST(MultiFieldDialog, OnlyOkTakesTheValuesAndTheFormIsShownAgainWithTheFields) {
  struct Case {
    const char* name;
    std::function<void(QWidget&)> leave;
    bool ok;
  };
  for (const Case& c : {
           Case{"ok", [](QWidget& form) { ButtonCaptioned(form, QStringLiteral("OK"))->click(); }, true},
           Case{"cancel", [](QWidget& form) { ButtonCaptioned(form, QStringLiteral("Cancel"))->click(); }, false},
           Case{"escape", [](QWidget& form) { QTest::keyClick(&form, Qt::Key_Escape); }, false},
           Case{"window button", [](QWidget& form) { form.close(); }, false},
       }) {
    ScopedLanguage language(0);
    // Each way out starts from a new dialog, so values taken over by one case cannot leak into the
    // next.
    TMultiFieldDialog dialog;
    AddEveryKind(dialog);
    EXPECT_EQ(ExecuteWithChanges(dialog, c.leave), c.ok) << c.name;
    const TStringArray expected = c.ok ? TStringArray{"older", "newer", "kept", "0", "1"}
                                       : TStringArray{"old", "new\nlines", "kept", "1", "0"};
    EXPECT_EQ(Values(dialog), expected) << c.name;

    // The second run shows the same form, with what the fields hold now.
    QWidget* first_form = nullptr;
    // After a cancelled run the controls still held the edited texts. Seeing "old" and not "older"
    // here shows that a run loads the controls from the fields again.
    WhenModalShown([&first_form, &expected](QWidget& form) {
      first_form = &form;
      EXPECT_EQ(form.findChild<QLineEdit*>()->text().toStdString(), expected[0]);
      EXPECT_EQ(form.findChild<QPlainTextEdit*>()->toPlainText().toStdString(), expected[1]);
      EXPECT_EQ(form.findChildren<QCheckBox*>()[0]->isChecked(), expected[3] == "1");
      form.close();
    });
    QWidget* second_form = nullptr;
    EXPECT_FALSE(dialog.Execute()) << c.name;
    WhenModalShown([&second_form](QWidget& form) {
      second_form = &form;
      form.close();
    });
    EXPECT_FALSE(dialog.Execute()) << c.name;
    // The form seen by the second run is compared with that of the third. Only the addresses
    // count, the pointers are not followed.
    EXPECT_EQ(first_form, second_form) << c.name;
  }
}

TEST(MultiFieldDialog, TakesItsCaptionsFromTheLanguageAndFreesItsForm) {
  // A QPointer turns null when its object is deleted, so it can tell whether the form is gone
  // without touching it.
  QPointer<QWidget> shown_form;
  {
    ScopedLanguage language(1);
    TMultiFieldDialog dialog;
    dialog.AddField(mfCheckBox, "Aktiv", "1");
    WhenModalShown([&shown_form](QWidget& form) {
      shown_form = &form;
      EXPECT_NE(ButtonCaptioned(form, QStringLiteral("Abbrechen")), nullptr);
      EXPECT_NE(ButtonCaptioned(form, QStringLiteral("OK")), nullptr);
      EXPECT_EQ(LabelTexts(form), QStringList{"Optionen"});
      form.close();
    });
    EXPECT_FALSE(dialog.Execute());
    // The form is still there after the run and goes only with the dialog, at the end of this
    // block.
    ASSERT_FALSE(shown_form.isNull());
  }
  EXPECT_TRUE(shown_form.isNull());
}

TEST(MultiFieldDialog, AFieldAddedAfterARunGetsItsControl) {
  ScopedLanguage language(0);
  TMultiFieldDialog dialog;
  dialog.AddField(mfEdit, "First", "a");
  WhenModalShown([](QWidget& form) { form.close(); });
  EXPECT_FALSE(dialog.Execute());
  // AddField returns the index of the new field. The form already exists by now, so the next run
  // has to give it a second edit.
  EXPECT_EQ(dialog.AddField(mfEdit, "Second", "b"), 1);
  WhenModalShown([](QWidget& form) {
    const auto edits = form.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    edits[1]->setText(QStringLiteral("c"));
    ButtonCaptioned(form, QStringLiteral("OK"))->click();
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(Values(dialog), (TStringArray{"a", "c"}));
}
