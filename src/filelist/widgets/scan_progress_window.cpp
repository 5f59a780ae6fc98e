#include "controls/support/qt_text.h"
#include "filelist/widgets/scan_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "lang/ui_strings.h"

namespace {

constexpr std::array<int, kScanValueCount> kCaptionSlots{448, 449, 445, 446, 447};
constexpr int kCancelSlot = 154;
constexpr const char* kCaptionSeparator = ": ";
constexpr int kWindowWidth = 520;
// Room for the current file below the values, and for the current folder beside its caption.
constexpr int kFileWidth = kWindowWidth - 40;
constexpr int kFolderWidth = kWindowWidth - 200;

QString Shown(const std::string& path) { return PathToQString(path); }

void ShowPath(QLabel* label, const std::string& path, int width) {
  label->setText(label->fontMetrics().elidedText(Shown(path), Qt::ElideMiddle, width));
}

}  // namespace

TScanProgressWindow::TScanProgressWindow(QWidget* owner, const std::string& caption)
    : QDialog(owner),
      file_label_(new QLabel(this)),
      cancel_button_(new QPushButton(QString::fromStdString(UIText(kCancelSlot)), this)) {
  setWindowTitle(QString::fromStdString(caption));
  setWindowModality(Qt::ApplicationModal);
  setFixedWidth(kWindowWidth);
  auto* layout = new QGridLayout(this);
  for (int row = 0; row < kScanValueCount; ++row) {
    captions_[row] = new QLabel(QString::fromStdString(UIText(kCaptionSlots[row]) + kCaptionSeparator), this);
    values_[row] = new QLabel(this);
    layout->addWidget(captions_[row], row, 0);
    layout->addWidget(values_[row], row, 1);
  }
  layout->setColumnStretch(1, 1);
  layout->addWidget(file_label_, kScanValueCount, 0, 1, 2);
  layout->addWidget(cancel_button_, kScanValueCount + 1, 1, Qt::AlignRight);
  connect(cancel_button_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  ShowValues();
}

void TScanProgressWindow::Start() {
  show();
  QCoreApplication::processEvents();
  last_refresh_ = std::chrono::steady_clock::now();
}

void TScanProgressWindow::RefreshWhenDue() {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_refresh_ < kRefreshInterval) return;
  last_refresh_ = now;
  ShowValues();
  QCoreApplication::processEvents();
}

void TScanProgressWindow::reject() { cancelled_ = true; }

void TScanProgressWindow::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  event->ignore();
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
