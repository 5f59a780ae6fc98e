#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/scan_progress_window.h"
#include "filelist/folder_tree.h"
#include "support/base_language.h"
#include "text/strings/file_paths.h"
#include "text/text_message.h"

namespace {

using Paths = std::vector<std::string>;

// Every metadata start, with the rows it announced.
class AddedLog {
 public:
  explicit AddedLog(TFileListView& view) {
    view.OnFilesAdded = [this](TFileListView*, const TIntegerArray& rows) { calls.push_back(rows); };
  }
  std::vector<TIntegerArray> calls;
};

class FileListAddingTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // The rows' paths below the tree's root.
  Paths Rows() const {
    Paths rows;
    for (const TFileItem& row : view.List().Items()) rows.push_back(row.FullPath().substr(tree.Root().size()));
    return rows;
  }
  Paths InTree(const Paths& entries) const {
    Paths paths;
    for (const std::string& entry : entries) paths.push_back(tree.Path(entry));
    return paths;
  }
  // Slows every row down by a millisecond and calls `at_row` once the list has that many.
  void SlowRows(int32_t row_count, std::function<void()> at_row) {
    view.Settings().RowFill.ExtraTextCount = 1;
    view.OnFillExtra = [row_count, at_row](TFileListView* sender, int32_t index, const std::string&, TFileItem&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (index + 1 == row_count) at_row();
      EXPECT_TRUE(sender->Scanning());
    };
  }
  // Clicks the scan window's Cancel as soon as events are handled again.
  static void CancelFromTimer() {
    QTimer::singleShot(0, [] {
      if (auto* window = qobject_cast<TScanProgressWindow*>(QApplication::activeModalWidget()))
        window->CancelButton()->click();
    });
  }
  void ExpectIdleAfterScan() const {
    EXPECT_FALSE(view.Scanning());
    EXPECT_EQ(view.model()->rowCount(), view.GetCount());  // the update ended
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(view.findChildren<TScanProgressWindow*>().empty());
  }

  FolderTree tree{"a.txt", ".hidden.txt", "c.csv", "case.txt", "Case.txt", "folder/", "folder/x.txt", "folder/y.log"};
  TFileListView view;
};

struct AddCase {
  const char* name;
  std::function<void(TFileListView&)> settings;
  Paths paths;
  Paths rows;
  int32_t duplicates = 0;
  int32_t by_name = 0;
  int32_t by_regex = 0;
};

void NoSettings(TFileListView&) {}
void FilterAdded(TFileListView& view) { view.Settings().FilterAddedFiles = true; }
void OnlyTxt(TFileListView& view) { view.Settings().NameFilter.SetSelectedText("txt"); }
void NoDuplicates(TFileListView& view) { view.Settings().AllowDuplicates = false; }

