#pragma once
// The small glyph that shows and toggles an expanded state: a triangle (pointing up when
// expanded), a square or a circle (filled when expanded), centred in the control. Its
// change event also answers changes made in code, so that a panel that listens to it
// follows the glyph whoever turned it.
#include <QWidget>

#include <functional>

class QPainter;

class TExpanderGlyph : public QWidget {
  Q_OBJECT

 public:
  enum TGlyphStyle : int { gsTriangle = 0, gsSquare = 1, gsCircle = 2 };

  explicit TExpanderGlyph(QWidget* parent = nullptr);

  bool Expanded() const { return expanded_; }
  // Raises OnChange, then repaints; nothing happens when the value is the same.
  void SetExpanded(bool expanded);
  int GlyphSize() const { return glyph_size_; }
  void SetGlyphSize(int size);
  int Style() const { return style_; }
  void SetStyle(int style);

  // Room for the glyph and a pixel on each side.
  QSize sizeHint() const override;

  std::function<void(TExpanderGlyph& sender)> OnChange;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // One toggle per click: on the left button's release inside the glyph. Both presses and
  // releases are taken, so that the header around the glyph does not toggle as well.
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PaintGlyph();
  void PaintTriangle(QPainter& painter, const QRect& square) const;

  bool expanded_ = false;
  int glyph_size_ = 11;
  int style_ = gsTriangle;
};
