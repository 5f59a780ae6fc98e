#include "app/conversion/conversion_run.h"

#include <atomic>
#include <exception>

#include "app/conversion/batch_exit_status.h"
#include "app/conversion/run_progress.h"
#include "controls/support/desktop_services.h"
#include "controls/support/qt_text.h"
#include "filelist/widgets/file_list_model.h"
#include "filelist/widgets/file_url.h"
#include "text/encoding/code_page_names.h"
#include "text/job/text_job.h"
#include "text/strings/char_conversions.h"
#include "text/strings/file_paths.h"

namespace {

// Which file an entry is: paths that differ as text may name one file.
std::pair<dev_t, ino_t> KeyOf(const TFileEntry& entry) { return {entry.Device, entry.Inode}; }

bool IsRegularFile(const std::string& path) {
  TFileEntry entry;
  return ReadFileEntry(path, entry) && entry.Kind == TFileEntryKind::File;
}

void OpenOutput(const std::string& target) { DesktopServices().OpenUrl(FileUrl(target)); }

// A job's hook set for one scope and given back its value afterwards.
template <typename THook>
class THookInUse {
 public:
  THookInUse(THook& hook, THook value) : hook_(hook), saved_(std::exchange(hook, std::move(value))) {}
  ~THookInUse() { hook_ = std::move(saved_); }
  THookInUse(const THookInUse&) = delete;
  THookInUse& operator=(const THookInUse&) = delete;

 private:
  THook& hook_;
  THook saved_;
};

// The job asks the progress window before a split piece replaces a file, for this run only.
TOverwriteQuery OverwriteQuestionOf(TRunProgress* progress, const TOverwriteQuery& otherwise) {
  if (progress == nullptr) return otherwise;
  return [progress](const std::string& name) { return progress->ConfirmOverwrite(name); };
}

}  // namespace

TConversionRun::TConversionRun(TFileListModel& list, TTextJob& job, TOutputNaming naming, TRunProgress* progress)
    : list_(list), job_(job), naming_(std::move(naming)), progress_(progress) {}

void TConversionRun::Run(const TIntegerArray& rows) {
  const THookInUse question(job_.ConfirmOverwrite, OverwriteQuestionOf(progress_, job_.ConfirmOverwrite));
  try {
    if (MayConvertSideBySide(rows))
      RunSideBySide(rows);
    else
      RunInOrder(rows);
  } catch (...) {
    SyncTouchedFolders();
    throw;
  }
  SyncTouchedFolders();
}

bool TConversionRun::MayConvertSideBySide(const TIntegerArray& rows) const {
  return Workers > 1 && rows.size() > 1 && job_.ConvertsFilesApart();
}

void TConversionRun::RunInOrder(const TIntegerArray& rows) {
  const int32_t count = list_.List().GetCount();
  for (const int32_t row : rows) {
    // SIGINT or SIGTERM during an unattended run: the file before was the last.
    if (BatchStopSignal() != 0) break;
    TPlannedRow plan = PlanRow(row, count);
    if (!plan.Settled) Stage(job_, plan);
    Commit(plan);
    if (progress_ && progress_->Cancelled()) break;
  }
}

// Rows are planned ahead of the workers, each finished in row order once its worker is done.
// A stop (cancel, signal, an error) lets the files being converted finish and starts no
// other; what was converted for rows that are then left out is dropped unseen.
void TConversionRun::RunSideBySide(const TIntegerArray& rows) {
  // Enough files ahead that no worker waits, few enough bytes that memory stays small.
  const size_t most_rows = static_cast<size_t>(Workers) * 4;
  constexpr uint64_t kMostBytes = 32u << 20;
  const int32_t count = list_.List().GetCount();
  std::atomic<bool> stop{false};
  // Declared before the workers: their tasks write into these rows until the workers end.
  std::deque<TPlannedRow> ahead;
  TConversionWorkers workers(job_, Workers);
  uint64_t bytes_ahead = 0;
  size_t next = 0;
  bool planning = true;
  std::exception_ptr planning_error;
  for (;;) {
    while (planning && next < rows.size() && ahead.size() < most_rows && bytes_ahead < kMostBytes) {
      if (BatchStopSignal() != 0) {
        planning = false;
        break;
      }
      try {
        ahead.push_back(PlanRow(rows[next++], count));
      } catch (...) {
        // The rows before the one that failed are finished first, as one after another.
        planning_error = std::current_exception();
        planning = false;
        break;
      }
      TPlannedRow& plan = ahead.back();
      if (!plan.Settled) {
        bytes_ahead += plan.SourceEntry.Size;
        plan.Done = workers.Submit([this, &plan, &stop](TTextJob& job) {
          if (!stop) Stage(job, plan);
        });
      }
      if (progress_ && progress_->Cancelled()) planning = false;
    }
    if (ahead.empty()) break;
    TPlannedRow& oldest = ahead.front();
    if (oldest.Done.valid()) {
      try {
        oldest.Done.get();
      } catch (...) {
        stop = true;
        throw;
      }
    }
    // After a stop only the files already begun count; rows settled ahead were not reached.
    if (!stop || oldest.Started) Commit(oldest);
    if (!oldest.Settled) bytes_ahead -= oldest.SourceEntry.Size;
    ahead.pop_front();
    if ((progress_ && progress_->Cancelled()) || BatchStopSignal() != 0) {
      planning = false;
      stop = true;
    }
  }
  if (planning_error) std::rethrow_exception(planning_error);
}