TEST_F(FileListAddingTest, SettingsAndPathsGiveRowsAndCounters) {
  WriteBytes(tree.Path("bin.dat"), std::string("ab\0cd", 5));
  tree.Link(tree.Path("a.txt"), "link.txt");
  tree.Link(tree.Path("gone.txt"), "dangling.txt");
  tree.Fifo("pipe.txt");
  const std::vector<AddCase> cases{
      {"file", NoSettings, {"a.txt"}, {"a.txt"}},
      {"folder scanned without a row", NoSettings, {"folder"}, {"folder/x.txt", "folder/y.log"}},
      {"folder scanned for the selected extension", OnlyTxt, {"folder"}, {"folder/x.txt"}},
      {"folder scanned for the selected extension, filtered",
       [](TFileListView& v) {
         OnlyTxt(v);
         FilterAdded(v);
       },
       {"folder"},
       {"folder/x.txt"}},
      {"hidden file added directly", NoSettings, {".hidden.txt"}, {".hidden.txt"}},
      {"hidden file filtered", FilterAdded, {".hidden.txt"}, {}},
      {"binary file without the added-files filter", [](TFileListView& v) { v.Settings().SkipBinary = true; }, {"bin.dat"},
       {"bin.dat"}},
      {"binary file filtered",
       [](TFileListView& v) {
         v.Settings().SkipBinary = true;
         v.Settings().FilterAddedFiles = true;
       },
       {"bin.dat"},
       {}},
      {"csv with TXT selected, filtered",
       [](TFileListView& v) {
         OnlyTxt(v);
         FilterAdded(v);
       },
       {"c.csv"},
       {},
       0,
       1},
      {"csv with TXT selected, not filtered", OnlyTxt, {"c.csv"}, {"c.csv"}},
      {"twice, duplicates allowed", NoSettings, {"a.txt", "a.txt"}, {"a.txt", "a.txt"}},
      {"twice, duplicates refused", NoDuplicates, {"a.txt", "a.txt"}, {"a.txt"}, 1},
      {"other letter case only", NoDuplicates, {"case.txt", "Case.txt"}, {"case.txt", "Case.txt"}},
      {"symlinked file under its own name", NoSettings, {"link.txt"}, {"link.txt"}},
      {"dangling link", NoSettings, {"dangling.txt"}, {}},
      {"FIFO", NoSettings, {"pipe.txt"}, {}},
      {"missing", NoSettings, {"gone.txt"}, {}},
      {"expression refuses, filtered",
       [](TFileListView& v) {
         v.Settings().RegexFilter.SetExpression("x", true, true);
         FilterAdded(v);
       },
       {"a.txt"},
       {},
       0,
       0,
       1},
      {"expression without the added-files filter", [](TFileListView& v) { v.Settings().RegexFilter.SetExpression("x", true, true); },
       {"a.txt"}, {"a.txt"}},
      {"files not accepted", [](TFileListView& v) { v.Settings().AcceptFiles = false; }, {"a.txt", "folder"}, {}},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFileListView list;
    AddedLog added(list);
    c.settings(list);
    list.AddFiles(InTree(c.paths), true);
    Paths rows;
    for (const TFileItem& row : list.List().Items()) rows.push_back(row.FullPath().substr(tree.Root().size()));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(list.List().SkippedDuplicates, c.duplicates);
    EXPECT_EQ(list.List().SkippedByName, c.by_name);
    EXPECT_EQ(list.List().SkippedByRegex, c.by_regex);
    TIntegerArray all_rows;
    for (int32_t i = 0; i < list.GetCount(); ++i) all_rows.push_back(i);
    // One metadata start for the batch, also when nothing was added.
    EXPECT_EQ(added.calls, std::vector<TIntegerArray>{all_rows});
    EXPECT_TRUE(list.List().NewIndices().empty());
    EXPECT_EQ(list.model()->rowCount(), list.GetCount());
  }
}

TEST_F(FileListAddingTest, AddFileStartsTheMetadataOnlyWhenAsked) {
  AddedLog added(view);
  view.AddFile(tree.Path("a.txt"), false);
  EXPECT_TRUE(added.calls.empty());
  EXPECT_EQ(view.List().NewIndices(), (TIntegerArray{0}));
  view.AddFile(tree.Path("gone.txt"), true);
  EXPECT_EQ(added.calls, (std::vector<TIntegerArray>{{0}}));
  view.AddFile("", false);  // names nothing, not the working folder
  view.ScanFolder("", true, false);
  EXPECT_EQ(view.GetCount(), 1);
  view.AddFiles({}, true);
  view.AddFileLists({}, {}, true);
  view.AddFileStrings({}, true);
  EXPECT_EQ(added.calls.size(), 1u);
}

TEST_F(FileListAddingTest, PathsAreMadeAbsoluteKeepingDotDot) {
  const std::string here = WorkingFolder();
  ASSERT_EQ(chdir(tree.Path("folder").c_str()), 0);
  view.AddFiles({"x.txt/", ".//y.log", "../a.txt", tree.Root() + "/folder/./x.txt"}, false);
  ASSERT_EQ(chdir(here.c_str()), 0);
  EXPECT_EQ(Rows(), (Paths{"folder/x.txt", "folder/y.log", "folder/../a.txt", "folder/x.txt"}));
  EXPECT_EQ(view.List().Items()[2].Name(), "a.txt");
}

