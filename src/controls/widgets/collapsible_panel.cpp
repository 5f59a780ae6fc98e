/*
 * Keeps expanded_ as the one state of the fold: every toggle ends in SetExpanded, and
 * ApplyExpanded copies the state to the glyph and to the content's visibility. The header and the
 * caption label get there through ToggleExpanded, the glyph by reporting its own state. Mouse
 * presses on the header, the caption and the content are kept from the panel, so OnClick hears
 * only of its bare surface.
 */
#include "controls/widgets/collapsible_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "controls/support/keyboard_activation.h"
#include "controls/widgets/expander_glyph.h"
#include "controls/support/qt_text.h"

namespace {

constexpr QSize kDefaultSize(150, 100);
constexpr const char* kDefaultCaption = "Details";
constexpr int kGlyphSize = 10;

// Reports a left click: a press and a release inside.
class TClickableHeader : public QWidget {
  Q_OBJECT

 public:
  explicit TClickableHeader(std::function<void()> on_click, QWidget* parent)
      : QWidget(parent), on_click_(std::move(on_click)) {
    // Stops mouse events here, so that none reaches the panel as an OnClick.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!IsActivationKey(*event)) {
      QWidget::keyPressEvent(event);
      return;
    }
    event->accept();
    on_click_();
  }
  void paintEvent(QPaintEvent*) override { PaintFocusFrame(*this); }
  void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the callback runs, and also when the release lies outside, so that an
    // abandoned press counts for nothing later.
    pressed_ = false;
    if (click) on_click_();
  }

 private:
  std::function<void()> on_click_;
  bool pressed_ = false;
};

// Reports every press, of any button, and takes it from the header below.
class TPressableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TPressableLabel(std::function<void()> on_press, QWidget* parent)
      : QLabel(parent), on_press_(std::move(on_press)) {
    // Otherwise a caption that looks like HTML would be shown as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    on_press_();
  }
  // An unaccepted release would go on to the header.
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

 private:
  std::function<void()> on_press_;
};

}  // namespace

// The members are made in the order the class declares them: header_ must come before its layout,
// label and glyph, which take it as parent.
TCollapsiblePanel::TCollapsiblePanel(QWidget* parent)
    : QWidget(parent),
      header_(new TClickableHeader([this] { ToggleExpanded(); }, this)),
      header_layout_(new QHBoxLayout(header_)),
      caption_label_(new TPressableLabel([this] { ToggleExpanded(); }, header_)),
      glyph_(new TExpanderGlyph(header_)),
      content_(new TCollapsibleContent(this)) {
  resize(kDefaultSize);
  caption_label_->setText(QString::fromLatin1(kDefaultCaption));
  glyph_->SetGlyphSize(kGlyphSize);
  // The header around it takes the focus for both.
  glyph_->setFocusPolicy(Qt::NoFocus);
  glyph_->SetExpanded(expanded_);
  // Follows the glyph's state instead of toggling. Should the glyph report back while
  // ApplyExpanded sets it, expanded_ is already equal and the round ends.
  glyph_->OnChange = [this](TExpanderGlyph& glyph) { SetExpanded(glyph.Expanded()); };
  header_layout_->setSpacing(0);
  header_layout_->addWidget(caption_label_);
  header_layout_->addStretch(1);
  header_layout_->addWidget(glyph_, 0, Qt::AlignVCenter);
  content_->setAttribute(Qt::WA_NoMousePropagation);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header_);
  layout->addWidget(content_, 1);
  SetBoldCaption(true);
  ApplySpacings();
  // Called directly, since SetExpanded(true) would find expanded_ already true and do nothing.
  ApplyExpanded();
}

std::string TCollapsiblePanel::Caption() const { return FromQString(caption_label_->text()); }

void TCollapsiblePanel::SetCaption(const std::string& caption) {
  caption_label_->setText(ToQString(caption));
}

void TCollapsiblePanel::SetBoldCaption(bool bold) {
  bold_caption_ = bold;
  QFont font = caption_label_->font();
  font.setBold(bold);
  caption_label_->setFont(font);
}

void TCollapsiblePanel::SetExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  ApplyExpanded();
}

void TCollapsiblePanel::ToggleExpanded() { SetExpanded(!expanded_); }

void TCollapsiblePanel::ApplyExpanded() {
  glyph_->SetExpanded(expanded_);
  // A hidden widget takes no room in the layout, so folding leaves the header alone.
  content_->setVisible(expanded_);
}

void TCollapsiblePanel::SetHeaderBottomSpacing(int pixels) { SetSpacing(header_bottom_spacing_, pixels); }

void TCollapsiblePanel::SetCaptionLeftSpacing(int pixels) { SetSpacing(caption_left_spacing_, pixels); }

void TCollapsiblePanel::SetGlyphRightSpacing(int pixels) { SetSpacing(glyph_right_spacing_, pixels); }

void TCollapsiblePanel::SetHeaderTopSpacing(int pixels) { SetSpacing(header_top_spacing_, pixels); }

// spacing is one of the four spacing members, stored before ApplySpacings sets all the margins
// together.
void TCollapsiblePanel::SetSpacing(int& spacing, int pixels) {
  if (pixels == spacing) return;
  spacing = pixels;
  ApplySpacings();
}

void TCollapsiblePanel::ApplySpacings() {
  header_layout_->setContentsMargins(caption_left_spacing_, header_top_spacing_, glyph_right_spacing_,
                                     header_bottom_spacing_);
}

void TCollapsiblePanel::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  // The base call ignores the event, so accepting has to come after it.
  event->accept();
  if (OnClick) OnClick(*this);
}

#include "collapsible_panel.moc"
