/*
 * Drives a real TMainForm through drag and drop events, menu actions, button clicks and direct
 * calls, then compares its rows, captions, options and job with the expected values. The
 * MainFormTest fixture gives each test a fresh temporary folder and window. Drops pass through one
 * helper that sends the enter and the drop event in turn, and tests that need to act during a
 * folder scan hook the list's OnFillExtra callback. Captions are compared with the shared
 * UIStrings table, so a test that changes the language has to set it back before it ends.
 */
#include "app/window/main_form.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/conversion/conversion_run.h"
#include "app/window/conversion_choices.h"
#include "controls/choices/code_page_combo_box.h"
#include "controls/options_panel/options_panel.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/collapsible_panel.h"
#include "controls/widgets/wrap_buttons.h"
#include "app/run_test_support.h"
#include "support/gui/fake_desktop_services.h"
#include "support/gui/gui_test_support.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/fixed_tokens.h"

namespace {

struct ColumnSpec {
  TFileColumnId id;
  bool visible;
  int32_t width;
};

// The expected columns in list order, hidden ones included, as id, visibility and width. The order
// matters: the first test compares entry k with the k-th member of the list's column set.
const std::vector<ColumnSpec> kWindowColumns{
    {8, false, 70},   {1, true, 170},   {7, false, 80},   {2, true, 75},    {3, false, 100},  {69, true, 75},
    {20, true, 100},  {21, true, 50},   {23, true, 95},   {24, false, 70},  {25, false, 70},  {26, false, 70},
    {4, true, 100},   {19, false, 100}, {17, false, 100}, {18, false, 100}, {53, false, 100}, {54, false, 100},
    {6, true, 150},   {72, true, 150},  {57, false, 100}, {58, false, 100}, {59, false, 100}};

// The base class is constructed before the members, so its set-up has run by the time the window
// is built. The folder is declared before the form, hence the form is destroyed first, while the
// folder object still exists.
class MainFormTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Walks the model's columns, which are the visible ones only, and asks for the header text of
  // the one with this id. A hidden column yields a fixed text that a caption comparison will not
  // match.
  QString HeaderOf(TFileColumnId id) const {
    TFileListView& list = *form.FileList;
    for (int position = 0; position < list.model()->columnCount(); ++position)
      if (list.Model().Columns().VisibleColumn(position)->Id == id)
        return list.model()->headerData(position, Qt::Horizontal, Qt::DisplayRole).toString();
    return QStringLiteral("not shown");
  }

  // Sends a drop of these URLs to the window as the desktop would; true when the window
  // accepted the drag.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    return Drop(data);
  }
  // Sends the drop even when the enter event was refused, so a test can also show that a refused
  // drag adds no rows. The result tells only about the enter event. Both events are handled before
  // sendEvent returns, so data on the caller's stack lives long enough.
  bool Drop(QMimeData& data) {
    const QPoint at(form.width() / 2, form.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return enter.isAccepted();
  }

  static QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

  TempFolder folder;
  TMainForm form;
};

TEST_F(MainFormTest, BuildsTheWindowsTwentyThreeColumnsInOrder) {
  const TFileListView& list = *form.FileList;
  // Has to stop the test on a mismatch, because the loop below indexes both containers with the
  // same k.
  ASSERT_EQ(list.Model().Columns().ColumnSet.size(), kWindowColumns.size());
  std::vector<TFileColumnId> shown;
  for (size_t k = 0; k < kWindowColumns.size(); ++k) {
    // ColumnSet holds indexes into Columns, not column ids, so each entry takes two lookups.
    const TFileColumn& column = list.Model().Columns().Columns[list.Model().Columns().ColumnSet[k]];
    EXPECT_EQ(column.Id, kWindowColumns[k].id) << k;
    EXPECT_EQ(column.Visible, kWindowColumns[k].visible) << k;
    EXPECT_EQ(column.Width, kWindowColumns[k].width) << k;
    if (kWindowColumns[k].visible) shown.push_back(column.Id);
  }
  EXPECT_EQ(shown, (std::vector<TFileColumnId>{fcName, fcExtension, fcStatus, fcEncoding, fcBom, fcLineBreak, fcSize,
                                               fcFullPath, fcTargetName}));
  ASSERT_EQ(list.model()->columnCount(), 9);
  // Header sections count visible columns only. Section 6 is therefore entry 12 of the table (id
  // 4, width 100), since the hidden entries before it take no section.
  EXPECT_EQ(list.header()->sectionSize(0), 170);
  EXPECT_EQ(list.header()->sectionSize(6), 100);
  EXPECT_EQ(HeaderOf(fcName), QString::fromStdString(UIStrings[190]));
  EXPECT_EQ(HeaderOf(fcFullPath), QString::fromStdString(UIStrings[786]));
  EXPECT_EQ(HeaderOf(fcTargetName), QString::fromStdString(UIStrings[787]));
  // The user picks among them, and the settings keep the choice.
  EXPECT_TRUE(list.Settings().CustomColumns);
}

