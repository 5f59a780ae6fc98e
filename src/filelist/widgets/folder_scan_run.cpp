/*
 * Walks one folder into the list and keeps the progress window in step. Run sets up the scanner
 * from the list's settings and executes it; the scanner calls back into FileFound and
 * FolderEntered, and both end in UpdateWindow. That is where the counts reach the window and where
 * a stop request, from Stop or from the window's cancel, is handed to the scanner. The row and
 * file counters belong to the object and are not reset by Run.
 */
#include "filelist/widgets/folder_scan_run.h"

#include "filelist/widgets/file_list_model.h"
#include "filelist/widgets/scan_progress_window.h"
#include "lang/ui_strings.h"
#include "text/text_message.h"

namespace {

constexpr int kScanFoldersCaptionSlot = 434;
constexpr int kAddFilesCaptionSlot = 432;

// Files under a folder that could not be opened are missing from the list: the user
// learns so, once for the walk.
void ReportFoldersNotOpened(const std::string& folder, int32_t count) {
  if (count <= 0) return;
  ShowTextMessage(folder + ": " + std::to_string(count) +
                  (count == 1 ? " folder could not be opened; its files are not listed"
                              : " folders could not be opened; their files are not listed"));
}

}  // namespace

TFolderScanRun::TFolderScanRun(TFileListModel& model, QWidget* parent) : model_(model), parent_(parent) {}

TFolderScanRun::~TFolderScanRun() = default;

void TFolderScanRun::Run(const std::string& folder, bool recursive) {
  const TFileListSettings& settings = model_.List().Settings;
  // Taken before the walk adds anything: UpdateWindow subtracts it, so rows already in the list
  // are not counted as added.
  first_row_ = model_.List().GetCount();
  if (settings.ShowScanProgress) {
    window_ = std::make_unique<TScanProgressWindow>(
        parent_, UIText(settings.AcceptFolders ? kScanFoldersCaptionSlot : kAddFilesCaptionSlot));
    window_->Start();
  }
  // Ends when Run is left, also by an exception from Execute, so the list never stays inside an
  // open update.
  const TFileListModelUpdate update(model_);
  TDirectoryScanner scanner(folder, recursive);
  scanner.CollectLists = false;
  scanner.ReportFiles = settings.AcceptFiles;
  scanner.ReportFolders = settings.AcceptFolders;
  scanner.IncludeHidden = settings.IncludeHidden;
  scanner.SkipBinary = settings.SkipBinary;
  scanner.NameFilter.Assign(settings.NameFilter);
  scanner.RegexFilter.Assign(settings.RegexFilter);
  scanner.OnFileFound = [this](TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry, int64_t,
                               const TScanCounters& counters,
                               bool is_folder) { FileFound(sender, full_name, entry, counters, is_folder); };
  if (window_) {
    scanner.OnFolderEnter = [this](TDirectoryScanner& sender, const std::string& entered,
                                   const TScanCounters& counters) { FolderEntered(sender, entered, counters); };
  }
  scanner.Execute();
  // Reached only when Execute returns; a walk ended by an error skips this report.
  ReportFoldersNotOpened(folder, scanner.Counters().FoldersNotOpened);
}

void TFolderScanRun::FileFound(TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry,
                               const TScanCounters& counters, bool is_folder) {
  // The row is tried first, for files and folders alike; only a file that gave a row raises
  // files_added_.
  if (model_.AddRowIfPassing(full_name, entry, is_folder, true) && !is_folder) ++files_added_;
  if (window_) window_->SetCurrentFile(full_name);
  UpdateWindow(sender, counters);
}

void TFolderScanRun::FolderEntered(TDirectoryScanner& sender, const std::string& folder,
                                   const TScanCounters& counters) {
  if (window_) window_->SetCurrentFolder(folder);
  UpdateWindow(sender, counters);
}

void TFolderScanRun::UpdateWindow(TDirectoryScanner& sender, const TScanCounters& counters) {
  if (window_) {
    // A seen file that gave no row counts as skipped: 10 seen and 7 added show 3. RowsAdded comes
    // from the list's own count, so it includes folder rows.
    window_->SetCounts({.FilesSkipped = counters.FilesSeen - files_added_,
                        .FoldersSeen = counters.FoldersSeen,
                        .FilesSeen = counters.FilesSeen,
                        .RowsAdded = model_.List().GetCount() - first_row_});
    window_->RefreshWhenDue();
    if (window_->Cancelled()) stop_asked_ = true;
  }
  if (stop_asked_) sender.Stop = true;
}