// The row's target named, the progress window told, the run's rules applied and the user
// asked, on the calling thread and in row order.
TConversionRun::TPlannedRow TConversionRun::PlanRow(int32_t row, int32_t count) {
  TPlannedRow plan{.Row = row, .Source = list_.List().GetFileName(row)};
  const std::optional<std::string> name = NameTarget(naming_, plan.Source, row + 1, count, Clock ? Clock() : Now());
  plan.Target = name.value_or(std::string());
  const bool named = name && CreateTargetFolder(naming_, plan.Target);
  if (progress_) progress_->Update(plan.Source, plan.Target);
  plan.Settled = named ? StatusBeforeConverting(plan) : jsNamingFailed;
  return plan;
}

std::optional<TJobStatus> TConversionRun::StatusBeforeConverting(TPlannedRow& plan) {
  if (const std::optional<TJobStatus> status = RunRuleStatus(plan)) return status;
  // Converted as text, a binary file would be rewritten and lost; an encoding the user chose
  // is taken as given.
  const bool detected = job_.InputCodePage == cpAutoDetect;
  const bool ask = plan.TargetEntry && !plan.TargetEntry->IsFolder() && progress_ != nullptr;
  // Nobody is asked about a file that is then left alone.
  if (ask && detected && IsBinaryFile(plan.Source)) return jsBinarySkipped;
  if (ask && !progress_->ConfirmOverwrite(plan.Target)) return jsOverwriteRefused;
  return std::nullopt;
}

// What the source and the target are now, against what this run already did to files.
std::optional<TJobStatus> TConversionRun::RunRuleStatus(TPlannedRow& plan) const {
  if (!ReadFileEntry(plan.Source, plan.SourceEntry) || plan.SourceEntry.IsFolder()) return jsSourceMissing;
  // A FIFO or device would block the window in the read: it is never opened.
  if (plan.SourceEntry.Kind != TFileEntryKind::File) return jsLoadFailed;
  // Named twice, or the result of an earlier row: converting it again would convert twice.
  if (converted_.contains(KeyOf(plan.SourceEntry))) return jsNothingWritten;
  TFileEntry target_entry;
  plan.TargetEntry.reset();
  if (ReadFileEntry(plan.Target, target_entry)) plan.TargetEntry = target_entry;
  // Two rows with one target: the second would replace what the first wrote.
  if (plan.TargetEntry && written_.contains(KeyOf(*plan.TargetEntry))) return jsOverwriteRefused;
  return std::nullopt;
}

// One row's conversion, up to the write. Whether the target was the source itself is taken
// before the write: the safe writer's rename gives the target a new inode.
TConversionRun::TRowOutcome TConversionRun::Convert(TTextJob& job, const TPlannedRow& plan) const {
  try {
    if (!job.LoadFile(plan.Source)) return {.Status = jsLoadFailed};
  } catch (const EFileOpenError&) {
    return {.Status = jsLoadFailed};
  }
  // The text as it was read tells, before the job converts it.
  if (job.InputCodePage == cpAutoDetect && IsBinaryText(job.LoadedText)) return {.Status = jsBinarySkipped};
  const TFileKey source_key = KeyOf(plan.SourceEntry);
  const bool same_file = plan.TargetEntry && KeyOf(*plan.TargetEntry) == source_key;
  return {.Status = job.ProcessAndSave(plan.Target), .Converted = true, .SameFile = same_file, .Source = source_key};
}

// The row converted, its result left complete and on disk beside the target.
void TConversionRun::Stage(TTextJob& job, TPlannedRow& plan) const {
  plan.Started = true;
  const THookInUse writer(job.WriteResult, TResultWriter([&plan](const std::string& name, std::string_view bytes) {
                            plan.Staged = TStagedFile::Write(name, bytes);
                            return plan.Staged.has_value();
                          }));
  plan.Outcome = Convert(job, plan);
}

// Back in row order: earlier rows may since have written or deleted this row's files, and
// the rules decide as they would have before its conversion.
void TConversionRun::Commit(TPlannedRow& plan) {
  if (plan.Settled) return EndRow(plan, {.Status = *plan.Settled});
  TRowOutcome outcome = plan.Outcome;
  if (const std::optional<TJobStatus> status = RunRuleStatus(plan)) {
    outcome = {.Status = *status};
  } else if (plan.Staged) {
    if (plan.Staged->Commit())
      touched_folders_.insert(plan.Staged->Folder());
    else
      outcome.Status = jsWriteFailed;
  }
  plan.Staged.reset();
  EndRow(plan, outcome);
}

void TConversionRun::EndRow(const TPlannedRow& plan, const TRowOutcome& outcome) {
  if (outcome.Converted && !IsFailedStatus(outcome.Status)) FinishRow(plan, outcome);
  list_.SetItemStatus(plan.Row, outcome.Status);
}

void TConversionRun::NoteConverted(const TFileKey& source, const std::string& target) {
  converted_.insert(source);
  TFileEntry written;
  if (!ReadFileEntry(target, written)) return;
  converted_.insert(KeyOf(written));
  written_.insert(KeyOf(written));
}

// After a successful write: the row re-read when the file was converted in place, else the
// source deleted when asked (only when the result is on disk: a skipped write keeps it),
// then the result opened when asked.
void TConversionRun::FinishRow(const TPlannedRow& plan, const TRowOutcome& outcome) {
  NoteConverted(outcome.Source, plan.Target);
  if (outcome.SameFile && RefreshRows) list_.RefreshRow(plan.Row);
  const bool written = outcome.Status == jsWritten || outcome.Status == jsUnchanged;
  if (naming_.DeleteSource && !outcome.SameFile && written && IsRegularFile(plan.Target)) {
    // The result's name must outlive a crash before the source may go.
    SyncTouchedFolders();
    DeleteFileUTF8(plan.Source);
  }
  if (naming_.OpenOutput) OpenOutput(plan.Target);
}

void TConversionRun::SyncTouchedFolders() {
  for (const std::string& folder : touched_folders_) SyncFolder(folder);
  touched_folders_.clear();
}
