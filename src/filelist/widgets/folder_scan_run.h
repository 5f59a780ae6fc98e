#pragma once
// One walk of a folder into the file list: every entry the walk reports goes through the
// list's tests, and the progress window (when asked for) shows the counts and can stop it.
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "filelist/scan/directory_scanner.h"

class TFileListModel;
class TScanProgressWindow;

class TFolderScanRun {
 public:
  // `parent` carries the progress window, when one is shown.
  TFolderScanRun(TFileListModel& model, QWidget* parent);
  ~TFolderScanRun();
  TFolderScanRun(const TFolderScanRun&) = delete;
  TFolderScanRun& operator=(const TFolderScanRun&) = delete;

  // Walks `folder` in one update of the list. An error of the walk reaches the caller.
  void Run(const std::string& folder, bool recursive);
  // The walk ends after the current entry.
  void Stop() { stop_asked_ = true; }

 private:
  void FileFound(TDirectoryScanner& sender, const std::string& full_name, TFileEntry& entry,
                 const TScanCounters& counters, bool is_folder);
  void FolderEntered(TDirectoryScanner& sender, const std::string& folder, const TScanCounters& counters);
  void UpdateWindow(TDirectoryScanner& sender, const TScanCounters& counters);

  TFileListModel& model_;
  QWidget* parent_;
  std::unique_ptr<TScanProgressWindow> window_;
  int32_t first_row_ = 0;
  int32_t files_added_ = 0;
  bool stop_asked_ = false;
};
