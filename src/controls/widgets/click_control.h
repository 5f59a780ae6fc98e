#pragma once
// A plain container that reports every mouse press, of any button, as a click. It takes
// no focus and paints nothing of its own.
#include <QWidget>

#include <functional>

class TClickControl : public QWidget {
  Q_OBJECT

 public:
  explicit TClickControl(QWidget* parent = nullptr);

  std::function<void(TClickControl& sender)> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
