/*
 * Runs real conversions in a temporary folder and compares three things afterwards: the status of
 * each row, the text of its status cell, and the bytes of source and target on disk. The fixture
 * holds a file list, a job and the naming rules; a test changes these, adds rows and then starts a
 * run over chosen row numbers. Faults come from a hook on opening files or from a progress object
 * that throws, and questions are answered by prepared clicks. Sources have to exist on disk before
 * their row is added, because adding a row reads the file's entry.
 */
#include "app/conversion/conversion_run.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/conversion/progress_window.h"
#include "app/conversion/run_progress.h"
#include "filelist/widgets/file_list_model.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/gui/modal_answers.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/file_paths.h"
#include "text/strings/fixed_tokens.h"

namespace {

namespace fs = std::filesystem;

// With LF as the output break, the first text changes from 6 bytes to 4 and the second comes out
// as it went in, which is how the cases tell written from unchanged.
constexpr const char* kCrLfText = "a\r\nb\r\n";
constexpr const char* kLfText = "a\nb\n";
constexpr const char* kOldTarget = "old target";

// What stands at the source path when the row is added and the run starts.
enum class TSource { Text, Missing, Folder, Fifo };
// Which kind of file opening the hook refuses during the run.
enum class TSeam { None, ReadFails, WriteFails };

// One row of the table below: the state before the run, the settings and answers, then the status
// and the bytes expected after it. Null pointers stand for something absent, which differs from an
// empty text.
struct RunCase {
  const char* name;
  TSource source;
  const char* source_bytes;
  const char* target;  // inside the test folder; nullptr: no name can be built
  const char* existing_target;
  bool progress;
  std::optional<QMessageBox::StandardButton> answer;  // nullopt with a question: the window button
  bool question;
  TSeam seam;
  bool delete_source;
  bool write_only_when_changed;
  TJobStatus status;
  const char* source_after;  // nullptr: gone
  const char* target_after;  // nullptr: absent
};

// Releases a reader that would block on the FIFO, so that a fault fails the test instead of
// hanging it.
class TFifoReleaser {
 public:
  explicit TFifoReleaser(std::string fifo) : fifo_(std::move(fifo)), thread_([this] { Run(); }) {}
  // The flag is set before the join, so a run that did not block ends the wait within about 10 ms
  // instead of the full five seconds.
  ~TFifoReleaser() {
    done_ = true;
    thread_.join();
  }

 private:
  void Run() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done_) return;
    // Opening a FIFO for writing without blocking succeeds only if a reader is there. That
    // releases a reader stuck in open, and closing again gives it an end of file.
    const int writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }

  std::string fifo_;
  std::atomic<bool> done_{false};
  // Declared last because members are built in declaration order: the thread starts at once and
  // uses the path and the flag.
  std::thread thread_;
};

// Holds the refusing hook for one scope and puts the former one back. The hook is global, so one
// left behind would break the tests that follow.
class TFileOpenSeam {
 public:
  explicit TFileOpenSeam(TSeam seam)
      : saved_(SetFileOpenHook(seam == TSeam::None ? TFileOpenHook()
                                                   : [seam](const std::string&, TFileAccess access) {
                                                       // Returning false refuses the opening. With
                                                       // ReadFails the write access still passes, and the
                                                       // other way round, so each case fails at exactly one
                                                       // step.
                                                       return access != (seam == TSeam::ReadFails ? TFileAccess::Read
                                                                                                  : TFileAccess::Write);
                                                     })) {}
  ~TFileOpenSeam() { SetFileOpenHook(saved_); }

 private:
  TFileOpenHook saved_;
};

std::optional<std::string> BytesAt(const std::string& path) {
  // Looks at the link itself and not at what it leads to, so only a path with nothing at it gives
  // nullopt. An empty file gives an empty text instead.
  if (!fs::exists(fs::symlink_status(path))) return std::nullopt;
  return ReadBytes(path);
}

// Found by the test library through the argument's type, so a failing case prints its name and not
// the raw bytes of the structure.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// Records what the run reports and can stop it or break it at a row, as a user or a fault would.
class TRecordingProgress : public TRunProgress {
 public:
  std::vector<std::string> targets;
  int cancel_after = 0;  // 1-based count of files; 0: never
  int throw_at = 0;

