#include "app/conversion/conversion_run.h"

#include <QDesktopServices>
#include <QFile>
#include <QScopedValueRollback>
#include <QUrl>

#include <memory>

#include "app/command_line/batch_options.h"
#include "app/conversion/batch_outcome.h"
#include "app/window/convert_prompts.h"
#include "app/window/main_form.h"
#include "app/conversion/progress_window.h"
#include "app/window/window_options.h"
#include "controls/dialogs/choice_dialog.h"
#include "controls/options_panel/options_panel.h"
#include "filelist/scan/file_entry.h"
#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/localized_output_panel.h"
#include "lang/ui_text_constants.h"
#include "platform/file_system.h"
#include "text/job/text_job.h"
#include "text/strings/char_conversions.h"
#include "text/strings/replace_all.h"

namespace {

constexpr int kInfoSlot = 1;
constexpr int kStartSlot = 2;
constexpr int kProgressTitleSlot = 450;
constexpr int kEmptyListSlot = 790;
constexpr int kNoSectionSlot = 791;
constexpr int kNoSectionHintSlot = 792;
constexpr int kManySelectedSlot = 455;
constexpr int kManySelectedQuestionSlot = 456;
constexpr int kOneSelectedSlot = 457;
constexpr int kOneSelectedQuestionSlot = 458;
constexpr int kConvertAllSlot = 308;
constexpr int kConvertSelectedSlot = 49;
constexpr int kCancelSlot = 154;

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

// One row's conversion, up to the write. `same_file` tells whether the target was the
// source itself (taken before the write: the safe writer's rename gives the target a new
// inode).
TJobStatus ConvertFile(TTextJob& job, const std::string& source, const std::string& target, bool named,
                       TProgressWindow* progress, bool& same_file) {
  same_file = false;
  if (!named) return jsNamingFailed;
  TFileEntry source_entry;
  if (!ReadFileEntry(source, source_entry) || source_entry.IsFolder()) return jsSourceMissing;
  // A FIFO or device would block the window in the read: it is never opened.
  if (source_entry.Kind != TFileEntryKind::File) return jsLoadFailed;
  TFileEntry target_entry;
  const bool target_read = ReadFileEntry(target, target_entry);
  if (target_read && !target_entry.IsFolder() && progress != nullptr && !progress->ConfirmOverwrite(target))
    return jsOverwriteRefused;
  try {
    if (!job.LoadFile(source)) return jsLoadFailed;
  } catch (const EFileOpenError&) {
    return jsLoadFailed;
  }
  same_file = IdentityOf(target_entry, target_read).SameFileAs(IdentityOf(source_entry, true));
  return job.ProcessAndSave(target);
}

void OpenOutput(const std::string& target) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(target))));
}

// After a successful write: the row re-read when the file was converted in place, else the
// source deleted when asked (only when the result is on disk: a skipped write keeps it),
// then the result opened when asked.
void FinishRow(TMainForm& form, int32_t row, const std::string& source, const std::string& target,
               TJobStatus status, bool same_file, bool no_row_refresh) {
  TFileListView& list = *form.FileList;
  const TOutputPanel& naming = *form.OutputNaming;
  if (same_file && !no_row_refresh) {
    list.RefreshTextStats(row);
    list.RefreshFileSize(row);
    list.Redraw();
  }
  const bool written = status == jsWritten || status == jsUnchanged;
  if (naming.DeleteSource() && !same_file && written && IsRegularFile(target)) DeleteFileUTF8(source);
  if (naming.OpenOutput()) OpenOutput(target);
}

