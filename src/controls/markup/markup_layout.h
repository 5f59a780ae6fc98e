#pragma once
// Lays out a markup text (see markup_tags.h) at a width: word wrapping, styles, colours,
// breaks, positioning, pictures, links and hint areas. It measures through an interface and
// gives back what to draw where, so that the label widget only paints, and tests measure
// with fixed widths. Positions are kept in 64 bits and handed out clamped to int: no
// argument can overflow them. Every text ends in a bounded number of lines, whatever the
// width or the wrap and indent arguments.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/support/color_helpers.h"

enum TMarkupFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TMarkupFontStyles = unsigned;

// Contains (x, y) when Left <= x < Right and Top <= y < Bottom.
struct TMarkupRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
  bool operator==(const TMarkupRect&) const = default;
};

struct TMarkupLink {
  std::string Url;
  TMarkupRect Bounds;
};

struct TMarkupHintArea {
  std::string Text;
  TMarkupRect Bounds;
};

struct TMarkupSize {
  int Width = 0;
  int Height = 0;
};

class TMarkupMeasurer {
 public:
  virtual ~TMarkupMeasurer() = default;
  virtual int TextWidth(std::string_view text, TMarkupFontStyles styles) const = 0;
  // The height of a line in the base font.
  virtual int LineHeight() const = 0;
  // The size of the picture a picture tag names, none when there is no such picture.
  virtual std::optional<TMarkupSize> PictureSize(std::string_view name) const = 0;
};

struct TMarkupDrawOp {
  enum TKind { Text, Picture };
  TKind Kind = Text;
  // The text to draw, or the picture's name as the tag gave it.
  std::string Content;
  // The top left corner.
  int X = 0;
  int Y = 0;
  TMarkupFontStyles Styles = 0;
  TColor Color = clDefault;
};

struct TMarkupLayoutOptions {
  int LineSpacing = 0;
  int ParagraphSpacing = 10;
  int SectionSpacing = 10;
  TColor LinkColor = 0xFF0000;
  int Margin = 0;
  int PaddingTop = 0;
  int PaddingRight = 0;
  int PaddingBottom = 0;
  int PaddingLeft = 0;
  int IndentLeft = 0;
  int IndentTop = 0;
  int IndentRight = 0;

  bool operator==(const TMarkupLayoutOptions&) const = default;
};

struct TMarkupLayout {
  std::vector<TMarkupDrawOp> Ops;
  std::vector<TMarkupLink> Links;
  std::vector<TMarkupHintArea> HintAreas;
  // The height the content needs, margins and paddings included.
  int MeasuredHeight = 0;
};

TMarkupLayout LayoutMarkup(std::string_view text, int width, const TMarkupLayoutOptions& options,
                           const TMarkupMeasurer& measurer);

// The first link whose bounds hold the point, null when none does.
const TMarkupLink* LinkAt(const TMarkupLayout& layout, int x, int y);
// The last hint area whose bounds hold the point, null when none does.
const TMarkupHintArea* HintAreaAt(const TMarkupLayout& layout, int x, int y);
