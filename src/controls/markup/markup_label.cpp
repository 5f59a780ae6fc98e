/*
 * Paints marked-up text as a widget and answers the mouse over it. Caption, options, font and
 * pictures feed LayoutAt, whose draw operations and areas are cached in layout_; painting, hit
 * tests and the height at the current width read that one result through CurrentLayout. A change
 * that can move content must go through Invalidate, while a change of width is noticed by
 * CurrentLayout itself. Measuring and painting find pictures through the same FindPicture, so the
 * room kept and the picture drawn agree.
 */
#include "controls/markup/markup_label.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QEvent>
#include <QHelpEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QUrl>

#include <array>

#include "controls/markup/markup_link_target.h"
#include "controls/markup/markup_prepare.h"
#include "text/strings/value_text.h"
#include "controls/support/qt_text.h"

namespace {

constexpr QSize kDefaultSize(250, 50);
constexpr std::string_view kPictureResourceFolder = ":/pictures/";
constexpr std::string_view kBitmapFormat = "bmp";

void OpenWithDesktop(const std::string& url) { QDesktopServices::openUrl(QUrl(ToQString(url))); }

// Each flag is set both ways, so the markup alone decides the style: on a label with a bold font,
// untagged text still comes out in normal weight.
QFont StyledFont(QFont font, TMarkupFontStyles styles) {
  font.setBold((styles & fsBold) != 0);
  font.setItalic((styles & fsItalic) != 0);
  font.setUnderline((styles & fsUnderline) != 0);
  font.setStrikeOut((styles & fsStrikeOut) != 0);
  return font;
}

QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Measures in the label's font, one set of metrics per style combination.
class TLabelMeasurer : public TMarkupMeasurer {
 public:
  explicit TLabelMeasurer(const TMarkupLabel& label) : label_(label) {}

  int TextWidth(std::string_view text, TMarkupFontStyles styles) const override {
    return Metrics(styles).horizontalAdvance(QtText(text));
  }
  int LineHeight() const override { return Metrics(0).height(); }
  std::optional<TMarkupSize> PictureSize(std::string_view name) const override {
    const QPixmap picture = label_.FindPicture(name);
    if (picture.isNull()) return std::nullopt;
    return TMarkupSize{picture.width(), picture.height()};
  }

 private:
  const QFontMetrics& Metrics(TMarkupFontStyles styles) const {
    std::optional<QFontMetrics>& metrics = metrics_[styles & 0xF];
    if (!metrics) metrics.emplace(StyledFont(label_.font(), styles));
    return *metrics;
  }

  const TMarkupLabel& label_;
  mutable std::array<std::optional<QFontMetrics>, 16> metrics_;
};

}  // namespace

TMarkupLabel::TMarkupLabel(QWidget* parent) : QWidget(parent), url_opener_(OpenWithDesktop) {
  resize(kDefaultSize);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // Without tracking, moves would arrive just while a button is held, and the hand cursor would
  // not follow links.
  setMouseTracking(true);
}

// The conversion flags are read here and not kept with the text, so switching one has no effect on
// the label until the next SetCaption.
void TMarkupLabel::SetCaption(const std::string& text) {
  markup_text_ = convert_line_breaks_ || convert_patterns_
                     ? PrepareMarkup(text, convert_line_breaks_, convert_patterns_)
                     : text;
  Invalidate();
}

void TMarkupLabel::SetLayoutOptions(const TMarkupLayoutOptions& options) {
  if (options == options_) return;
  options_ = options;
  Invalidate();
}

void TMarkupLabel::AddPicture(const std::string& name, const QPixmap& picture) {
  pictures_.push_back({name, picture});
  Invalidate();
}

void TMarkupLabel::SetBitmapTransparentColor(TColor color) {
  bitmap_transparent_color_ = color;
  // Cached pictures already carry the mask of the old colour and must be read anew. Their sizes
  // stay the same, so the layout is kept and a repaint is enough.
  resource_pictures_.clear();
  update();
}

void TMarkupLabel::SetLinkSuffix(const std::string& suffix, const std::string& match) {
  link_suffix_ = suffix;
  link_suffix_match_ = match;
}

// url_opener_ is thus never empty, and a click can call it without a test.
void TMarkupLabel::SetUrlOpener(TUrlOpener opener) { url_opener_ = opener ? std::move(opener) : OpenWithDesktop; }

TMarkupLayout TMarkupLabel::LayoutAt(int width) const {
  return LayoutMarkup(markup_text_, width, options_, TLabelMeasurer(*this));
}

const TMarkupLayout& TMarkupLabel::CurrentLayout() const {
  if (!layout_ || layout_width_ != width()) {
    layout_ = LayoutAt(width());
    layout_width_ = width();
  }
  return *layout_;
}

