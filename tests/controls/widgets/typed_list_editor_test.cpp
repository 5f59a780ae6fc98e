/*
 * Drives cell editing in a real window: an editor is opened on a cell, filled, and ended by a key,
 * a change of focus or a click. The new text may be refused by OnCellChanging; otherwise it
 * reaches the rows and is reported through OnCellEdited. Tests read the outcome from GetCellText
 * and from the fixture's list of reported cells. The window has to be active, because keys go to
 * the focused widget and losing the focus commits an edit.
 */
#include "controls/widgets/typed_list_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/widgets/typed_cell_format.h"
#include "controls/widgets/typed_list_view.h"

namespace {

// Three rows over the columns: an edit, a column without editor, an edit, and a value-list
// combo box; shown and active, so that editors take the focus.
struct TEditFixture {
  // Outlives the window: an editor open as the window goes commits into it.
  std::vector<std::string> edited;
  QWidget window;
  TTypedListView* view = new TTypedListView(&window);
  // Gives the focus somewhere to go, so that an editor can lose it while the window stays open.
  QLineEdit* elsewhere = new QLineEdit(&window);

  TEditFixture() {
    window.resize(600, 300);
    view->setGeometry(0, 30, 600, 270);
    // The second argument is a field number within the column's kind, not the view column: Count
    // is number field 0 but view column 2.
    view->AddColumn(ckText, 0, "Name", 100, 0, 0, ekEdit);
    view->AddColumn(ckText, 1, "Fixed", 100);
    view->AddColumn(ckNumber, 0, "Count", 80, 0, 1, ekEdit);
    view->AddColumn(ckText, 2, "Kind", 100, 0, 0, ekCombo, cfValueList, {"doc=Document", "raw"});
    // No number is given, so Count starts as 0 in these rows. The doc in the third text field is a
    // name that the Kind column shows as Document.
    for (int i = 0; i < 3; ++i) view->AddTextRow(false, i, {"n" + std::to_string(i), "f", "doc"});
    view->OnCellEdited = [this](TTypedListView*, const TTypedCell& cell) {
      edited.push_back(std::to_string(cell.RowIndex) + ":" + std::to_string(cell.ViewColumn));
    };
    window.show();
    window.activateWindow();
    // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Open(int32_t row, int32_t column) { view->BeginEdit(MakeCell(view->Data(), row, column)); }
  // Derives the cell from where the editor lies on screen, so a wrongly placed editor fails a test
  // as well. A default position means that no editor is open.
  TCellPosition At() const {
    if (!view->Editing()) return {};
    const TTypedCell cell = CellOfEditor();
    return {cell.RowIndex, cell.ViewColumn};
  }
  TTypedCell CellOfEditor() const {
    const QRect place = view->EditorWidget()->geometry();
    return view->CellAt(place.center().x(), place.center().y());
  }
  // Replaces the whole text at once instead of sending keys, so the old text need not be selected
  // or deleted first.
  void Type(const QString& text) {
    QWidget* editor = view->EditorWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      edit->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setEditText(text);
    }
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Sent to the focused widget and not to the editor, so a walk from cell to cell works only if
    // the newly opened editor has taken the focus.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST(TypedListEditorTest, TabShiftTabAndEnterWalkOverColumnsWithoutEditor) {
  TEditFixture f;
  f.Open(0, 0);
  ASSERT_TRUE(f.view->Editing());
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TCellPosition to;
  };
  // A step starts where the one before it ended. Tab skips column 1 and goes from {0, 3} to {1,
  // 0}, Enter goes down within column 3, and the last Tab finds no further cell and closes the
  // editor.
  const Step steps[] = {
      {Qt::Key_Tab, {}, {0, 2}},       {Qt::Key_Tab, {}, {0, 3}},      {Qt::Key_Tab, {}, {1, 0}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {0, 3}}, {Qt::Key_Return, {}, {1, 3}}, {Qt::Key_Return, {}, {2, 3}},
      {Qt::Key_Tab, {}, {}},
  };
  for (const Step& step : steps) {
    f.Key(step.key, step.modifiers);
    EXPECT_EQ(f.At(), step.to) << step.to.Row << "," << step.to.Column;
  }
  f.Open(0, 0);
  // The first editable cell is the other end of the walk: going back from it closes the editor
  // instead of wrapping to the last row.
  f.Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_FALSE(f.view->Editing());
}

TEST(TypedListEditorTest, TypedTextsAreStoredOnceUnlessVetoedOrEscaped) {
  struct Case {
    const char* name;
    bool veto;
    std::function<void(TEditFixture&)> leave;
    std::string stored;
    size_t edits;
  };
  const Case cases[] = {
      {"Enter stores", false, [](TEditFixture& f) { f.Key(Qt::Key_Return); }, "typed", 1},
      {"leaving stores", false, [](TEditFixture& f) { f.elsewhere->setFocus(); }, "typed", 1},
      {"a veto keeps the old text", true, [](TEditFixture& f) { f.Key(Qt::Key_Tab); }, "n1", 0},
      {"Esc, then the focus going, stores nothing", false,
       [](TEditFixture& f) {
         f.Key(Qt::Key_Escape);
         f.elsewhere->setFocus();
       },
       "n1", 0},
  };
  for (const Case& c : cases) {
    TEditFixture f;
    // Replaces the answer on every change, so the veto is the one thing that differs between the
    // first two cases and the third.
    f.view->OnCellChanging = [&](TTypedListView*, const TTypedCell&, bool& accept, const std::string&,
                                 const std::string&) { accept = !c.veto; };
    f.Open(1, 0);
    f.Type(QStringLiteral("typed"));
    c.leave(f);
    // Lets pending focus changes and deferred deletions run, as these could commit the text a
    // second time.
    QApplication::processEvents();
    // Freeing the editor later adds nothing.
    f.view->EndEdit();
    QApplication::processEvents();
    EXPECT_EQ(f.view->GetCellText(1, 0), c.stored) << c.name;
    // Counts this cell alone, because Enter and Tab may open an editor on another cell, which
    // EndEdit then closes too.
    EXPECT_EQ(std::count(f.edited.begin(), f.edited.end(), "1:0"), static_cast<long>(c.edits)) << c.name;
    EXPECT_FALSE(f.view->Editing()) << c.name;
  }
}

TEST(TypedListEditorTest, ValueListEditorsShowValuesAndStoreNames) {
  struct Case {
    const char* name;
    int32_t column;
    QString typed;
    std::string stored;
  };
  const Case cases[] = {
      {"a listed value stores its name", 3, QStringLiteral("raw"), "raw"},
      {"an unlisted text stays as typed", 3, QStringLiteral("memo"), "memo"},
      {"unchanged, the name stays", 3, QStringLiteral("Document"), "doc"},
      {"a number takes only a whole number", 2, QStringLiteral("12a"), "0"},
      {"numbers past 32 bits", 2, QStringLiteral("1099511627776"), "1099511627776"},
  };
  for (const Case& c : cases) {
    TEditFixture f;
    f.Open(0, c.column);
    // Column 3 is the combo box. It must already show the value Document for the stored name doc
    // before anything is typed.
    if (c.column == 3) {
      auto* box = qobject_cast<QComboBox*>(f.view->EditorWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->currentText(), QStringLiteral("Document")) << c.name;
      EXPECT_EQ(box->maxVisibleItems(), TTypedListEditor::kComboVisibleItems);
    }
    f.Type(c.typed);
    f.Key(Qt::Key_Return);
    // For 12a the edit is refused and the 0 from the fixture stays. 1099511627776 is 2 to the
    // power of 40, so storing it takes a 64-bit number.
    EXPECT_EQ(f.view->GetCellText(0, c.column), c.stored) << c.name;
  }
}

TEST(TypedListEditorTest, NoEditorOnColumnsWithoutOneOrRowsThatCannotBeChecked) {
  TEditFixture f;
  f.Open(0, 1);
  EXPECT_FALSE(f.view->Editing());
  // Column 0 has an editor, so it is the row that keeps this one from opening; the other rows stay
  // checkable for the step below.
  f.view->ChangeRows([](TTypedRows& rows) { rows.Rows[0].Checkable = false; });
  f.Open(0, 0);
  EXPECT_FALSE(f.view->Editing());
  bool asked = false;
  f.view->OnBeforeEdit = [&](TTypedListView*, const TTypedCell&, bool& use_editor, bool&, std::string& text) {
    asked = true;
    // Declining the editor does not cancel the edit: the text set here is stored directly in the
    // cell.
    use_editor = false;
    text = "given";
  };
  f.Open(1, 0);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(f.view->Editing());
  EXPECT_EQ(f.view->GetCellText(1, 0), "given");
}

}  // namespace

namespace {

TEST(TypedListEditorStartTest, ADoubleClickOpensTheCellsEditorAndAClickIntoTheListKeepsTheText) {
  TEditFixture f;
  // The centre of a cell in viewport coordinates, which is where the mouse events are sent.
  const auto point = [&](int row, int column) {
    return f.view->visualRect(f.view->model()->index(row, column)).center();
  };
  QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, point(1, 1));
  EXPECT_FALSE(f.view->Editing());
  QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, point(1, 2));
  ASSERT_TRUE(f.view->Editing());
  EXPECT_EQ(f.At(), (TCellPosition{1, 2}));
  f.Type(QStringLiteral("42"));
  // The click goes to the Fixed column, which has no editor, so the old editor closes and no other
  // one opens in its place.
  QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, point(0, 1));
  EXPECT_FALSE(f.view->Editing());
  EXPECT_EQ(f.view->GetCellText(1, 2), "42");
}

}  // namespace
