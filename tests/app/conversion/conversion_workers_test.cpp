/*
 * Runs conversions over real files in temporary folders and checks the statuses and the bytes left
 * on disk. The shared fixture owns the job, the output naming and the list: a test sets them up,
 * adds rows, calls Run with a worker count, then reads the statuses back in row order. One outcome
 * is compared between one worker and eight; other tests stop a run midway or fill the disk and
 * look for torn or leftover files. The last test checks which job settings rule out side by side
 * conversion.
 */
#include "app/conversion/conversion_workers.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/conversion/conversion_run.h"
#include "app/conversion/run_progress.h"
#include "filelist/widgets/file_list_model.h"
#include "platform/file_system.h"
#include "support/base_language.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"
#include "text/strings/fixed_tokens.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCrLfText = "a\r\nb\r\n";
constexpr const char* kLfText = "a\nb\n";

// Every file under a folder, by its name inside it, with its bytes; temporary files left
// behind show up as names of their own.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  // Sorted by name, so two results compare equal whatever order the directory is walked in.
  // Relative names let runs in different temporary folders match.
  std::map<std::string, std::string> files;
  // Only regular files are read; a named pipe in the folder is passed over, since reading it could
  // block.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path().string());
  return files;
}

// Stops the run once a given row has its status, while later files may be on the workers.
class TStopAtRow : public TRunProgress {
 public:
  // Keeps a reference to the list, so the list must outlive this object.
  TStopAtRow(const TFileListModel& list, int32_t row) : list_(list), row_(row) {}
  void Update(const std::string&, const std::string&) override {}
  bool ConfirmOverwrite(const std::string&) override { return true; }
  // A status of 0 means the row has no result yet, so any other value, success or failure, asks
  // for the stop.
  bool Cancelled() const override { return list_.List().Item(row_).Status != 0; }

 private:
  const TFileListModel& list_;
  int32_t row_;
};

// The language base is constructed before the members, so its texts are in place when the list is
// built and until it is destroyed.
class ConversionWorkersTest : public testing::Test, private TBaseLanguageLoaded {
 protected:
  ConversionWorkersTest() {
    job.OutputLineBreakKind = lbLF;
    job.OutputCodePage = cpUtf8;
    job.BomMode = bmWithoutBom;
    naming.NameTemplate = kSameAsSourceToken;
    naming.Extension = "out";
    // RunOverAwkwardFiles reads the status text as column 0, so this has to stay the first column
    // added.
    list.AddColumn(fcStatus, true, 80);
  }

  void AddRow(const std::string& path) {
    TFileEntry entry;
    ReadFileEntry(path, entry);
    list.AppendRow(path, entry, false);
  }

  // Hands over every row in list order, so the status at index i belongs to the i-th row added.
  // Without a progress object nothing can cancel the run or answer an overwrite question.
  void Run(int32_t workers, TRunProgress* progress = nullptr) {
    TConversionRun run(list, job, naming, progress);
    run.Workers = workers;
    TIntegerArray rows;
    for (int32_t row = 0; row < list.List().GetCount(); ++row) rows.push_back(row);
    run.Run(rows);
  }

  std::vector<TJobStatus> Statuses() const {
    std::vector<TJobStatus> statuses;
    for (const TFileItem& item : list.List().Items()) statuses.push_back(item.Status);
    return statuses;
  }

  TTextJob job;
  TOutputNaming naming;
  TFileListModel list;
};

// What a run over one set of awkward files leaves: the statuses, their texts and every file.
struct TRunOutcome {
  std::vector<TJobStatus> statuses;
  std::vector<std::string> status_texts;
  std::map<std::string, std::string> files;
};

