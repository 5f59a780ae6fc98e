/*
 * Runs TDirectoryScanner over real folder trees built on disk and checks what it reports, counts,
 * collects and sorts. Most tests set the scanner's filters and flags, attach callbacks, call
 * Execute and then compare the callback lines, the collected names or the counters. For a reported
 * entry the callbacks run in a fixed order: OnEntryFound, OnEntryFoundEx, OnFileFound and last
 * OnEntryChecked, which for a folder comes after its whole subtree. Later tests lower the
 * process's limit on open files or use a wide tree, to show that the results stay those of a plain
 * walk in byte order.
 */
#include "filelist/scan/directory_scanner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "filelist/folder_tree.h"

namespace {

// Every callback written down as one line, with the path below the tree's root.
class ScanLog {
 public:
  // Installs callbacks that capture this log, replacing any set before, so the log has to stay in
  // place and alive while the scanner executes. A test that wants a callback of its own must
  // assign it after creating the log.
  ScanLog(TDirectoryScanner& scanner, const FolderTree& tree) : root_(tree.Root()) {
    scanner.OnFolderEnter = [this](TDirectoryScanner&, const std::string& folder, const TScanCounters& c) {
      Write("enter " + Short(folder), c);
    };
    scanner.OnEntryFound = [this](TDirectoryScanner&, const std::string& name, const TScanCounters& c, bool folder) {
      Write(std::string(folder ? "folder " : "file ") + Short(name), c);
    };
    scanner.OnEntryFoundEx = [this](TDirectoryScanner&, const std::string& name, int64_t size, TDateTime,
                                    int64_t total, const TScanCounters&, bool) {
      lines_.push_back("ex " + Short(name) + " " + std::to_string(size) + " " + std::to_string(total));
    };
    scanner.OnFileFound = [this](TDirectoryScanner& sender, const std::string& name, TFileEntry& entry, int64_t,
                                 const TScanCounters&, bool) {
      // Written before the stop is set, so the entry that ends a walk is still the last line of
      // the log.
      lines_.push_back("found " + Short(name) + " as " + entry.Name);
      if (stop_at_ == Short(name)) sender.Stop = true;
    };
    scanner.OnEntryChecked = [this](TDirectoryScanner&, const std::string& folder, const std::string& name,
                                    const TScanCounters&) { lines_.push_back("checked " + Short(folder) + "|" + Short(name)); };
  }

