#pragma once
// A panel with a clickable caption header over a content widget that folds away. The
// header shows the caption on the left and an expander glyph on the right; a click on the
// header, a press on the caption and a click on the glyph all toggle it. Controls go into
// Content(), which the panel makes when it is made and owns.
#include <QWidget>

#include <functional>
#include <string>

class QHBoxLayout;
class QLabel;
class TExpanderGlyph;

using TCollapsibleContent = QWidget;

class TCollapsiblePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TCollapsiblePanel(QWidget* parent = nullptr);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool BoldCaption() const { return bold_caption_; }
  void SetBoldCaption(bool bold);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded);

  // Room below the caption and glyph, left of the caption, right of the glyph, above both.
  void SetHeaderBottomSpacing(int pixels);
  void SetCaptionLeftSpacing(int pixels);
  void SetGlyphRightSpacing(int pixels);
  void SetHeaderTopSpacing(int pixels);

  TCollapsibleContent* Content() const { return content_; }
  TExpanderGlyph* Glyph() const { return glyph_; }

  // A press on the panel's own surface, outside the header and the content.
  std::function<void(TCollapsiblePanel& sender)> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ApplyExpanded();
  void SetSpacing(int& spacing, int pixels);
  void ApplySpacings();
  void ToggleExpanded();

  bool bold_caption_ = true;
  bool expanded_ = true;
  int header_bottom_spacing_ = 0;
  int caption_left_spacing_ = 0;
  int glyph_right_spacing_ = 0;
  int header_top_spacing_ = 0;
  QWidget* header_;
  QHBoxLayout* header_layout_;
  QLabel* caption_label_;
  TExpanderGlyph* glyph_;
  TCollapsibleContent* content_;
};
