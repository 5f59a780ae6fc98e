#pragma once
// One line with a left-aligned, a centred and a right-aligned text; heading rows of the
// options panel use it. The centred text is drawn last, over the others.
#include <QWidget>

#include <string>
#include <string_view>

class TCaptionBar : public QWidget {
  Q_OBJECT

 public:
  explicit TCaptionBar(QWidget* parent = nullptr);

  const std::string& LeftText() const { return left_text_; }
  const std::string& CenterText() const { return center_text_; }
  const std::string& RightText() const { return right_text_; }
  void SetLeftText(std::string_view text);
  void SetCenterText(std::string_view text);
  void SetRightText(std::string_view text);

  // No width of its own; one line high.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetText(std::string& field, std::string_view text);

  std::string center_text_;
  std::string left_text_;
  std::string right_text_;
};
