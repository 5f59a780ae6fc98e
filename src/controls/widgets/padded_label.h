#pragma once
// A label that asks for its caption's size plus a fixed padding on each side, and
// reports clicks; section headers and the options window use it.
#include <QLabel>

#include <functional>

class TPaddedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TPaddedLabel(QWidget* parent = nullptr);

  int PaddingX() const { return padding_x_; }
  int PaddingY() const { return padding_y_; }
  void SetPaddingX(int value);
  void SetPaddingY(int value);

  // The caption's width and height plus twice the padding.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // A click; with the focus (its owner gives the label a focus policy), Space and Enter too.
  std::function<void(TPaddedLabel* sender)> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyPadding();

  int padding_x_ = 12;
  int padding_y_ = 3;
};
