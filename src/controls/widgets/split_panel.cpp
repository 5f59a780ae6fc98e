/*
 * Keeps the splitter between two panes where the position mode wants it whenever the panel is
 * resized. The first resize event with both panes present and a size above 0 runs StartLayout;
 * until then the ratio and position setters only store values. Afterwards Reposition turns the
 * mode with ratio_ or fixed_size_ into pixels, ClampPosition fits them to the panes' minimums and
 * ApplyPosition hands them to QSplitter. A drag goes the other way: SplitterMoved reads the pane
 * sizes back into the stored values.
 */
#include "controls/widgets/split_panel.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rounds halves to even, as the positions were always rounded.
int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TSplitPane::TSplitPane(QWidget* parent) : QWidget(parent) { setMinimumSize(kMinimumSize, kMinimumSize); }

TSplitPanel* TSplitPane::SplitPanel() const { return qobject_cast<TSplitPanel*>(parentWidget()); }

TSplitPanel::TSplitPanel(QWidget* parent, bool auto_panes) : QSplitter(Qt::Horizontal, parent) {
  setGeometry(0, 0, 200, 200);
  setHandleWidth(kSplitterSize);
  setChildrenCollapsible(false);
  setOpaqueResize(true);
  if (auto_panes) {
    AddPane(new TSplitPane);
    AddPane(new TSplitPane);
  }
  // QSplitter emits this for a dragged handle but not for setSizes, so ApplyPosition does not come
  // back through SplitterMoved.
  connect(this, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });
}

QWidget* TSplitPanel::Pane(int index) const {
  if (index < 0 || index > 1) return nullptr;
  QWidget* pane = panes_[index];
  // The QPointer covers only a deleted pane; the parent check also frees the place of a pane that
  // was moved elsewhere.
  return pane != nullptr && pane->parentWidget() == this ? pane : nullptr;
}

bool TSplitPanel::AddPane(QWidget* pane) {
  for (int index = 0; index < 2; ++index) {
    if (Pane(index) != nullptr) continue;
    panes_[index] = pane;
    // Place 0 goes in at the front, so it is left or top even when it is refilled while place 1 is
    // taken. The insertion also makes this panel the parent, which Pane checks.
    insertWidget(index == 0 ? 0 : count(), pane);
    return true;
  }
  return false;
}

bool TSplitPanel::LaidOut() const { return laid_out_ && Pane(0) != nullptr && Pane(1) != nullptr; }

int TSplitPanel::WholeSize() const { return orientation() == Qt::Horizontal ? width() : height(); }

int TSplitPanel::PaneSize(int index) const {
  const QWidget* pane = Pane(index);
  if (pane == nullptr) return 0;
  return orientation() == Qt::Horizontal ? pane->width() : pane->height();
}

int TSplitPanel::MinimumPaneSize(int index) const {
  const QWidget* pane = Pane(index);
  if (pane == nullptr) return 0;
  const bool across = orientation() == Qt::Horizontal;
  const int set = across ? pane->minimumWidth() : pane->minimumHeight();
  const int hinted = across ? pane->minimumSizeHint().width() : pane->minimumSizeHint().height();
  // A minimum set on the pane wins over its size hint, even when it is the smaller one.
  return set > 0 ? set : std::max(hinted, 0);
}

int TSplitPanel::PositionForRatio(double ratio) const {
  return RoundToInt(WholeSize() * ratio - kSplitterSize * kCentringFactor);
}

bool TSplitPanel::ClampPosition(int& position) const {
  // The splitter takes its own pixels between the panes.
  const int lowest = MinimumPaneSize(0);
  // For 200 pixels and minimums of 50 the range is 50 to 145. For 100 pixels it would be 50 to 45,
  // so no position fits.
  const int highest = WholeSize() - kSplitterSize - MinimumPaneSize(1);
  if (lowest > highest) return false;
  position = std::clamp(position, lowest, highest);
  return true;
}

void TSplitPanel::ApplyPosition(int position, bool update_ratio, bool update_fixed_size) {
  const int whole = WholeSize();
  if (position > 0 && position < whole) {
    setSizes({position, std::max(whole - position - kSplitterSize, 0)});
    // Read back rather than copied, because QSplitter may adjust the sizes it is given.
    position_ = PaneSize(0);
  }
  // With a fixed pane the ratio changes whenever the whole size does, so it is taken anew even if
  // the caller did not ask.
  if (update_ratio || position_mode_ == pmFixedFirst || position_mode_ == pmFixedSecond) UpdateRatio();
  if (update_fixed_size) UpdateFixedSize();
}