TEST_F(MainFormTest, TheCountCaptionFollowsTheRows) {
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10]);
  const std::string file = folder / "one.txt";
  WriteBytes(file, "x");
  ASSERT_TRUE(Drop({FileUrl(file)}));
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10] + " (1)");
  // The row goes out through the model and AfterRemove is then called by hand; the caption is
  // expected to lose its number once both have run.
  form.FileList->Model().RemoveRows(0, 1);
  form.FileList->AfterRemove();
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10]);
}

TEST_F(MainFormTest, ADropAddsItsRegularFilesOnly) {
  const std::string a = folder / "a.txt";
  const std::string b = folder / "b.log";
  WriteBytes(a, "a");
  WriteBytes(b, "b");
  std::filesystem::create_directory(folder / "sub");
  // One usable file is enough for the drag to be accepted. The folder is empty and so adds no row,
  // the web address and the missing file are passed over, and the two files keep the order of the
  // drop.
  EXPECT_TRUE(Drop({FileUrl(a), FileUrl(folder / "sub"), QUrl("https://example.org/c.txt"), FileUrl(b),
                    FileUrl(folder / "gone.txt")}));
  ASSERT_EQ(form.FileList->GetCount(), 2);
  EXPECT_EQ(form.FileList->GetFileName(0), a);
  EXPECT_EQ(form.FileList->GetFileName(1), b);
  EXPECT_EQ(form.FileList->model()->rowCount(), 2);

  // With no local file among the URLs, or no URLs at all, the drag itself is refused and the two
  // earlier rows stay.
  EXPECT_FALSE(Drop({QUrl("https://example.org/d.txt")}));
  EXPECT_FALSE(Drop({}));
  EXPECT_EQ(form.FileList->GetCount(), 2);
}

// The list takes drags of its own rows only: files dragged onto it go on to the window.
TEST_F(MainFormTest, FilesDroppedOnTheListReachTheWindow) {
  const std::string a = folder / "a.txt";
  WriteBytes(a, "a");
  QMimeData data;
  data.setUrls({FileUrl(a)});
  // An item view receives its drag events on the viewport, not on the view widget itself.
  QWidget* list_area = form.FileList->viewport();
  const QPoint at(10, 10);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list_area, &enter);
  ASSERT_TRUE(enter.isAccepted());
  // This event goes straight to the form, so its point has to be mapped from the viewport's
  // coordinates to the form's.
  QDropEvent drop(QPointF(list_area->mapTo(&form, at)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &drop);
  ASSERT_EQ(form.FileList->GetCount(), 1);
  EXPECT_EQ(form.FileList->GetFileName(0), a);
}

TEST_F(MainFormTest, TheListHasItsPopupMenu) {
  ASSERT_TRUE(form.FileList->ShowPopupMenu());
  EXPECT_FALSE(form.FileList->PopupMenu()->actions().isEmpty());
}