  void StopAt(const std::string& name) { stop_at_ = name; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Only the lines that start with `kind`.
  std::vector<std::string> Lines(const std::string& kind) const {
    std::vector<std::string> picked;
    for (const std::string& line : lines_) {
      // The added space makes the kind a whole word, and searching from position 0 backwards tests
      // the start of the line without scanning the rest.
      if (line.rfind(kind + " ", 0) == 0) picked.push_back(line.substr(kind.size() + 1));
    }
    return picked;
  }

 private:
  // The root ends with a slash, which the "~/" stands in for: the root followed by "s/c.TXT"
  // becomes "~/s/c.TXT". A path outside the tree is kept as it is.
  std::string Short(const std::string& path) const {
    return path.rfind(root_, 0) == 0 ? "~/" + path.substr(root_.size()) : path;
  }
  // The bracketed counters are files matched, files seen, folders matched and folders seen, in
  // that order; the expected lines in the tests depend on it.
  void Write(const std::string& what, const TScanCounters& c) {
    lines_.push_back(what + " [" + std::to_string(c.FilesMatched) + " " + std::to_string(c.FilesSeen) + " " +
                     std::to_string(c.FoldersMatched) + " " + std::to_string(c.FoldersSeen) + "]");
  }

  std::string root_;
  std::string stop_at_;
  std::vector<std::string> lines_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(DirectoryScanner, AMissingFolderRaisesNothingAndAnEmptyOneOnlyItsEntry) {
  FolderTree tree{"file.txt", "empty/"};
  // A missing folder, a regular file and an empty path are refused alike: Execute returns false
  // and no callback runs.
  for (const std::string& missing : {tree.Path("gone"), tree.Path("file.txt"), std::string()}) {
    TDirectoryScanner scanner(missing, true);
    ScanLog log(scanner, tree);
    EXPECT_FALSE(scanner.Execute()) << missing;
    EXPECT_TRUE(log.Lines().empty());
  }
  TDirectoryScanner scanner(tree.Path("empty"), true);
  ScanLog log(scanner, tree);
  EXPECT_TRUE(scanner.Execute());
  EXPECT_EQ(log.Lines(), Lines{"enter ~/empty/ [0 0 0 0]"});
}

TEST(DirectoryScanner, SelectedExtensionsHiddenFoldersAndCounters) {
  FolderTree tree{"a.txt", ".h/", ".h/b.txt", "s/", "s/c.TXT", "s/d.log"};
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.NameFilter.SetSelectedText("TXT");
  ScanLog log(scanner, tree);
  ASSERT_TRUE(scanner.Execute());
  // The extension matches in either case. The folder s is seen before its files are read, hence
  // the final 1 in the second line, but it is not matched because folders are not reported. The
  // hidden folder leaves no trace in the counters.
  EXPECT_EQ(log.Lines("file"), (Lines{"~/a.txt [1 1 0 0]", "~/s/c.TXT [2 2 0 1]"}));
  EXPECT_EQ(log.Lines("enter").back(), "~/s/ [1 1 0 1]");
  EXPECT_EQ(scanner.FileNames(), (Lines{tree.Path("a.txt"), tree.Path("s/c.TXT")}));
  // Each file in the tree holds its own relative path as content: 5 bytes for "a.txt" and 7 for
  // "s/c.TXT". The rejected d.log adds nothing.
  EXPECT_EQ(scanner.TotalSize(), 5 + 7);
  EXPECT_EQ(log.Lines("checked").back(), "~/|~/s");  // d.log was seen: FilesSeen 3 after it
}

TEST(DirectoryScanner, FinalCountersOfAWalk) {
  FolderTree tree{"a.txt", ".h/", ".h/b.txt", "s/", "s/c.TXT", "s/d.log"};
  TScanCounters last;
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  // The last call comes for the folder s, after its subtree, so the copy kept here holds the
  // totals of the walk.
  scanner.OnEntryChecked = [&last](TDirectoryScanner&, const std::string&, const std::string&,
                                   const TScanCounters& counters) { last = counters; };
  ASSERT_TRUE(scanner.Execute());
  // These are a.txt, c.TXT and d.log: a file rejected by its extension still counts as seen, while
  // b.txt lies in a hidden folder that is not entered.
  EXPECT_EQ(last.FilesSeen, 3);
  EXPECT_EQ(last.FilesMatched, 2);
  EXPECT_EQ(last.FoldersSeen, 1);
  EXPECT_EQ(last.FoldersMatched, 0);
}

TEST(DirectoryScanner, EntriesComeInByteOrderWithEachSubtreeInPlace) {
  FolderTree tree{"b.txt", "B/", "B/x.txt", "a/", "a/z.txt", "a/Y.txt"};
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.ReportFolders = true;
  ScanLog log(scanner, tree);
  ASSERT_TRUE(scanner.Execute());
  // Upper case sorts before lower case in byte order, so B comes before a, and Y.txt before z.txt.
  // A folder is counted before it is entered, has size 0 and shows the total reached so far. The
  // total grows by each file's path length: 7, 14, 21 and finally 26 with the 5 bytes of b.txt.
  EXPECT_EQ(log.Lines(), (Lines{
                             "enter ~/ [0 0 0 0]",
                             "folder ~/B [0 0 1 1]",
                             "ex ~/B 0 0",
                             "found ~/B as B",
                             "enter ~/B/ [0 0 1 1]",
                             "file ~/B/x.txt [1 1 1 1]",
                             "ex ~/B/x.txt 7 7",
                             "found ~/B/x.txt as x.txt",
                             "checked ~/B/|~/B/x.txt",
                             "checked ~/|~/B",  // after its subtree
                             "folder ~/a [1 1 2 2]",
                             "ex ~/a 0 7",
                             "found ~/a as a",
                             "enter ~/a/ [1 1 2 2]",
                             "file ~/a/Y.txt [2 2 2 2]",
                             "ex ~/a/Y.txt 7 14",
                             "found ~/a/Y.txt as Y.txt",
                             "checked ~/a/|~/a/Y.txt",
                             "file ~/a/z.txt [3 3 2 2]",
                             "ex ~/a/z.txt 7 21",
                             "found ~/a/z.txt as z.txt",
                             "checked ~/a/|~/a/z.txt",
                             "checked ~/|~/a",
                             "file ~/b.txt [4 4 2 2]",
                             "ex ~/b.txt 5 26",
                             "found ~/b.txt as b.txt",
                             "checked ~/|~/b.txt",
                         }));
  EXPECT_EQ(scanner.FolderNames(), (Lines{tree.Path("B"), tree.Path("a")}));
}

TEST(DirectoryScanner, WhatIsReportedAndEntered) {
  FolderTree tree{"top.txt", "sub/", "sub/deep.txt", ".hidden/", ".hidden/h.txt", ".dot.txt"};
  struct Case {
    const char* name;
    bool recursive, report_files, report_folders, include_hidden;
    Lines reported;
    int32_t files_seen;
  };
  // What is reported and what is walked are separate: with files or both kinds turned off, the
  // walk still goes into sub and sees two files. Turning recursion off or hidden entries on does
  // change the number seen, to 1 and 4.
  const Case cases[] = {
      {"default", true, true, false, false, {"~/sub/deep.txt", "~/top.txt"}, 2},
      {"not recursive", false, true, false, false, {"~/top.txt"}, 1},
      {"folders too", true, true, true, false, {"~/sub", "~/sub/deep.txt", "~/top.txt"}, 2},
      {"folders only", true, false, true, false, {"~/sub"}, 2},
      {"nothing", true, false, false, false, {}, 2},
      {"hidden",
       true,
       true,
       false,
       true,
       {"~/.dot.txt", "~/.hidden/h.txt", "~/sub/deep.txt", "~/top.txt"},
       4},
  };
  for (const Case& c : cases) {
    TDirectoryScanner scanner(tree.Root(), c.recursive);
    scanner.ReportFiles = c.report_files;
    scanner.ReportFolders = c.report_folders;
    scanner.IncludeHidden = c.include_hidden;
    TScanCounters last;
    Lines reported;
    // Captures by reference the lists declared in this round of the loop, so each case starts with
    // empty results.
    scanner.OnEntryFound = [&](TDirectoryScanner&, const std::string& name, const TScanCounters&, bool) {
      reported.push_back("~/" + name.substr(tree.Root().size()));
    };
    scanner.OnEntryChecked = [&](TDirectoryScanner&, const std::string&, const std::string&,
                                 const TScanCounters& counters) { last = counters; };
    ASSERT_TRUE(scanner.Execute());
    EXPECT_EQ(reported, c.reported) << c.name;
    EXPECT_EQ(last.FilesSeen, c.files_seen) << c.name;
  }
}

TEST(DirectoryScanner, AFileWithoutExtensionFailsASelectedList) {
  FolderTree tree{"README", "notes.txt"};
  TDirectoryScanner scanner(tree.Root(), true);
  // The selection is accepted as a mask here and as a bare "txt" in other tests. README has no
  // extension to compare, so it fails.
  scanner.NameFilter.SetSelectedText("*.txt");
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path("notes.txt")});
}

TEST(DirectoryScanner, StopInOnFileFoundEndsEveryCallback) {
  FolderTree tree{"a/", "a/1.txt", "a/2.txt", "b/", "b/3.txt", "c.txt"};
  TDirectoryScanner scanner(tree.Root(), true);
  ScanLog log(scanner, tree);
  log.StopAt("~/a/1.txt");
  // A stop is not a failure, so Execute still returns true.
  EXPECT_TRUE(scanner.Execute());
  EXPECT_EQ(log.Lines().back(), "found ~/a/1.txt as 1.txt");
  EXPECT_TRUE(log.Lines("checked").empty());
  // The file whose callback asked for the stop is still collected, although its OnEntryChecked no
  // longer runs.
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path("a/1.txt")});
  // The next walk starts afresh.
  log.StopAt("");
  // Execute clears the Stop left by the first walk. The log is not cleared, so its one earlier
  // line adds to the four files found now.
  EXPECT_TRUE(scanner.Execute());
  EXPECT_EQ(log.Lines("found").size(), 1u + 4u);
}

