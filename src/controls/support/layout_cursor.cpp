/*
 * Places controls from a running position and the size of the last placement. X and Y stay at the
 * start of what was placed last; the next call first steps over LastWidth or LastHeight plus the
 * spacing, and a size of 0 suppresses that step. Sizes are read at placement, so fitting to a
 * caption has to come first.
 */
#include "controls/support/layout_cursor.h"

#include <QScrollArea>

#include <stdexcept>

namespace {

QWidget& Required(QWidget* control) {
  if (!control) throw std::invalid_argument("the layout cursor was given no control where one is required");
  return *control;
}

// The scroll area whose content widget `parent` is, else null.
const QScrollArea* ScrollAreaOfContent(const QWidget* parent) {
  // A scroll area's content sits in its viewport, so the area is the grandparent; comparing with
  // widget() rules out other children of the viewport.
  const QWidget* viewport = parent ? parent->parentWidget() : nullptr;
  const auto* area = qobject_cast<const QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
  return area && area->widget() == parent ? area : nullptr;
}

}  // namespace

void TLayoutCursor::Reset() {
  X = OriginX;
  Y = OriginY;
  LastWidth = 0;
  LastHeight = 0;
}

void TLayoutCursor::SetOrigin(int x, int y) {
  OriginX = x;
  OriginY = y;
  LastWidth = 0;
  LastHeight = 0;
}

void TLayoutCursor::SetPosition(int x, int y) {
  X = x;
  Y = y;
  LastWidth = 0;
  LastHeight = 0;
}

// LastHeight stays, so PlaceBelow still clears the current row. Needed after PlaceRight, which
// leaves X at the control it placed.
void TLayoutCursor::ReturnToLeft() {
  X = OriginX;
  LastWidth = 0;
}

// LastHeight stays here too, so the gap adds to the next row's step. A LineHeight of 18 gives 18,
// 9 and 6 pixels in the three methods.
void TLayoutCursor::SkipLine() { Y += LineHeight; }
void TLayoutCursor::SkipHalfLine() { Y += LineHeight / 2; }
void TLayoutCursor::SkipThirdLine() { Y += LineHeight / 3; }

int TLayoutCursor::NextRowTop() const { return Y + LastHeight + VSpacing; }

void TLayoutCursor::PlaceAt(QWidget* control, int left, int top) {
  QWidget& placed = Required(control);
  placed.move(left, top);
  LastHeight = placed.height();
  LastWidth = placed.width();
}

void TLayoutCursor::PlaceBelow(QWidget* control) {
  // Checked before Y changes, so a null control leaves the cursor where it was.
  Required(control);
  // With Y = 10, a last height of 20 and spacing 7, the control lands at 37.
  if (LastHeight > 0) Y += LastHeight + VSpacing;
  PlaceAt(control, X, Y);
}

void TLayoutCursor::PlaceBelowMany(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (control) PlaceBelow(control);
  }
}

void TLayoutCursor::PlaceRight(QWidget* control) {
  Required(control);
  if (LastWidth > 0) X += LastWidth + HSpacing;
  PlaceAt(control, X, Y);
}

void TLayoutCursor::PlaceRowOfControls(std::initializer_list<QWidget*> controls) {
  if (LastHeight > 0) Y += LastHeight + VSpacing;
  LayRow(controls);
}

void TLayoutCursor::AppendControlsToRow(std::initializer_list<QWidget*> controls) {
  if (LastWidth > 0) X += LastWidth + HSpacing;
  LayRow(controls);
}

void TLayoutCursor::LayRow(std::initializer_list<QWidget*> controls) {
  if (controls.size() < 2 || !controls.begin()[0] || !controls.begin()[1]) {
    throw std::invalid_argument("a row of controls needs its first two controls");
  }
  const int height = RowHeight(controls);
  int x = X;
  int right = X;
  for (QWidget* control : controls) {
    if (!control) continue;
    // In a row 30 high, a control 20 high is put 5 below Y.
    PlaceAt(control, x, Y + (height - control->height()) / 2);
    right = x + control->width();
    x = right + HSpacing;
  }
  // Replaces what PlaceAt recorded for the last control by the size of the whole row: widths 75
  // and 100 with spacing 7 give 182, which AppendControlsToRow then steps over.
  LastHeight = height;
  LastWidth = right - X;
}

void TLayoutCursor::PlaceRow(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    if (control) FitToCaption(control);
  }
  PlaceRowOfControls(controls);
}

void TLayoutCursor::FitAndPlaceBelow(QWidget* control) {
  FitToCaption(control);
  PlaceBelow(control);
}

void TLayoutCursor::PlaceLabeledRow(std::initializer_list<QWidget*> controls) {
  const QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (!control) continue;
    FitToCaption(control);
    // The previous control is already fitted, so its new width sets this left edge.
    if (previous) control->move(previous->x() + previous->width() + HSpacing, control->y());
    previous = control;
  }
}

int TLayoutCursor::FitToCaption(QWidget* control) const {
  return WidenToCaption(Required(control), CaptionWidth, LabelWidth, TextMargin);
}

void TLayoutCursor::FitToParentWidth(QWidget* control, bool use_margin) const {
  QWidget& fitted = Required(control);
  const QWidget* parent = fitted.parentWidget();
  if (!parent) return;
  const QScrollArea* area = ScrollAreaOfContent(parent);
  const int available = area ? area->viewport()->width() : parent->width();
  if (use_margin) {
    // X serves as the margin: at X = 10 in 300 available pixels the control becomes 280 wide.
    fitted.setGeometry(X, fitted.y(), available - 2 * X, fitted.height());
  } else {
    fitted.setGeometry(0, fitted.y(), available, fitted.height());
  }
}
