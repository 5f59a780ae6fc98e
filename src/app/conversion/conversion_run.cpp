#include "app/conversion/conversion_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <atomic>
#include <chrono>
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

// What the run's rules need of a file, in one look-up: its kind, size and identity.
bool LookUp(const std::string& path, TFileEntry& entry) {
  struct statx info;
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_INO | STATX_SIZE, &info) != 0) return false;
  entry.Kind = EntryKindOfMode(info.stx_mode);
  entry.Size = entry.IsFolder() ? 0 : static_cast<int64_t>(info.stx_size);
  entry.Device = makedev(info.stx_dev_major, info.stx_dev_minor);
  entry.Inode = info.stx_ino;
  return true;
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
    if (!plan.Settled) Stage(job_, plan, true);
    std::deque<TPlannedRow> one;
    one.push_back(std::move(plan));
    CommitFinished(one, 1, false, nullptr);
    if (progress_ && progress_->Cancelled()) break;
  }
}

// Rows are planned ahead of the workers, each finished in row order once its worker is done.
// A stop (cancel, signal, an error) lets the files being converted finish and starts no
// other; what was converted for rows that are then left out is dropped unseen.
void TConversionRun::RunSideBySide(const TIntegerArray& rows) {
  // Enough files ahead that no worker waits and each sync of the file system covers many,
  // few enough bytes that memory stays small.
  const size_t most_rows = static_cast<size_t>(Workers) * 32;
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
          if (!stop) Stage(job, plan, false);
        });
      }
      if (progress_ && progress_->Cancelled()) planning = false;
    }
    if (ahead.empty()) break;
    if (ahead.front().Done.valid()) ahead.front().Done.wait();
    // Every row from the oldest on whose work is over, up to one whose worker failed.
    size_t finished = 0;
    std::exception_ptr failure;
    for (; finished < ahead.size(); ++finished) {
      TPlannedRow& plan = ahead[finished];
      if (!plan.Done.valid()) continue;
      if (plan.Done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
      try {
        plan.Done.get();
      } catch (...) {
        failure = std::current_exception();
        break;
      }
    }
    SyncFinishedRows(ahead, finished);
    CommitFinished(ahead, finished, stop, &workers);
    for (; finished > 0; --finished) {
      if (!ahead.front().Settled) bytes_ahead -= ahead.front().SourceEntry.Size;
      ahead.pop_front();
    }
    if (failure) {
      stop = true;
      std::rethrow_exception(failure);
    }
    if ((progress_ && progress_->Cancelled()) || BatchStopSignal() != 0) {
      planning = false;
      stop = true;
    }
  }
  if (planning_error) std::rethrow_exception(planning_error);
}

// One sync of each file system for the results of the first `count` rows, in place of one per file.
void TConversionRun::SyncFinishedRows(std::deque<TPlannedRow>& ahead, size_t count) const {
  std::set<std::string> folders;
  for (size_t i = 0; i < count; ++i)
    if (ahead[i].Staged && !ahead[i].Durable) folders.insert(ahead[i].Staged->Folder());
  bool synced = true;
  for (const std::string& folder : folders) synced = SyncFileSystemOf(folder) && synced;
  for (size_t i = 0; i < count; ++i)
    if (ahead[i].Staged) ahead[i].Durable = ahead[i].Durable || synced;
}

