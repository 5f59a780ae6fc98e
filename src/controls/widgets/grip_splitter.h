#pragma once
// A splitter whose handles show a chosen grip: 0 nothing at all (not even a background),
// 1 five small dots across the middle, 2 one thin line, 3 the style's own handle.
#include <QSplitter>

class TGripSplitter : public QSplitter {
  Q_OBJECT

 public:
  enum TGripStyle : int { gsNone = 0, gsDots = 1, gsLine = 2, gsStandard = 3 };

  explicit TGripSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

  int GripStyle() const { return grip_style_; }
  void SetGripStyle(int style);

 protected:
  QSplitterHandle* createHandle() override;

 private:
  int grip_style_ = gsNone;
};
