/*
 * Drives the list and button rows of an options panel through their real widgets. Rows are added
 * to the panel first, then CreateRowControls builds the controls, which the tests find again
 * through RowWidgets. A click on a button label either changes the list at once or opens a modal
 * dialog, whose answer is prepared before the click. Results are read back from the list view's
 * own data.
 */
#include "controls/options_panel/option_list_rows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/options_panel/options_panel.h"
#include "controls/scoped_language.h"
#include "controls/widgets/padded_label.h"
#include "controls/widgets/typed_list_view.h"
#include "support/gui/modal_dialog.h"

namespace {

using K = TOptionRowKind;

// Language slots of the two column captions; the list shows them once ApplyLanguage has run.
constexpr int32_t kFirstColumnSlot = 23;
constexpr int32_t kSecondColumnSlot = 45;

// A list of two columns (row 1, its columns rows 2 and 3) and its buttons (row 4); row 0 is a
// plain text, so that the buttons do not stand in row 0.
class OptionListRowsTest : public testing::Test {
 protected:
  OptionListRowsTest() {
    panel.AddSection("Tables", "", -1, true, true, kOptionHeaderLabel, 0, 0, false, false, false);
    panel.AddRow(K::rkText, 0, -1, "Text", false, "", -1, 0, "Text", false);
    list_row = panel.AddRow(K::rkListView, 0, -1, "", false, "", -1, 0, "", false);
    const int32_t first = panel.AddRow(K::rkNone, 0, kFirstColumnSlot, "", false, "", -1, 0, "", false);
    const int32_t second = panel.AddRow(K::rkNone, 0, kSecondColumnSlot, "", false, "", -1, 0, "", false);
    // The children have to be linked before the controls are built, because the list gets one
    // column for each of them.
    panel.FindRow(list_row)->Children = {first, second};
    // The id of the list row passed here ties the buttons to that list.
    buttons_row = panel.AddRow(K::rkListButtons, 0, -1, "", false, "", -1, list_row, "", false);
    panel.CreateRowControls();
  }

