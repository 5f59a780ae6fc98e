// The file list's adding: paths given one by one and folder scans become rows here, all
// through the same tests (duplicates, names, hidden and binary files, extensions).
#include <QFile>
#include <QScopedValueRollback>
#include <QStringList>

#include <exception>
#include <memory>

#include "filelist/widgets/file_list_view.h"
#include "filelist/widgets/scan_progress_window.h"
#include "lang/ui_strings.h"
#include "platform/case_mapping.h"
#include "text/encoding/code_page_names.h"
#include "text/strings/file_paths.h"
#include "text/text_message.h"

namespace {

constexpr int kScanFoldersCaptionSlot = 434;
constexpr int kAddFilesCaptionSlot = 432;

// Empty for an empty path; the working folder is asked only for a relative one.
std::string FullPathOf(const std::string& path) {
  if (path.empty()) return {};
  return AbsolutePath(path, path.starts_with(kPathDelimiter) ? std::string() : WorkingFolder());
}

}  // namespace

void TFileListView::AddFile(const std::string& path, bool start_metadata) {
  // Ignored during a scan, whose counts take the rows added since its start as its own.
  if (Scanning) return;
  const std::string full_path = FullPathOf(path);
  TFileEntry entry;
  if (ReadFileEntry(full_path, entry)) {
    if (entry.IsFolder()) {
      if (AcceptFolders) AddRowIfPassing(full_path, entry, true);
      // The folder's own row, if wanted, is already in place before its contents. Metadata is held
      // back here because this method starts it once at the end.
      if (ScanFolders) ScanFolder(full_path, ScanRecursive, false);
    } else if (entry.Kind == TFileEntryKind::File && AcceptFiles) {
      // A list file is a row like any other; importing one is for a path given here
      // only, never for one a scan found.
      AddRowIfPassing(full_path, entry, false);
    }
  }
  if (start_metadata) StartMetadata();
}

void TFileListView::AddFiles(const TStringArray& paths, bool start_metadata) {
  AddFileLists(paths, {}, start_metadata);
}

// The two lists differ only in order, folders first: AddFile looks at what each path is on disk,
// not at the list it came in. Metadata waits until all paths are through.
void TFileListView::AddFileLists(const TStringArray& files, const TStringArray& folders, bool start_metadata) {
  if (Scanning || (files.empty() && folders.empty())) return;
  const TFileListUpdate update(*this);
  for (const std::string& path : folders) AddFile(path, false);
  for (const std::string& path : files) AddFile(path, false);
  if (start_metadata) StartMetadata();
}

void TFileListView::AddFileStrings(const QStringList& list, bool start_metadata) {
  TStringArray paths;
  paths.reserve(static_cast<size_t>(list.size()));
  // Qt's file name encoding gives the bytes the file system calls expect.
  for (const QString& name : list) paths.push_back(QFile::encodeName(name).toStdString());
  AddFiles(paths, start_metadata);
}

// Only scans; unlike AddFile it does not itself add a row for the given folder.
void TFileListView::AddFolder(const std::string& path) { ScanFolder(path, ScanRecursive, true); }

void TFileListView::ScanFolder(const std::string& path, bool recursive, bool start_metadata) {
  if (Scanning || (!AcceptFiles && !AcceptFolders)) return;
  try {
    RunScan(FullPathOf(path), recursive);
  } catch (const std::exception& error) {
    // RunScan has unwound by now, so its progress window is gone and Scanning is reset before the
    // message shows. Rows added before the error stay, and metadata still starts for them.
    ShowTextMessage(error.what());
  }
  if (start_metadata) StartMetadata();
}

