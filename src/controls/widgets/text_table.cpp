/*
 * Splits one text into rows of cells and paints them in columns. SetText fills cells_ and marks_
 * together, and the column code relies on both having the same shape. Each paint computes the left
 * edges afresh from the current font, then draws cell by cell, taking the style from the cell's
 * own text when styled cells are on.
 */
#include "controls/widgets/text_table.h"

#include <QPainter>

#include <algorithm>

#include "controls/markup/markup_tags.h"
#include "text/strings/text_split.h"
#include "controls/support/qt_text.h"

namespace {

constexpr int kAutomaticColumnPadding = 20;
constexpr int kHeightWithoutRows = 21;

// Right edges of the columns: each as wide as its widest unmarked cell plus the padding.
std::vector<int> ColumnRightEdges(const TStringRows& cells, const TCellMarks& marks,
                                  const TTextWidthFunction& width_of) {
  size_t columns = 0;
  for (const TStringArray& row : cells) columns = std::max(columns, row.size());
  // Rows may differ in length, so there is an edge for each column of the longest row. A column
  // with only marked cells gets width 0, without padding.
  std::vector<int> edges(columns, 0);
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = 0; j < cells[i].size(); ++j)
      if (!marks[i][j]) edges[j] = std::max(edges[j], width_of(cells[i][j]) + kAutomaticColumnPadding);
  // Turns widths into running sums: cells 30 and 50 wide become 50 and 70 with padding, then the
  // edges 50 and 120.
  for (size_t j = 1; j < columns; ++j) edges[j] += edges[j - 1];
  return edges;
}

}  // namespace

std::vector<std::vector<int>> TextTableCellLefts(const TStringRows& cells, const TCellMarks& marks,
                                                 int column_width, const TTextWidthFunction& width_of) {
  // A fixed width needs no measuring, so the marks and width_of go unused then.
  const std::vector<int> edges = column_width > 0 ? std::vector<int>() : ColumnRightEdges(cells, marks, width_of);
  std::vector<std::vector<int>> lefts;
  for (const TStringArray& row : cells) {
    std::vector<int>& row_lefts = lefts.emplace_back();
    for (size_t j = 0; j < row.size(); ++j)
      row_lefts.push_back(j == 0 ? 0 : column_width > 0 ? static_cast<int>(j) * column_width : edges[j - 1]);
  }
  return lefts;
}

TTableCellStyle ParseTableCellStyle(std::string_view cell) {
  TTableCellStyle style;
  const size_t terminator = cell.find(kTableStyleTerminator);
  // Emptiness is tested before front(), which needs at least one character.
  if (cell.empty() || cell.front() != kTableStyleStart || terminator == std::string_view::npos) {
    style.shown = cell;
    return style;
  }
  style.shown = cell.substr(terminator + kTableStyleTerminator.size());
  for (const std::string& part : SplitText(kTableStylePartSeparator, cell.substr(0, terminator))) {
    // A colour part is its start character and six more characters, which alone go to
    // ColorFromHexText. Unrecognised parts are skipped, and of several colours the last one
    // counts.
    if (part == kTableBoldPart) style.bold = true;
    else if (part.size() == 7 && part.front() == kTableColourPartStart)
      style.color = ColorFromHexText(std::string_view(part).substr(1), clBlack);
  }
  return style;
}

TTextTable::TTextTable(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TTextTable::SetText(std::string_view text) {
  text_ = text;
  cells_.clear();
  SplitTable(cells_, text_, kTableRowSeparator, kTableCellSeparator);
  marks_.assign(cells_.size(), {});
  for (size_t i = 0; i < cells_.size(); ++i)
    for (std::string& cell : cells_[i]) {
      const bool marked = cell.starts_with(kTableCellMark);
      // The mark is removed before the cell is stored for good, so it is neither measured nor
      // drawn.
      if (marked) cell.erase(0, kTableCellMark.size());
      marks_[i].push_back(marked);
    }
  // The height hint depends on the number of rows, so the layout has to ask again; the other
  // setters change only the painting.
  updateGeometry();
  update();
}

void TTextTable::SetColumnWidth(int value) {
  if (value == column_width_) return;
  column_width_ = value;
  update();
}

void TTextTable::SetStyledCells(bool value) {
  if (value == styled_cells_) return;
  styled_cells_ = value;
  update();
}

QSize TTextTable::sizeHint() const {
  const int rows = static_cast<int>(cells_.size());
  return {0, rows == 0 ? kHeightWithoutRows : fontMetrics().height() * rows};
}

void TTextTable::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int line_height = metrics.height();
  const auto lefts = TextTableCellLefts(cells_, marks_, column_width_, [&metrics](const std::string& text) {
    return metrics.horizontalAdvance(ToQString(text));
  });
  painter.setPen(palette().color(QPalette::WindowText));
  for (size_t i = 0; i < cells_.size(); ++i)
    for (size_t j = 0; j < cells_[i].size(); ++j) {
      std::string shown = cells_[i][j];
      if (styled_cells_) {
        TTableCellStyle style = ParseTableCellStyle(shown);
        // Font and pen are set for each cell because the painter would otherwise carry the
        // previous cell's style over.
        QFont font = this->font();
        font.setBold(style.bold);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        painter.setFont(font);
        painter.setPen(colorFromTColor(style.color));
        shown = std::move(style.shown);
      }
      const int top = static_cast<int>(i) * line_height;
      // drawText takes the baseline, not the top: with lines of 16 pixels and an ascent of 12, row
      // 2 is drawn at 32 + 12 = 44.
      painter.drawText(QPoint(lefts[i][j], top + metrics.ascent()), ToQString(shown));
    }
}
