#include "app/conversion/conversion_run.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/conversion/batch_outcome.h"
#include "app/conversion/run_progress.h"
#include "controls/support/qt_text.h"
#include "filelist/scan/file_entry.h"
#include "filelist/widgets/file_list_model.h"
#include "platform/file_system.h"
#include "text/job/text_job.h"
#include "text/strings/char_conversions.h"

namespace {

// Which file a path names: paths that differ as text may name one file.
struct TFileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool SameFileAs(const TFileIdentity& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
  }
};

TFileIdentity IdentityOf(const TFileEntry& entry, bool read) {
  return read ? TFileIdentity{true, entry.Device, entry.Inode} : TFileIdentity{};
}

bool IsRegularFile(const std::string& path) {
  TFileEntry entry;
  return ReadFileEntry(path, entry) && entry.Kind == TFileEntryKind::File;
}

void OpenOutput(const std::string& target) { QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQString(target))); }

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
    bool same_file = false;
    const TJobStatus status = ConvertFile(source, target, named, same_file);
    if (!IsFailedStatus(status)) FinishRow(row, source, target, status, same_file);
    list_.SetItemStatus(row, status);
    if (progress_ && progress_->Cancelled()) break;
  }
}

// One row's conversion, up to the write. `same_file` tells whether the target was the
// source itself (taken before the write: the safe writer's rename gives the target a new
// inode).
TJobStatus TConversionRun::ConvertFile(const std::string& source, const std::string& target, bool named,
                                       bool& same_file) {
  same_file = false;
  if (!named) return jsNamingFailed;
  TFileEntry source_entry;
  if (!ReadFileEntry(source, source_entry) || source_entry.IsFolder()) return jsSourceMissing;
  // A FIFO or device would block the window in the read: it is never opened.
  if (source_entry.Kind != TFileEntryKind::File) return jsLoadFailed;
  TFileEntry target_entry;
  const bool target_read = ReadFileEntry(target, target_entry);
  if (target_read && !target_entry.IsFolder() && progress_ != nullptr && !progress_->ConfirmOverwrite(target))
    return jsOverwriteRefused;
  try {
    if (!job_.LoadFile(source)) return jsLoadFailed;
  } catch (const EFileOpenError&) {
    return jsLoadFailed;
  }
  same_file = IdentityOf(target_entry, target_read).SameFileAs(IdentityOf(source_entry, true));
  return job_.ProcessAndSave(target);
}

// After a successful write: the row re-read when the file was converted in place, else the
// source deleted when asked (only when the result is on disk: a skipped write keeps it),
// then the result opened when asked.
void TConversionRun::FinishRow(int32_t row, const std::string& source, const std::string& target, TJobStatus status,
                               bool same_file) {
  if (same_file && RefreshRows) list_.RefreshRow(row);
  const bool written = status == jsWritten || status == jsUnchanged;
  if (naming_.DeleteSource && !same_file && written && IsRegularFile(target)) DeleteFileUTF8(source);
  if (naming_.OpenOutput) OpenOutput(target);
}