TEST_F(FileListAddingTest, FilesAndFoldersInTheirOrderAndFromADialog) {
  view.AddFileLists(InTree({"a.txt"}), InTree({"folder"}), true);
  EXPECT_EQ(Rows(), (Paths{"folder/x.txt", "folder/y.log", "a.txt"}));
  view.AddFileStrings(QStringList{QString::fromStdString(tree.Path("c.csv"))}, true);
  EXPECT_EQ(Rows().back(), "c.csv");
}

TEST_F(FileListAddingTest, AFolderRowCarriesItsStatistics) {
  FolderTree three{"one", "sub/", "sub/two", "sub/three"};
  view.Settings().AcceptFolders = true;
  view.Settings().ScanFolders = false;
  view.AddFile(three.Root(), true);
  ASSERT_EQ(view.GetCount(), 1);
  const TFileItem& row = view.List().Items()[0];
  EXPECT_TRUE(row.IsFolder);
  EXPECT_EQ(row.FullPath() + "/", three.Root());  // no trailing "/"
  EXPECT_EQ(row.Category, ctFolder);
  EXPECT_EQ(row.Ext(), kFolderMarkerText);
  ASSERT_EQ(row.FolderStatsSlot, 0);
  const TFolderStatistics& statistics = view.List().Results.FolderStats[0];
  EXPECT_EQ(statistics.TotalFiles, 3);
  EXPECT_EQ(statistics.DirectFiles, 1);
  EXPECT_EQ(statistics.DirectFolders, 1);
  EXPECT_EQ(statistics.Depth, 1);
  EXPECT_EQ(row.Size, 3 + 7 + 9);  // each file holds its own name

  view.Settings().RowFill.Kinds.FolderStats = false;
  view.AddFile(three.Path("sub"), false);
  EXPECT_EQ(view.List().Items()[1].FolderStatsSlot, kRecordPending);
  EXPECT_EQ(view.List().Items()[1].Size, 0);
}

TEST_F(FileListAddingTest, ScannedFolderRowsAndFilesComeInTheirWalksOrder) {
  view.Settings().AcceptFolders = true;
  view.AddFolder(tree.Root());
  EXPECT_EQ(Rows(), (Paths{"Case.txt", "a.txt", "c.csv", "case.txt", "folder", "folder/x.txt", "folder/y.log"}));
  EXPECT_TRUE(view.List().Items()[4].IsFolder);
  EXPECT_EQ(view.List().Items()[4].FolderStatsSlot, 0);
  view.Clear();
  view.Settings().ScanRecursive = false;
  view.Settings().AcceptFiles = false;
  view.AddFolder(tree.Root());
  EXPECT_EQ(Rows(), (Paths{"folder"}));
}

TEST_F(FileListAddingTest, TheFilterGrowsAtItsThresholdAndEarlierPathsStayDuplicates) {
  TFileEntry entry;
  entry.Kind = TFileEntryKind::File;
  for (int i = 0; i < kFirstDuplicateThreshold; ++i) view.Model().AppendRow("/d/f" + std::to_string(i), entry, false);
  EXPECT_EQ(view.List().DuplicateFilter().BitCount(), kFirstDuplicateFilterBits);
  view.Model().AppendRow("/d/f3500", entry, false);
  EXPECT_EQ(view.List().DuplicateFilter().BitCount(), 64937);
  EXPECT_EQ(view.List().DuplicateThreshold(), 56495);
  EXPECT_EQ(view.List().DuplicateFilter().AddedCount(), 3501);
  for (int i = 0; i <= kFirstDuplicateThreshold; ++i) ASSERT_TRUE(view.IsDuplicate("/d/f" + std::to_string(i))) << i;
  EXPECT_FALSE(view.IsDuplicate("/d/f3501"));
  EXPECT_FALSE(view.IsDuplicate("/D/f1"));
}

