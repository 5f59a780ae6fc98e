#include "app/conversion/conversion_run.h"

#include "app/conversion/batch_exit_status.h"
#include "app/conversion/run_progress.h"
#include "controls/support/desktop_services.h"
#include "controls/support/qt_text.h"
#include "filelist/scan/file_entry.h"
#include "filelist/widgets/file_list_model.h"
#include "filelist/widgets/file_url.h"
#include "platform/file_system.h"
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

// The job asks the progress window before a split piece replaces a file, for this run only.
class TOverwriteQuestionInUse {
 public:
  TOverwriteQuestionInUse(TTextJob& job, TRunProgress* progress) : job_(job), saved_(job.ConfirmOverwrite) {
    if (progress != nullptr)
      job_.ConfirmOverwrite = [progress](const std::string& name) { return progress->ConfirmOverwrite(name); };
  }
  ~TOverwriteQuestionInUse() { job_.ConfirmOverwrite = saved_; }
  TOverwriteQuestionInUse(const TOverwriteQuestionInUse&) = delete;
  TOverwriteQuestionInUse& operator=(const TOverwriteQuestionInUse&) = delete;

 private:
  TTextJob& job_;
  TOverwriteQuery saved_;
};

}  // namespace

TConversionRun::TConversionRun(TFileListModel& list, TTextJob& job, TOutputNaming naming, TRunProgress* progress)
    : list_(list), job_(job), naming_(std::move(naming)), progress_(progress) {}

void TConversionRun::Run(const TIntegerArray& rows) {
  const TOverwriteQuestionInUse question(job_, progress_);
  const int32_t count = list_.List().GetCount();
  for (const int32_t row : rows) {
    // SIGINT or SIGTERM during an unattended run: the file before was the last.
    if (BatchStopSignal() != 0) break;
    const std::string source = list_.List().GetFileName(row);
    const std::optional<std::string> name = NameTarget(naming_, source, row + 1, count, Clock ? Clock() : Now());
    const std::string target = name.value_or(std::string());
    const bool named = name && CreateTargetFolder(naming_, target);
    if (progress_) progress_->Update(source, target);
    const TRowOutcome outcome = ConvertFile(source, target, named);
    if (outcome.Converted && !IsFailedStatus(outcome.Status)) FinishRow(row, source, target, outcome);
    list_.SetItemStatus(row, outcome.Status);
    if (progress_ && progress_->Cancelled()) break;
  }
}

// One row's conversion, up to the write. Whether the target was the source itself is taken
// before the write: the safe writer's rename gives the target a new inode.
TConversionRun::TRowOutcome TConversionRun::ConvertFile(const std::string& source, const std::string& target,
                                                        bool named) {
  if (!named) return {.Status = jsNamingFailed};
  TFileEntry source_entry;
  if (!ReadFileEntry(source, source_entry) || source_entry.IsFolder()) return {.Status = jsSourceMissing};
  // A FIFO or device would block the window in the read: it is never opened.
  if (source_entry.Kind != TFileEntryKind::File) return {.Status = jsLoadFailed};
  const TFileKey source_key = KeyOf(source_entry);
  // Named twice, or the result of an earlier row: converting it again would convert twice.
  if (converted_.contains(source_key)) return {.Status = jsNothingWritten};
  TFileEntry target_entry;
  const bool target_read = ReadFileEntry(target, target_entry);
  // Two rows with one target: the second would replace what the first wrote.
  if (target_read && written_.contains(KeyOf(target_entry))) return {.Status = jsOverwriteRefused};
  // Converted as text, a binary file would be rewritten and lost; an encoding the user chose
  // is taken as given.
  const bool detected = job_.InputCodePage == cpAutoDetect;
  const bool ask = target_read && !target_entry.IsFolder() && progress_ != nullptr;
  // Nobody is asked about a file that is then left alone.
  if (ask && detected && IsBinaryFile(source)) return {.Status = jsBinarySkipped};
  if (ask && !progress_->ConfirmOverwrite(target)) return {.Status = jsOverwriteRefused};
  try {
    if (!job_.LoadFile(source)) return {.Status = jsLoadFailed};
  } catch (const EFileOpenError&) {
    return {.Status = jsLoadFailed};
  }
  // The text as it was read tells, before the job converts it.
  if (detected && IsBinaryText(job_.TextAsLoaded())) return {.Status = jsBinarySkipped};
  const bool same_file = target_read && KeyOf(target_entry) == source_key;
  return {.Status = job_.ProcessAndSave(target), .Converted = true, .SameFile = same_file, .Source = source_key};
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
void TConversionRun::FinishRow(int32_t row, const std::string& source, const std::string& target,
                               const TRowOutcome& outcome) {
  NoteConverted(outcome.Source, target);
  if (outcome.SameFile && RefreshRows) list_.RefreshRow(row);
  const bool written = outcome.Status == jsWritten || outcome.Status == jsUnchanged;
  if (naming_.DeleteSource && !outcome.SameFile && written && IsRegularFile(target)) DeleteFileUTF8(source);
  if (naming_.OpenOutput) OpenOutput(target);
}