  void Update(const std::string&, const std::string& target) override {
    // Recorded before the throw, so the count includes the row that breaks: with throw_at at 2,
    // the first row is finished and the second one fails.
    targets.push_back(target);
    if (static_cast<int>(targets.size()) == throw_at) throw std::runtime_error("the naming broke");
  }
  // Agrees to each overwrite without a dialog, so tests using this object need no prepared
  // answers.
  bool ConfirmOverwrite(const std::string&) override { return true; }
  // Turns true during the update of the row that reaches the count and stays true, since the list
  // of targets only grows.
  bool Cancelled() const override { return cancel_after > 0 && static_cast<int>(targets.size()) >= cancel_after; }
};

class ConversionRunTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Each result beside its source, under the source's name with the extension "out".
  void SetUp() override {
    naming.NameTemplate = kSameAsSourceToken;
    naming.Extension = "out";
    job.OutputLineBreakKind = lbLF;
    list.Clear();
    // The status column has to come first, because StatusCell reads cell 0.
    list.AddColumn(fcStatus, true, 80);
  }

  std::string Path(const std::string& name) const { return folder / name; }

  // The outcome of reading the entry is not looked at, so a path with nothing at it gets a row
  // too; the missing-source cases depend on that.
  void AddRow(const std::string& path) {
    TFileEntry entry;
    ReadFileEntry(path, entry);
    list.AppendRow(path, entry, false);
  }

  std::string AddTextRow(const std::string& name, const std::string& bytes) {
    const std::string source = Path(name);
    // Written before the row is added, so that the row starts with the file's real size.
    WriteBytes(source, bytes);
    AddRow(source);
    return source;
  }

  // The names a run makes for a target given as a path.
  void NameAs(const std::string& target) {
    std::string folder_part, name, extension;
    ASSERT_TRUE(SplitPathAtLast(target, folder_part, name, extension));
    naming.OutputFolder = folder_part;
    naming.NameTemplate = name;
    naming.Extension = extension;
  }

  TIntegerArray AllRows() const {
    TIntegerArray rows;
    for (int32_t row = 0; row < list.List().GetCount(); ++row) rows.push_back(row);
    return rows;
  }

  // The rows through a run, with the window's progress window when asked.
  void Run(bool with_window, const TIntegerArray& rows) {
    // Created ahead of the run and destroyed after it, since the run holds a plain pointer to it.
    // Without a window that pointer is null, which makes the run unattended: it asks nothing and
    // writes over existing targets.
    std::unique_ptr<TProgressWindow> window;
    if (with_window) {
      window = std::make_unique<TProgressWindow>(nullptr, static_cast<int32_t>(rows.size()));
      window->Start();
    }
    TConversionRun run(list, job, naming, window.get());
    run.Run(rows);
  }
  void Run(bool with_window) { Run(with_window, AllRows()); }

  TJobStatus Status(int32_t row) const { return list.List().Item(row).Status; }
  std::string StatusCell(int32_t row) const { return list.CellText(row, 0); }

  TempFolder folder;
  TFileListModel list;
  TTextJob job;
  TOutputNaming naming;
};

