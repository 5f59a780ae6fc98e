#pragma once
// The window a folder scan shows while the walk runs on the window's thread: it counts what
// the walk met and lets the user cancel. Values are only
// stored per entry; the window shows them and handles pending events (a click on Cancel)
// at most every 30 ms, which keeps a scan of many small files from spending its time on
// painting.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "controls/dialogs/progress_dialog.h"

class QLabel;

// The labelled values, in the order the window shows them.
enum class TScanValue { FilesSkipped, CurrentFolder, FoldersSeen, FilesSeen, RowsAdded };
inline constexpr int kScanValueCount = 5;

struct TScanCounts {
  int32_t FilesSkipped = 0;  // files of this scan that got no row
  int32_t FoldersSeen = 0;
  int32_t FilesSeen = 0;
  int32_t RowsAdded = 0;
};

class TScanProgressWindow : public TProgressDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kRefreshInterval{30};

  TScanProgressWindow(QWidget* owner, const std::string& caption);

  // Shows the window and paints it once.
  void Start();
  void SetCurrentFile(const std::string& path) { current_file_ = path; }
  void SetCurrentFolder(const std::string& folder) { current_folder_ = folder; }
  void SetCounts(const TScanCounts& counts) { counts_ = counts; }
  // Shows the values set so far and handles pending events, unless that was done less
  // than kRefreshInterval ago.
  void RefreshWhenDue();
  QLabel* CaptionLabel(TScanValue value) const { return captions_[static_cast<int>(value)]; }
  QLabel* ValueLabel(TScanValue value) const { return values_[static_cast<int>(value)]; }
  QLabel* FileLabel() const { return file_label_; }

 private:
  void ShowValues();

  std::array<QLabel*, kScanValueCount> captions_{};
  std::array<QLabel*, kScanValueCount> values_{};
  QLabel* file_label_;
  std::string current_file_;
  std::string current_folder_;
  TScanCounts counts_;
  std::chrono::steady_clock::time_point last_refresh_{};
};
