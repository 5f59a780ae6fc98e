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
#include "app/window/window_options.h"
#include "controls/options_panel/options_panel.h"
#include "platform/file_system.h"
#include "app/run_test_support.h"
#include "support/gui/modal_answers.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/fixed_tokens.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCrLfText = "a\r\nb\r\n";
constexpr const char* kLfText = "a\nb\n";
constexpr const char* kOldTarget = "old target";

enum class TSource { Text, Missing, Folder, Fifo };
enum class TSeam { None, ReadFails, WriteFails };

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
  ~TFifoReleaser() {
    done_ = true;
    thread_.join();
  }

 private:
  void Run() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done_) return;
    const int writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }

  std::string fifo_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

class TFileOpenSeam {
 public:
  explicit TFileOpenSeam(TSeam seam)
      : saved_(SetFileOpenHook(seam == TSeam::None ? TFileOpenHook()
                                                   : [seam](const std::string&, TFileAccess access) {
                                                       return access != (seam == TSeam::ReadFails ? TFileAccess::Read
                                                                                                  : TFileAccess::Write);
                                                     })) {}
  ~TFileOpenSeam() { SetFileOpenHook(saved_); }

 private:
  TFileOpenHook saved_;
};

std::optional<std::string> BytesAt(const std::string& path) {
  if (!fs::exists(fs::symlink_status(path))) return std::nullopt;
  return ReadBytes(path);
}

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class ConversionRunTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  // Each result beside its source, under the source's name with the extension "out".
  void SetUp() override {
    form.OutputNaming->SetNameTemplate(kSameAsSourceToken);
    form.OutputNaming->SetExtension("out");
    form.OptionsPanel->SetSectionChecked(kLineBreakSection, true);
    form.OptionsPanel->SetRowValue(kRowOutputLineBreak, "", lbLF, true, 1);
  }

  std::string Path(const std::string& name) const { return folder / name; }

  std::string AddTextRow(const std::string& name, const std::string& bytes) {
    const std::string source = Path(name);
    WriteBytes(source, bytes);
    AddRowFor(form, source);
    return source;
  }

  TempFolder folder;
  TMainForm form;
};

class ConversionRunCaseTest : public ConversionRunTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ConversionRunCaseTest, GivesTheStatusItsTextAndTheBytesOnDisk) {
  const RunCase& c = GetParam();
  const std::string source = Path("src.txt");
  fs::create_directory(Path("sub"));
  switch (c.source) {
    case TSource::Text: WriteBytes(source, c.source_bytes); break;
    case TSource::Missing: break;
    case TSource::Folder: fs::create_directory(source); break;
    case TSource::Fifo: ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0); break;
  }
  const std::string target = c.target ? Path(c.target) : "";
  if (c.target && std::string(c.target) == "link.txt") fs::create_symlink(source, target);
  if (c.existing_target) WriteBytes(target, c.existing_target);
  // An empty name and extension name nothing.
  if (c.target) {
    form.OutputNaming->SetFromPath(target);
  } else {
    form.OutputNaming->SetNameTemplate("");
    form.OutputNaming->SetExtension("");
  }
  form.OutputNaming->SetDeleteSource(c.delete_source);
  form.TextJob->WriteOnlyWhenChanged = c.write_only_when_changed;
  AddRowFor(form, source);

  std::vector<TModalAnswers::TAction> actions;
  if (c.question) actions.push_back(c.answer ? ClickButton(*c.answer) : CloseBox());
  TModalAnswers answers(actions);
  {
    const TFifoReleaser releaser(c.source == TSource::Fifo ? source : Path("no fifo"));
    const TFileOpenSeam seam(c.seam);
    ProcessFiles(c.progress, false, false);
  }

  EXPECT_EQ(answers.Texts().size(), c.question ? 1u : 0u);
  EXPECT_EQ(form.FileList->FileItems[0].Status, c.status);
  EXPECT_EQ(StatusCell(form, 0), form.FileList->GetStatusText(c.status));
  EXPECT_FALSE(StatusCell(form, 0).empty());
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
  EXPECT_FALSE(form.Converting);
}

constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;
constexpr std::nullopt_t WindowButton = std::nullopt;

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
    form.FileList->Clear();
    std::vector<std::string> targets;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "f" + std::to_string(i);
      AddTextRow(name + ".txt", kCrLfText);
      targets.push_back(Path(name + ".out"));
      WriteBytes(targets.back(), kOldTarget);
    }
    TModalAnswers answers({ClickButton(answer)});
    ProcessFiles(true, false, false);
    EXPECT_EQ(answers.Texts().size(), 1u);
    for (int row = 0; row < 3; ++row) {
      const bool yes = answer == QMessageBox::YesToAll;
      EXPECT_EQ(form.FileList->FileItems[row].Status, yes ? jsWritten : jsOverwriteRefused) << row;
      EXPECT_EQ(ReadBytes(targets[row]), yes ? kLfText : kOldTarget) << row;
    }
  }
}

TEST_F(ConversionRunTest, WritingInPlaceAsksFirstThenReadsTheRowAgain) {
  form.OutputNaming->SetWriteToSource(true);
  const std::string source = Path("in place.txt");
  WriteBytes(source, "x\r\ny\r\nz\r\n");
  AddRowFor(form, source);
  TModalAnswers answers({ClickButton(QMessageBox::Yes)});
  ProcessFiles(true, false, false);
  ASSERT_EQ(answers.Texts().size(), 1u);
  EXPECT_NE(answers.Texts()[0].find(source), std::string::npos);
  EXPECT_EQ(ReadBytes(source), "x\ny\nz\n");
  const TFileItem& row = form.FileList->FileItems[0];
  EXPECT_EQ(row.Status, jsWritten);
  EXPECT_EQ(row.Size, 6);
  EXPECT_EQ(form.FileList->Results.TextStats[row.TextStatsSlot].LineBreak, lbLF);
}