class ConversionRunCaseTest : public ConversionRunTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ConversionRunCaseTest, GivesTheStatusItsTextAndTheBytesOnDisk) {
  const RunCase& c = GetParam();
  const std::string source = Path("src.txt");
  // "sub/../src.txt" only resolves if "sub" exists.
  fs::create_directory(Path("sub"));
  switch (c.source) {
    case TSource::Text: WriteBytes(source, c.source_bytes); break;
    case TSource::Missing: break;
    case TSource::Folder: fs::create_directory(source); break;
    case TSource::Fifo: ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0); break;
  }
  const std::string target = c.target ? Path(c.target) : "";
  // The link is made before the run and leads to the source, so writing to this target writes the
  // source.
  if (c.target && std::string(c.target) == "link.txt") fs::create_symlink(source, target);
  if (c.existing_target) WriteBytes(target, c.existing_target);
  // An empty name and extension name nothing.
  if (c.target) {
    NameAs(target);
  } else {
    naming.NameTemplate = "";
    naming.Extension = "";
  }
  naming.DeleteSource = c.delete_source;
  job.WriteOnlyWhenChanged = c.write_only_when_changed;
  AddRow(source);

  std::vector<TModalAnswers::TAction> actions;
  // The list of clicks stays empty when no question is expected, and the number of questions seen
  // is compared further down.
  if (c.question) actions.push_back(c.answer ? ClickButton(*c.answer) : CloseBox());
  TModalAnswers answers(actions);
  {
    // Cases without a FIFO give the releaser a path that does not exist, so its attempt to open
    // would simply fail. The inner scope ends both the hook and the thread before the disk is
    // examined.
    const TFifoReleaser releaser(c.source == TSource::Fifo ? source : Path("no fifo"));
    const TFileOpenSeam seam(c.seam);
    Run(c.progress);
  }

  EXPECT_EQ(answers.Texts().size(), c.question ? 1u : 0u);
  EXPECT_EQ(Status(0), c.status);
  EXPECT_EQ(StatusCell(0), list.Display().GetStatusText(c.status));
  // Guards the comparison above, which two empty texts would also pass.
  EXPECT_FALSE(StatusCell(0).empty());
  // Only a text source has known bytes to compare; a folder or a FIFO must not be read here.
  if (c.source == TSource::Text) {
    EXPECT_EQ(BytesAt(source), c.source_after ? std::optional<std::string>(c.source_after) : std::nullopt);
  }
  if (c.target) {
    EXPECT_EQ(BytesAt(target), c.target_after ? std::optional<std::string>(c.target_after) : std::nullopt);
  }
  // Written through, the link stays a link.
  if (c.target && std::string(c.target) == "link.txt") {
    EXPECT_TRUE(fs::is_symlink(target));
  }
}

constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;
// Names the missing answer for the table: with a question expected, it means the box is closed by
// its window button, which counts as a refusal.
constexpr std::nullopt_t WindowButton = std::nullopt;