int TMarkupLabel::heightForWidth(int width) const {
  if (width == this->width()) return MeasuredHeight();
  // One height is remembered for a width other than the current one. layout_ is left alone, so a
  // trial width does not disturb the layout that is painted and hit-tested.
  if (!measured_ || measured_->first != width) measured_ = {width, LayoutAt(width).MeasuredHeight};
  return measured_->second;
}

QSize TMarkupLabel::sizeHint() const { return {width(), MeasuredHeight()}; }

void TMarkupLabel::Invalidate() {
  layout_.reset();
  measured_.reset();
  updateGeometry();
  update();
}

QPixmap TMarkupLabel::FindPicture(std::string_view name) const {
  // A whole number from 0 up is an index: with three pictures, "2" is the last one. Such a name is
  // not compared with the list's names; "7" in that list goes straight to the resources. Other
  // names take the first entry that matches.
  int32_t index = -1;
  if (!IsIntegerText(name, &index) || index < 0) {
    const auto named = std::find_if(pictures_.begin(), pictures_.end(),
                                    [name](const TPicture& entry) { return entry.name == name; });
    index = named == pictures_.end() ? -1 : static_cast<int32_t>(named - pictures_.begin());
  }
  if (index >= 0 && static_cast<size_t>(index) < pictures_.size() && !pictures_[index].picture.isNull()) {
    return pictures_[index].picture;
  }
  return ResourcePicture(name);
}

// Data that is no readable picture counts as no picture at all.
QPixmap TMarkupLabel::ResourcePicture(std::string_view name) const {
  if (const auto known = resource_pictures_.find(name); known != resource_pictures_.end()) return known->second;
  QImageReader reader(QtText(kPictureResourceFolder) + QtText(name));
  const bool bitmap = reader.format() == QByteArray(kBitmapFormat.data());
  QPixmap picture = QPixmap::fromImage(reader.read());
  if (!picture.isNull() && bitmap && bitmap_transparent_color_ != clNone) {
    // For a pixmap, "in colour" makes the colour's pixels the transparent ones.
    picture.setMask(picture.createMaskFromColor(colorFromTColor(bitmap_transparent_color_), Qt::MaskInColor));
  }
  // A failed read is stored too, as a null pixmap, so the same bad name is not read again at each
  // measure or paint.
  resource_pictures_.emplace(std::string(name), picture);
  return picture;
}

bool TMarkupLabel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (const TMarkupHintArea* area = HintAreaAt(CurrentLayout(), help->pos().x(), help->pos().y())) {
    QToolTip::showText(help->globalPos(), ToQString(area->Text), this);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void TMarkupLabel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) Invalidate();
}

void TMarkupLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor text_color = palette().color(foregroundRole());
  for (const TMarkupDrawOp& op : CurrentLayout().Ops) {
    if (op.Kind == TMarkupDrawOp::Picture) {
      const QPixmap picture = FindPicture(op.Content);
      if (OnLabel(op, picture.size())) painter.drawPixmap(op.X, op.Y, picture);
      continue;
    }
    const QFont styled = StyledFont(font(), op.Styles);
    const QFontMetrics metrics(styled);
    const QString text = QtText(op.Content);
    // The text width matters just for a piece that starts left of the label, so it is not measured
    // for others: at X -30 a width of 20 ends at -10 and the piece is skipped.
    if (!OnLabel(op, QSize(op.X < 0 ? metrics.horizontalAdvance(text) : 0, metrics.height()))) continue;
    painter.setFont(styled);
    painter.setPen(op.Color == clDefault ? text_color : colorFromTColor(op.Color));
    // Operations hold the top of the line, while drawText wants the baseline.
    painter.drawText(op.X, op.Y + metrics.ascent(), text);
  }
}

// Position tags can put a piece anywhere; what lies off the label is not drawn.
bool TMarkupLabel::OnLabel(const TMarkupDrawOp& op, QSize size) const {
  // The sums are 64-bit, because the layout may hand over positions clamped to the ends of the int
  // range.
  return op.X < width() && op.Y < height() && int64_t{op.X} + size.width() >= 0 && int64_t{op.Y} + size.height() >= 0;
}

void TMarkupLabel::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  if (LinkAt(CurrentLayout(), at.x(), at.y())) {
    setCursor(Qt::PointingHandCursor);
  } else if (testAttribute(Qt::WA_SetCursor)) {
    unsetCursor();
  }
}

void TMarkupLabel::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  const QPoint at = event->position().toPoint();
  // Qt sends the release to the widget that got the press, even when the pointer has left it,
  // hence the test against the label's own area.
  if (event->button() != Qt::LeftButton || !rect().contains(at)) return;
  if (const TMarkupLink* link = LinkAt(CurrentLayout(), at.x(), at.y())) {
    url_opener_(MarkupLinkTarget(link->Url, link_suffix_, link_suffix_match_));
  }
}