TEST(DirectoryScanner, StopInAnEarlierCallbackSkipsTheLaterOnesOfTheSameEntry) {
  FolderTree tree{"a.txt", "b.txt"};
  TDirectoryScanner scanner(tree.Root(), true);
  ScanLog log(scanner, tree);
  // Replaces the log's own callback, so the stop comes in the first callback for a.txt and the
  // three later ones have to stay silent.
  scanner.OnEntryFound = [](TDirectoryScanner& sender, const std::string&, const TScanCounters&, bool) {
    sender.Stop = true;
  };
  EXPECT_TRUE(scanner.Execute());
  EXPECT_TRUE(log.Lines("ex").empty());
  EXPECT_TRUE(log.Lines("found").empty());
  EXPECT_TRUE(log.Lines("checked").empty());
}

TEST(DirectoryScanner, LinkedFoldersAreNeitherEnteredNorReportedNorCounted) {
  TempFolder outside;
  WriteBytes(outside / "secret.txt", "outside");
  FolderTree tree{"s/", "s/c.txt"};
  // Points back to the root of the tree; following it would walk the same folders again without
  // end.
  tree.Link("..", "s/loop");
  tree.Link(outside.path().string(), "out");
  tree.Link(outside / "secret.txt", "linked.txt");
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.ReportFolders = true;
  ScanLog log(scanner, tree);
  ASSERT_TRUE(scanner.Execute());
  // A linked file is reported under its own path with its target's data.
  EXPECT_EQ(log.Lines("found"), (Lines{"~/linked.txt as linked.txt", "~/s as s", "~/s/c.txt as c.txt"}));
  EXPECT_EQ(log.Lines("ex").front(), "~/linked.txt 7 7");
  // In byte order linked.txt and out come before s. The counters on entering s show one file and
  // one folder, which is s itself, so the linked folder out was not counted.
  EXPECT_EQ(log.Lines("enter"), (Lines{"~/ [0 0 0 0]", "~/s/ [1 1 1 1]"}));
  // These are linked.txt, s/c.txt and s; the two linked folders get no call.
  EXPECT_EQ(log.Lines("checked").size(), 3u);
}

