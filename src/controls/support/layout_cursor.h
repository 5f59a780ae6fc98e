#pragma once
// The placement cursor of forms built in code: it walks down a form row by row and to the
// right within a row, sizes controls to their captions and centres a row's controls
// vertically. The controls are children of a parent without a layout; the cursor only
// moves and widens them, reading their sizes as they are when placed (auto-sized
// controls get their size first). It never wraps: the caller starts new rows.
#include <QWidget>

#include <initializer_list>

#include "controls/support/layout_helpers.h"

class TLayoutCursor {
 public:
  void Reset();
  // Neither moves the position nor keeps the last placement.
  void SetOrigin(int x, int y);
  void SetPosition(int x, int y);
  // Back to OriginX on the current row: the next row still starts below it.
  void ReturnToLeft();
  void SkipLine();
  void SkipHalfLine();
  void SkipThirdLine();
  // The top the next row would get; nothing moves.
  int NextRowTop() const;

  // Each placement records the placed size in LastWidth and LastHeight. A null control
  // where one is required raises std::invalid_argument.
  void PlaceAt(QWidget* control, int left, int top);
  void PlaceBelow(QWidget* control);
  // PlaceBelow for each non-null control in order.
  void PlaceBelowMany(std::initializer_list<QWidget*> controls);
  void PlaceRight(QWidget* control);
  // A new row from X, the controls centred on the tallest; the first two are required.
  void PlaceRowOfControls(std::initializer_list<QWidget*> controls);
  // The same on the current row, right of the last placement.
  void AppendControlsToRow(std::initializer_list<QWidget*> controls);
  // FitToCaption for each, then PlaceRowOfControls.
  void PlaceRow(std::initializer_list<QWidget*> controls);
  void FitAndPlaceBelow(QWidget* control);
  // Sizes the controls to their captions and lines them up from the first one's left,
  // keeping their tops; the cursor does not move.
  void PlaceLabeledRow(std::initializer_list<QWidget*> controls);

  int FitToCaption(QWidget* control) const;
  // The width of the parent, or of the viewport when the parent is a scroll area's widget:
  // with use_margin the control spans it less X on both sides, else the whole of it.
  void FitToParentWidth(QWidget* control, bool use_margin) const;

  int OriginX = 0;
  int OriginY = 0;
  int X = 0;
  int Y = 0;
  int VSpacing = 7;
  int HSpacing = 7;
  int LineHeight = 18;
  TCaptionWidthFunction CaptionWidth = MeasureCaptionInOwnFont;
  // The least width FitToCaption gives, and the room it adds on each side of a caption.
  int LabelWidth = 75;
  int TextMargin = 13;
  int LastWidth = 0;
  // 0: the next placement starts at Y itself.
  int LastHeight = 0;

 private:
  void LayRow(std::initializer_list<QWidget*> controls);
};