TEST_F(MainFormTest, ANameThatIsNotUtf8IsDroppedAndConvertedWithItsBytes) {
  // Neither byte is valid UTF-8 here: FF occurs in no sequence, and E9 would need two continuation
  // bytes after it. The space and the dot also end the hex escapes, which would otherwise take in
  // any hex digits that follow.
  const std::string source = folder / "caf\xE9 \xFF.txt";
  WriteBytes(source, "line\r\n");
  QMimeData data;
  // Percent-encoded bytes: a QUrl would turn them into replacement characters.
  data.setData("text/uri-list", "file://" + QByteArray::fromStdString(folder.path().string()) + "/caf%E9%20%FF.txt\r\n");
  ASSERT_TRUE(Drop(data));
  ASSERT_EQ(form.FileList->GetCount(), 1);
  EXPECT_EQ(form.FileList->GetFileName(0), source);

  // Only the extension changes, so the two odd bytes have to pass unharmed through the naming into
  // the target's path as well.
  form.OutputNaming->SetNameTemplate(kSameAsSourceToken);
  form.OutputNaming->SetExtension("out");
  const std::string target = folder / "caf\xE9 \xFF.out";
  form.ProcessFiles(TRunScope::Unattended);
  // The window's first choices keep the text as it is: the source was read, the target written.
  EXPECT_EQ(form.FileList->List().Items()[0].Status, jsUnchanged);
  EXPECT_EQ(ReadBytes(target), "line\r\n");
}

TEST_F(MainFormTest, ADroppedFolderIsScannedButNothingIsTakenWhileAScanRuns) {
  std::filesystem::create_directory(folder / "sub");
  WriteBytes(folder / "sub/a.txt", "a");
  WriteBytes(folder / "b.txt", "b");
  // Inside the scan of the folder, while its first row is made.
  TFileListView& list = *form.FileList;
  list.Settings().RowFill.ExtraTextCount = 1;
  // Serves as result and as run-once guard. An empty optional does not equal false, so the later
  // comparison with false also proves that the handler ran.
  std::optional<bool> dropped_while_scanning;
  int rows_while_scanning = -1;
  list.OnFillExtra = [&](TFileListView*, int32_t, const std::string&, TFileItem&) {
    if (dropped_while_scanning) return;
    dropped_while_scanning = Drop({FileUrl(folder / "b.txt")});
    // The direct call is refused during the scan just like the drop: the count read next is still
    // 1, the row now being filled.
    form.AddPathLists({folder / "b.txt"}, {});
    rows_while_scanning = list.GetCount();
  };
  EXPECT_TRUE(Drop({FileUrl(folder / "sub")}));
  EXPECT_EQ(dropped_while_scanning, false);
  EXPECT_EQ(rows_while_scanning, 1);
  // The same call takes effect once the scan is over. The handler runs into its guard this time
  // and returns at once.
  form.AddPathLists({folder / "b.txt"}, {});
  EXPECT_EQ(form.FileList->GetFileName(0), folder / "sub/a.txt");
  EXPECT_EQ(form.FileList->GetFileName(1), folder / "b.txt");
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10] + " (2)");
}

// Unlike a drop, which is refused during a scan, handed-over names are kept and added later.
TEST_F(MainFormTest, NamesHandedOverDuringAScanWaitForItsEnd) {
  std::filesystem::create_directory(folder / "sub");
  WriteBytes(folder / "sub/a.txt", "a");
  WriteBytes(folder / "b.txt", "b");
  TFileListView& list = *form.FileList;
  list.Settings().RowFill.ExtraTextCount = 1;
  int rows_while_scanning = -1;
  list.OnFillExtra = [&](TFileListView*, int32_t, const std::string&, TFileItem&) {
    // The count starts at -1, so the first call passes and later ones, for the handed-over file's
    // row among them, return here.
    if (rows_while_scanning >= 0) return;
    form.TakeHandedOverParameters({folder / "b.txt"});
    rows_while_scanning = list.GetCount();
  };
  EXPECT_TRUE(Drop({FileUrl(folder / "sub")}));
  EXPECT_EQ(rows_while_scanning, 1);
  // Runs the event loop until the second row appears, for at most three seconds, because the
  // waiting names are added only after the drop has returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.GetCount() == 2; }, 3000));
  EXPECT_EQ(list.GetFileName(1), folder / "b.txt");
}