TEST(DirectoryScanner, SpecialFilesAndDanglingLinksArePassedOverSilently) {
  FolderTree tree{"plain.txt"};
  tree.Fifo("pipe.txt");
  tree.Socket("sock.txt");
  tree.Link("gone.txt", "dangling.txt");
  tree.Link("/dev/null", "device.txt");
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.SkipBinary = true;  // would block on the FIFO if it were ever read
  ScanLog log(scanner, tree);
  ASSERT_TRUE(scanner.Execute());
  // The dangling link, the device link and the pipe sort before plain.txt, so the counters of 1
  // show that they were passed over without being counted as seen.
  EXPECT_EQ(log.Lines("file"), Lines{"~/plain.txt [1 1 0 0]"});
  EXPECT_EQ(log.Lines("checked"), Lines{"~/|~/plain.txt"});
}

TEST(DirectoryScanner, AStartFolderThatIsALinkIsWalked) {
  FolderTree tree{"real/", "real/a.txt"};
  tree.Link("real", "named");
  TDirectoryScanner scanner(tree.Path("named"), true);
  ASSERT_TRUE(scanner.Execute());
  // The names keep the path the scan was started with instead of the folder the link leads to.
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path("named/a.txt")});
}

TEST(DirectoryScanner, BinaryFilesAreSkippedWhenAskedButStillSeen) {
  FolderTree tree{"text.txt"};
  // The explicit length keeps the zero byte and what follows; without it the string would end
  // after "ab".
  WriteBytes(tree.Path("data.bin"), std::string("ab\0cd", 5));
  TScanCounters last;
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.SkipBinary = true;
  scanner.OnEntryChecked = [&last](TDirectoryScanner&, const std::string&, const std::string&,
                                   const TScanCounters& counters) { last = counters; };
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path("text.txt")});
  // The binary file is counted as seen and then left out of the matched count, the same as a file
  // rejected by its extension.
  EXPECT_EQ(last.FilesSeen, 2);
  EXPECT_EQ(last.FilesMatched, 1);
}

TEST(DirectoryScanner, TheBaseNameExpressionComesAfterTheExtension) {
  FolderTree tree{"report.txt", "report_old.txt", "report.log", "xreport.txt"};
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  // The expression is tested against the name without its extension and has to cover all of it.
  // The first alternative matches just the start of report_old, so the second must be tried too,
  // and xreport fails at its first letter. The right name does not help report.log, whose
  // extension is refused.
  scanner.RegexFilter.SetExpression("report|report_old", true, true);
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(scanner.FileNames(), (Lines{tree.Path("report.txt"), tree.Path("report_old.txt")}));
}

TEST(DirectoryScanner, AnExpressionOverTheLimitsEndsTheScanWithItsError) {
  FolderTree tree{"fine.txt"};
  // Forty letters can be split between the nested repeats in a vast number of ways, and the "!"
  // makes each of them fail, so matching runs into the limit instead of reaching an answer.
  WriteBytes(tree.Path(std::string(40, 'a') + "!.txt"), "x");
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.RegexFilter.SetExpression("(a+)+", true, true);
  EXPECT_THROW(scanner.Execute(), ERegexError);
}