TEST_F(ConversionRunTest, WritingInPlaceThroughALinkConvertsTheFileItLeadsTo) {
  form.OutputNaming->SetWriteToSource(true);
  fs::create_directory(Path("data"));
  fs::create_directory(Path("links"));
  WriteBytes(Path("data/real.txt"), kCrLfText);
  fs::create_symlink("../data/real.txt", Path("links/link.txt"));
  AddRowFor(form, Path("links/link.txt"));
  ProcessFiles(false, false, false);
  EXPECT_TRUE(fs::is_symlink(Path("links/link.txt")));
  EXPECT_EQ(fs::read_symlink(Path("links/link.txt")), "../data/real.txt");
  EXPECT_EQ(ReadBytes(Path("data/real.txt")), kLfText);
  const TFileItem& row = form.FileList->FileItems[0];
  EXPECT_EQ(row.Status, jsWritten);
  EXPECT_EQ(row.Size, 4);
}

TEST_F(ConversionRunTest, UnattendedRunsLeaveTheRowAsItWas) {
  form.OutputNaming->SetWriteToSource(true);
  const std::string source = Path("batch.txt");
  WriteBytes(source, kCrLfText);
  AddRowFor(form, source);
  ProcessFiles(false, false, true);
  EXPECT_EQ(ReadBytes(source), kLfText);
  EXPECT_EQ(form.FileList->FileItems[0].Size, 6);
}

TEST_F(ConversionRunTest, CountersFollowTheRowsAndOnlyTheRunCreatesFolders) {
  AddTextRow("a.txt", kCrLfText);
  AddTextRow("b.txt", kCrLfText);
  AddTextRow("c.txt", kCrLfText);
  form.OutputNaming->SetOutputFolder(Path("made"));
  form.OutputNaming->SetNameTemplate("%NAME%_%INDEX%_of_%TOTAL%");
  const std::string target = Path("made/c_3_of_3.out");
  EXPECT_EQ(CellOf(form, 2, fcTargetName), target);
  EXPECT_FALSE(fs::exists(Path("made")));

  form.FileList->selectionModel()->select(form.FileList->model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  std::vector<int32_t> indices;
  WhenNaming(form, [&](int32_t index) { indices.push_back(index); });
  ProcessFiles(false, true, false);
  EXPECT_EQ(indices, (std::vector<int32_t>{3}));
  EXPECT_EQ(form.FileList->FileItems[0].Status, 0);
  EXPECT_EQ(form.FileList->FileItems[2].Status, jsWritten);
  EXPECT_EQ(ReadBytes(target), kLfText);
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("made")), {}), 1);
}

TEST_F(ConversionRunTest, CancelStopsAfterTheCurrentRow) {
  std::vector<std::string> sources;
  for (int i = 1; i <= 4; ++i) sources.push_back(AddTextRow("r" + std::to_string(i) + ".txt", kCrLfText));
  WhenNaming(form, [](int32_t index) {
    if (index != 2) return;
    QTimer::singleShot(0, [] {
      if (auto* progress = qobject_cast<TProgressWindow*>(QApplication::activeModalWidget()))
        progress->CancelButton()->click();
    });
  });
  ProcessFiles(true, false, false);
  const std::vector<TJobStatus> statuses{jsWritten, jsWritten, 0, 0};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(form.FileList->FileItems[row].Status, statuses[row]) << row;
    EXPECT_EQ(fs::exists(Path("r" + std::to_string(row + 1) + ".out")), row < 2) << row;
  }
  EXPECT_EQ(StatusCell(form, 2), UIStrings[187]);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ConversionRunTest, AnUnreadableSourceLetsTheRunGoOn) {
  AddTextRow("locked.txt", kCrLfText);
  AddTextRow("free.txt", kCrLfText);
  const std::string locked = Path("locked.txt");
  const TFileOpenHook saved = SetFileOpenHook([&](const std::string& path, TFileAccess) { return path != locked; });
  ProcessFiles(false, false, false);
  SetFileOpenHook(saved);
  EXPECT_EQ(form.FileList->FileItems[0].Status, jsLoadFailed);
  EXPECT_EQ(form.FileList->FileItems[1].Status, jsWritten);
  EXPECT_EQ(ReadBytes(Path("free.out")), kLfText);
}

TEST_F(ConversionRunTest, OtherErrorsEndTheRunAndKeepTheStatusesSoFar) {
  AddTextRow("one.txt", kCrLfText);
  AddTextRow("two.txt", kCrLfText);
  WhenNaming(form, [](int32_t index) {
    if (index == 2) throw std::runtime_error("the naming broke");
  });
  EXPECT_THROW(ProcessFiles(true, false, false), std::runtime_error);
  EXPECT_EQ(form.FileList->FileItems[0].Status, jsWritten);
  EXPECT_EQ(form.FileList->FileItems[1].Status, 0);
  EXPECT_FALSE(form.Converting);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(form.TextJob->ConfirmOverwrite);
}

class TUrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(ConversionRunTest, OpensTheResultOnlyAfterASuccess) {
  TUrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
  form.OutputNaming->SetOpenOutput(true);
  AddTextRow("open.txt", kCrLfText);
  AddRowFor(form, Path("missing.txt"));
  ProcessFiles(false, false, false);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QString::fromStdString(Path("open.out"))));
}

}  // namespace

#include "conversion_run_test.moc"
