/*
 * Measures and paints check boxes and radio buttons whose captions wrap over several lines. The
 * mark's width and spacing come from the button's style, and the caption is wrapped in what is
 * left of the width. HeightForWidth and Paint both get their lines from CaptionLines, so the line
 * count measured for a width is the one drawn at it. The two widget classes differ here only in
 * the style values they pass on.
 */
#include "controls/widgets/wrap_buttons.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

#include "controls/support/text_measure.h"
#include "text/strings/replace_all.h"
#include "text/strings/text_split.h"
#include "controls/support/qt_text.h"

namespace {

constexpr std::string_view kLineBreakReplacement = " ";
constexpr std::string_view kWordSeparator = " ";

// Widths as drawn: a mnemonic mark takes no room.
TTextWidthFunction CaptionWidthFunction(const QFontMetrics& metrics) {
  // The metrics are captured by value, because callers pass the temporary that fontMetrics()
  // returns and may use the function after it is gone.
  return [metrics](const std::string& text) {
    return metrics.size(Qt::TextShowMnemonic, ToQString(text)).width();
  };
}

int IndicatorMetric(const QWidget& button, QStyle::PixelMetric metric) {
  return button.style()->pixelMetric(metric, nullptr, &button);
}

// Both flags strip the ampersand and differ only in drawing the underline, so the measured widths
// hold for either.
int MnemonicFlag(const QWidget& button, const QStyleOption& option) {
  return button.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &button) ? Qt::TextShowMnemonic
                                                                                   : Qt::TextHideMnemonic;
}

}  // namespace

namespace wrap_button {

int MarkRoom(const QWidget& button, const TButtonIndicator& indicator) {
  return IndicatorMetric(button, indicator.width) + IndicatorMetric(button, indicator.label_spacing);
}

TStringArray CaptionLines(const QWidget& button, const QString& caption, int width, const TButtonIndicator& indicator) {
  return WrapTextToWidth(FromQString(caption), width - MarkRoom(button, indicator),
                         CaptionWidthFunction(button.fontMetrics()));
}

int HeightForWidth(const QWidget& button, const QString& caption, int width, int one_line_height,
                   const TButtonIndicator& indicator) {
  const int available = width - MarkRoom(button, indicator);
  // With width 120 and a mark room of 20, a caption of 99 pixels keeps the one-line height; one of
  // 100 goes through wrapping.
  if (CaptionWidthFunction(button.fontMetrics())(FromQString(caption)) < available) return one_line_height;
  const auto lines = static_cast<int>(CaptionLines(button, caption, width, indicator).size());
  return button.fontMetrics().height() * lines;
}

int MinimumWidth(const QWidget& button, const QString& caption, const TButtonIndicator& indicator) {
  const TTextWidthFunction width_of = CaptionWidthFunction(button.fontMetrics());
  int widest = 0;
  // The widest single word sets the limit: with a mark room of 20 and words of 30 and 45 pixels
  // the result is 65.
  for (const std::string& word : SplitText(kWordSeparator, FromQString(caption))) widest = std::max(widest, width_of(word));
  return MarkRoom(button, indicator) + widest;
}

void Paint(QWidget& button, const QStyleOptionButton& option, const TButtonIndicator& indicator) {
  QPainter painter(&button);
  QStyle* style = button.style();
  QStyleOptionButton mark = option;
  const int mark_width = IndicatorMetric(button, indicator.width);
  const int mark_height = IndicatorMetric(button, indicator.height);
  mark.rect = QRect(0, (button.height() - mark_height) / 2, mark_width, mark_height);
  style->drawPrimitive(indicator.primitive, &mark, &painter, &button);

  const int room = MarkRoom(button, indicator);
  const TStringArray lines = CaptionLines(button, option.text, button.width(), indicator);
  const int line_height = button.fontMetrics().height();
  const int block_height = line_height * static_cast<int>(lines.size());
  // Two lines of 16 pixels in a button 60 high start at (60 - 32) / 2 = 14 and at 30.
  const QRect block(room, (button.height() - block_height) / 2, button.width() - room, block_height);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | MnemonicFlag(button, option);
  for (size_t i = 0; i < lines.size(); ++i) {
    const QRect line(block.left(), block.top() + static_cast<int>(i) * line_height, block.width(), line_height);
    style->drawItemText(&painter, line, flags, option.palette, button.isEnabled(), ToQString(lines[i]),
                        QPalette::WindowText);
  }
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    // Set after the assignment, which copies the option's own rectangle too; the frame is to
    // surround the caption without the mark.
    focus.rect = block;
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &button);
  }
}

QString CaptionWithoutBreaks(const QString& caption) {
  if (!caption.contains(QLatin1Char('\r')) && !caption.contains(QLatin1Char('\n'))) return caption;
  std::string text = FromQString(caption);
  // The pair goes first, or "\r\n" would become two spaces instead of one.
  for (std::string_view line_break : {"\r\n", "\r", "\n"}) text = ReplaceAll(text, line_break, kLineBreakReplacement);
  return ToQString(text);
}

}  // namespace wrap_button

TWrapCheckBox::TWrapCheckBox(QWidget* parent)
    : TWrapButton(parent, {QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight,
                           QStyle::PM_CheckBoxLabelSpacing}) {}

// A style may size round marks unlike square ones, so the exclusive metrics must go with the radio
// primitive.
TWrapRadioButton::TWrapRadioButton(QWidget* parent)
    : TWrapButton(parent, {QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
                           QStyle::PM_ExclusiveIndicatorHeight, QStyle::PM_RadioButtonLabelSpacing}) {}
