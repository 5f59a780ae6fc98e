/*
 * Sizes, fills and closes the shared dialog frame. The calls have an order: widen to the content,
 * let FitButtonRow settle the width, add texts and buttons at that width, then let Finish apply
 * the size and position. client_width_ carries the width through these steps. Buttons and reject()
 * both end in done(), so exec() returns a modal-result number. Anchored controls are moved
 * relative to the size that Finish records.
 */
#include "controls/dialogs/dialog_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

#include "text/strings/text_split.h"
#include "controls/support/qt_text.h"

namespace dialogs {
namespace {

// CustomizeWindowHint turns off the default title-bar hints, so only the title is requested.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// Room the window frame and the rest of a dialog need beside a text that scrolls.
constexpr int kScreenRoomBesideText = 200;
constexpr int kLeastScrollingTextHeight = 100;

QRect AvailableScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen a fixed size stands in, so the limits below still have something to
  // work with.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

int MaxClientWidth() { return AvailableScreen().width() - 2 * kDialogMargin; }

// A screen with 1080 available pixels allows a text of 880; one with 250 would leave 50, which is
// raised to 100.
int MaxTextHeight() { return std::max(kLeastScrollingTextHeight, AvailableScreen().height() - kScreenRoomBesideText); }

// Breaks at word boundaries where it can and anywhere else where it must, so that a long
// path or a line without spaces stays inside the form.
QStringList WrapLine(const QString& line, const QFont& font, int width) {
  // Each piece gets its width before its start and length are read, because the width decides how
  // much text the piece takes. The loop ends when createLine has no text left and returns an
  // invalid line.
  QTextLayout layout(line, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList pieces;
  layout.beginLayout();
  for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
    piece.setLineWidth(width);
    pieces.append(line.mid(piece.textStart(), piece.textLength()));
  }
  layout.endLayout();
  // The blanks at a break stay behind on the line they end.
  for (qsizetype index = 0; index + 1 < pieces.size(); ++index) {
    while (pieces[index].endsWith(QLatin1Char(' '))) pieces[index].chop(1);
  }
  // At least one piece is returned, so an empty line keeps its row.
  if (pieces.isEmpty()) pieces.append(QString());
  return pieces;
}

QStringList WrapText(const std::string& text, const QFont& font, int width) {
  QStringList lines;
  for (const std::string& line : SplitLines(text)) lines.append(WrapLine(ToQString(line), font, width));
  return lines;
}

// The lines arrive already broken and the label does not wrap, so its height can be computed as
// line count times line spacing.
QLabel* PlainLabel(const QStringList& lines, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(lines.join(QLatin1Char('\n')));
  return label;
}

QIcon GlyphIcon(TButtonGlyph glyph) {
  switch (glyph) {
    case TButtonGlyph::Ok:
      return QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
    case TButtonGlyph::Cancel:
      return QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton);
    case TButtonGlyph::None:
      break;
  }
  return {};
}

// Falls back to the screen when no window of the application is active.
QRect PlacementArea(TDialogPlacement placement) {
  const QWidget* main_window = QApplication::activeWindow();
  if (placement == TDialogPlacement::MainWindowCenter && main_window) return main_window->frameGeometry();
  return AvailableScreen();
}

}  // namespace

TDialogForm::TDialogForm(const std::string& caption, int start_width)
    : QDialog(nullptr, kDialogFlags), start_width_(start_width), client_width_(start_width) {
  setWindowTitle(ToQString(caption));
}

int TDialogForm::TextWidth(std::string_view text) const {
  return fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TDialogForm::WidenToLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) WidenTo(TextWidth(line) + kLineWidthRoom);
}

void TDialogForm::WidenTo(int width) { client_width_ = std::max(client_width_, width); }

// With a widest caption of 80, no minimum and three buttons, each button wants 120 and the row 28
// + 360 + 20 = 408, so a form of 350 grows to 408. If the screen held the form to 350, the buttons
// would shrink to (322 - 20) / 3 = 100.
int TDialogForm::FitButtonRow(std::initializer_list<std::string_view> captions, int count, int min_width) {
  int button_width = min_width;
  for (const std::string_view caption : captions) button_width = std::max(button_width, TextWidth(caption) + kButtonCaptionRoom);
  const int gaps = (count - 1) * kButtonGap;
  WidenTo(2 * kDialogMargin + count * button_width + gaps);
  // The start width wins over the screen limit, so a form never gets narrower than it began. A
  // later WidenTo would bypass this limit.
  client_width_ = std::min(client_width_, std::max(MaxClientWidth(), start_width_));
  return std::min(button_width, (InnerWidth() - gaps) / count);
}