// The cases with source deletion switched on mark its limits. A failed write keeps the source. An
// unchanged text is still copied to out.txt, so its source may go; with write-only-when-changed
// there is no out.txt, and deleting would lose the only copy. A target that is the source under
// another spelling or through a link is converted in place and has to survive, although the two
// paths differ as texts.
INSTANTIATE_TEST_SUITE_P(
    ConversionRun, ConversionRunCaseTest,
    testing::Values(
        RunCase{"written", TSource::Text, kCrLfText, "out.txt", nullptr, false, {}, false, TSeam::None, false, false,
                jsWritten, kCrLfText, kLfText},
        RunCase{"source_gone", TSource::Missing, nullptr, "out.txt", nullptr, false, {}, false, TSeam::None, false,
                false, jsSourceMissing, nullptr, nullptr},
        RunCase{"source_is_a_folder", TSource::Folder, nullptr, "out.txt", nullptr, false, {}, false, TSeam::None,
                false, false, jsSourceMissing, nullptr, nullptr},
        RunCase{"no_name", TSource::Text, kCrLfText, nullptr, nullptr, false, {}, false, TSeam::None, false, false,
                jsNamingFailed, kCrLfText, nullptr},
        RunCase{"fifo_never_opened", TSource::Fifo, nullptr, "out.txt", nullptr, true, {}, false, TSeam::None, false,
                false, jsLoadFailed, nullptr, nullptr},
        RunCase{"unreadable_source", TSource::Text, kCrLfText, "out.txt", nullptr, true, {}, false, TSeam::ReadFails,
                false, false, jsLoadFailed, kCrLfText, nullptr},
        RunCase{"overwrite_yes", TSource::Text, kCrLfText, "out.txt", kOldTarget, true, Yes, true, TSeam::None, false,
                false, jsWritten, kCrLfText, kLfText},
        RunCase{"overwrite_no", TSource::Text, kCrLfText, "out.txt", kOldTarget, true, No, true, TSeam::None, false,
                false, jsOverwriteRefused, kCrLfText, kOldTarget},
        RunCase{"overwrite_question_closed", TSource::Text, kCrLfText, "out.txt", kOldTarget, true, WindowButton, true,
                TSeam::None, false, false, jsOverwriteRefused, kCrLfText, kOldTarget},
        RunCase{"unattended_writes_over", TSource::Text, kCrLfText, "out.txt", kOldTarget, false, {}, false,
                TSeam::None, false, false, jsWritten, kCrLfText, kLfText},
        RunCase{"write_fails_old_file_intact", TSource::Text, kCrLfText, "out.txt", kOldTarget, false, {}, false,
                TSeam::WriteFails, true, false, jsWriteFailed, kCrLfText, kOldTarget},
        RunCase{"written_then_source_deleted", TSource::Text, kCrLfText, "out.txt", nullptr, false, {}, false,
                TSeam::None, true, false, jsWritten, nullptr, kLfText},
        RunCase{"unchanged_then_source_deleted", TSource::Text, kLfText, "out.txt", nullptr, false, {}, false,
                TSeam::None, true, false, jsUnchanged, nullptr, kLfText},
        RunCase{"nothing_written_keeps_source", TSource::Text, kLfText, "out.txt", nullptr, false, {}, false,
                TSeam::None, true, true, jsNothingWritten, kLfText, nullptr},
        RunCase{"dot_spelling_is_the_source", TSource::Text, kCrLfText, "./src.txt", nullptr, false, {}, false,
                TSeam::None, true, false, jsWritten, kLfText, kLfText},
        RunCase{"dot_dot_spelling_is_the_source", TSource::Text, kCrLfText, "sub/../src.txt", nullptr, false, {},
                false, TSeam::None, true, false, jsWritten, kLfText, kLfText},
        RunCase{"link_to_the_source", TSource::Text, kCrLfText, "link.txt", nullptr, false, {}, false, TSeam::None,
                true, false, jsWritten, kLfText, kLfText}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(ConversionRunTest, AnswersToAllHoldForTheRestOfTheRun) {
  for (QMessageBox::StandardButton answer : {QMessageBox::YesToAll, QMessageBox::NoToAll}) {
    list.Clear();
    std::vector<std::string> targets;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "f" + std::to_string(i);
      AddTextRow(name + ".txt", kCrLfText);
      targets.push_back(Path(name + ".out"));
      WriteBytes(targets.back(), kOldTarget);
    }
    // One click is prepared for three existing targets, so the answer to the first question has to
    // settle the other two.
    TModalAnswers answers({ClickButton(answer)});
    Run(true);
    EXPECT_EQ(answers.Texts().size(), 1u);
    for (int row = 0; row < 3; ++row) {
      const bool yes = answer == QMessageBox::YesToAll;
      EXPECT_EQ(Status(row), yes ? jsWritten : jsOverwriteRefused) << row;
      EXPECT_EQ(ReadBytes(targets[row]), yes ? kLfText : kOldTarget) << row;
    }
  }
}

TEST_F(ConversionRunTest, WritingInPlaceAsksFirstThenReadsTheRowAgain) {
  naming.WriteToSource = true;
  list.AddColumn(fcLineBreak, true, 80);
  const std::string source = Path("in place.txt");
  WriteBytes(source, "x\r\ny\r\nz\r\n");
  AddRow(source);
  TModalAnswers answers({ClickButton(QMessageBox::Yes)});
  Run(true);
  ASSERT_EQ(answers.Texts().size(), 1u);
  // The question has to name the file that is about to be replaced, which in place is the source
  // itself.
  EXPECT_NE(answers.Texts()[0].find(source), std::string::npos);
  EXPECT_EQ(ReadBytes(source), "x\ny\nz\n");
  const TFileItem& row = list.List().Item(0);
  EXPECT_EQ(row.Status, jsWritten);
  // Three lines of 3 bytes became three of 2, so 9 turned into 6. The row was filled before the
  // run, so a 6 here means it was read again after the write.
  EXPECT_EQ(row.Size, 6);
  EXPECT_EQ(list.List().Results.TextStats[row.TextStatsSlot].LineBreak, lbLF);
}

TEST_F(ConversionRunTest, WritingInPlaceThroughALinkConvertsTheFileItLeadsTo) {
  naming.WriteToSource = true;
  fs::create_directory(Path("data"));
  fs::create_directory(Path("links"));
  WriteBytes(Path("data/real.txt"), kCrLfText);
  // The link is relative and therefore resolves from "links", not from the current folder. Its
  // text must come out of the run unchanged.
  fs::create_symlink("../data/real.txt", Path("links/link.txt"));
  AddRow(Path("links/link.txt"));
  Run(false);
  EXPECT_TRUE(fs::is_symlink(Path("links/link.txt")));
  EXPECT_EQ(fs::read_symlink(Path("links/link.txt")), "../data/real.txt");
  EXPECT_EQ(ReadBytes(Path("data/real.txt")), kLfText);
  const TFileItem& row = list.List().Item(0);
  EXPECT_EQ(row.Status, jsWritten);
  // The size is that of the converted file, 4 bytes, and not the 16 characters of the link's own
  // text.
  EXPECT_EQ(row.Size, 4);
}

TEST_F(ConversionRunTest, UnattendedRunsLeaveTheRowAsItWas) {
  naming.WriteToSource = true;
  const std::string source = Path("batch.txt");
  WriteBytes(source, kCrLfText);
  AddRow(source);
  TConversionRun run(list, job, naming, nullptr);
  // With refreshing off the file is converted all the same, but the row keeps the size it was
  // added with: 6, although the file now has 4 bytes.
  run.RefreshRows = false;
  run.Run(AllRows());
  EXPECT_EQ(ReadBytes(source), kLfText);
  EXPECT_EQ(list.List().Item(0).Size, 6);
}

TEST_F(ConversionRunTest, CountersFollowTheRowsAndOnlyTheRunCreatesFolders) {
  AddTextRow("a.txt", kCrLfText);
  AddTextRow("b.txt", kCrLfText);
  AddTextRow("c.txt", kCrLfText);
  naming.OutputFolder = Path("made");
  naming.NameTemplate = "%NAME%_%INDEX%_of_%TOTAL%";
  const std::string target = Path("made/c_3_of_3.out");
  // Working out a name touches nothing on disk, so a caller can show a target without creating its
  // folder.
  EXPECT_EQ(NameTarget(naming, Path("c.txt"), 3, 3, Now()), target);
  EXPECT_FALSE(fs::exists(Path("made")));

  TRecordingProgress progress;
  TConversionRun run(list, job, naming, &progress);
  // Row 2 alone is run and still becomes "c_3_of_3": the index is the row's place in the list
  // counted from 1, and the total is the length of the list, not the number of rows in this run.
  run.Run({2});
  EXPECT_EQ(progress.targets, (std::vector<std::string>{target}));
  EXPECT_EQ(Status(0), 0);
  EXPECT_EQ(Status(2), jsWritten);
  EXPECT_EQ(ReadBytes(target), kLfText);
  // Exactly one file in the new folder also shows that nothing temporary was left beside the
  // result.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("made")), {}), 1);
}

TEST_F(ConversionRunTest, CancelStopsAfterTheCurrentRow) {
  for (int i = 1; i <= 4; ++i) AddTextRow("r" + std::to_string(i) + ".txt", kCrLfText);
  TRecordingProgress progress;
  progress.cancel_after = 2;
  TConversionRun run(list, job, naming, &progress);
  run.Run(AllRows());
  // The count reaches 2 while the second row is being handled, and that row is still finished.
  // Status 0 marks the rows the run did not get to.
  const std::vector<TJobStatus> statuses{jsWritten, jsWritten, 0, 0};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Status(row), statuses[row]) << row;
    EXPECT_EQ(fs::exists(Path("r" + std::to_string(row + 1) + ".out")), row < 2) << row;
  }
  EXPECT_EQ(StatusCell(2), UIStrings[187]);
}