TEST_F(MainFormTest, ClosingDuringAScanStopsItAndClosesAfterTheWalk) {
  std::filesystem::create_directory(folder / "many");
  for (int i = 0; i < 200; ++i) WriteBytes(folder / ("many/f" + std::to_string(i) + ".txt"), "x");
  form.show();
  TFileListView& list = *form.FileList;
  list.Settings().RowFill.ExtraTextCount = 1;
  list.OnFillExtra = [this](TFileListView*, int32_t index, const std::string&, TFileItem&) {
    // Stretches the scan so that the window gets to handle events while files are still left to
    // read.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Index 2 is the third row. The zero timer does not close the form on the spot; it fires when
    // events are next handled, which here happens inside the scan.
    if (index == 2) QTimer::singleShot(0, &form, [this] { form.close(); });
  };
  // Returns only when the scan has ended, as the next check confirms.
  Drop({FileUrl(folder / "many")});
  EXPECT_FALSE(list.Scanning());
  // The close may come at the first refresh after the third row or a few rows later.
  EXPECT_GE(list.GetCount(), 3);
  // Fewer rows than files shows that the close cut the walk short.
  EXPECT_LT(list.GetCount(), 200);
  // After an interrupted scan the view's model must still agree with the list on the number of
  // rows.
  EXPECT_EQ(list.model()->rowCount(), list.GetCount());
  EXPECT_TRUE(form.isVisible());  // not under the walk
  // The postponed close is carried out by this round of events.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(MainFormTest, AHandlersExceptionIsShownAndTheNextEventIsHandled) {
  // The record outlives a single test, so entries left by earlier ones have to go before the exact
  // comparison below.
  RecordedErrors().clear();
  // Runs inside the handling of the drop event. Qt does not support exceptions that pass through
  // its event loop, so this one has to be caught and reported before it gets there.
  form.FileList->OnFilesAdded = [](TFileListView*, const TIntegerArray&) { throw std::runtime_error("list broke"); };
  const std::string file = folder / "x.txt";
  WriteBytes(file, "x");
  Drop({FileUrl(file)});
  bool next_handled = false;
  QTimer::singleShot(0, [&] { next_handled = true; });
  QCoreApplication::processEvents();
  EXPECT_EQ(RecordedErrors(), (std::vector<std::string>{"list broke"}));
  EXPECT_TRUE(next_handled);
}

TEST_F(MainFormTest, ALanguageSwitchRecaptionsTheWindow) {
  SetLanguage(1);
  SwitchLanguage(form, 1);
  EXPECT_EQ(form.MainMenu->title().toStdString(), UIStrings[9]);
  EXPECT_EQ(form.ConvertAction->text().toStdString(), UIStrings[170]);
  EXPECT_EQ(form.ExitAction->text().toStdString(), UIStrings[177]);
  EXPECT_EQ(form.ConvertButton->text().toStdString(), UIStrings[170]);
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10]);
  EXPECT_EQ(HeaderOf(fcName).toStdString(), UIStrings[190]);
  EXPECT_EQ(HeaderOf(fcFullPath).toStdString(), UIStrings[786]);
  EXPECT_EQ(HeaderOf(fcTargetName).toStdString(), UIStrings[787]);
  EXPECT_EQ(form.FileList->GetStatusText(jsWritten), UIStrings[266]);
  // The caption is read through Qt's property system, so the test does not depend on the concrete
  // class of the header control.
  EXPECT_EQ(form.OptionsPanel->SectionFrame(kLineBreakSection).HeaderControl->property("text").toString().toStdString(),
            UIStrings[102]);
  EXPECT_EQ(form.OutputNaming->LanguageId(), 1);
  EXPECT_EQ(form.OutputNaming->findChild<QLabel*>("folderLabel")->text().toStdString(), UIStrings[200] + ":");
  EXPECT_EQ(form.OutputNaming->findChild<TWrapCheckBox*>("deleteSourceBox")->text().toStdString(), UIStrings[426]);
  // A copy is needed because SetLanguage changes the table's texts.
  const std::string german_detect = UIStrings[243];
  SetLanguage(0);
  auto* input = dynamic_cast<QComboBox*>(form.OptionsPanel->RowWidgets(kRowInputCodePage).Control);
  // Only the table has changed so far, not the window, so the combo box still shows the earlier
  // text. The check after it makes sure that the two languages differ here; otherwise this
  // comparison would prove nothing.
  EXPECT_EQ(input->currentText().toStdString(), german_detect);
  EXPECT_NE(german_detect, UIStrings[243]);
  // Brings the window back in line with the table, which is already at language 0.
  SwitchLanguage(form, 0);
}