int TDialogForm::AddText(const std::string& text, int top) {
  const QRect area(kDialogMargin, top, InnerWidth(), 0);
  QStringList lines = WrapText(text, font(), area.width());
  const int height = static_cast<int>(lines.size()) * fontMetrics().lineSpacing();
  if (height <= MaxTextHeight()) {
    PlainLabel(lines, this)->setGeometry(area.adjusted(0, 0, 0, height));
    return top + height;
  }
  // The text is too tall, so it goes into a scrolling area of the greatest allowed height. The
  // vertical bar takes some of the width, hence the second wrap to the narrower text_width;
  // keeping the bar always on makes that width hold.
  auto* scroller = new QScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setGeometry(area.adjusted(0, 0, 0, MaxTextHeight()));
  const int text_width = area.width() - scroller->verticalScrollBar()->sizeHint().width();
  lines = WrapText(text, font(), text_width);
  QLabel* label = PlainLabel(lines, nullptr);
  label->resize(text_width, static_cast<int>(lines.size()) * fontMetrics().lineSpacing());
  // The scroll area takes ownership of the label, which was created without a parent.
  scroller->setWidget(label);
  return top + MaxTextHeight();
}

QPushButton* TDialogForm::AddButton(std::string_view caption, TModalResult result, TButtonGlyph glyph, int left,
                                    int top, int width) {
  auto* button = new QPushButton(LiteralCaption(caption), this);
  button->setIcon(GlyphIcon(glyph));
  button->setGeometry(left, top, width, kButtonHeight);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  return button;
}

void TDialogForm::SetCancelResult(TModalResult result) {
  cancel_result_ = result;
  escape_cancels_ = true;
}

// Records the geometry at the time of the call, so the control must already stand where it belongs
// at the size later given to Finish.
void TDialogForm::AnchorToAllSides(QWidget* control) { anchors_.push_back({control, control->geometry(), true}); }

void TDialogForm::AnchorToBottomRight(QWidget* control) { anchors_.push_back({control, control->geometry(), false}); }

void TDialogForm::Finish(int client_height, TDialogPlacement placement, bool resizable, QSize minimum) {
  // Stored before resizing, so that a resize event caused below measures its growth against this
  // size.
  anchored_size_ = QSize(client_width_, client_height);
  if (resizable) {
    setMinimumSize(minimum);
    resize(anchored_size_);
  } else {
    setFixedSize(anchored_size_);
  }
  const QRect area = PlacementArea(placement);
  move(area.center() - QPoint(client_width_ / 2, client_height / 2));
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Esc with reject(), so the key is swallowed while no cancel result has
  // been set.
  if (event->key() == Qt::Key_Escape && !escape_cancels_) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// QDialog sends both Esc and the window's close here; the override replaces its standard result
// with cancel_result_.
void TDialogForm::reject() { done(cancel_result_); }

void TDialogForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Before Finish there is no size to compare with.
  if (anchored_size_.isEmpty()) return;
  const QSize growth = size() - anchored_size_;
  // Growth is applied to the recorded geometry, not the current one, so repeated events do not add
  // up. When the form goes from 400 to 450 wide, a stretching control of width 200 becomes 250,
  // and a moving one at 300 goes to 350.
  for (const TAnchor& anchor : anchors_) {
    if (anchor.stretches) {
      anchor.control->setGeometry(anchor.start.adjusted(0, 0, growth.width(), growth.height()));
    } else {
      anchor.control->move(anchor.start.topLeft() + QPoint(growth.width(), growth.height()));
    }
  }
}

int RunDialog(TDialogForm& form) { return form.exec(); }

// Qt reads a single `&` as an access-key mark and a double one as the character, so "Save & Close"
// is passed as "Save && Close".
QString LiteralCaption(std::string_view caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace dialogs
