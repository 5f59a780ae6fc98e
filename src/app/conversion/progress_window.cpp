/*
 * Shows how far a conversion run has come and asks about existing targets. Update shows the next
 * pair of paths, moves the bar and lets waiting events in. ConfirmOverwrite opens a box until an
 * answer for all is kept in overwrite_answer_, which then settles later calls on this window.
 */
#include "app/conversion/progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/support/qt_text.h"
#include "lang/ui_strings.h"

namespace {

constexpr int kAttentionSlot = 7;
constexpr int kYesSlot = 147;
constexpr int kNoSlot = 148;
// Room for a path beside the window's margins.
constexpr int kPathWidth = TProgressDialog::kWindowWidth - 40;
// Until the language tables hold a text of their own for it.
constexpr const char* kOverwriteQuestion = "This file exists already. Write over it?";

}  // namespace

TProgressWindow::TProgressWindow(QWidget* owner, int32_t file_count)
    : TProgressDialog(owner),
      progress_bar_(new QProgressBar(this)),
      source_label_(new QLabel(this)),
      target_label_(new QLabel(this)) {
  progress_bar_->setRange(0, file_count);
  progress_bar_->setValue(0);
  Body()->addWidget(source_label_);
  Body()->addWidget(target_label_);
  Body()->addWidget(progress_bar_);
}

void TProgressWindow::SetTitle(const std::string& title) { setWindowTitle(ToQString(title)); }

void TProgressWindow::Update(const std::string& source, const std::string& target) {
  ShowPath(source_label_, source, kPathWidth);
  ShowPath(target_label_, target, kPathWidth);
  // The bar moves one step a call and stops at the file count: with three files it goes 1, 2, 3,
  // and a fourth call leaves it at 3.
  progress_bar_->setValue(std::min(progress_bar_->value() + 1, progress_bar_->maximum()));
  // The new paths and the bar are painted here, even when the caller goes on converting without
  // returning to the event loop.
  QCoreApplication::processEvents();
}

bool TProgressWindow::ConfirmOverwrite(const std::string& target) {
  if (overwrite_answer_ != TOverwriteAnswer::Ask) return overwrite_answer_ == TOverwriteAnswer::AllYes;
  QMessageBox box(QMessageBox::Question, ToQString(UIText(kAttentionSlot)),
                  PathToQString(target) + "\n\n" + kOverwriteQuestion,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::NoToAll, this);
  box.button(QMessageBox::Yes)->setText(ToQString(UIText(kYesSlot)));
  box.button(QMessageBox::No)->setText(ToQString(UIText(kNoSlot)));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  const int answer = box.exec();
  // A plain yes or no leaves the stored answer at Ask, so the next target is asked about again.
  if (answer == QMessageBox::YesToAll) overwrite_answer_ = TOverwriteAnswer::AllYes;
  if (answer == QMessageBox::NoToAll) overwrite_answer_ = TOverwriteAnswer::AllNo;
  return answer == QMessageBox::Yes || answer == QMessageBox::YesToAll;
}
