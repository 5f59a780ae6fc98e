/*
 * Shows one splash at a time and tracks it in the global ToastForm. ShowToastImage creates the
 * form and calls Start, which sizes and centres it and starts the timer. The fifth tick or a click
 * on the picture stops the timer and closes the form; closeEvent then clears the global, and Qt
 * deletes the form.
 */
#include "controls/widgets/toast_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "controls/support/resource_picture.h"

QPointer<TToastForm> ToastForm;

namespace {

class TClickImage : public QLabel {
  Q_OBJECT

 public:
  TClickImage(QWidget* parent, std::function<void()> on_click) : QLabel(parent), on_click_(std::move(on_click)) {}

 protected:
  // Counts as a click only if the left button is let go over the picture, so dragging off it
  // cancels.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) on_click_();
  }

 private:
  std::function<void()> on_click_;
};

void MoveToScreenCentre(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace

TToastForm::TToastForm()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer_(new QTimer(this)),
      image_(new TClickImage(this, [this] { ImageClick(); })) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A splash that closes must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_);
  image_->setCursor(Qt::PointingHandCursor);
  resize(kDefaultWidth, kDefaultHeight);
  connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
}

void TToastForm::Start(const QPixmap& picture, int duration) {
  if (!picture.isNull()) {
    image_->setPixmap(picture);
    // Shrinks or grows the form to the picture; without one it keeps its default size.
    adjustSize();
  }
  // Below 5 ms the fifth would be 0, and a 0 ms timer would close the toast at once.
  timer_->start(std::max(duration / kTicks, 1));
  // Comes after adjustSize, since centring uses the final frame size.
  MoveToScreenCentre(*this);
  show();
}

void TToastForm::TimerTick() {
  // A duration of 3000 ms gives ticks of 600 ms, and the fifth closes the form at about 3000 ms.
  if (++tick_count_ < kTicks) return;
  timer_->stop();
  close();
}

void TToastForm::ImageClick() {
  timer_->stop();
  close();
}

void TToastForm::closeEvent(QCloseEvent* event) {
  // Deletion on close is deferred, so the QPointer would stay set for a while and ShowToastImage
  // could show the closing form again. The comparison leaves a different toast's pointer alone.
  if (ToastForm == this) ToastForm = nullptr;
  QWidget::closeEvent(event);
}

void ShowToast(const QPixmap& picture, int duration) { ShowToastImage(duration, {}, &picture); }

void ShowToastImage(int duration, std::string_view resource_name, const QPixmap* picture) {
  if (ToastForm != nullptr) {
    ToastForm->show();
    return;
  }
  ToastForm = new TToastForm;
  QPixmap shown;
  if (!resource_name.empty()) shown = LoadResourcePicture(resource_name);
  else if (picture != nullptr) shown = *picture;
  ToastForm->Start(shown, duration);
}

#include "toast_form.moc"