// The row's target named, the progress window told, the run's rules applied and the user
// asked, on the calling thread and in row order.
TConversionRun::TPlannedRow TConversionRun::PlanRow(int32_t row, int32_t count) {
  TPlannedRow plan{.Row = row, .Source = list_.List().GetFileName(row)};
  const std::optional<std::string> name = NameTarget(naming_, plan.Source, row + 1, count, Clock ? Clock() : Now());
  plan.Target = name.value_or(std::string());
  const bool named = name && CreateTargetFolder(naming_, plan.Target);
  if (progress_) progress_->Update(plan.Source, plan.Target);
  plan.Named = named;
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
  if (!LookUp(plan.Source, plan.SourceEntry) || plan.SourceEntry.IsFolder()) return jsSourceMissing;
  // A FIFO or device would block the window in the read: it is never opened.
  if (plan.SourceEntry.Kind != TFileEntryKind::File) return jsLoadFailed;
  // Named twice, or the result of an earlier row: converting it again would convert twice.
  if (converted_.contains(KeyOf(plan.SourceEntry))) return jsNothingWritten;
  TFileEntry target_entry;
  plan.TargetEntry.reset();
  if (LookUp(plan.Target, target_entry)) plan.TargetEntry = target_entry;
  // Two rows with one target: the second would replace what the first wrote.
  if (plan.TargetEntry && written_.contains(KeyOf(*plan.TargetEntry))) return jsOverwriteRefused;
  return std::nullopt;
}

// One row's conversion, up to the write. Whether the target was the source itself is taken
// before the write: the safe writer's rename gives the target a new inode.
TConversionRun::TRowOutcome TConversionRun::Convert(TTextJob& job, const TPlannedRow& plan) const {
  // The text as it was read tells, before the job converts it.
  const bool refuse_binary = job.InputCodePage == cpAutoDetect;
  std::optional<TJobStatus> status;
  try {
    status = job.ConvertInPieces(plan.Source, plan.Target, refuse_binary);
    if (!status && !job.LoadFile(plan.Source)) return {.Status = jsLoadFailed};
  } catch (const EFileOpenError&) {
    return {.Status = jsLoadFailed};
  }
  if (status == jsLoadFailed || status == jsBinarySkipped) return {.Status = *status};
  if (!status && refuse_binary && IsBinaryText(job.TextAsLoaded())) return {.Status = jsBinarySkipped};
  if (!status) status = job.ProcessAndSave(plan.Target);
  const TFileKey source_key = KeyOf(plan.SourceEntry);
  const bool same_file = plan.TargetEntry && KeyOf(*plan.TargetEntry) == source_key;
  return {.Status = *status, .Converted = true, .SameFile = same_file, .Source = source_key};
}

// The row converted, its result left complete beside the target; on disk already with `sync`.
void TConversionRun::Stage(TTextJob& job, TPlannedRow& plan, bool sync) const {
  plan.Started = true;
  plan.Durable = sync;
  const THookInUse writer(job.WriteResult, TResultWriter([&plan, sync](const std::string& name, const TByteSource& bytes) {
                            plan.Staged = TStagedFile::Write(name, bytes, sync);
                            return plan.Staged.has_value();
                          }));
  plan.Outcome = Convert(job, plan);
}

// Back in row order: earlier rows may since have written or deleted this row's files, and
// the rules decide as they would have before its conversion.
void TConversionRun::Decide(TPlannedRow& plan) const {
  plan.PutInPlace = false;
  plan.WriteAgain = false;
  if (!plan.Named) {
    plan.Final = {.Status = jsNamingFailed};
  } else if (const std::optional<TJobStatus> status = RunRuleStatus(plan)) {
    plan.Final = {.Status = *status};
  } else if (plan.Settled) {
    plan.Final = {.Status = *plan.Settled};
  } else {
    plan.Final = plan.Outcome;
    // A result that may not be on disk yet never replaces anything.
    plan.PutInPlace = plan.Staged && plan.Durable;
    if (plan.Staged && !plan.Durable) plan.Final.Status = jsWriteFailed;
    // Written side by side, results can fill a disk that one after another would not.
    plan.WriteAgain = plan.Final.Status == jsWriteFailed;
  }
}