TEST_F(ConversionRunTest, AnUnreadableSourceLetsTheRunGoOn) {
  AddTextRow("locked.txt", kCrLfText);
  AddTextRow("free.txt", kCrLfText);
  const std::string locked = Path("locked.txt");
  // Refuses one path for reading and writing alike and lets the others through. The saved hook
  // goes back before the result is read.
  const TFileOpenHook saved = SetFileOpenHook([&](const std::string& path, TFileAccess) { return path != locked; });
  Run(false);
  SetFileOpenHook(saved);
  EXPECT_EQ(Status(0), jsLoadFailed);
  EXPECT_EQ(Status(1), jsWritten);
  EXPECT_EQ(ReadBytes(Path("free.out")), kLfText);
}

TEST_F(ConversionRunTest, OtherErrorsEndTheRunAndKeepTheStatusesSoFar) {
  AddTextRow("one.txt", kCrLfText);
  AddTextRow("two.txt", kCrLfText);
  TRecordingProgress progress;
  progress.throw_at = 2;
  TConversionRun run(list, job, naming, &progress);
  // An unreadable file only fails its own row, but an error of another kind leaves Run and skips
  // the remaining rows.
  EXPECT_THROW(run.Run(AllRows()), std::runtime_error);
  EXPECT_EQ(Status(0), jsWritten);
  EXPECT_EQ(Status(1), 0);
  // The flag has to be off in the test's own job even though the run ended by an exception, or a
  // later unattended run with the same job could ask.
  EXPECT_FALSE(job.ConfirmOverwrite);
}