TEST(DirectoryScanner, TotalSizeGoesBeyondThirtyTwoBits) {
  FolderTree tree{};
  // That is 5,368,709,120 bytes, above the 4,294,967,296 that 32 bits can count, so one file alone
  // already exceeds the range.
  const int64_t big = int64_t{5} << 30;
  for (const char* name : {"a.bin", "b.bin"}) {
    int fd = open(tree.Path(name).c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, big), 0);  // sparse: no disk space used
    close(fd);
  }
  int64_t last_total = 0;
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.OnFileFound = [&last_total](TDirectoryScanner&, const std::string&, TFileEntry& entry, int64_t total,
                                      const TScanCounters&, bool) {
    EXPECT_EQ(entry.Size, int64_t{5} << 30);
    last_total = total;
  };
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(last_total, 2 * big);
  EXPECT_EQ(scanner.TotalSize(), 2 * big);
}

TEST(DirectoryScanner, NamesThatAreNotUtf8KeepTheirBytes) {
  // The byte E9 followed by a dot is not valid UTF-8. The dot in the expression has to match this
  // single byte, and the name must come back unchanged.
  const std::string name = "caf\xE9.txt";  // Latin-1
  FolderTree tree{name};
  TDirectoryScanner scanner(tree.Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  scanner.RegexFilter.SetExpression("caf.", true, false);
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path(name)});
}

TEST(DirectoryScanner, ListsAndRecordsAreKeptOnlyWhenAsked) {
  FolderTree tree{"a.txt", "s/"};
  TDirectoryScanner lists_only(tree.Root(), true);
  lists_only.ReportFolders = true;
  // Turns off the records alone; the lists of names are still filled.
  lists_only.CollectRecords = false;
  ASSERT_TRUE(lists_only.Execute());
  EXPECT_EQ(lists_only.FileNames().size(), 1u);
  EXPECT_EQ(lists_only.FolderNames().size(), 1u);
  EXPECT_TRUE(lists_only.FileRecords().empty());
  EXPECT_TRUE(lists_only.FolderRecords().empty());

  TDirectoryScanner nothing(tree.Root(), true);
  nothing.ReportFolders = true;
  // Without the lists the records stay empty as well, but the callbacks go on: the two reports are
  // a.txt and the folder s.
  nothing.CollectLists = false;
  int reported = 0;
  nothing.OnFileFound = [&reported](TDirectoryScanner&, const std::string&, TFileEntry&, int64_t,
                                    const TScanCounters&, bool) { ++reported; };
  ASSERT_TRUE(nothing.Execute());
  EXPECT_EQ(reported, 2);
  EXPECT_TRUE(nothing.FileNames().empty());
  EXPECT_TRUE(nothing.FolderNames().empty());
  EXPECT_TRUE(nothing.FileRecords().empty());
}

namespace {

// The soft limit on open files lowered while it lives; raising it back is allowed to
// every process.
class LoweredFileLimit {
 public:
  // Lowers the soft limit and leaves the hard one, so that the destructor can restore it. The
  // limit holds for the whole process, other threads included, so the object should live no longer
  // than the call under test.
  explicit LoweredFileLimit(rlim_t limit) {
    if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) throw std::runtime_error("cannot read the file limit");
    rlimit lowered = saved_;
    // Takes the smaller value, so a soft limit that is already lower is not raised.
    lowered.rlim_cur = std::min(limit, saved_.rlim_cur);
    if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) throw std::runtime_error("cannot lower the file limit");
  }
  ~LoweredFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  LoweredFileLimit(const LoweredFileLimit&) = delete;
  LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

 private:
  rlimit saved_{};
};

// Every lower descriptor number is taken: the next open gets this one.
rlim_t NextDescriptor() {
  // The system hands out the lowest free number, so opening and closing a file reveals it. A limit
  // of n allows the numbers below n: using this result as the limit leaves no handle free, and
  // adding 1 leaves one. Nothing may be opened in between, or the number is out of date.
  const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open /dev/null");
  close(fd);
  return static_cast<rlim_t>(fd);
}

// Gives a folder its access back before the tree is removed.
class LockedFolder {
 public:
  explicit LockedFolder(std::string path) : path_(std::move(path)) { chmod(path_.c_str(), 0); }
  ~LockedFolder() { chmod(path_.c_str(), 0700); }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