TEST_F(MainFormTest, TheMenuAndTheListButtonsCarryTheListCommandsEachWithItsOwnCaption) {
  SetLanguage(1);
  SwitchLanguage(form, 1);
  const std::string dots = "...";
  std::vector<std::string> items;
  for (const QAction* action : form.MainMenu->actions())
    if (!action->isSeparator()) items.push_back(action->text().toStdString());
  EXPECT_EQ(form.MainMenu->title().toStdString(), UIStrings[9]);
  EXPECT_EQ(items, (std::vector<std::string>{UIStrings[170], UIStrings[432] + dots, UIStrings[439] + dots,
                                             UIStrings[50], UIStrings[51], UIStrings[44], UIStrings[213] + dots,
                                             UIStrings[212] + dots, UIStrings[177]}));
  // A set drops duplicates, so equal sizes mean that no two menu items share a caption.
  EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size());
  EXPECT_EQ(form.AddFilesButton->text().toStdString(), UIStrings[432] + dots);
  EXPECT_EQ(form.AddFolderButton->text().toStdString(), UIStrings[439] + dots);
  EXPECT_EQ(form.ClearButton->text().toStdString(), UIStrings[43]);
  EXPECT_EQ(form.RemoveButton->text().toStdString(), UIStrings[54]);
  // The clear button takes entry 43 and the menu entry 44. If both held the same text, the checks
  // above could not tell which one was used.
  EXPECT_NE(UIStrings[43], UIStrings[44]);
  SetLanguage(0);
  SwitchLanguage(form, 0);
  EXPECT_EQ(form.RemoveUnselectedAction->text().toStdString(), UIStrings[51]);
}

TEST_F(MainFormTest, TheMenuItemsAndButtonsRunTheirListCommands) {
  TFakeDesktopServices desktop;
  const std::string a = folder / "a.txt";
  const std::string b = folder / "b.txt";
  const std::string c = folder / "c.txt";
  for (const std::string& file : {a, b, c}) WriteBytes(file, "x");
  TFileListView& list = *form.FileList;
  // The flags add the row to the selection and do not clear what was selected before.
  const auto select_row = [&](int row) {
    list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  const auto rows = [&] {
    std::vector<std::string> paths;
    for (const TFileItem& item : list.List().Items()) paths.push_back(item.FullPath());
    return paths;
  };

  // The fake hands out these three files each time the add command asks, so the list can be
  // refilled without setting them again.
  desktop.FilesToOpen = {PathToQString(a), PathToQString(b), PathToQString(c)};
  form.AddFilesAction->trigger();
  EXPECT_EQ(rows(), (std::vector<std::string>{a, b, c}));
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10] + " (3)");
  select_row(0);
  form.RemoveSelectedAction->trigger();
  EXPECT_EQ(rows(), (std::vector<std::string>{b, c}));
  // Row 1 is now c, because a has gone; removing the unselected rows leaves c alone.
  select_row(1);
  form.RemoveUnselectedAction->trigger();
  EXPECT_EQ(rows(), (std::vector<std::string>{c}));
  // The list keeps duplicates: adding the three files after c gives c, a, b, c. Removing row 0
  // then leaves a, b, c, which a list that skipped known files would not show.
  form.AddFilesButton->click();
  select_row(0);
  form.RemoveButton->click();
  EXPECT_EQ(rows(), (std::vector<std::string>{a, b, c}));
  form.ClearButton->click();
  EXPECT_TRUE(rows().empty());
  // Refills the list so that the remove-all command has rows to remove.
  form.AddFilesAction->trigger();
  form.RemoveAllAction->trigger();
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(form.FileCountLabel->text().toStdString(), UIStrings[10]);

  // Only the export and import requests may be in the record, since they are checked by position.
  desktop.Requests.clear();
  form.ExportListAction->trigger();
  form.ImportListAction->trigger();
  ASSERT_EQ(desktop.Requests.size(), 2u);
  // The dialog titles are the plain texts, without the dots that the menu captions add.
  EXPECT_EQ(desktop.Requests[0].Title.toStdString(), UIStrings[213]);
  EXPECT_EQ(desktop.Requests[1].Title.toStdString(), UIStrings[212]);
}