  TTypedListView& List() const { return *qobject_cast<TTypedListView*>(panel.RowWidgets(list_row).Control); }
  // Looks a button up by its ListButton property and not by its caption, so it works before
  // ApplyLanguage has set the texts.
  TPaddedLabel* Button(int32_t button) const {
    for (auto* label : panel.RowWidgets(buttons_row).Control->findChildren<TPaddedLabel*>())
      if (label->property("ListButton").toInt() == button) return label;
    return nullptr;
  }
  void Click(int32_t button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  // Clicks a dialog button, typing `texts` into its fields first; records what they showed.
  void ClickAnswering(int32_t button, const TStringArray& texts, bool ok) {
    // The answer is registered before the click, since the click does not return until the modal
    // dialog has closed.
    WhenModalShown([this, texts, ok](QWidget& form) {
      const QList<QLineEdit*> edits = form.findChildren<QLineEdit*>();
      shown.clear();
      for (int i = 0; i < edits.size(); ++i) {
        shown.push_back(edits[i]->text().toStdString());
        // Fields beyond the given texts keep what they showed, so a test can change the first
        // column alone.
        if (static_cast<size_t>(i) < texts.size()) edits[i]->setText(QString::fromStdString(texts[i]));
      }
      // The dialog's buttons are told apart by caption in the current language: slot 146 confirms,
      // slot 154 cancels.
      const QString caption = QString::fromStdString(UIText(ok ? 146 : 154));
      for (QPushButton* push : form.findChildren<QPushButton*>())
        if (push->text() == caption) return push->click();
      // Reached when no button has the caption; closing the form keeps the test from hanging in
      // the dialog.
      form.close();
    });
    Click(button);
  }
  TStringArray RowTexts(int32_t row) const { return List().Data().Rows[static_cast<size_t>(row)].Texts; }
  void SelectRow(int row) {
    List().selectionModel()->select(List().model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }

  // Declared before the panel so that the language is set when the panel is constructed and is
  // still in place when it is destroyed.
  ScopedLanguage language{0};
  TOptionsPanel panel;
  int32_t list_row = -1;
  int32_t buttons_row = -1;
  TStringArray shown;
};

QString HeaderCaption(const TTypedListView& list, int column) {
  return list.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

TEST_F(OptionListRowsTest, TheListHasOneColumnPerChildCaptionedByTheLanguage) {
  ASSERT_EQ(List().model()->columnCount(), 2);
  // Until ApplyLanguage runs, the columns carry a placeholder caption.
  EXPECT_EQ(HeaderCaption(List(), 0), QString::fromLatin1(kListColumnPlaceholder));
  List().AddTextRow(false, 0, {"a", "b"});
  EXPECT_EQ(List().columnWidth(1), kListColumnWidth);
  EXPECT_EQ(List().editTriggers(), QAbstractItemView::NoEditTriggers);
  panel.ApplyLanguage(0);
  EXPECT_EQ(HeaderCaption(List(), 0).toStdString(), UIText(kFirstColumnSlot));
  EXPECT_EQ(HeaderCaption(List(), 1).toStdString(), UIText(kSecondColumnSlot));
  // Add opens a dialog, so its caption ends in dots; Clear acts at once and has none.
  EXPECT_EQ(Button(lbAdd)->text().toStdString(), UIText(438) + "...");
  EXPECT_EQ(Button(lbClear)->text().toStdString(), UIText(43));
}

TEST_F(OptionListRowsTest, AddAndEditThroughTheDialogOfOneFieldPerColumn) {
  ClickAnswering(lbAdd, {"first", "second"}, true);
  ASSERT_EQ(List().RowCount(), 1);
  EXPECT_EQ(shown, (TStringArray{"", ""}));
  EXPECT_EQ(RowTexts(0), (TStringArray{"first", "second"}));

  // Cancelling drops the typed texts, so the list keeps its single row.
  ClickAnswering(lbAdd, {"dropped", "too"}, false);
  EXPECT_EQ(List().RowCount(), 1);

  ClickAnswering(lbAdd, {"other", "row"}, true);
  SelectRow(0);
  ClickAnswering(lbEdit, {"changed"}, true);
  // The edit dialog opens with the texts of the selected row, where the add dialog showed empty
  // fields.
  EXPECT_EQ(shown, (TStringArray{"first", "second"}));
  EXPECT_EQ(RowTexts(0), (TStringArray{"changed", "second"}));
  EXPECT_EQ(RowTexts(1), (TStringArray{"other", "row"}));
}

TEST_F(OptionListRowsTest, DeleteRemovesTheSelectedRowsAndClearRemovesAll) {
  for (const char* name : {"a", "b", "c"}) List().AddTextRow(false, 0, {name, "x"});
  // Editing with nothing selected asks nothing.
  List().clearSelection();
  // No answer is prepared for this click: a dialog opening here would wait with nobody to close
  // it.
  Click(lbEdit);
  SelectRow(1);
  Click(lbDelete);
  ASSERT_EQ(List().RowCount(), 2);
  // Removing the middle row of a, b and c moves c up to index 1.
  EXPECT_EQ(RowTexts(1)[0], "c");
  Click(lbClear);
  EXPECT_EQ(List().RowCount(), 0);
}

TEST(OptionListButtonsTest, ButtonsInRowZeroEditNothing) {
  ScopedLanguage language{0};
  TOptionsPanel panel;
  panel.AddSection("Tables", "", -1, true, true, kOptionHeaderLabel, 0, 0, false, false, false);
  // Names row 1 as the list before that row exists; the next AddRow call creates it.
  panel.AddRow(K::rkListButtons, 0, -1, "", false, "", -1, 1, "", false);
  const int32_t list_row = panel.AddRow(K::rkListView, 0, -1, "", false, "", -1, 0, "", false);
  const int32_t column = panel.AddRow(K::rkNone, 0, kFirstColumnSlot, "", false, "", -1, 0, "", false);
  panel.FindRow(list_row)->Children = {column};
  panel.CreateRowControls();
  auto& list = *qobject_cast<TTypedListView*>(panel.RowWidgets(list_row).Control);
  list.AddTextRow(false, 0, {"kept"});
  for (auto* label : panel.RowWidgets(0).Control->findChildren<TPaddedLabel*>())
    if (label->property("ListButton").toInt() == lbClear) QTest::mouseClick(label, Qt::LeftButton);
  // The click on Clear reached buttons standing in row 0, and the list still has its row.
  EXPECT_EQ(list.RowCount(), 1);
}

}  // namespace
