/*
 * Shows a modal window over running work and turns each way of dismissing it into one flag,
 * cancelled_, which the work polls. Nothing here closes the window on a cancel; that is left to
 * the code that runs the work.
 */
#include "controls/dialogs/progress_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/support/qt_text.h"
#include "controls/widgets/toast_form.h"
#include "lang/ui_strings.h"

namespace {

constexpr int kCancelSlot = 154;

}  // namespace

TProgressDialog::TProgressDialog(QWidget* owner)
    : QDialog(owner), body_(new QVBoxLayout), cancel_button_(new QPushButton(ToQString(UIText(kCancelSlot)), this)) {
  setWindowModality(Qt::ApplicationModal);
  setFixedWidth(kWindowWidth);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body_);
  layout->addWidget(cancel_button_, 0, Qt::AlignRight);
  connect(cancel_button_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TProgressDialog::Start() {
  // The splash would stand over the window that the user is to watch.
  if (ToastForm != nullptr) ToastForm->close();
  show();
  // One round of event handling lets the window paint before the work takes the thread.
  QCoreApplication::processEvents();
}

void TProgressDialog::ShowPath(QLabel* label, const std::string& path, int width) {
  const QString text = PathToQString(path);
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
  label->setToolTip(text);
}

// The base class is not called, since it would hide the window while the work still runs.
void TProgressDialog::reject() { cancelled_ = true; }

void TProgressDialog::closeEvent(QCloseEvent* event) {
  cancelled_ = true;
  event->ignore();
}
