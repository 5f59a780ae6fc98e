/*
 * Gives a splitter's handles a drawn grip. QSplitter calls createHandle for each handle it needs,
 * and a TGripHandle asks its splitter for the style whenever it paints, so a change of style needs
 * only a repaint of the handles. A style without a branch in paintEvent draws nothing.
 */
#include "controls/widgets/grip_splitter.h"

#include <QPainter>

namespace {

constexpr int kDotCount = 5;
constexpr int kDotSize = 2;
constexpr int kDotPitch = 3;
// The first dot stands this far before the centre.
constexpr int kDotsLead = 6;
constexpr int kLineOffset = 45;

// A 2 x 2 dot: shadow with a highlight in its lower right pixel.
void PaintDot(QPainter& painter, QPoint at, const QPalette& palette) {
  painter.fillRect(QRect(at, QSize(kDotSize, kDotSize)), palette.color(QPalette::Dark));
  painter.fillRect(at.x() + 1, at.y() + 1, 1, 1, palette.color(QPalette::Light));
}

// Q_OBJECT in a source file needs the moc include at the end.
class TGripHandle : public QSplitterHandle {
  Q_OBJECT

 public:
  TGripHandle(Qt::Orientation orientation, TGripSplitter* parent) : QSplitterHandle(orientation, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The cast holds because the constructor takes only a TGripSplitter as parent.
    const int style = static_cast<const TGripSplitter*>(splitter())->GripStyle();
    if (style == TGripSplitter::gsStandard) {
      QSplitterHandle::paintEvent(event);
      return;
    }
    QPainter painter(this);
    // The handle of side-by-side panes is an upright bar.
    const bool upright = orientation() == Qt::Horizontal;
    if (style == TGripSplitter::gsDots) {
      painter.fillRect(rect(), palette().color(QPalette::Window));
      for (int dot = 0; dot < kDotCount; ++dot) {
        // Offsets -6, -3, 0, 3, 6, with a gap of one pixel between dots; in an upright handle 100
        // high the dots start at 44, 47, 50, 53 and 56.
        const int along = dot * kDotPitch - kDotsLead;
        PaintDot(painter,
                 upright ? QPoint((width() - kDotSize) / 2, height() / 2 + along)
                         : QPoint(width() / 2 + along, (height() - kDotSize) / 2),
                 palette());
      }
    } else if (style == TGripSplitter::gsLine) {
      const QColor shadow = palette().color(QPalette::Dark);
      if (upright) {
        // A line across the bar's thickness, not along it; a handle 45 pixels long or shorter
        // shows none.
        painter.fillRect(0, kLineOffset, width(), 1, shadow);
      } else {
        painter.fillRect(kLineOffset, 0, 1, height(), shadow);
      }
    }
  }
};

}  // namespace

TGripSplitter::TGripSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

void TGripSplitter::SetGripStyle(int style) {
  grip_style_ = style;
  for (int index = 0; index < count(); ++index) handle(index)->update();
}

QSplitterHandle* TGripSplitter::createHandle() { return new TGripHandle(orientation(), this); }

#include "grip_splitter.moc"