 private:
  std::string path_;
};

}  // namespace

TEST(DirectoryScanner, ADeepTreeYieldsEveryFileUnderALowFileLimit) {
  // More levels than the limit of 128 handles used below, so a walk that kept each folder on the
  // way down open would run out.
  constexpr int kLevels = 300;
  FolderTree tree{};
  Lines expected;
  std::string folder;
  for (int level = 0; level < kLevels; ++level) {
    tree.Add({folder + "f.txt"});
    expected.push_back(tree.Path(folder + "f.txt"));
    folder += "d/";
    tree.Add({folder});
  }
  // The deepest folder gets a file too, making 301 files in 300 subfolders.
  tree.Add({folder + "f.txt"});
  expected.push_back(tree.Path(folder + "f.txt"));
  // Subfolders ("d") come before the file of their level.
  std::reverse(expected.begin(), expected.end());

  TDirectoryScanner scanner(tree.Root(), true);
  {
    // Covers the walk alone; the limit is back to normal before the results are compared and the
    // tree is removed.
    const LoweredFileLimit limit(128);
    ASSERT_TRUE(scanner.Execute());
  }
  ASSERT_EQ(scanner.FileNames().size(), expected.size());
  EXPECT_EQ(scanner.FileNames(), expected);
  // The start folder is not counted as seen, so this is the number of subfolders.
  EXPECT_EQ(scanner.Counters().FoldersSeen, kLevels);
  EXPECT_EQ(scanner.Counters().FoldersNotOpened, 0);
}

// Runs as root too: the limit binds every user.
TEST(DirectoryScanner, FoldersThatCannotBeOpenedAreCounted) {
  FolderTree tree{"a.txt", "s/", "s/b.txt", "t/", "t/c.txt"};
  // The sanitizers' type checks need a handle of their own the first time they meet a type:
  // a walk before the limit lets them meet every type of a walk.
  ASSERT_TRUE(TDirectoryScanner(tree.Root(), true).Execute());
  TDirectoryScanner scanner(tree.Root(), true);
  Lines checked;
  scanner.OnEntryChecked = [&](TDirectoryScanner&, const std::string&, const std::string& name,
                               const TScanCounters& counters) {
    checked.push_back(name.substr(tree.Root().size()) + " " + std::to_string(counters.FoldersNotOpened));
  };
  {
    // The start folder stays open while its entries are visited and holds the one free handle, so
    // neither s nor t can be opened.
    const LoweredFileLimit limit(NextDescriptor() + 1);  // the start folder's handle only
    ASSERT_TRUE(scanner.Execute());
  }
  EXPECT_EQ(scanner.FileNames(), Lines{tree.Path("a.txt")});
  // A folder that cannot be opened still gets its OnEntryChecked, with the count already raised.
  EXPECT_EQ(checked, (Lines{"a.txt 0", "s 1", "t 2"}));
  EXPECT_EQ(scanner.Counters().FoldersSeen, 2);
  EXPECT_EQ(scanner.Counters().FoldersNotOpened, 2);

  // Not even the start folder: the walk still ends normally, with the count.
  TDirectoryScanner closed_out(tree.Root(), true);
  int entered = 0;
  closed_out.OnFolderEnter = [&entered](TDirectoryScanner&, const std::string&, const TScanCounters&) { ++entered; };
  {
    const LoweredFileLimit limit(NextDescriptor());
    ASSERT_TRUE(closed_out.Execute());
  }
  // OnFolderEnter runs before the folder is opened, so it is called even though the opening fails.
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(closed_out.FileNames().empty());
  // The start folder counts here when it cannot be opened, although it is never part of
  // FoldersSeen.
  EXPECT_EQ(closed_out.Counters().FoldersNotOpened, 1);
}

TEST(DirectoryScanner, AFolderWithoutAccessIsCountedAndTheRestWalked) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  FolderTree tree{"a.txt", "locked/", "locked/x.txt", "open/", "open/y.txt"};
  // Declared after the tree and so destroyed first, which returns the access before the tree is
  // deleted.
  const LockedFolder locked(tree.Path("locked"));
  TDirectoryScanner scanner(tree.Root(), true);
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(scanner.FileNames(), (Lines{tree.Path("a.txt"), tree.Path("open/y.txt")}));
  EXPECT_EQ(scanner.Counters().FoldersSeen, 2);
  EXPECT_EQ(scanner.Counters().FoldersNotOpened, 1);
}