void TSplitPanel::Reposition() {
  if (!LaidOut()) return;
  const int whole = WholeSize();
  const double shift = kSplitterSize * kCentringFactor;
  int position;
  switch (position_mode_) {
    case pmRatio: position = PositionForRatio(ratio_); break;
    case pmFixedFirst:
      // A negative size is not known yet; the splitter stays where QSplitter put it.
      if (fixed_size_ < 0) return;
      position = fixed_size_;
      break;
    case pmFixedSecond:
      if (fixed_size_ < 0) return;
      position = whole - fixed_size_ - kSplitterSize;
      break;
    case pmHalf: position = RoundToInt(whole * kCentringFactor - shift); break;
    case pmThird: position = RoundToInt(static_cast<double>(whole) / kFractionBase - shift); break;
    case pmTwoThirds:
      position = RoundToInt(static_cast<double>(whole) / kFractionBase * kFractionMultiple - shift);
      break;
    default: return;
  }
  // Applied even when unchanged: the splitter's own resize has shared out the new size.
  if (ClampPosition(position)) ApplyPosition(position, false, false);
}

void TSplitPanel::UpdateRatio() {
  const int whole = WholeSize();
  const int first = PaneSize(0);
  // Empty sizes leave the last ratio standing. Pane 0 at 98 of 200 pixels gives (98 + 2.5) / 200 =
  // 0.5025.
  if (whole > 0 && first > 0) ratio_ = (first + kSplitterSize * kCentringFactor) / whole;
}

void TSplitPanel::UpdateFixedSize() {
  if (position_mode_ == pmFixedFirst) fixed_size_ = PaneSize(0);
  if (position_mode_ == pmFixedSecond) fixed_size_ = PaneSize(1);
}

void TSplitPanel::SetPositionMode(int mode) {
  if (mode == position_mode_) return;
  // Set before UpdateFixedSize, which reads the mode to choose the pane. Its present size becomes
  // the fixed size, so Reposition then has that size to keep.
  position_mode_ = mode;
  // Before the first layout the panes have no sizes to take the fixed size from.
  if (LaidOut()) UpdateFixedSize();
  if (mode >= pmHalf) ratio_ = 0;
  Reposition();
}

bool TSplitPanel::SetRatio(double ratio) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(ratio >= 0 && ratio <= 1)) return false;
  if (!LaidOut()) {
    ratio_ = ratio;
    if (position_mode_ == pmFixedFirst) fixed_size_ = RoundToInt(WholeSize() * ratio);
    if (position_mode_ == pmFixedSecond) fixed_size_ = RoundToInt(WholeSize() * (1 - ratio));
    return false;
  }
  int position = PositionForRatio(ratio);
  if (!ClampPosition(position)) return false;
  if (position != PaneSize(0)) ApplyPosition(position, true, true);
  return true;
}

double TSplitPanel::GetRatio() const {
  const int whole = WholeSize();
  if (!LaidOut() || whole <= 0) return ratio_;
  return (PaneSize(0) + kSplitterSize * kCentringFactor) / whole;
}

bool TSplitPanel::SetSplitPercent(int percent) { return SetRatio(static_cast<double>(percent) / kPercentScale); }

int TSplitPanel::GetSplitPercent() const { return RoundToInt(GetRatio() * kPercentScale); }

void TSplitPanel::SetPosition(int pixels) {
  position_ = std::max(pixels, 0);
  if (LaidOut()) ApplyPosition(position_, true, true);
}

int TSplitPanel::GetPosition() {
  if (LaidOut()) position_ = PaneSize(0);
  return position_;
}

void TSplitPanel::SetOrientation(int value) {
  const Qt::Orientation wanted = value == orStacked ? Qt::Vertical : Qt::Horizontal;
  if (wanted == orientation()) return;
  setOrientation(wanted);
  // The whole size is now measured along the other axis, so the position must be worked out again.
  Reposition();
}

void TSplitPanel::SetSplitterSetting(int value) {
  splitter_setting_ = value;
  setOpaqueResize(value == 0);
}

void TSplitPanel::StartLayout() {
  laid_out_ = true;
  // The ratio is not updated here, so in ratio mode one stored before the layout survives for the
  // Reposition that follows in resizeEvent.
  ApplyPosition(position_, false, false);
  // A fixed size never given is taken from the sizes the stored position made.
  if (fixed_size_ < 0) UpdateFixedSize();
}

void TSplitPanel::resizeEvent(QResizeEvent* event) {
  // The base class shares out the new size first; Reposition then corrects the result and would be
  // overwritten if it ran earlier.
  QSplitter::resizeEvent(event);
  if (!laid_out_ && Pane(0) != nullptr && Pane(1) != nullptr && WholeSize() > 0) StartLayout();
  Reposition();
}

void TSplitPanel::SplitterMoved() {
  position_ = PaneSize(0);
  // In the half and third modes the next Reposition ignores this ratio and returns the splitter to
  // its fraction.
  UpdateRatio();
  UpdateFixedSize();
}
