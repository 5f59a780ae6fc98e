#pragma once
// A container of two panes and a splitter between them, side by side or stacked. Where
// the splitter sits follows a position mode (a ratio of the whole size, a fixed size of
// one pane, or a fixed fraction), so that a ratio the user dragged to can be saved as a
// percentage and restored at any size.
#include <QPointer>
#include <QSplitter>

class TSplitPanel;

// A pane: a plain container that keeps at least kMinimumSize pixels each way.
class TSplitPane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinimumSize = 50;

  explicit TSplitPane(QWidget* parent = nullptr);

  // The split panel that holds this pane; none when its parent is something else.
  TSplitPanel* SplitPanel() const;
};

class TSplitPanel : public QSplitter {
  Q_OBJECT

 public:
  // Modes: the splitter keeps the ratio, pane 0's size, pane 1's size, or sits at a half,
  // a third or two thirds of the whole size.
  enum : int { pmRatio = 0, pmFixedFirst = 1, pmFixedSecond = 2, pmHalf = 3, pmThird = 4, pmTwoThirds = 5 };
  enum : int { orSideBySide = 0, orStacked = 1 };

  static constexpr int kSplitterSize = 5;
  // The ratio measures pane 0 up to the middle of the splitter.
  static constexpr double kCentringFactor = 0.5;
  static constexpr int kFractionBase = 3;
  static constexpr int kFractionMultiple = 2;
  // Percentages saved in settings.
  static constexpr int kPercentScale = 100;

  // With auto_panes two TSplitPane are made; without, AddPane fills the two places.
  explicit TSplitPanel(QWidget* parent = nullptr, bool auto_panes = true);

  // Pane 0 (left or top) or pane 1; none for other indexes and for an empty place.
  QWidget* Pane(int index) const;
  // Puts the widget into the first free place; false when both are taken. A pane moved
  // into another panel leaves its place here free.
  bool AddPane(QWidget* pane);

  int PositionMode() const { return position_mode_; }
  void SetPositionMode(int mode);
  // Accepts 0 to 1 only. Before the panel's first layout the ratio is kept for it and the
  // result is false; afterwards true when the splitter could be placed there.
  bool SetRatio(double ratio);
  // The stored ratio before the first layout or at size 0, else the current one.
  double GetRatio() const;
  bool SetSplitPercent(int percent);
  int GetSplitPercent() const;
  // The size of pane 0 in pixels; a negative value counts as 0.
  void SetPosition(int pixels);
  int GetPosition();
  // Pixels kept by the two fixed-size modes; negative until known.
  int FixedSize() const { return fixed_size_; }
  int Orientation() const { return orientation() == Qt::Horizontal ? orSideBySide : orStacked; }
  void SetOrientation(int value);
  // 0 moves the panes while the splitter is dragged; any other value shows a line and
  // moves them when it is let go.
  void SetSplitterSetting(int value);
  int SplitterSetting() const { return splitter_setting_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool LaidOut() const;
  int WholeSize() const;
  int PaneSize(int index) const;
  int MinimumPaneSize(int index) const;
  int PositionForRatio(double ratio) const;
  // Keeps both panes at their minimum; false, with position unchanged, when they cannot be.
  bool ClampPosition(int& position) const;
  void ApplyPosition(int position, bool update_ratio, bool update_fixed_size);
  void Reposition();
  void UpdateRatio();
  void UpdateFixedSize();
  void StartLayout();
  void SplitterMoved();

  QPointer<QWidget> panes_[2];
  int splitter_setting_ = 0;
  int position_ = 98;
  double ratio_ = 0;
  int position_mode_ = pmRatio;
  int fixed_size_ = -1;
  bool laid_out_ = false;
};