namespace {

class SortedRecords : public ::testing::Test {
 protected:
  // Sizes and times run against the names, so each key gives its own order.
  SortedRecords() : tree_{"b/", "a/"} {
    // The name is followed by the size in bytes and the modification time in seconds.
    Put("b/x.txt", 1, 300);
    Put("b/W.txt", 2, 200);
    Put("a/y.txt", 3, 100);
    Put("a/Z.txt", 4, 400);
  }

  // Scans afresh with the given settings and returns the paths below the root. It also checks that
  // names and records were sorted alike, and that a record's folder, with its slash, and its name
  // without extension add up to the full path.
  Lines Sorted(void (*configure)(TDirectoryScanner&)) {
    TDirectoryScanner scanner(tree_.Root(), true);
    configure(scanner);
    EXPECT_TRUE(scanner.Execute());
    Lines names;
    for (const std::string& path : scanner.FileNames()) names.push_back(path.substr(tree_.Root().size()));
    Lines from_records;
    for (const TScanRecord& record : scanner.FileRecords()) {
      from_records.push_back(record.FullPath.substr(tree_.Root().size()));
      EXPECT_EQ(record.Folder + record.NameOnly + ".txt", record.FullPath);
    }
    EXPECT_EQ(names, from_records);
    return names;
  }

 private:
  void Put(const std::string& name, size_t size, time_t seconds) {
    WriteBytes(tree_.Path(name), std::string(size, 'x'));
    // The first is the access time and the second the modification time. They are set after the
    // content is written, since writing would change them again.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    utimensat(AT_FDCWD, tree_.Path(name).c_str(), times, 0);
  }

  FolderTree tree_;
};

}  // namespace

TEST_F(SortedRecords, EachKeyGivesItsOrder) {
  // Without a key the order of the walk remains, where Z comes before y by its byte value. Sorting
  // by name ignores case and puts y first.
  EXPECT_EQ(Sorted([](TDirectoryScanner&) {}), (Lines{"a/Z.txt", "a/y.txt", "b/W.txt", "b/x.txt"}));
  // Folders stay grouped and the order ascending unless a test changes it, so both files of a come
  // before those of b.
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) { s.SortByName = true; }),
            (Lines{"a/y.txt", "a/Z.txt", "b/W.txt", "b/x.txt"}));
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) {
              s.SortByName = true;
              s.GroupByFolder = false;
            }),
            (Lines{"b/W.txt", "b/x.txt", "a/y.txt", "a/Z.txt"}));
  // By time the order is 100, 200, 300 and 400, taking files from both folders in turn.
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) {
              s.SortByDate = true;
              s.GroupByFolder = false;
            }),
            (Lines{"a/y.txt", "b/W.txt", "b/x.txt", "a/Z.txt"}));
  // Descending reverses the folders too.
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) {
              s.SortBySize = true;
              s.SortAscending = false;
            }),
            (Lines{"b/W.txt", "b/x.txt", "a/Z.txt", "a/y.txt"}));
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) {
              s.SortBySize = true;
              s.SortAscending = false;
              s.GroupByFolder = false;
            }),
            (Lines{"a/Z.txt", "a/y.txt", "b/W.txt", "b/x.txt"}));
  // The name wins over the other keys.
  EXPECT_EQ(Sorted([](TDirectoryScanner& s) {
              s.SortByName = s.SortBySize = true;
              s.GroupByFolder = false;
              s.SortAscending = false;
            }),
            (Lines{"a/Z.txt", "a/y.txt", "b/x.txt", "b/W.txt"}));
}

namespace {

// A tree wide and deep enough that folders and entries are read ahead on other threads:
// files and subfolders interleaved by name, extensions in both cases, a hidden folder.
class WideTree {
 public:
  WideTree() {
    for (int top = 0; top < 40; ++top) {
      const std::string folder = "d" + std::to_string(top) + "/";
      // The file dN.txt sorts right after the folder dN, so files and subtrees alternate at the
      // top level.
      tree_.Add({folder, "d" + std::to_string(top) + ".txt", folder + ".hidden/", folder + ".hidden/h.txt"});
      for (int sub = 0; sub < 3; ++sub) AddFiles(folder + "s" + std::to_string(sub) + "/");
      AddFiles(folder);
    }
  }

  const FolderTree& Tree() const { return tree_; }

  // What a walk for .txt files reports, found by plain recursion in byte order.
  Lines Expected() const { return Expected(tree_.Root()); }

