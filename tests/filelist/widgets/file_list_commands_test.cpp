/*
 * Drives a TFileListView through its list commands and checks which rows are left, which events
 * fired and what the desktop was asked to do. Most tests pair the view with a
 * TFakeDesktopServices, whose fields record questions, messages, file requests, opened URLs and
 * clipboard data. A test presets ConfirmAnswer, FilesToOpen or FileToSave before it runs the
 * command that needs the answer. Rows come from AppendRow on the model followed by RefreshList, or
 * from the add and import commands. One further fixture does without the fake and catches file
 * URLs with a handler set on QDesktopServices.
 */
#include <QDesktopServices>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "controls/support/qt_text.h"
#include "filelist/file_entries.h"
#include "filelist/scan/file_uris.h"
#include "filelist/scan/uri_list.h"
#include "filelist/widgets/file_clipboard.h"
#include "filelist/widgets/file_list_view.h"
#include "lang/ui_text_constants.h"
#include "support/base_language.h"
#include "support/gui/fake_desktop_services.h"
#include "support/temp_folder.h"

namespace {

using Paths = std::vector<std::string>;

// The bytes of a file URL's path, as a desktop handler decodes them.
std::string PathBytesOf(const QUrl& url) {
  // The fully encoded path is plain ASCII, so toLatin1 loses nothing. Undoing the escapes on bytes
  // rather than on a QString brings back names that are not valid UTF-8, such as the one with 0xFF
  // 0xFE.
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// Names a shell or a URL would misread.
const Paths kAwkwardNames{"plain.txt", "with space.txt", "100%.txt", "a#b.txt", "line\nbreak.txt",
                          "-leading.txt", "$(touch x).txt", "latin\xFF\xFE.txt"};

class FileListCommandsTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Appends one-byte files to whatever is already listed and refreshes once at the end. It clears
  // nothing, so a test that loops over cases has to empty the list first.
  void Rows(const Paths& paths) {
    for (const std::string& path : paths) view.Model().AppendRow(path, FileEntryOfSize(1), false);
    view.RefreshList();
  }
  // Adds to the current selection without clearing it. The numbers are rows of the view's model,
  // so with the row filter on they count shown rows, not items.
  void SelectRows(const std::vector<int>& rows) {
    for (int row : rows)
      view.selectionModel()->select(view.model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  void SelectAll() { view.selectAll(); }
  // Reads the items of the list, not the rows of the view, so items hidden by the row filter are
  // included.
  Paths Remaining() const {
    Paths paths;
    for (const TFileItem& item : view.List().Items()) paths.push_back(item.FullPath());
    return paths;
  }
  // Shows only the rows whose path holds `text`.
  void FilterRows(const std::string& text) {
    // The conditions are in place before the filter is switched on. SetFiltered(false) shows all
    // rows again, which the looping tests do before they refill the list.
    view.Model().SetFilterConditions({{.ColumnId = fcFullPath, .Value = text, .Operator = foContains}});
    view.Model().SetFiltered(true);
  }
  int RemovedEvents() const { return removed_events_; }

  // Declared before the view, so the fake exists when the view is built and is destroyed after it.
  TFakeDesktopServices desktop;
  TFileListView view;
  const Paths five{"/d/a.txt", "/d/b.txt", "/d/c.txt", "/d/d.txt", "/d/e.txt"};

  void SetUp() override {
    // A test that assigns its own OnItemsRemoved replaces this counter, and RemovedEvents then
    // stays at 0.
    view.OnItemsRemoved = [this](TFileListView*) { ++removed_events_; };
  }

 private:
  int removed_events_ = 0;
};

// Checks RemoveItems in both directions. With rows 1 and 3 selected, the plain call leaves a, c
// and e, while the inverted one leaves b and d. An empty selection removes nothing in either
// direction, so an inverted call without a selection does not wipe the list.
TEST_F(FileListCommandsTest, RemovingSelectedOrUnselectedRowsKeepsTheRestInOrder) {
  struct Case {
    const char* name;
    std::vector<int> selected;
    // Handed to RemoveItems: false removes the selected rows, true removes the others.
    bool invert;
    Paths remaining;
  };
  const std::vector<Case> cases{
      {"two selected go", {1, 3}, false, {"/d/a.txt", "/d/c.txt", "/d/e.txt"}},
      {"two selected stay", {1, 3}, true, {"/d/b.txt", "/d/d.txt"}},
      {"all selected go", {0, 1, 2, 3, 4}, false, {}},
      {"all selected stay", {0, 1, 2, 3, 4}, true, five},
      {"none selected: nothing", {}, false, five},
      {"none selected, inverted: nothing", {}, true, five},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.RemoveAll();
    Rows(five);
    SelectRows(c.selected);
    // Read after RemoveAll, because emptying a filled list fires the same event and would
    // otherwise be counted for the command under test.
    const int events = RemovedEvents();
    view.RemoveItems(c.invert);
    EXPECT_EQ(Remaining(), c.remaining);
    EXPECT_EQ(view.model()->rowCount(), static_cast<int>(c.remaining.size()));
    EXPECT_EQ(view.SelectedCount(), 0);
    // With a selection the event fires once even if no row goes: all five rows selected and
    // inverted leaves the list as it was, yet the count rises by one. Without a selection it stays
    // silent.
    EXPECT_EQ(RemovedEvents(), events + (c.selected.empty() ? 0 : 1));
  }
}

// The duplicate filter has to forget paths together with their rows. A leftover entry would make
// c.txt count as a duplicate while the list is empty.
TEST_F(FileListCommandsTest, RemovingEveryRowEmptiesTheDuplicateFilter) {
  Rows(five);
  ASSERT_TRUE(view.IsDuplicate("/d/c.txt"));
  // Shows that the filter holds something beforehand; otherwise the zero after the removal would
  // prove nothing.
  ASSERT_GT(view.List().DuplicateFilter().AddedCount(), 0);
  SelectAll();
  view.RemoveSelected();
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_EQ(view.List().DuplicateFilter().AddedCount(), 0);
  EXPECT_FALSE(view.IsDuplicate("/d/c.txt"));
}

// Lets OnRemoveItem veto all rows under four different removal commands. The list stays whole, but
// the handler is asked about just the rows the command would take, and the removed event fires
// once per command.
TEST_F(FileListCommandsTest, AHandlerThatKeepsEveryRowMakesEachRemovalANoOpButItIsStillAnnounced) {
  Rows(five);
  // Gives RemoveByStatus(7, true) exactly one row to ask about.
  view.SetItemStatus(2, 7);
  std::vector<int32_t> asked;
  // The flag arrives as true, meaning the row goes unless the handler says otherwise; clearing it
  // keeps the row.
  view.OnRemoveItem = [&](TFileListView* sender, int32_t index, int32_t, bool& remove) {
    EXPECT_EQ(sender, &view);
    EXPECT_TRUE(remove);
    asked.push_back(index);
    remove = false;
  };
  // All five rows end in .txt, so this extension filter refuses all of them and RemoveFilteredOut
  // has five rows to ask about.
  view.Settings().NameFilter.SetSelectedText("log");
  SelectAll();
  view.RemoveSelected();
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  // SelectRows only adds, so the four questions of the next command show that RemoveSelected had
  // dropped the selection although its rows stayed.
  SelectRows({1});
  view.RemoveUnselected();
  view.RemoveByStatus(7, true);
  view.RemoveFilteredOut();
  EXPECT_EQ(Remaining(), five);
  EXPECT_EQ(RemovedEvents(), 4);
  // Five selected rows, four unselected ones, one with status 7 and five refused by the extension
  // filter: 15 questions in all.
  EXPECT_EQ(asked.size(), 5u + 4u + 1u + 5u);
}

TEST_F(FileListCommandsTest, TheRemovedEventSeesExactlyThePathsOfItsCommand) {
  view.Settings().KeepRemovedPaths = true;
  std::vector<Paths> seen;
  // The paths are copied inside the handler because RemovedPaths is empty again once the command
  // has returned, as the last check shows.
  view.OnItemsRemoved = [&](TFileListView* sender) { seen.push_back(sender->RemovedPaths()); };
  Rows(five);
  SelectRows({0, 2, 3});
  view.RemoveSelected();
  // After a, c and d are gone, row 0 is b.txt. Keeping it removes e.txt, and the RemoveAll that
  // follows reports b.txt alone, so no path carries over from an earlier command.
  SelectRows({0});
  view.RemoveUnselected();
  view.RemoveAll();
  EXPECT_EQ(seen, (std::vector<Paths>{{"/d/a.txt", "/d/c.txt", "/d/d.txt"}, {"/d/e.txt"}, {"/d/b.txt"}}));
  EXPECT_TRUE(view.RemovedPaths().empty());
}

// With statuses 0, 10, 1, 10 and the value 10, the equal form takes rows 1 and 3 and the other
// form takes rows 0 and 2.
TEST_F(FileListCommandsTest, RemoveByStatusTakesTheEqualOrTheOtherRows) {
  struct Case {
    bool equal;
    Paths remaining;
  };
  for (const Case& c : {Case{true, {"/s/0", "/s/2"}}, Case{false, {"/s/1", "/s/3"}}}) {
    SCOPED_TRACE(c.equal);
    // Clears what the previous case left, since Rows only appends.
    view.RemoveAll();
    Rows({"/s/0", "/s/1", "/s/2", "/s/3"});
    const TJobStatus statuses[] = {0, 10, 1, 10};
    for (int32_t i = 0; i < 4; ++i) view.SetItemStatus(i, statuses[i]);
    // One selected row has the status and one has not. The selection therefore neither shields a
    // row nor adds one to the removal, and it is gone afterwards in both cases.
    SelectRows({0, 3});
    view.RemoveByStatus(10, c.equal);
    EXPECT_EQ(Remaining(), c.remaining);
    EXPECT_EQ(view.SelectedCount(), 0);
  }
}

// Removes rows scattered over the list while a row filter is on, once with 12 rows and once with
// 600. The items, the reported paths, the shown rows and the indices of new items must all agree
// afterwards and keep the list order.
TEST_F(FileListCommandsTest, ScatteredRowsGoInListOrderWhetherFewOrMany) {
  view.Settings().KeepRemovedPaths = true;
  Paths removed;
  view.OnItemsRemoved = [&](TFileListView* sender) { removed = sender->RemovedPaths(); };
  // Every third row is hidden by the row filter; of the shown ones every other has status 1.
  for (const int32_t count : {12, 600}) {
    SCOPED_TRACE(count);
    // Switched off first so that RemoveAll meets all rows of the previous round, the hidden .log
    // ones included.
    view.Model().SetFiltered(false);
    view.RemoveAll();
    Paths all;
    // Indices 2, 5, 8 and so on get .log, the others .txt.
    for (int32_t i = 0; i < count; ++i) all.push_back("/r/" + std::to_string(i) + (i % 3 == 2 ? ".log" : ".txt"));
    Rows(all);
    Paths kept;
    Paths gone;
    // Sorts the paths into the expected halves and sets the statuses while the filter is still
    // off. Of 12 rows, 0, 4, 6 and 10 go, and 1, 2, 3, 5, 7, 8, 9 and 11 stay.
    for (int32_t i = 0; i < count; ++i) {
      const bool shown = i % 3 != 2;
      if (shown && i % 2 == 0) view.SetItemStatus(i, 1);
      (shown && i % 2 == 0 ? gone : kept).push_back(all[static_cast<size_t>(i)]);
    }
    FilterRows("txt");
    view.RemoveByStatus(1, true);
    EXPECT_EQ(Remaining(), kept);
    EXPECT_EQ(removed, gone);
    // The view shows the kept items the filter lets through, in order.
    Paths shown;
    // Column 3 of the model supplies the full path here, so the shown rows can be compared
    // directly with the kept paths.
    for (int row = 0; row < view.model()->rowCount(); ++row)
      shown.push_back(view.model()->index(row, 3).data().toString().toStdString());
    // For 12 rows this leaves 1, 3, 7 and 9: the kept .log rows are in the list but not in the
    // view.
    Paths kept_txt;
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(kept_txt),
                 [](const std::string& path) { return path.ends_with(".txt"); });
    EXPECT_EQ(shown, kept_txt);
    // The rows still waiting for their metadata are the kept ones, at their new places.
    TIntegerArray waiting(kept.size());
    // Eight of 12 rows are kept, so the expected indices are 0 to 7 without gaps. Indices from
    // before the removal would still run up to 11.
    std::iota(waiting.begin(), waiting.end(), 0);
    EXPECT_EQ(view.List().NewIndices(), waiting);
  }
}

// Tightening the extension filter marks rows as filtered out but removes none until
// RemoveFilteredOut runs. The comparison ignores case, so c.TXT passes for "txt", while /d/d,
// which has no extension, is refused.
TEST_F(FileListCommandsTest, TighteningTheExtensionFilterRemovesTheRowsThatNoLongerPass) {
  Rows({"/d/a.txt", "/d/b.log", "/d/c.TXT", "/d/d"});
  EXPECT_FALSE(view.HasFilteredOut());
  view.Settings().NameFilter.SetSelectedText("txt");
  EXPECT_TRUE(view.HasFilteredOut());
  // Row 0 survives the removal, so the zero count below shows that the selection is dropped even
  // for rows that stay.
  SelectRows({0});
  view.RemoveFilteredOut();
  EXPECT_EQ(Remaining(), (Paths{"/d/a.txt", "/d/c.TXT"}));
  EXPECT_EQ(view.SelectedCount(), 0);
  EXPECT_FALSE(view.HasFilteredOut());
}

TEST_F(FileListCommandsTest, AskingBeforeRemovingFilteredRowsRemovesOnlyOnYes) {
  Rows({"/d/a.txt", "/d/b.log"});
  view.AskRemoveFiltered();
  EXPECT_TRUE(desktop.Questions.empty());  // nothing to ask about

  view.Settings().NameFilter.SetSelectedText("txt");
  view.AskRemoveFiltered();
  ASSERT_EQ(desktop.Questions.size(), 1u);
  EXPECT_EQ(desktop.Questions[0].Title, UIStrings[4]);
  EXPECT_EQ(desktop.Questions[0].Text, UIStrings[286] + lang::kMessagePartBreak + UIStrings[287]);
  // ConfirmAnswer has not been set yet and the fake answers no, so b.log stays although the filter
  // refuses it.
  EXPECT_EQ(view.GetCount(), 2);

  desktop.ConfirmAnswer = true;
  view.AskRemoveFiltered();
  EXPECT_EQ(Remaining(), (Paths{"/d/a.txt"}));
}

// The row filter hides b.log, and none of the removal commands may touch it even where it meets
// their condition. The shown rows 0, 1 and 2 are items 0, 2 and 3, so selecting row 1 means c.txt;
// taking the row number for an item index would hit b.log.
TEST_F(FileListCommandsTest, RowsTheRowFilterHidesAreNeverRemoved) {
  const Paths rows{"/d/a.txt", "/d/b.log", "/d/c.txt", "/d/d.txt"};
  struct Case {
    const char* name;
    std::vector<int> selected;  // shown rows
    std::function<void(TFileListView&)> command;
    Paths remaining;
  };
  const std::vector<Case> cases{
      {"every shown row selected", {0, 1, 2}, [](TFileListView& v) { v.RemoveSelected(); }, {"/d/b.log"}},
      {"one shown row selected", {1}, [](TFileListView& v) { v.RemoveSelected(); }, {"/d/a.txt", "/d/b.log", "/d/d.txt"}},
      {"keep one shown row", {1}, [](TFileListView& v) { v.RemoveUnselected(); }, {"/d/b.log", "/d/c.txt"}},
      {"filtered out while hidden", {},
       [](TFileListView& v) {
         // No row has this extension, so b.log is refused too; it stays only because it is hidden.
         v.Settings().NameFilter.SetSelectedText("doc");
         v.RemoveFilteredOut();
       },
       {"/d/b.log"}},
      {"status while hidden", {}, [](TFileListView& v) { v.RemoveByStatus(0, true); }, {"/d/b.log"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.Model().SetFiltered(false);
    view.RemoveAll();
    // The case with "doc" leaves its extension filter behind, and the cases after it must start
    // without one.
    view.Settings().NameFilter.SetSelectedText("");
    Rows(rows);
    FilterRows("txt");
    // Guards the meaning of the selected row numbers: they fit the cases only while exactly three
    // rows are shown.
    ASSERT_EQ(view.model()->rowCount(), 3);
    SelectRows(c.selected);
    c.command(view);
    EXPECT_EQ(Remaining(), c.remaining);
  }
}

TEST_F(FileListCommandsTest, OpeningWithTheRowFilterOnOpensTheItemsOfTheShownRows) {
  TempFolder folder;
  const Paths files{folder / "a.txt", folder / "b.log", folder / "c.txt"};
  // The files have to exist on disk, because OpenSelected skips rows whose file is gone.
  for (const std::string& file : files) WriteBytes(file, "x");
  Rows(files);
  FilterRows("txt");
  // Shown row 1 is item 2, c.txt. Using the row number as an item index would open b.log instead.
  SelectRows({1});
  view.OpenSelected();
  ASSERT_EQ(desktop.Opened.size(), 1u);
  EXPECT_EQ(PathBytesOf(desktop.Opened[0]), folder / "c.txt");
}

// Tries five kinds of row against one setting after another. Each case starts from the same reset
// settings, so the expected answers depend only on what that case changes.
TEST_F(FileListCommandsTest, FiltersTestEachRowInOrderAndBinaryContentOnlyOfFiles) {
  TempFolder folder;
  const std::string text = folder / "t.txt";
  const std::string binary = folder / "b.txt";
  const std::string sub = folder / "sub.txt";
  const std::string gone = folder / "gone.txt";
  WriteBytes(text, "plain text\n");
  // The length is given because the content holds a zero byte, at which a string built from the
  // literal alone would end.
  WriteBytes(binary, std::string("\x01\x02\x00\x03", 4));
  // A folder whose name looks like that of a text file, so the extension filter cannot tell it
  // apart by name.
  std::filesystem::create_directory(sub);
  // The row counts as hidden through the flag in its entry; no .h.txt is written to disk. The row
  // for gone.txt has no file either.
  TFileEntry hidden_entry = FileEntryOfSize(1);
  hidden_entry.Hidden = true;
  view.Model().AppendRow(text, FileEntryOfSize(1), false);
  view.Model().AppendRow(binary, FileEntryOfSize(1), false);
  view.Model().AppendRow(sub, FileEntryOfSize(0), true);
  view.Model().AppendRow(folder / ".h.txt", hidden_entry, false);
  view.Model().AppendRow(gone, FileEntryOfSize(1), false);
  view.RefreshList();

  struct Case {
    const char* name;
    std::function<void(TFileListSettings&)> set;
    // The order is that of the AppendRow calls above, since the answers are collected by item
    // index.
    std::vector<bool> passes;  // text, binary, folder, hidden, gone
  };
  const std::vector<Case> cases{
      {"defaults: folders refused", [](TFileListSettings&) {}, {true, true, false, false, true}},
      {"folders and hidden accepted",
       [](TFileListSettings& s) {
         s.AcceptFolders = true;
         s.IncludeHidden = true;
       },
       {true, true, true, true, true}},
      {"no files",
       [](TFileListSettings& s) {
         s.AcceptFolders = true;
         s.AcceptFiles = false;
       },
       {false, false, true, false, false}},
      {"binary skipped: a folder or a missing file is not binary",
       [](TFileListSettings& s) {
         s.AcceptFolders = true;
         s.SkipBinary = true;
       },
       {true, false, true, false, true}},
      {"extension filter leaves folders alone",
       [](TFileListSettings& s) {
         s.AcceptFolders = true;
         // No row ends in .log, so all files are refused, while sub.txt passes because it is a
         // folder.
         s.NameFilter.SetSelectedText("log");
       },
       {false, false, true, false, false}},
      {"expression on the name",
       [](TFileListSettings& s) {
         s.AcceptFolders = true;
         // The anchored expression matches "t" and "sub" but not "t.txt", so the answers show that
         // it is tested against the name without its extension.
         s.RegexFilter.SetExpression("^(t|sub)$", true, true);
       },
       {true, false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFileListSettings& settings = view.Settings();
    // Resets the settings the cases change. The view is shared by all cases, and a SkipBinary left
    // on, for example, would change the answers of the later ones.
    settings.AcceptFiles = true;
    settings.AcceptFolders = false;
    settings.IncludeHidden = false;
    settings.SkipBinary = false;
    settings.NameFilter.SetSelectedText("");
    settings.RegexFilter.SetExpression("", false, true);
    c.set(settings);
    std::vector<bool> passes;
    for (int32_t i = 0; i < view.GetCount(); ++i) passes.push_back(view.PassesFilters(i));
    EXPECT_EQ(passes, c.passes);
  }
  // An index before the first or after the last row is answered with false.
  EXPECT_FALSE(view.PassesFilters(-1));
  EXPECT_FALSE(view.PassesFilters(view.GetCount()));
}

// The result is the parent of the path, for folders as well as files. A trailing slash does not
// count as a level, so "/x/sub/" gives "/x". A file at the top gives "/" and not an empty text,
// which is kept for an index out of range, such as 4 in this list of four rows.
TEST_F(FileListCommandsTest, ItemFolderIsTheFolderHoldingTheRow) {
  view.Model().AppendRow("/x/a.txt", FileEntryOfSize(1), false);
  view.Model().AppendRow("/x/sub/", FileEntryOfSize(0), true);
  view.Model().AppendRow("/x/other", FileEntryOfSize(0), true);
  view.Model().AppendRow("/top.txt", FileEntryOfSize(1), false);
  EXPECT_EQ(view.ItemFolder(0), "/x");
  EXPECT_EQ(view.ItemFolder(1), "/x");
  EXPECT_EQ(view.ItemFolder(2), "/x");
  EXPECT_EQ(view.ItemFolder(3), "/");
  EXPECT_EQ(view.ItemFolder(4), "");
  EXPECT_EQ(view.ItemFolder(-1), "");
}

TEST_F(FileListCommandsTest, OpenAndRevealPassTheNamesBytesAndSkipWhatIsGone) {
  TempFolder folder;
  Paths files;
  for (const std::string& name : kAwkwardNames) {
    files.push_back(folder / name);
    WriteBytes(files.back(), "x");
  }
  // Listed but never written. It comes last, so the indices of the opened URLs still match those
  // in files after it is skipped.
  files.push_back(folder / "gone.txt");
  Rows(files);
  SelectAll();
  view.OpenSelected();
  view.ShellActionOnSelected();
  // OpenSelected passes on only the eight files that exist, while ShellActionOnSelected passes all
  // nine. Both sizes are asserted because the loop below indexes the records.
  ASSERT_EQ(desktop.Opened.size(), kAwkwardNames.size());
  ASSERT_EQ(desktop.Revealed.size(), files.size());  // the file manager is asked about every row
  for (size_t i = 0; i < kAwkwardNames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(desktop.Opened[i].isValid());
    EXPECT_EQ(desktop.Opened[i].scheme(), QStringLiteral("file"));
    // Comparing decoded bytes catches a "#" taken for a fragment, a "%" taken for an escape and a
    // lossy conversion of the non-UTF-8 name.
    EXPECT_EQ(PathBytesOf(desktop.Opened[i]), files[i]);
    EXPECT_EQ(PathBytesOf(desktop.Revealed[i]), files[i]);
    // Along with the file goes the folder that holds it, as something to open instead.
    EXPECT_EQ(PathBytesOf(desktop.RevealFallbacks[i]), folder.path().string());
  }
}

// A handler for file URLs in place of the desktop's.
class TUrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Within this class the name hides the alias Paths, so the type is written out.
  std::vector<std::string> Paths;

 public slots:
  // QDesktopServices calls this by its name as text, so it has to stay a slot taking one QUrl, and
  // a new name must be changed in the setUrlHandler call as well.
  void Open(const QUrl& url) { Paths.push_back(PathBytesOf(url)); }
};

// Qt's own services, no fake: what reaches the desktop's opener.
class FileListOpenUrlTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  TFileListView view;
};

TEST_F(FileListOpenUrlTest, EachSelectedRowsFolderOpensOnceThroughTheDesktop) {
  TUrlRecorder recorder;
  // The handler applies to the whole process and points to a local object. It is unset again below
  // while the recorder still lives, so later tests do not send URLs to it.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
  for (const char* path : {"/x/a.txt", "/y/b.txt", "/x/c.txt", "/z/d.txt", "/y/e.txt"})
    view.Model().AppendRow(path, FileEntryOfSize(1), false);
  view.RefreshList();
  view.selectAll();
  view.OpenSelectedFolders();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // The five rows lie in x, y, x, z and y. A folder opens once, at the place of its first row,
  // which gives x, y, z.
  EXPECT_EQ(recorder.Paths, (std::vector<std::string>{"/x", "/y", "/z"}));
}

TEST_F(FileListCommandsTest, CopyPutsTheSelectedPathsOnTheClipboardInRowOrder) {
  // With nothing selected the clipboard is left alone and not replaced by empty data.
  view.CopySelectedToClipboard();
  EXPECT_EQ(desktop.Clipboard, nullptr);
  Rows({"/d/one", "/d/\xFFtwo", "/d/three", "/d/four"});
  // Selected out of order on purpose: the paths must follow the rows and not the order of
  // selection.
  SelectRows({2, 0, 1});
  view.CopySelectedToClipboard();
  ASSERT_NE(desktop.Clipboard, nullptr);
  EXPECT_EQ(LocalPathsOfUriList(desktop.Clipboard->data(kUriListMime).toStdString()),
            (Paths{"/d/one", "/d/\xFFtwo", "/d/three"}));
  // The copied-files format starts with a line naming the action, before the URIs.
  EXPECT_EQ(desktop.Clipboard->data(kGnomeCopiedFilesMime).toStdString().substr(0, 5), "copy\n");
}

// Checks FileClipboardData for four effect values. 0 and 1 both say "copy", 2 says "cut" and adds
// the KDE cut mark, and 3 leaves the copied-files entry out. The URI list and the plain text are
// the same for all four.
TEST_F(FileListCommandsTest, ClipboardFormsCarryTheExactBytesAndTheEffect) {
  TempFolder folder;
  Paths files;
  // Only the paths matter here; no files are created for them.
  for (const std::string& name : kAwkwardNames) files.push_back(folder / name);
  struct Case {
    int32_t effect;
    const char* verb;  // nullptr: no copied-files entry
    bool cut_mark;
  };
  for (const Case& c : {Case{0, "copy", false}, Case{1, "copy", false}, Case{2, "cut", true}, Case{3, nullptr, false}}) {
    SCOPED_TRACE(c.effect);
    const std::unique_ptr<QMimeData> data = FileClipboardData(files, c.effect);
    EXPECT_EQ(LocalPathsOfUriList(data->data(kUriListMime).toStdString()), files);
    EXPECT_EQ(data->hasFormat(kKdeCutSelectionMime), c.cut_mark);
    ASSERT_EQ(data->hasFormat(kGnomeCopiedFilesMime), c.verb != nullptr);
    if (c.verb != nullptr) {
      const std::string text = data->data(kGnomeCopiedFilesMime).toStdString();
      // The entry is the verb, a line break and then the URIs. Searching for the first break is
      // enough because breaks inside names are escaped in a URI.
      const size_t first_break = text.find('\n');
      EXPECT_EQ(text.substr(0, first_break), c.verb);
      EXPECT_EQ(LocalPathsOfUriList(text.substr(first_break + 1)), files);
    }
    std::string lines;
    // Plain text carries the raw bytes with a line break after each path, so the name containing a
    // break takes up two lines.
    for (const std::string& file : files) lines += file + "\n";
    EXPECT_EQ(data->data(kPlainTextMime).toStdString(), lines);
  }
}

// Sends awkward names from path to URI, through QUrl and back to bytes. The URI must be clean
// enough that QUrl has nothing to repair, since a repair could change which file it names.
TEST_F(FileListCommandsTest, FileUrisSurviveQUrl) {
  for (const std::string& name : kAwkwardNames) {
    SCOPED_TRACE(name);
    const std::string path = "/f/" + name;
    const std::string uri = FileUri(path);
    // Nothing but unreserved ASCII, delimiters and escapes after the scheme.
    EXPECT_EQ(uri.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/%", 7),
              std::string::npos);
    // StrictMode makes QUrl reject a malformed URI, while the tolerant mode would quietly mend it
    // and hide the mistake.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(uri), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(PathBytesOf(url), path);
    // The third slash starts the path, so the host is empty.
    EXPECT_EQ(url.toEncoded().toStdString().substr(0, 8), "file:///");
    EXPECT_EQ(LocalPathsOfUriList(url.toEncoded().toStdString()), (Paths{path}));
  }
}

TEST_F(FileListCommandsTest, AddFilesTakesTheChosenFilesAndRemembersTheirFolder) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "in");
  WriteBytes(folder / "in/a.txt", "a");
  WriteBytes(folder / "b.txt", "b");
  view.Settings().LastFolder = folder.path().string();
  // FilesToOpen is still empty, which stands for a cancelled dialog: the request is recorded, but
  // no row is added.
  view.ExecuteAddFiles();  // cancelled
  ASSERT_EQ(desktop.Requests.size(), 1u);
  EXPECT_EQ(desktop.Requests[0].Title.toStdString(), UIStrings[432]);
  EXPECT_EQ(PathFromQString(desktop.Requests[0].Folder), folder.path().string());
  EXPECT_EQ(desktop.Requests[0].Filter.toStdString(), view.Settings().NameFilter.BuildDialogFilter());
  EXPECT_EQ(view.GetCount(), 0);

  desktop.FilesToOpen = {PathToQString(folder / "in/a.txt"), PathToQString(folder / "b.txt")};
  view.ExecuteAddFiles();
  EXPECT_EQ(Remaining(), (Paths{folder / "in/a.txt", folder / "b.txt"}));
  // The chosen files lie in two folders, and the one remembered is that of the first, "in".
  EXPECT_EQ(view.Settings().LastFolder, folder / "in");
}

TEST_F(FileListCommandsTest, ImportNamesTheListsThatCouldNotBeRead) {
  TempFolder folder;
  WriteBytes(folder / "a.txt", "a");
  // A list file holds one path per line.
  WriteBytes(folder / "good.tclist", folder / "a.txt" + "\n");
  // missing.tclist is never written, so one of the two lists fails. The other must still be
  // imported, and the single message names only the one that failed.
  desktop.FilesToOpen = {PathToQString(folder / "good.tclist"), PathToQString(folder / "missing.tclist")};
  view.ExecuteImportList();
  EXPECT_EQ(Remaining(), (Paths{folder / "a.txt"}));
  ASSERT_EQ(desktop.Requests.size(), 1u);
  EXPECT_EQ(desktop.Requests[0].Title.toStdString(), UIStrings[212]);
  EXPECT_TRUE(desktop.Requests[0].Filter.contains(QStringLiteral("*.tclist")));
  ASSERT_EQ(desktop.Messages.size(), 1u);
  EXPECT_EQ(desktop.Messages[0].Title, UIStrings[7]);
  EXPECT_NE(desktop.Messages[0].Text.find(UIStrings[116]), std::string::npos);
  EXPECT_NE(desktop.Messages[0].Text.find(folder / "missing.tclist"), std::string::npos);
  EXPECT_EQ(desktop.Messages[0].Text.find(folder / "good.tclist"), std::string::npos);
}

TEST_F(FileListCommandsTest, ExportReportsAFailedWriteAndThePathsALineCannotHold) {
  TempFolder folder;
  Rows({"/d/a.txt", "/d/line\nbreak.txt", "/d/c.txt"});
  // An empty FileToSave stands for a cancelled dialog: the request is recorded, nothing is written
  // and no message appears.
  view.ExecuteExportList();  // cancelled
  ASSERT_EQ(desktop.Requests.size(), 1u);
  EXPECT_EQ(desktop.Requests[0].Title.toStdString(), UIStrings[213]);
  EXPECT_EQ(desktop.Requests[0].FileName.toStdString(), UIStrings[206]);
  EXPECT_EQ(desktop.Requests[0].DefaultSuffix.toStdString(), view.Settings().ListFileExt);
  EXPECT_TRUE(desktop.Messages.empty());

  // A file where the folder would have to be.
  WriteBytes(folder / "plain", "x");
  // "plain" is a regular file, so no path below it can be created. This fails for a privileged
  // user too, which a folder without write permission would not guarantee.
  desktop.FileToSave = PathToQString(folder / "plain/out.tclist");
  view.ExecuteExportList();
  ASSERT_EQ(desktop.Messages.size(), 1u);
  EXPECT_EQ(desktop.Messages[0].Title, UIStrings[7]);
  EXPECT_EQ(desktop.Messages[0].Text, UIStrings[113] + lang::kMessagePartBreak + (folder / "plain/out.tclist"));

  desktop.FileToSave = PathToQString(folder / "out.tclist");
  // One of the three paths contains a line break, which a list with one path per line cannot hold.
  // The file is still written, and the second message gives the number 1.
  view.ExecuteExportList();
  EXPECT_TRUE(std::filesystem::exists(folder / "out.tclist"));
  ASSERT_EQ(desktop.Messages.size(), 2u);
  EXPECT_NE(desktop.Messages[1].Text.find(UIStrings[448]), std::string::npos);
  EXPECT_NE(desktop.Messages[1].Text.find('1'), std::string::npos);
}

}  // namespace

#include "file_list_commands_test.moc"