class SideBySideRunTest : public ConversionWorkersTest, public testing::WithParamInterface<bool> {
 protected:
  // Builds the same files in a new folder on each call, converts them and gathers the outcome
  // before the folder goes away on return. Statuses are compared by position, so the order of the
  // AddRow calls matters.
  TRunOutcome RunOverAwkwardFiles(int32_t workers) {
    // The test calls this twice on one fixture; rows of the first call would point into a folder
    // already removed.
    list.Clear();
    const TempFolder folder;
    const std::string in = folder / "in";
    const std::string out = folder / "out";
    fs::create_directories(in);
    fs::create_directories(out);
    naming.OutputFolder = out;
    naming.DeleteSource = GetParam();
    // The second literal is split because a hex escape takes in every hex digit after it, and the
    // "a" would join \xFE.
    const char* const encodings[] = {"p\xF8\xEDli\x9A\r\nx\r\n", "\xFF\xFE" "a\0\r\0\n\0", "\xC5\xBE\r\n", kCrLfText};
    for (int i = 0; i < 24; ++i) {
      const std::string path = in + "/t" + std::to_string(i) + ".txt";
      // Entry 1 holds zero bytes, so a length search would stop after 3 bytes; its full 8 are
      // given by hand. The 24 files use each entry six times.
      WriteBytes(path, std::string(encodings[i % 4], i % 4 == 1 ? 8 : std::char_traits<char>::length(encodings[i % 4])));
      AddRow(path);
      // The same file twice: converted once.
      if (i == 5) AddRow(path);
    }
    WriteBytes(in + "/binary.txt", std::string("MZ\0\0\x90\0\r\n", 8));
    AddRow(in + "/binary.txt");
    const std::string fifo = in + "/pipe.txt";
    ::mkfifo(fifo.c_str(), 0600);
    // Opening a pipe for reading normally waits for a writer, and there is none, so a run that
    // tried it would hang here.
    AddRow(fifo);
    const std::string locked = in + "/locked.txt";
    WriteBytes(locked, kCrLfText);
    AddRow(locked);
    WriteBytes(in + "/gone.txt", kCrLfText);
    AddRow(in + "/gone.txt");
    // Removed only after its row was added, so the list knows a file that the run no longer finds.
    fs::remove(in + "/gone.txt");
    WriteBytes(in + "/bad\xff\xfe name.txt", kCrLfText);
    AddRow(in + "/bad\xff\xfe name.txt");
    // Two sources, one target: the second is refused.
    WriteBytes(in + "/twice.txt", kCrLfText);
    // Both names lead to twice.out. The contents differ, so if the second source won, the bytes
    // would show it as well as the statuses.
    WriteBytes(in + "/twice.csv", "c\r\n");
    AddRow(in + "/twice.txt");
    AddRow(in + "/twice.csv");
    // An earlier row's result listed as a source: it is not converted again.
    WriteBytes(out + "/t3.out", kCrLfText);
    AddRow(out + "/t3.out");
    // Plain files after the awkward ones show that rows behind a failure or refusal still get
    // their results.
    for (int i = 24; i < 40; ++i) {
      const std::string path = in + "/t" + std::to_string(i) + ".txt";
      WriteBytes(path, kCrLfText);
      AddRow(path);
    }

    // Refuses every open of the locked file, for reading or writing, and lets all others through.
    // It is set after the files are written and put back right after the run, as it applies beyond
    // this fixture.
    const TFileOpenHook saved = SetFileOpenHook([locked](const std::string& path, TFileAccess) { return path != locked; });
    Run(workers);
    SetFileOpenHook(saved);
    TRunOutcome outcome{.statuses = Statuses(), .files = FilesUnder(folder.path())};
    for (int32_t row = 0; row < list.List().GetCount(); ++row) outcome.status_texts.push_back(list.CellText(row, 0));
    return outcome;
  }
};

// Runs once keeping and once deleting the sources. The file maps cover the source folder too, so a
// source deleted in only one of the runs is a difference.
TEST_P(SideBySideRunTest, ManyWorkersLeaveWhatOneWorkerLeaves) {
  const TRunOutcome one = RunOverAwkwardFiles(1);
  const TRunOutcome many = RunOverAwkwardFiles(8);
  EXPECT_EQ(many.statuses, one.statuses);
  EXPECT_EQ(many.status_texts, one.status_texts);
  EXPECT_EQ(many.files, one.files);
  // The files above reach every rule of the run.
  for (const TJobStatus status : {jsWritten, jsNothingWritten, jsOverwriteRefused, jsBinarySkipped, jsLoadFailed,
                                  jsSourceMissing}) {
    // Without this the comparisons could pass on rows that all ended alike.
    EXPECT_NE(std::find(one.statuses.begin(), one.statuses.end(), status), one.statuses.end()) << status;
  }
}

INSTANTIATE_TEST_SUITE_P(ConversionWorkers, SideBySideRunTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "deleting_sources" : "keeping_sources");
                         });

