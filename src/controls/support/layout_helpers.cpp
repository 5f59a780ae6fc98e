/*
 * Reads captions and sizes from plain widgets so that form code can fit and align them.
 * WidenToCaption takes the text from ControlCaption and its width from the function passed in,
 * while the vertical routines first gather the extremes of a group and then move its members. Null
 * entries in a group are skipped.
 */
#include "controls/support/layout_helpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>

#include "controls/support/text_measure.h"
#include "controls/support/qt_text.h"

namespace {

// Room a check box needs beside its caption for the box itself.
constexpr int kCheckBoxMarkRoom = 25;

}  // namespace

std::string ControlCaption(const QWidget& control) {
  // Covers push buttons, check boxes and radio buttons alike, as they share this base class.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return FromQString(button->text());
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return FromQString(label->text());
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return FromQString(group->title());
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return FromQString(edit->text());
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return FromQString(combo->currentText());
  return {};
}

int MeasureCaptionInOwnFont(const QWidget& control, const std::string& caption) {
  return MeasureTextWidth(control.font(), caption);
}

int RowHeight(std::initializer_list<QWidget*> controls) {
  return MaxControlHeight(TControlArray(controls));
}

int MaxControlHeight(const TControlArray& controls) {
  int height = 0;
  for (const QWidget* control : controls) {
    if (control) height = std::max(height, control->height());
  }
  return height;
}

int MinControlTop(const TControlArray& controls) {
  int top = INT_MAX;
  for (const QWidget* control : controls) {
    if (control) top = std::min(top, control->y());
  }
  return top;
}

void CenterControlsVertically(const TControlArray& controls) {
  // Both extremes are taken before the first move, since moving changes the tops. Tops 10 and 14
  // with heights 30 and 20 put the second control at 15. With no control to move, the INT_MAX top
  // is not used.
  const int top = MinControlTop(controls);
  const int height = MaxControlHeight(controls);
  for (QWidget* control : controls) {
    if (control) control->move(control->x(), top + (height - control->height()) / 2);
  }
}

int WidenToCaption(QWidget& control, const TCaptionWidthFunction& caption_width, int min_width, int margin) {
  const int text_width = caption_width(control, ControlCaption(control));
  // Returns before the resize, so a check box only reports its need: a caption of 60 gives 85.
  if (qobject_cast<const QCheckBox*>(&control)) return std::max(text_width + kCheckBoxMarkRoom, min_width);
  // With margin 13 and minimum 75, a caption of 80 gives 106, and one of 40 gives 75 rather than
  // 66.
  const int width = std::max(text_width + 2 * margin, min_width);
  control.resize(width, control.height());
  // A button reports the width it asked for; other controls what their constraints let them take.
  return qobject_cast<const QPushButton*>(&control) ? width : control.width();
}

void SetCheckedSilently(QWidget* control, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(control);
  // Past this test the button cannot be null, as both classes derive from QAbstractButton; a null
  // control or a checkable push button ends here.
  if (!qobject_cast<QCheckBox*>(control) && !qobject_cast<QRadioButton*>(control)) return;
  const QSignalBlocker blocker(button);
  button->setChecked(checked);
}