TEST_F(MainFormTest, TheOutputPanelStandsUnderTheChoicesWithEveryOption) {
  form.resize(1000, 700);
  form.show();
  // Lets the layout run; the positions compared below mean nothing before that.
  QCoreApplication::processEvents();
  const TLocalizedOutputPanel& panel = *form.OutputNaming;
  EXPECT_EQ(panel.parentWidget(), form.CollapsibleBox->Content());
  EXPECT_EQ(form.CollapsibleBox->parentWidget(), form.SidePanel);
  // The panel's parent is the collapsible box's content, so its own position is relative to that.
  // Mapping it into the side panel makes it comparable with the options panel above and the button
  // below.
  const QRect in_side_panel(panel.mapTo(form.SidePanel, QPoint()), panel.size());
  EXPECT_GE(in_side_panel.y(), form.OptionsPanel->geometry().bottom());
  EXPECT_GE(form.ConvertButton->y(), in_side_panel.bottom());
  EXPECT_EQ(panel.Mode(), 7);
  EXPECT_TRUE(panel.OfferWriteToSource() && panel.OfferDeleteSource() && panel.OfferOpenOutput());
  EXPECT_TRUE(panel.ExtensionEditable());
  EXPECT_EQ(panel.ExtensionCaptionKind(), 0);
  EXPECT_EQ(panel.findChild<QLabel*>("extensionLabel")->text().toStdString(), UIStrings[241] + ":");
  for (const char* name : {"writeToSourceChoice", "openOutputBox", "deleteSourceBox"})
    EXPECT_TRUE(panel.findChild<QWidget*>(name)->isVisible()) << name;
  // A fresh window writes beside each source, never over it.
  EXPECT_FALSE(panel.WriteToSource());
  EXPECT_NE(panel.NameTemplate(), kSameAsSourceToken);
  form.hide();
}