TEST_F(ConversionWorkersTest, AStopMidRunLeavesEveryFileWhole) {
  const TempFolder folder;
  naming.WriteToSource = true;
  // More files than the run plans ahead of its first results.
  constexpr int kFiles = 1000;
  // A file is 2006 bytes before conversion and 2004 after, so a cut or half-written one matches
  // neither expected text.
  const std::string head(2000, 'x');
  for (int i = 0; i < kFiles; ++i) {
    const std::string path = folder / ("f" + std::to_string(i) + ".txt");
    WriteBytes(path, head + kCrLfText);
    AddRow(path);
  }
  // Row 2 is near the front, so the stop falls while nearly all of the 1000 rows are still ahead.
  TStopAtRow stop(list, 2);
  Run(8, &stop);

  const std::vector<TJobStatus> statuses = Statuses();
  for (int i = 0; i < kFiles; ++i) {
    const std::string bytes = ReadBytes(folder / ("f" + std::to_string(i) + ".txt"));
    const bool converted = statuses[i] == jsWritten;
    EXPECT_TRUE(converted || statuses[i] == 0) << i;
    // A row is either written with LF breaks or has status 0 and its old bytes; there is no third
    // state.
    EXPECT_EQ(bytes, head + (converted ? kLfText : kCrLfText)) << i;
  }
  EXPECT_EQ(statuses[2], jsWritten);
  // The last row was never converted, which proves that the stop cut the run short.
  EXPECT_EQ(statuses.back(), 0);
  // Results replace their sources, so one entry more would be a leftover temporary file.
  EXPECT_EQ(folder.EntryCount(), static_cast<size_t>(kFiles));
}

// A memory file system too small for every result, mounted for the test where the system
// allows it.
class TSmallDisk {
 public:
  explicit TSmallDisk(const std::string& path, const char* size) : path_(path) {
    const std::string options = std::string("size=") + size;
    mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~TSmallDisk() {
    // The detaching unmount succeeds even while something still uses the mount, so the folder
    // below can be removed afterwards.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the same path a second time.
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST_F(ConversionWorkersTest, AFullDiskKeepsEveryOldFileAndLeavesNoTemporaryOne) {
  const TempFolder folder;
  const std::string out = folder / "out";
  fs::create_directories(out);
  // Declared after the folder, so it is unmounted before the folder is deleted. It must also be
  // mounted before the old files are written, or the mount would hide them.
  const TSmallDisk disk(out, "96k");
  if (!disk.Mounted()) GTEST_SKIP() << "no memory file system can be mounted here";
  naming.OutputFolder = out;
  constexpr int kFiles = 12;
  // Each result is 9004 bytes, so twelve need 108048 while the disk holds 98304: some fit, but not
  // all.
  const std::string text = std::string(9000, 'y') + kCrLfText;
  for (int i = 0; i < kFiles; ++i) {
    const std::string source = folder / ("f" + std::to_string(i) + ".txt");
    WriteBytes(source, text);
    AddRow(source);
    WriteBytes(out + "/f" + std::to_string(i) + ".out", "old " + std::to_string(i));
  }
  Run(8);

  const std::vector<TJobStatus> statuses = Statuses();
  int written = 0;
  int failed = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::string bytes = ReadBytes(out + "/f" + std::to_string(i) + ".out");
    if (statuses[i] == jsWritten) {
      ++written;
      EXPECT_EQ(bytes, std::string(9000, 'y') + kLfText) << i;
    } else {
      ++failed;
      // Every row must end as written or as failed; a row left at status 0 fails here.
      EXPECT_EQ(statuses[i], jsWriteFailed) << i;
      EXPECT_EQ(bytes, "old " + std::to_string(i)) << i;
    }
  }
  // Both outcomes have to occur, or the disk size no longer tests anything.
  EXPECT_GT(written, 0);
  EXPECT_GT(failed, 0);
  EXPECT_EQ(FilesUnder(out).size(), static_cast<size_t>(kFiles));
}

TEST(ConversionWorkersJobTest, ConvertsSideBySideOnlyWhatNeedsNoOtherFile) {
  TTextJob job;
  EXPECT_TRUE(job.ConvertsFilesApart());
  // Each setting is switched on alone in a fresh job, so each one must be enough to rule out side
  // by side work. The copied settings must carry it too.
  const std::vector<bool TTextJob::*> carried = {&TTextJob::AppendMode, &TTextJob::SplitOutput,
                                                  &TTextJob::PlaceholdersEnabled, &TTextJob::DoReplaceCells,
                                                  &TTextJob::DoExternalConvert, &TTextJob::UseCustomEdits};
  for (bool TTextJob::*setting : carried) {
    TTextJob other;
    other.*setting = true;
    EXPECT_FALSE(other.ConvertsFilesApart());
    EXPECT_TRUE((*other.CopySettings()).*setting);
  }
}

}  // namespace