// The job asks the progress window before a split piece replaces a file, for this run only.
class TOverwriteQuestionInUse {
 public:
  TOverwriteQuestionInUse(TTextJob& job, TProgressWindow* progress) : job_(job), saved_(job.ConfirmOverwrite) {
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

void ProcessFiles(bool show_progress, bool selected_only, bool no_row_refresh) {
  TMainForm& form = *MainForm;
  TFileListView& list = *form.FileList;
  TTextJob& job = *form.TextJob;
  const QScopedValueRollback<bool> converting(form.Converting, true);
  const int32_t rows = list.GetCount();
  std::unique_ptr<TProgressWindow> progress;
  if (show_progress) {
    progress = std::make_unique<TProgressWindow>(&form, selected_only ? list.SelectedCount() : rows);
    progress->SetTitle(UIText(kProgressTitleSlot));
    progress->Start();
  }
  const TOverwriteQuestionInUse question(job, progress.get());
  form.LoadJobOptions();
  TOutputPanel& naming = *form.OutputNaming;
  naming.FileCount = rows;
  for (int32_t row = 0; row < rows; ++row) {
    // SIGINT or SIGTERM during an unattended run: the file before was the last.
    if (BatchStopSignal() != 0) break;
    if (selected_only && !list.IsRowSelected(row)) continue;
    const std::string source = list.GetFileName(row);
    naming.FileIndex = row + 1;
    std::string target;
    const bool named = naming.GetOutputFileName(source, target, true);
    if (progress) progress->Update(source, target);
    bool same_file = false;
    const TJobStatus status = ConvertFile(job, source, target, named, progress.get(), same_file);
    if (!IsFailedStatus(status)) FinishRow(form, row, source, target, status, same_file, no_row_refresh);
    list.SetItemStatus(row, status);
    if (progress && progress->Cancelled()) break;
  }
  progress.reset();
  list.Redraw();
}

void TMainForm::BatchRun(const TNameValueMap& options, const TStringArray&, const TStringArray&, const TStringArray&) {
  OptionsPanel->SetSectionChecked(kLineBreakSection, true);
  OptionsPanel->SetSectionChecked(kEncodingSection, true);
  if (FileList->GetCount() == 0 || OptionsPanel->CountCheckedSections() == 0) return;
  for (const TRowText& row : ConversionRowTexts(options)) OptionsPanel->SetRowValueFromText(row.Row, row.Text);
  ProcessFiles(false, false, true);
}

void TMainForm::LoadJobOptions() {
  const bool breaks = OptionsPanel->IsSectionChecked(kLineBreakSection);
  TextJob->InputLineBreak = breaks ? OptionsPanel->GetRowInt(kRowInputLineBreak, lbAutoDetect) : lbAutoDetect;
  TextJob->OutputLineBreakKind = breaks ? OptionsPanel->GetRowInt(kRowOutputLineBreak, lbKeep) : lbKeep;
  const bool encodings = OptionsPanel->IsSectionChecked(kEncodingSection);
  TextJob->InputCodePage = encodings ? OptionsPanel->GetRowInt(kRowInputCodePage, cpAutoDetect) : cpAutoDetect;
  TextJob->OutputCodePage = encodings ? OptionsPanel->GetRowInt(kRowOutputCodePage, cpSameAsInput) : cpSameAsInput;
  TextJob->BomMode = encodings ? OptionsPanel->GetRowInt(kRowBomMode, bmAsInput) : bmAsInput;
}

void TMainForm::OptionValueChanged(TOptionsPanelModel*, int32_t row, const std::string&, int32_t value) {
  switch (row) {
    case kRowInputLineBreak: TextJob->InputLineBreak = value; break;
    case kRowOutputLineBreak: TextJob->OutputLineBreakKind = value; break;
    case kRowInputCodePage: TextJob->InputCodePage = value; break;
    case kRowOutputCodePage: TextJob->OutputCodePage = value; break;
    case kRowBomMode: TextJob->BomMode = value; break;
    default: break;
  }
}

void TMainForm::OptionsChanged(TOptionsPanelModel*, int32_t, bool) { LoadJobOptions(); }

void TMainForm::ConvertClick() {
  // The run's progress window handles events: a second click must not start a run inside it.
  if (Converting) return;
  if (FileList->GetCount() == 0) {
    ShowConvertMessage(UIText(kInfoSlot), UIText(kEmptyListSlot));
    return;
  }
  if (OptionsPanel->CountCheckedSections() == 0) {
    ShowConvertMessage(UIText(kInfoSlot), UIText(kNoSectionSlot) + lang::kMessagePartBreak + UIText(kNoSectionHintSlot));
    return;
  }
  const int32_t selected = FileList->SelectedCount();
  if (selected == 0 || selected >= FileList->GetCount()) {
    ProcessFiles(true, false, false);
    return;
  }
  const std::string text =
      selected == 1 ? UIText(kOneSelectedSlot) + lang::kMessagePartBreak + UIText(kOneSelectedQuestionSlot)
                    : ReplaceAll(UIText(kManySelectedSlot) + lang::kMessagePartBreak + UIText(kManySelectedQuestionSlot),
                                 lang::kCountPlaceholder, std::to_string(selected));
  const dialogs::TModalResult answer = dialogs::AskChoice(
      UIText(kStartSlot), text, UIText(kConvertAllSlot), UIText(kConvertSelectedSlot), UIText(kCancelSlot), false);
  if (answer == dialogs::mrYes) ProcessFiles(true, false, false);
  if (answer == dialogs::mrNo) ProcessFiles(true, true, false);
}