TEST_F(MainFormTest, TheTargetColumnShowsWhatTheRunWillWriteAndMakesNoFolder) {
  const std::string source = folder / "Named.TXT";
  AddRowFor(form, folder / "first.txt");
  AddRowFor(form, source);
  form.OutputNaming->SetOutputFolder(folder / "out");
  form.OutputNaming->SetNameTemplate("%NAME%_%INDEX%_of_%TOTAL%");
  TFileItem item;
  std::string text;
  // Row 1 of two gives index 2 and total 2, and with the window's first settings the extension TXT
  // comes out in lower case: Named.TXT becomes Named_2_of_2.txt.
  form.PreviewTargetName(form.FileList, 1, 0, source, item, text);
  EXPECT_EQ(text, folder / "out/Named_2_of_2.txt");
  // Painting the column writes nothing: the panel's counters stay.
  EXPECT_EQ(form.OutputNaming->FileIndex, 1);
  EXPECT_EQ(form.OutputNaming->FileCount, 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  // A name that cannot be a file's.
  form.OutputNaming->SetNameTemplate("..");
  form.OutputNaming->SetExtension("");
  form.PreviewTargetName(form.FileList, 1, 0, source, item, text);
  // The cell then shows a message from the string table in place of a path.
  EXPECT_EQ(text, UIStrings[7]);
}

// The upper bound wins when the two cross, as in a narrow window: with bounds 220 and 150, both
// 180 and 400 give 150. std::clamp would not do for that, as its behaviour is undefined when the
// lower bound exceeds the upper.
TEST(SidePanelWidth, IsClampedToTheRoomTheWindowLeaves) {
  struct Case {
    int32_t stored, lower, upper, expected;
  };
  for (const Case& c : {Case{100, 220, 700, 220}, Case{220, 220, 700, 220}, Case{300, 220, 700, 300},
                        Case{900, 220, 700, 700}, Case{180, 220, 150, 150}, Case{400, 220, 150, 150}}) {
    EXPECT_EQ(ClampedSidePanelWidth(c.stored, c.lower, c.upper), c.expected) << c.stored << " " << c.upper;
  }
}

TEST_F(MainFormTest, TheSidePanelWidthIsStoredAndReadBack) {
  form.resize(1000, 600);
  form.show();
  QCoreApplication::processEvents();
  const int32_t before = form.SidePanelWidth();
  TIniStore settings;
  // The store is still empty, so loading must leave the present width alone.
  form.LoadSidePanelWidth("Window", settings);
  EXPECT_EQ(form.SidePanelWidth(), before);

  settings.WriteInteger("Window", kSidePanelWidthKey, 333);
  form.LoadSidePanelWidth("Window", settings);
  EXPECT_EQ(form.SidePanelWidth(), 333);
  settings.WriteInteger("Window", kSidePanelWidthKey, 5000);
  form.LoadSidePanelWidth("Window", settings);
  // A stored 5000 is cut to what the window can spare: its width of 1000 less the main area's
  // minimum width and another 40.
  EXPECT_EQ(form.SidePanelWidth(), 1000 - form.MainArea->minimumWidth() - 40);

  // A separate store, so the value read back can only come from the save; a missing key would give
  // the default 0.
  TIniStore saved;
  form.SaveSidePanelWidth("Window", saved);
  EXPECT_EQ(saved.ReadInteger("Window", kSidePanelWidthKey, 0), form.SidePanelWidth());
  form.hide();
}

TEST_F(MainFormTest, ChoicesReachTheJob) {
  TTextJob& job = *form.TextJob;
  // Reads the job anew at each call, always in this field order, which the expected vectors below
  // follow.
  const auto fields = [&job] {
    return std::vector<int32_t>{job.InputLineBreak, job.OutputLineBreakKind, job.InputCodePage, job.OutputCodePage,
                                job.BomMode};
  };
  EXPECT_EQ(fields(), (std::vector<int32_t>{2, 3, 2, 3, 3}));

  TOptionsPanel& panel = *form.OptionsPanel;
  panel.SetSectionChecked(kLineBreakSection, true);
  panel.SetSectionChecked(kEncodingSection, true);
  auto* output_code_page = dynamic_cast<TCodePageComboBox*>(panel.RowWidgets(kRowOutputCodePage).Control);
  // A key press stands for the user's choice and reaches the job without a call to LoadJobOptions.
  QTest::keyClick(output_code_page, Qt::Key_Down);
  EXPECT_EQ(job.OutputCodePage, output_code_page->CodePage());
  EXPECT_EQ(job.OutputCodePage, cpAscii);

  panel.SetRowValue(kRowOutputLineBreak, "", lbCRLF, false, 1);
  panel.SetRowValue(kRowBomMode, "", bmWithoutBom, true, 1);
  // The rows were set by code here, so the test has the window read them into the job itself.
  form.LoadJobOptions();
  EXPECT_EQ(fields(), (std::vector<int32_t>{2, lbCRLF, 2, cpAscii, bmWithoutBom}));

  // A switched-off section stands for detect, keep and as input, and its rows report nothing.
  auto* encoding_box = panel.SectionFrame(kEncodingSection).HeaderControl;
  QTest::keyClick(encoding_box, Qt::Key_Space);
  EXPECT_FALSE(panel.IsSectionChecked(kEncodingSection));
  // The two output values and the input code page return to their starting codes 2, 3 and 3, while
  // the line break stays at lbCRLF because its own section is still on.
  EXPECT_EQ(fields(), (std::vector<int32_t>{2, lbCRLF, 2, 3, 3}));
  // The same key as before, but with the section off the job must keep its 3.
  QTest::keyClick(output_code_page, Qt::Key_Down);
  EXPECT_EQ(job.OutputCodePage, 3);
}

}  // namespace
