#pragma once
// A check box and a radio button whose caption wraps to the control's width: they paint
// the style's indicator and exactly the lines WrapTextToWidth gives, centred vertically,
// and ask their layout for the height of those lines. The wrapping lives in one helper
// that both share; only the indicator differs.
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "text/text_types.h"

// The style's element and metrics for one kind of indicator.
struct TButtonIndicator {
  QStyle::PrimitiveElement primitive;
  QStyle::PixelMetric width;
  QStyle::PixelMetric height;
  QStyle::PixelMetric label_spacing;
};

namespace wrap_button {
// The room the indicator takes before the caption: its width and the label spacing.
int MarkRoom(const QWidget& button, const TButtonIndicator& indicator);
// The caption's lines at the button's width `width`, mnemonic marks not counted.
TStringArray CaptionLines(const QWidget& button, const QString& caption, int width, const TButtonIndicator& indicator);
// One line of the plain button's height while the caption fits, else its lines' height.
int HeightForWidth(const QWidget& button, const QString& caption, int width, int one_line_height,
                   const TButtonIndicator& indicator);
// The indicator's room and the caption's widest word.
int MinimumWidth(const QWidget& button, const QString& caption, const TButtonIndicator& indicator);
void Paint(QWidget& button, const QStyleOptionButton& option, const TButtonIndicator& indicator);
// Line breaks (CR LF, CR, LF) become one space each.
QString CaptionWithoutBreaks(const QString& caption);
}  // namespace wrap_button

template <class Button>
class TWrapButton : public Button {
 public:
  TWrapButton(QWidget* parent, TButtonIndicator indicator)
      : Button(parent), indicator_(indicator), plain_policy_(this->sizePolicy()) {
    UpdateSizePolicy();
  }

  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value) {
    if (value == word_wrap_) return;
    word_wrap_ = value;
    UpdateSizePolicy();
    this->updateGeometry();
    this->update();
  }

  // Hides the button's own setter so that a caption never keeps a line break.
  void setText(const QString& text) {
    Button::setText(wrap_button::CaptionWithoutBreaks(text));
    this->updateGeometry();
  }

  bool hasHeightForWidth() const override { return Wrapping() || Button::hasHeightForWidth(); }
  int heightForWidth(int width) const override {
    if (!Wrapping()) return Button::heightForWidth(width);
    return wrap_button::HeightForWidth(*this, this->text(), width, Button::sizeHint().height(), indicator_);
  }
  QSize minimumSizeHint() const override {
    if (!Wrapping()) return Button::minimumSizeHint();
    return {wrap_button::MinimumWidth(*this, this->text(), indicator_), Button::minimumSizeHint().height()};
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!Wrapping()) return Button::paintEvent(event);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    wrap_button::Paint(*this, option, indicator_);
  }
  // Every line of a wrapped caption is part of the button.
  bool hitButton(const QPoint& pos) const override {
    return Wrapping() ? this->rect().contains(pos) : Button::hitButton(pos);
  }

 private:
  bool Wrapping() const { return word_wrap_ && !this->text().isEmpty(); }
  // A wrapping button may be narrower than its caption on one line, and as high as its
  // lines at that width.
  void UpdateSizePolicy() {
    QSizePolicy policy = plain_policy_;
    if (word_wrap_) {
      policy.setHorizontalPolicy(QSizePolicy::Preferred);
      policy.setVerticalPolicy(QSizePolicy::Preferred);
      policy.setHeightForWidth(true);
    }
    this->setSizePolicy(policy);
  }

  TButtonIndicator indicator_;
  QSizePolicy plain_policy_;
  bool word_wrap_ = true;
};

class TWrapCheckBox : public TWrapButton<QCheckBox> {
  Q_OBJECT

 public:
  explicit TWrapCheckBox(QWidget* parent = nullptr);
};

class TWrapRadioButton : public TWrapButton<QRadioButton> {
  Q_OBJECT

 public:
  explicit TWrapRadioButton(QWidget* parent = nullptr);
};
