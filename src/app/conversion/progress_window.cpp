#include "controls/support/qt_text.h"
#include "app/conversion/progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "lang/ui_strings.h"

namespace {

constexpr int kCancelSlot = 154;
constexpr int kAttentionSlot = 7;
constexpr int kYesSlot = 147;
constexpr int kNoSlot = 148;
constexpr int kWindowWidth = 520;
// Until the language tables hold a text of their own for it.
constexpr const char* kOverwriteQuestion = "This file exists already. Write over it?";

}  // namespace

TProgressWindow::TProgressWindow(QWidget* owner, int32_t file_count)
    : QDialog(owner),
      progress_bar_(new QProgressBar(this)),
      source_label_(new QLabel(this)),
      target_label_(new QLabel(this)),
      cancel_button_(new QPushButton(QString::fromStdString(UIText(kCancelSlot)), this)) {
  setWindowModality(Qt::ApplicationModal);
  setFixedWidth(kWindowWidth);
  progress_bar_->setRange(0, file_count);
  progress_bar_->setValue(0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(source_label_);
  layout->addWidget(target_label_);
  layout->addWidget(progress_bar_);
  layout->addWidget(cancel_button_, 0, Qt::AlignRight);
  connect(cancel_button_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TProgressWindow::SetTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void TProgressWindow::Start() {
  show();
  QCoreApplication::processEvents();
}

void TProgressWindow::Update(const std::string& source, const std::string& target) {
  ShowPath(source_label_, source);
  ShowPath(target_label_, target);
  progress_bar_->setValue(std::min(progress_bar_->value() + 1, progress_bar_->maximum()));
  QCoreApplication::processEvents();
}

bool TProgressWindow::ConfirmOverwrite(const std::string& target) {
  if (overwrite_answer_ != TOverwriteAnswer::Ask) return overwrite_answer_ == TOverwriteAnswer::AllYes;
  QMessageBox box(QMessageBox::Question, QString::fromStdString(UIText(kAttentionSlot)),
                  PathToQString(target) + "\n\n" + kOverwriteQuestion,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::NoToAll, this);
  box.button(QMessageBox::Yes)->setText(QString::fromStdString(UIText(kYesSlot)));
  box.button(QMessageBox::No)->setText(QString::fromStdString(UIText(kNoSlot)));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  const int answer = box.exec();
  if (answer == QMessageBox::YesToAll) overwrite_answer_ = TOverwriteAnswer::AllYes;
  if (answer == QMessageBox::NoToAll) overwrite_answer_ = TOverwriteAnswer::AllNo;
  return answer == QMessageBox::Yes || answer == QMessageBox::YesToAll;
}

void TProgressWindow::reject() { cancelled_ = true; }

void TProgressWindow::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  event->ignore();
}

void TProgressWindow::ShowPath(QLabel* label, const std::string& path) {
  const QString text = PathToQString(path);
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, kWindowWidth - 40));
  label->setToolTip(text);
}