TEST_F(FileListAddingTest, TheExactSetFollowsAppendsRemovalsAndClearing) {
  view.Settings().AllowDuplicates = false;
  const Paths paths = InTree({"a.txt", "c.csv"});
  view.AddFiles(paths, false);
  EXPECT_TRUE(view.IsDuplicate(paths[0]));
  view.Model().RemoveRows(0, 1);
  view.AfterRemove();
  EXPECT_FALSE(view.IsDuplicate(paths[0]));
  EXPECT_TRUE(view.IsDuplicate(paths[1]));
  view.AddFiles(paths, false);
  EXPECT_EQ(Rows(), (Paths{"c.csv", "a.txt"}));
  EXPECT_EQ(view.List().SkippedDuplicates, 1);
  view.Clear();
  view.AddFiles(paths, false);
  EXPECT_EQ(view.GetCount(), 2);
  EXPECT_EQ(view.List().SkippedDuplicates, 1);
}

TEST_F(FileListAddingTest, DuplicatesAllowedFirstAreStillFoundWhenRefusedLater) {
  view.AddFiles(InTree({"a.txt", "a.txt"}), false);
  view.Settings().AllowDuplicates = false;
  view.AddFile(tree.Path("a.txt"), false);
  EXPECT_EQ(view.GetCount(), 2);
  EXPECT_EQ(view.List().SkippedDuplicates, 1);
}

TEST_F(FileListAddingTest, AScanNeverImportsAListFile) {
  FolderTree outside{"secret.txt"};
  WriteBytes(tree.Path("folder/paths.tclist"), outside.Path("secret.txt") + "\n");
  view.AddFile(tree.Path("folder"), true);
  EXPECT_EQ(Rows(), (Paths{"folder/paths.tclist", "folder/x.txt", "folder/y.log"}));
}

TEST_F(FileListAddingTest, LinkedFoldersAndSpecialFilesGiveNoRows) {
  FolderTree outside{"far.txt"};
  tree.Link("..", "folder/loop");
  tree.Link(outside.Root(), "folder/out");
  tree.Fifo("folder/pipe");
  view.Settings().AcceptFolders = true;
  view.AddFile(tree.Path("folder"), true);
  EXPECT_EQ(Rows(), (Paths{"folder", "folder/x.txt", "folder/y.log"}));
  EXPECT_EQ(view.List().Results.FolderStats[0].TotalFiles, 2);
}

TEST_F(FileListAddingTest, ANameThatIsNotUtf8KeepsItsBytesFromTheScan) {
  const std::string name = "folder/caf\xE9 \xFF.txt";
  tree.Add({name});
  view.Settings().NameFilter.SetSelectedText("txt");
  view.AddFolder(tree.Path("folder"));
  EXPECT_EQ(Rows(), (Paths{name, "folder/x.txt"}));
  EXPECT_EQ(view.List().Items()[0].Size, static_cast<int64_t>(name.size()));
}

TEST_F(FileListAddingTest, TheScanWindowShowsTheWalkAndIsGoneAfterIt) {
  struct Seen {
    std::string title;
    std::vector<std::string> captions;
    std::string cancel;
    Qt::WindowModality modality = Qt::NonModal;
  };
  std::vector<Seen> seen;
  SlowRows(1, [&seen] {
    auto* window = qobject_cast<TScanProgressWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    Seen s{window->windowTitle().toStdString(), {}, window->CancelButton()->text().toStdString(),
           window->windowModality()};
    for (TScanValue value : {TScanValue::FilesSkipped, TScanValue::CurrentFolder, TScanValue::FoldersSeen,
                             TScanValue::FilesSeen, TScanValue::RowsAdded})
      s.captions.push_back(window->CaptionLabel(value)->text().toStdString());
    seen.push_back(s);
  });
  view.AddFolder(tree.Path("folder"));
  view.Settings().AcceptFolders = true;
  view.Model().RemoveRows(0, view.GetCount());
  view.AddFolder(tree.Root());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, UIStrings[432]);
  EXPECT_EQ(seen[1].title, UIStrings[434]);
  EXPECT_EQ(seen[0].captions, (std::vector<std::string>{UIStrings[448] + ": ", UIStrings[449] + ": ",
                                                         UIStrings[445] + ": ", UIStrings[446] + ": ",
                                                         UIStrings[447] + ": "}));
  EXPECT_EQ(seen[0].cancel, UIStrings[154]);
  EXPECT_EQ(seen[0].modality, Qt::ApplicationModal);
  ExpectIdleAfterScan();

  view.Settings().ShowScanProgress = false;
  SlowRows(1, [] { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); });
  view.AddFolder(tree.Path("folder"));
}

