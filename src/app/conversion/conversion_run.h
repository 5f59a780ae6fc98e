#pragma once
// The conversion run: rows of the file list go one by one through the conversion job into
// the targets the naming value gives, and each gets its status. With a progress interface
// the run can be cancelled and asks before a file is replaced; without one (unattended
// runs) existing targets are written over.
// Only a source that cannot be opened becomes a row status and lets the run go on; any other
// exception ends the run and reaches the caller, the statuses stored so far staying.
// When the job converts each file on its own, files are converted side by side on several
// threads and their results put in place in row order, so that statuses, questions and
// what reaches the disk come as they would one file after another.
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>
#include <string>
#include <utility>

#include <sys/types.h>

#include "app/conversion/conversion_workers.h"
#include "filelist/naming/output_naming.h"
#include "filelist/scan/file_entry.h"
#include "platform/file_system.h"
#include "platform/date_format.h"
#include "text/text_types.h"

class TFileListModel;
class TRunProgress;
class TTextJob;

// Which rows a run takes and how it treats them.
enum class TRunScope {
  AllRows,       // every row, with the progress window
  SelectedRows,  // the selected rows, with the progress window
  Unattended,    // every row, no window, the rows not read again
};

class TConversionRun {
 public:
  // `progress` may be null.
  TConversionRun(TFileListModel& list, TTextJob& job, TOutputNaming naming, TRunProgress* progress);

  // The time the names are made at.
  std::function<TDateTime()> Clock = Now;
  // A row converted in place is measured again.
  bool RefreshRows = true;
  // How many files may be converted at once, when the job allows it; 1: one after another.
  int32_t Workers = DefaultWorkerCount();

  // Converts the rows (indices of the list, ascending) in their order. Each file is
  // converted once and each target written once: a row whose source this run already
  // converted or wrote is skipped, and one whose target it already wrote is refused.
  void Run(const TIntegerArray& rows);

 private:
  using TFileKey = std::pair<dev_t, ino_t>;
  struct TRowOutcome {
    TJobStatus Status = 0;
    bool Converted = false;  // the job ran
    bool SameFile = false;   // the target was the source itself
    TFileKey Source{};
  };
  // A row named and looked at, in row order, before its file is converted.
  struct TPlannedRow {
    int32_t Row = 0;
    std::string Source;
    std::string Target;
    TFileEntry SourceEntry;
    std::optional<TFileEntry> TargetEntry;
    bool Named = false;
    std::optional<TJobStatus> Settled;  // known without converting
    // Filled by a worker: the conversion and the result waiting beside its target.
    bool Started = false;
    bool Durable = false;  // the staged result is on disk
    TRowOutcome Outcome;
    std::optional<TStagedFile> Staged;
    std::future<void> Done;
    // Decided back in row order.
    TRowOutcome Final;
    bool PutInPlace = false;
    bool WriteAgain = false;  // its write failed on a worker: tried once more in row order
  };
  // The files a batch of rows reads or writes, each by its identity, a new file by its
  // folder's and its name: a row that shares one must wait for the batch before it.
  class TBatchFiles {
   public:
    bool Shares(const TPlannedRow& plan);
    void Add(const TPlannedRow& plan);

   private:
    using TFileIdentity = std::tuple<dev_t, ino_t, std::string>;
    std::vector<TFileIdentity> IdentitiesOf(const TPlannedRow& plan);

    std::set<TFileIdentity> files_;
    std::map<std::string, std::pair<dev_t, ino_t>> folders_;
  };

  void RunInOrder(const TIntegerArray& rows);
  void RunSideBySide(const TIntegerArray& rows);
  bool MayConvertSideBySide(const TIntegerArray& rows) const;
  TPlannedRow PlanRow(int32_t row, int32_t count);
  std::optional<TJobStatus> StatusBeforeConverting(TPlannedRow& plan);
  std::optional<TJobStatus> RunRuleStatus(TPlannedRow& plan) const;
  TRowOutcome Convert(TTextJob& job, const TPlannedRow& plan) const;
  void Stage(TTextJob& job, TPlannedRow& plan, bool sync) const;
  void SyncFinishedRows(std::deque<TPlannedRow>& ahead, size_t count) const;
  void Decide(TPlannedRow& plan) const;
  void CommitFinished(std::deque<TPlannedRow>& ahead, size_t count, bool stopped, TConversionWorkers* workers);
  void PutInPlace(const std::vector<TPlannedRow*>& batch, TConversionWorkers* workers);
  void EndRow(const TPlannedRow& plan, const TRowOutcome& outcome);
  void FinishRow(const TPlannedRow& plan, const TRowOutcome& outcome);
  // The source and the written target are done for the rest of the run.
  void NoteConverted(const TFileKey& source, const std::string& target);
  void SyncTouchedFolders();

  TFileListModel& list_;
  TTextJob& job_;
  TOutputNaming naming_;
  TRunProgress* progress_;
  std::set<TFileKey> converted_;  // sources converted and targets written
  std::set<TFileKey> written_;    // targets written
  std::set<std::string> touched_folders_;  // where results were put in place, not yet synced
};
