#pragma once
// A table of text cells given as one text (see markup_tags.h for its separators, the
// cell mark and the cell styles), painted with automatic or fixed column widths.
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "controls/support/color_helpers.h"
#include "controls/support/text_measure.h"
#include "text/text_types.h"

using TCellMarks = std::vector<std::vector<bool>>;

// The left edge of every cell: the first at 0; the others at j × column_width when that
// is above 0, else where the widest unmarked cell of the columns before ends, + 20 each.
std::vector<std::vector<int>> TextTableCellLefts(const TStringRows& cells, const TCellMarks& marks,
                                                 int column_width, const TTextWidthFunction& width_of);

struct TTableCellStyle {
  bool bold = false;
  TColor color = clBlack;
  std::string shown;  // the cell's text without its style
};

// A cell that starts with the style start and holds the terminator is drawn in the style
// before it; any other cell is drawn as it is, regular and black.
TTableCellStyle ParseTableCellStyle(std::string_view cell);

class TTextTable : public QWidget {
  Q_OBJECT

 public:
  explicit TTextTable(QWidget* parent = nullptr);

  // Rows and cells of the text; a cell that starts with the mark loses it and is marked.
  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  const TStringRows& Cells() const { return cells_; }
  const TCellMarks& Marks() const { return marks_; }

  int ColumnWidth() const { return column_width_; }
  void SetColumnWidth(int value);
  bool StyledCells() const { return styled_cells_; }
  void SetStyledCells(bool value);

  // No width of its own; one line per row, 21 pixels before the first text.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string text_;
  TStringRows cells_;
  TCellMarks marks_;
  int column_width_ = 0;
  bool styled_cells_ = false;
};