TEST_F(FileListAddingTest, CancelEndsTheScanAndKeepsItsRows) {
  for (int i = 0; i < 300; ++i) tree.Add({"folder/many" + std::to_string(i) + ".txt"});
  AddedLog added(view);
  SlowRows(5, CancelFromTimer);
  view.AddFolder(tree.Path("folder"));
  // The click lands whenever the scan next handles events: at the fifth row or later.
  EXPECT_GE(view.GetCount(), 5);
  EXPECT_LT(view.GetCount(), 150);
  ExpectIdleAfterScan();
  ASSERT_EQ(added.calls.size(), 1u);
  EXPECT_EQ(added.calls[0].size(), static_cast<size_t>(view.GetCount()));
}

TEST_F(FileListAddingTest, StopScanEndsTheWalkWithoutTheWindow) {
  view.Settings().ShowScanProgress = false;
  SlowRows(2, [this] { view.StopScan(); });
  view.AddFolder(tree.Root());
  EXPECT_EQ(view.GetCount(), 2);
  ExpectIdleAfterScan();
  view.StopScan();  // no scan: nothing to stop, the next one runs whole
  view.OnFillExtra = nullptr;
  view.Clear();
  view.AddFolder(tree.Path("folder"));
  EXPECT_EQ(view.GetCount(), 2);
}

TEST_F(FileListAddingTest, NothingIsAddedWhileAScanRuns) {
  SlowRows(1, [this] {
    view.AddFile(tree.Path("a.txt"), true);
    view.AddFiles(InTree({"c.csv"}), true);
    view.AddFileLists(InTree({"c.csv"}), InTree({"folder"}), true);
    view.AddFolder(tree.Path("folder"));
    view.ScanFolder(tree.Path("folder"), true, true);
  });
  AddedLog added(view);
  view.AddFolder(tree.Path("folder"));
  EXPECT_EQ(Rows(), (Paths{"folder/x.txt", "folder/y.log"}));
  EXPECT_EQ(added.calls.size(), 1u);
}

class ScanErrorTest : public FileListAddingTest {
 protected:
  void SetUp() override {
    previous_ = SetTextMessageHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { SetTextMessageHandler(previous_); }

  std::vector<std::string> messages;

 private:
  TTextMessageHandler previous_;
};

TEST_F(ScanErrorTest, AnExpressionOverTheLimitsEndsTheScanWithItsMessage) {
  tree.Add({"z/", "z/" + std::string(40, 'a') + "!.txt", "z/zz.txt"});
  view.Settings().RegexFilter.SetExpression("(a+)+", true, true);
  AddedLog added(view);
  view.AddFolder(tree.Root());
  EXPECT_EQ(Rows(), (Paths{"a.txt"}));  // found before the name the engine gives up on
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].empty());
  ExpectIdleAfterScan();
  EXPECT_EQ(added.calls.size(), 1u);  // the rows so far are announced
}

TEST_F(ScanErrorTest, AnExpressionWrittenDirectlyThatDoesNotCompileAddsNothing) {
  view.Settings().RegexFilter.Expression = "([a";
  view.Settings().RegexFilter.UseRegex = true;
  view.AddFolder(tree.Root());
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_EQ(messages.size(), 1u);
  ExpectIdleAfterScan();
  view.Settings().RegexFilter.SetExpression("", false, true);
  view.AddFolder(tree.Path("folder"));
  EXPECT_EQ(view.GetCount(), 2);
}

}  // namespace