 private:
  void AddFiles(const std::string& folder) {
    tree_.Add({folder});
    for (int file = 0; file < 45; ++file) {
      // The three endings take turns, so of 45 files 15 are .log and 30 should be found by a
      // search for txt.
      static const char* const kExtensions[] = {".txt", ".log", ".TXT"};
      tree_.Add({folder + "f" + std::to_string(file) + kExtensions[file % 3]});
    }
  }

  static Lines Expected(const std::string& folder) {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The iterator gives no particular order; sorting the strings gives the byte order expected of
    // the scanner. Hidden entries are dropped in the loop, which also keeps the recursion out of
    // .hidden.
    std::sort(names.begin(), names.end());
    Lines found;
    for (const std::string& name : names) {
      const std::string path = folder + name;
      if (name[0] == '.') continue;
      if (std::filesystem::is_directory(path)) {
        const Lines below = Expected(path + "/");
        found.insert(found.end(), below.begin(), below.end());
      } else if (name.size() > 4 && (name.ends_with(".txt") || name.ends_with(".TXT"))) {
        found.push_back(path);
      }
    }
    return found;
  }

  FolderTree tree_{};
};

}  // namespace

TEST(DirectoryScanner, AWideTreeIsReportedInTheOrderOfAPlainWalk) {
  const WideTree wide;
  TDirectoryScanner scanner(wide.Tree().Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  int64_t sizes = 0;
  scanner.OnFileFound = [&](TDirectoryScanner&, const std::string& name, TFileEntry& entry, int64_t,
                            const TScanCounters&, bool) {
    EXPECT_EQ(entry.Name, name.substr(name.rfind('/') + 1));
    sizes += entry.Size;
  };
  ASSERT_TRUE(scanner.Execute());
  const Lines expected = wide.Expected();
  EXPECT_EQ(scanner.FileNames(), expected);
  int64_t expected_sizes = 0;  // every file holds its own path below the root
  // For example, "d0/s1/f0.txt" holds 12 bytes.
  for (const std::string& path : expected) expected_sizes += static_cast<int64_t>(path.size() - wide.Tree().Root().size());
  EXPECT_EQ(sizes, expected_sizes);
  EXPECT_EQ(scanner.TotalSize(), expected_sizes);
  // Each of the 40 top folders has three subfolders, which gives 160; the .hidden folders are not
  // counted.
  EXPECT_EQ(scanner.Counters().FoldersSeen, 40 * 4);
  // All 7240 visible files count as seen, the .log files among them, though 4840 are reported.
  EXPECT_EQ(scanner.Counters().FilesSeen, 40 + 40 * 4 * 45);
}

TEST(DirectoryScanner, AStopInAWideTreeEndsTheWalkAtOnce) {
  const WideTree wide;
  TDirectoryScanner scanner(wide.Tree().Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  int found = 0;
  int after_stop = 0;
  scanner.OnFileFound = [&](TDirectoryScanner& sender, const std::string&, TFileEntry&, int64_t,
                            const TScanCounters&, bool) {
    // Checked before the stop is set below, so the 500th call does not count itself.
    if (sender.Stop) ++after_stop;
    if (++found == 500) sender.Stop = true;
  };
  scanner.OnFolderEnter = [&](TDirectoryScanner& sender, const std::string&, const TScanCounters&) {
    if (sender.Stop) ++after_stop;
  };
  ASSERT_TRUE(scanner.Execute());
  EXPECT_EQ(found, 500);
  EXPECT_EQ(after_stop, 0);
  const Lines expected = wide.Expected();
  // Whatever was read ahead when the stop came must not reach the list: it ends with the file that
  // caused the stop.
  EXPECT_EQ(scanner.FileNames(), Lines(expected.begin(), expected.begin() + 500));
}

TEST(DirectoryScanner, AWideTreeUnderALowFileLimitYieldsEveryFile) {
  const WideTree wide;
  TDirectoryScanner scanner(wide.Tree().Root(), true);
  scanner.NameFilter.SetSelectedText("txt");
  {
    // Leaves about a dozen handles for a tree of 161 visible folders, the root included. Reading
    // ahead has to make do with them, and running short must not cost a folder, as the zero in
    // FoldersNotOpened confirms.
    const LoweredFileLimit limit(NextDescriptor() + 12);
    ASSERT_TRUE(scanner.Execute());
  }
  EXPECT_EQ(scanner.FileNames(), wide.Expected());
  EXPECT_EQ(scanner.Counters().FoldersNotOpened, 0);
}
