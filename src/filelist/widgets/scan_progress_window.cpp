/*
 * Lays out one caption and value pair per row, with the current file across both columns below,
 * and repaints them at a limited rate. Start opens the window and starts the interval; after that
 * the scan stores values and calls RefreshWhenDue, which alone decides whether they reach the
 * labels.
 */
#include "filelist/widgets/scan_progress_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"

namespace {

// Indexed by TScanValue, so the order must follow that enum: FoldersSeen is 2 and takes slot 445.
constexpr std::array<int, kScanValueCount> kCaptionSlots{448, 449, 445, 446, 447};
constexpr const char* kCaptionSeparator = ": ";
// Room for the current file below the values, and for the current folder beside its caption.
constexpr int kFileWidth = TProgressDialog::kWindowWidth - 40;
constexpr int kFolderWidth = TProgressDialog::kWindowWidth - 200;

}  // namespace

TScanProgressWindow::TScanProgressWindow(QWidget* owner, const std::string& caption)
    : TProgressDialog(owner), file_label_(new QLabel(this)) {
  setWindowTitle(ToQString(caption));
  auto* layout = new QGridLayout;
  Body()->addLayout(layout);
  for (int row = 0; row < kScanValueCount; ++row) {
    captions_[row] = new QLabel(ToQString(UIText(kCaptionSlots[row]) + kCaptionSeparator), this);
    values_[row] = new QLabel(this);
    layout->addWidget(captions_[row], row, 0);
    layout->addWidget(values_[row], row, 1);
  }
  layout->setColumnStretch(1, 1);
  layout->addWidget(file_label_, kScanValueCount, 0, 1, 2);
  // Shows zeros from the start instead of blank labels.
  ShowValues();
}

void TScanProgressWindow::Start() {
  TProgressDialog::Start();
  last_refresh_ = std::chrono::steady_clock::now();
}

void TScanProgressWindow::RefreshWhenDue() {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_refresh_ < kRefreshInterval) return;
  // Set before processEvents, so a call made from an event handler within the interval returns at
  // once.
  last_refresh_ = now;
  ShowValues();
  QCoreApplication::processEvents();
}

void TScanProgressWindow::ShowValues() {
  const auto number = [this](TScanValue value, int32_t count) { ValueLabel(value)->setText(QString::number(count)); };
  number(TScanValue::FilesSkipped, counts_.FilesSkipped);
  ShowPath(ValueLabel(TScanValue::CurrentFolder), current_folder_, kFolderWidth);
  number(TScanValue::FoldersSeen, counts_.FoldersSeen);
  number(TScanValue::FilesSeen, counts_.FilesSeen);
  number(TScanValue::RowsAdded, counts_.RowsAdded);
  ShowPath(file_label_, current_file_, kFileWidth);
}
