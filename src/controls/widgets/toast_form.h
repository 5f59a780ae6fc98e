#pragma once
// A small borderless popup that shows a picture for a while and closes by itself or when
// the picture is clicked; the start-up splash. At most one exists at a time.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <string_view>

class QLabel;
class QTimer;

class TToastForm : public QWidget {
  Q_OBJECT

 public:
  // Five ticks of a fifth of the duration each: the toast stays about that long.
  static constexpr int kTicks = 5;
  static constexpr int kDefaultWidth = 300;
  static constexpr int kDefaultHeight = 200;

  TToastForm();

  QTimer* Timer() const { return timer_; }
  QLabel* Image() const { return image_; }
  int TickCount() const { return tick_count_; }

  // Shows the picture (none leaves the form empty) and starts the ticks.
  void Start(const QPixmap& picture, int duration);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void TimerTick();
  void ImageClick();

  QTimer* timer_;
  QLabel* image_;
  int tick_count_ = 0;
};

// The toast while one is shown; none after it closed.
extern QPointer<TToastForm> ToastForm;

// ShowToastImage without a resource name.
void ShowToast(const QPixmap& picture, int duration);
// When a toast is shown it is only shown again: its picture and timer stay. Otherwise a
// new toast shows the resource picture of that name (nothing when there is none, even
// with a picture given), or without a name the picture given, for `duration` ms.
void ShowToastImage(int duration, std::string_view resource_name, const QPixmap* picture);