// The finished rows, from the oldest: decided in row order and put in place in batches whose
// rows share no file, so that the renames of a batch may go side by side and no rule of a
// later row depends on one of them. After a stop only the files already begun count.
void TConversionRun::CommitFinished(std::deque<TPlannedRow>& ahead, size_t count, bool stopped,
                                    TConversionWorkers* workers) {
  std::vector<TPlannedRow*> batch;
  TBatchFiles files;
  for (size_t i = 0; i < count; ++i) {
    TPlannedRow& plan = ahead[i];
    if (stopped && !plan.Started) continue;
    Decide(plan);
    plan.WriteAgain = plan.WriteAgain && workers != nullptr;
    if (files.Shares(plan) || plan.WriteAgain) {
      PutInPlace(batch, workers);
      batch.clear();
      files = TBatchFiles();
      if (plan.WriteAgain) Stage(job_, plan, true);
      Decide(plan);
      plan.WriteAgain = false;
    }
    files.Add(plan);
    batch.push_back(&plan);
  }
  PutInPlace(batch, workers);
}

void TConversionRun::PutInPlace(const std::vector<TPlannedRow*>& batch, TConversionWorkers* workers) {
  std::vector<TPlannedRow*> renamed;
  for (TPlannedRow* plan : batch)
    if (plan->PutInPlace) renamed.push_back(plan);
  const auto rename = [](TPlannedRow* plan) {
    if (!plan->Staged->Commit()) plan->Final.Status = jsWriteFailed;
  };
  // Renames over existing files cost most in the file system, and go side by side.
  std::vector<std::future<void>> done;
  if (workers != nullptr && renamed.size() > 1) {
    const size_t share = (renamed.size() + workers->Count() - 1) / workers->Count();
    for (size_t first = 0; first < renamed.size(); first += share)
      done.push_back(workers->SubmitFirst([&renamed, &rename, first, share](TTextJob&) {
        for (size_t i = first; i < std::min(first + share, renamed.size()); ++i) rename(renamed[i]);
      }));
  } else {
    for (TPlannedRow* plan : renamed) rename(plan);
  }
  for (std::future<void>& one : done) one.get();
  for (TPlannedRow* plan : batch) {
    if (plan->PutInPlace && plan->Final.Status != jsWriteFailed) touched_folders_.insert(plan->Staged->Folder());
    plan->Staged.reset();
    EndRow(*plan, plan->Final);
  }
}

std::vector<TConversionRun::TBatchFiles::TFileIdentity> TConversionRun::TBatchFiles::IdentitiesOf(
    const TPlannedRow& plan) {
  std::vector<TFileIdentity> identities;
  if (!plan.Named) return identities;
  if (plan.SourceEntry.Inode != 0) identities.emplace_back(plan.SourceEntry.Device, plan.SourceEntry.Inode, "");
  if (plan.TargetEntry) {
    identities.emplace_back(plan.TargetEntry->Device, plan.TargetEntry->Inode, "");
    return identities;
  }
  const std::string folder = ExtractFilePath(plan.Target);
  const std::string name = ExtractFileName(plan.Target);
  auto [known, fresh] = folders_.try_emplace(folder);
  TFileEntry entry;
  if (fresh && LookUp(folder.empty() ? "." : folder, entry)) known->second = KeyOf(entry);
  identities.emplace_back(known->second.first, known->second.second, known->second.second != 0 ? name : plan.Target);
  return identities;
}

bool TConversionRun::TBatchFiles::Shares(const TPlannedRow& plan) {
  for (const TFileIdentity& identity : IdentitiesOf(plan))
    if (files_.contains(identity)) return true;
  return false;
}

void TConversionRun::TBatchFiles::Add(const TPlannedRow& plan) {
  for (TFileIdentity& identity : IdentitiesOf(plan)) files_.insert(std::move(identity));
}

void TConversionRun::EndRow(const TPlannedRow& plan, const TRowOutcome& outcome) {
  if (outcome.Converted && !IsFailedStatus(outcome.Status)) FinishRow(plan, outcome);
  list_.SetItemStatus(plan.Row, outcome.Status);
}

void TConversionRun::NoteConverted(const TFileKey& source, const std::string& target) {
  converted_.insert(source);
  TFileEntry written;
  if (!LookUp(target, written)) return;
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
  if (naming_.DeleteSource && !outcome.SameFile && written && RegularFileExistsUTF8(plan.Target)) {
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