void TFileListView::RunScan(const std::string& folder, bool recursive) {
  // Set before the progress window first handles events, so that nothing can add meanwhile.
  const QScopedValueRollback<bool> scanning(Scanning, true);
  // A fresh state, so that a stop asked of an earlier scan does not end this one; FirstRow marks
  // where its rows begin.
  scan_ = TScanState{.FirstRow = GetCount()};
  std::unique_ptr<TScanProgressWindow> window;
  if (ShowScanProgress) {
    window = std::make_unique<TScanProgressWindow>(
        this, UIText(AcceptFolders ? kScanFoldersCaptionSlot : kAddFilesCaptionSlot));
  }
  // Must follow the assignment to scan_, which would overwrite the pointer. Declared after the
  // window, it is undone first, so scan_ does not keep a pointer to a destroyed window.
  const QScopedValueRollback<TScanProgressWindow*> shown(scan_.Window, window.get());
  if (window) window->Start();
  const TFileListUpdate update(*this);
  TDirectoryScanner scanner(folder, recursive);
  scanner.CollectLists = false;
  scanner.ReportFiles = AcceptFiles;
  scanner.ReportFolders = AcceptFolders;
  scanner.IncludeHidden = IncludeHidden;
  scanner.SkipBinary = SkipBinary;
  // Assign prepares the scanner's copies anew: patterns appended unindexed get indexed, and regex
  // settings written directly take effect. A bad expression therefore throws here, before anything
  // is scanned.
  scanner.NameFilter.Assign(NameFilter);
  scanner.RegexFilter.Assign(RegexFilter);
  scanner.OnFileFound = [this](TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry,
                               int64_t total_size, const TScanCounters& counters, bool is_folder) {
    ScanFileFound(sender, full_name, entry, total_size, counters, is_folder);
  };
  if (ShowScanProgress) {
    scanner.OnFolderEnter = [this](TDirectoryScanner& sender, const std::string& entered,
                                   const TScanCounters& counters) { ScanFolderFound(sender, entered, counters); };
  }
  scanner.Execute();
}

void TFileListView::ScanFileFound(TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry,
                                  int64_t, const TScanCounters& counters, bool is_folder) {
  // Only files count, because the skipped number is files seen less files added, and folder rows
  // would lower it. The row is added before the window is updated, so its figures include this
  // file.
  if (AddRowIfPassing(full_name, entry, is_folder) && !is_folder) ++scan_.FilesAdded;
  if (scan_.Window) scan_.Window->SetCurrentFile(full_name);
  UpdateScanWindow(sender, counters);
}

void TFileListView::ScanFolderFound(TDirectoryScanner& sender, const std::string& folder,
                                    const TScanCounters& counters) {
  if (scan_.Window) scan_.Window->SetCurrentFolder(folder);
  UpdateScanWindow(sender, counters);
}

void TFileListView::UpdateScanWindow(TDirectoryScanner& sender, const TScanCounters& counters) {
  if (TScanProgressWindow* window = scan_.Window) {
    // With 10 files seen and 7 added, 3 show as skipped. Rows added are counted from the list
    // itself and include folders: 20 rows before and 29 now make 9.
    window->SetCounts({.FilesSkipped = counters.FilesSeen - scan_.FilesAdded,
                       .FoldersSeen = counters.FoldersSeen,
                       .FilesSeen = counters.FilesSeen,
                       .RowsAdded = GetCount() - scan_.FirstRow});
    window->RefreshWhenDue();
    if (window->Cancelled()) scan_.StopAsked = true;
  }
  // Outside the window's block, so StopScan also works when no progress is shown.
  if (scan_.StopAsked) sender.Stop = true;
}

void TFileListView::StopScan() {
  // Only leaves a request; the scanner is told at its next report, so the scan may still add a row
  // first.
  if (Scanning) scan_.StopAsked = true;
}

// The first failing test decides, so a path is counted under one reason at most; hidden and binary
// files are left out uncounted. The name expression applies to folders too, the extension test
// only to files.
bool TFileListView::AddRowIfPassing(const std::string& path, const TFileEntry& entry, bool is_folder) {
  if (!AllowDuplicates && IsDuplicate(path)) {
    ++SkippedDuplicates;
    return false;
  }
  if (FilterAddedFiles) {
    if (RegexFilter.HasExpression() && !RegexFilter.Matches(path)) {
      ++SkippedByRegex;
      return false;
    }
    if (!IncludeHidden && entry.Hidden) return false;
    // During a scan this is left to the scanner, which was given the same setting.
    if (SkipBinary && !Scanning && IsBinaryFile(path)) return false;
  }
  // FilterAddedFiles chooses the list asked. With TXT and LOG permitted and TXT selected, "a.log"
  // is skipped when it is set and added when it is not, since then only the permitted list counts.
  if (!is_folder && !NameFilter.PassAll() &&
      !NameFilter.Matches(UTF8UpperCase(ExtractExtNoDot(path)), !FilterAddedFiles)) {
    ++SkippedByName;
    return false;
  }
  AppendRow(path, entry, is_folder);
  return true;
}
