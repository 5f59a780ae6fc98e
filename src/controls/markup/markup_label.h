#pragma once
// The label that shows markup texts (see markup_tags.h): wrapped to its width, with styles,
// colours, pictures, links and hint areas. It answers the height its content needs at a
// width, opens a clicked link through a replaceable opener (the desktop's by default),
// shows a hand cursor over links and the hint of a hint area as a tool tip. The layout is
// computed once per width and text; hit tests use the layout of the painted width.
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/support/color_helpers.h"
#include "controls/markup/markup_layout.h"

using TUrlOpener = std::function<void(const std::string& url)>;

class TMarkupLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TMarkupLabel(QWidget* parent = nullptr);

  // Runs PrepareMarkup first when either conversion is on.
  void SetCaption(const std::string& text);
  const std::string& MarkupText() const { return markup_text_; }
  bool ConvertLineBreaks() const { return convert_line_breaks_; }
  void SetConvertLineBreaks(bool convert) { convert_line_breaks_ = convert; }
  bool ConvertPatterns() const { return convert_patterns_; }
  void SetConvertPatterns(bool convert) { convert_patterns_ = convert; }

  const TMarkupLayoutOptions& LayoutOptions() const { return options_; }
  void SetLayoutOptions(const TMarkupLayoutOptions& options);

  // Pictures of the label's own list are found by name or index before the program's
  // resources (under ":/pictures/"). A bitmap resource shows this colour as transparent.
  void AddPicture(const std::string& name, const QPixmap& picture);
  TColor BitmapTransparentColor() const { return bitmap_transparent_color_; }
  void SetBitmapTransparentColor(TColor color);

  // Appended to the targets of links that hold `match` (compared in upper case).
  void SetLinkSuffix(const std::string& suffix, const std::string& match);
  // An empty opener restores the desktop's.
  void SetUrlOpener(TUrlOpener opener);

  // The layout at the label's current width.
  const TMarkupLayout& CurrentLayout() const;
  int MeasuredHeight() const { return CurrentLayout().MeasuredHeight; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

  // The named picture: a list entry (by index or name) with a picture, else a readable
  // resource; a null pixmap when there is none.
  QPixmap FindPicture(std::string_view name) const;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct TPicture {
    std::string name;
    QPixmap picture;
  };

  TMarkupLayout LayoutAt(int width) const;
  bool OnLabel(const TMarkupDrawOp& op, QSize size) const;
  QPixmap ResourcePicture(std::string_view name) const;
  void Invalidate();

  bool convert_line_breaks_ = false;
  bool convert_patterns_ = false;
  std::string markup_text_;
  TMarkupLayoutOptions options_;
  TColor bitmap_transparent_color_ = clNone;
  std::string link_suffix_;
  std::string link_suffix_match_;
  std::vector<TPicture> pictures_;
  TUrlOpener url_opener_;
  mutable std::map<std::string, QPixmap, std::less<>> resource_pictures_;
  mutable std::optional<TMarkupLayout> layout_;
  mutable int layout_width_ = 0;
  // The last height asked for at another width.
  mutable std::optional<std::pair<int, int>> measured_;
};