struct BinaryCase {
  const char* name;
  // A string object and not a character pointer, because the samples contain zero bytes that would
  // end a C string early.
  std::string bytes;
};

// An executable's start, a picture's start and noise: what a folder holds beside its texts.
std::vector<BinaryCase> BinaryCases() {
  std::string noise;
  // A fixed seed gives the same 3000 bytes on each run, so a failure can be repeated. The unsigned
  // product wraps around by definition, and the shift takes the byte at bits 16 to 23.
  uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245 + 12345;
    noise.push_back(static_cast<char>(seed >> 16));
  }
  // The explicit lengths of 24, 20 and 18 keep the zero bytes, where the plain constructor would
  // stop at the first. "\x7F" is a literal of its own because the E of "ELF" would otherwise be
  // read as another hex digit. The line breaks inside give a conversion something to change, so a
  // file that was not skipped would show it.
  return {{"elf", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0\x01\0\0\0", 24) + "\r\n"},
          {"png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20) + "\n\n"},
          {"noise", noise},
          {"text_with_a_zero_byte", std::string("ASCII text:\0:end\r\n", 18)}};
}

TEST_F(ConversionRunTest, ABinaryFileIsLeftAsItIsWhileTheEncodingIsDetected) {
  naming.WriteToSource = true;
  const std::vector<BinaryCase> cases = BinaryCases();
  for (const BinaryCase& c : cases) AddTextRow(std::string(c.name) + ".bin", c.bytes);
  // Added after the binary samples, so its row number equals their count.
  const std::string text = AddTextRow("text.txt", kCrLfText);
  Run(false);
  for (size_t row = 0; row < cases.size(); ++row) {
    EXPECT_EQ(Status(static_cast<int32_t>(row)), jsBinarySkipped) << cases[row].name;
    EXPECT_EQ(ReadBytes(Path(std::string(cases[row].name) + ".bin")), cases[row].bytes) << cases[row].name;
    // Skipping a binary file is not a failure, so a batch run over a mixed folder can still
    // succeed.
    EXPECT_FALSE(IsFailedStatus(jsBinarySkipped));
  }
  EXPECT_EQ(StatusCell(0), UIStrings[453] + " - BINARY");
  EXPECT_EQ(Status(static_cast<int32_t>(cases.size())), jsWritten);
  EXPECT_EQ(ReadBytes(text), kLfText);

  // In place under the progress window: nobody is asked about replacing a binary file.
  {
    // No click is prepared, since a skipped file must not reach the overwrite question.
    TModalAnswers answers({});
    Run(true, {0, 1});
    EXPECT_TRUE(answers.Texts().empty());
  }
  EXPECT_EQ(Status(0), jsBinarySkipped);
  EXPECT_EQ(ReadBytes(Path("elf.bin")), cases[0].bytes);

  // An input encoding the user chose is taken as given.
  job.InputCodePage = cpIso8859_1;
  // Clears the status left by the earlier runs before the row is run once more.
  list.SetItemStatus(0, 0);
  // ISO-8859-1 gives a character to each byte, so the sample loads, and its final CR LF becomes
  // LF. That is enough to make the bytes differ.
  Run(false, {0});
  EXPECT_EQ(Status(0), jsWritten);
  EXPECT_NE(ReadBytes(Path("elf.bin")), cases[0].bytes);
}

// Files too large to be read in one piece are converted piece by piece, under the same rules.
TEST_F(ConversionRunTest, LargeFilesAreConvertedOrSkippedLikeSmallOnes) {
  job.OutputCodePage = cpUtf8;
  naming.DeleteSource = true;
  std::string text;
  std::string expected;
  // 262144 repeats of 6 bytes give about 1.5 MiB of input, and of 4 bytes exactly 1 MiB of
  // expected output.
  for (int i = 0; i < (1 << 18); ++i) {
    text += kCrLfText;
    expected += kLfText;
  }
  std::string binary = text;
  // The only zero byte sits 10 bytes before the end, so it is met after earlier pieces have gone
  // through. What was produced up to then has to be thrown away and the source kept, although
  // deletion is switched on.
  binary.insert(binary.size() - 10, 1, '\0');
  AddTextRow("text.txt", text);
  AddTextRow("data.bin", binary);
  Run(false);
  EXPECT_EQ(Status(0), jsWritten);
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
  EXPECT_TRUE(ReadBytes(Path("text.out")) == expected);
  EXPECT_FALSE(FileExistsUTF8(Path("text.txt")));
  EXPECT_EQ(Status(1), jsBinarySkipped);
  EXPECT_TRUE(ReadBytes(Path("data.bin")) == binary);
  EXPECT_EQ(folder.EntryCount(), 2u);  // no result for the binary file, no temporary file
}

struct SharedRunCase {
  const char* name;
  bool write_to_source;
  bool delete_source;
  std::vector<std::string> rows;  // sources, by name in the test folder; "link" is a link to a.txt
  std::vector<TJobStatus> statuses;
  std::vector<std::pair<std::string, std::string>> files_after;  // name, bytes; empty: gone
};

TEST_F(ConversionRunTest, EachSourceIsConvertedOnceAndEachTargetWrittenOnce) {
  const std::string kA = "a\r\n";
  const std::string kB = "b\r\n";
  // In place, the second row of a pair finds its file already converted and writes nothing, even
  // when it is named through a link. With one shared target, b.txt is refused because a.txt has
  // just written it, and b.txt then keeps its bytes despite the deletion setting. When a.txt is
  // listed twice, the first row deletes it and the second finds it gone.
  const std::vector<SharedRunCase> cases{
      {"one file named twice, in place", true, false, {"a.txt", "a.txt"}, {jsWritten, jsNothingWritten},
       {{"a.txt", "a\n"}}},
      {"a file and a link to it, in place", true, false, {"a.txt", "link"}, {jsWritten, jsNothingWritten},
       {{"a.txt", "a\n"}}},
      {"two sources, one target, sources deleted", false, true, {"a.txt", "b.txt"}, {jsWritten, jsOverwriteRefused},
       {{"merged.out", "a\n"}, {"a.txt", ""}, {"b.txt", kB}}},
      {"one file named twice, one target", false, true, {"a.txt", "a.txt"}, {jsWritten, jsSourceMissing},
       {{"merged.out", "a\n"}, {"a.txt", ""}}},
  };
  for (const SharedRunCase& c : cases) {
    list.Clear();
    list.AddColumn(fcStatus, true, 80);
    for (const fs::path& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry);
    WriteBytes(Path("a.txt"), kA);
    WriteBytes(Path("b.txt"), kB);
    fs::create_symlink(Path("a.txt"), Path("link"));
    // Assigning a whole new value resets the fields not named here, so nothing from the case
    // before carries over.
    naming = {.WriteToSource = c.write_to_source, .NameTemplate = "merged", .Extension = "out",
              .DeleteSource = c.delete_source};
    for (const std::string& row : c.rows) AddRow(Path(row));
    Run(false);
    for (size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(Status(static_cast<int32_t>(row)), c.statuses[row]) << c.name << ", row " << row;
    for (const auto& [name, bytes] : c.files_after)
      EXPECT_EQ(BytesAt(Path(name)), bytes.empty() ? std::nullopt : std::optional<std::string>(bytes))
          << c.name << ": " << name;
  }
}

// Stands in for the program that would open a file. Qt calls the handler by its slot name, which
// is why this is a QObject with the macro and why the generated moc code is included at the end.
class TUrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(ConversionRunTest, OpensTheResultOnlyAfterASuccess) {
  TUrlRecorder recorder;
  // Takes over file URLs for the length of the run, so nothing is really opened on the desktop.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
  naming.OpenOutput = true;
  AddTextRow("open.txt", kCrLfText);
  AddRow(Path("missing.txt"));
  Run(false);
  // Taken back while the recorder still exists, since Qt would otherwise keep sending file URLs to
  // it.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // Two rows were run and one URL arrived: the missing source produced no result to open.
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QString::fromStdString(Path("open.out"))));
}

}  // namespace

#include "conversion_run_test.moc"
