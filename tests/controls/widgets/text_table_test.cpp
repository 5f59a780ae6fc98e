/*
 * Checks how a text table splits its text into cells, places the columns, sizes itself and paints
 * styled cells. Rows and cells are joined with separators into one string, which SetText takes
 * apart again. Column positions are computed with a measure of ten pixels per byte, so the
 * expected numbers do not depend on a font. Painting is checked by grabbing the widget into an
 * image and looking for ink inside a cell's rectangle.
 */
#include "controls/widgets/text_table.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

#include "controls/markup/markup_tags.h"

namespace {

int TenPixelsPerByte(const std::string& text) { return 10 * static_cast<int>(text.size()); }

// A separator is added only once something precedes it, so the first cell of a row and the first
// row must not be empty, or their separator is left out.
std::string Table(std::initializer_list<std::initializer_list<std::string>> rows) {
  std::string text;
  for (const auto& row : rows) {
    if (!text.empty()) text += kTableRowSeparator;
    std::string line;
    for (const std::string& cell : row) {
      if (!line.empty()) line += kTableCellSeparator;
      line += cell;
    }
    text += line;
  }
  return text;
}

// Whether some pixel in the rectangle is drawn in about this colour (the glyphs are smoothed).
bool HasInkOf(const QImage& image, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
          std::abs(pixel.blue() - colour.blue()) < 40)
        return true;
    }
  return false;
}

// Columns of pixels in the rectangle that hold ink at all.
int InkColumns(const QImage& image, const QRect& area) {
  // Pure red has a qGray value of 87, so coloured and black glyphs both fall below 160 while the
  // white ground does not. The break makes a column count once, however many inked pixels it has.
  int columns = 0;
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 160) {
        ++columns;
        break;
      }
  return columns;
}

}  // namespace

TEST(TextTable, CellPositions) {
  TTextTable table;
  table.SetText(Table({{"A", "BB"}, {"CCC", "D"}}));
  // With width 0 a column is as wide as its widest cell plus a gap of 20: CCC takes 30, so the
  // second column starts at 50.
  EXPECT_EQ(TextTableCellLefts(table.Cells(), table.Marks(), 0, TenPixelsPerByte),
            (std::vector<std::vector<int>>{{0, 50}, {0, 50}}));
  table.SetText(Table({{"A", "BB", "C"}, {"DDDD"}}));
  // A positive width is the step from one column to the next, whatever the cells hold.
  EXPECT_EQ(TextTableCellLefts(table.Cells(), table.Marks(), 100, TenPixelsPerByte),
            (std::vector<std::vector<int>>{{0, 100, 200}, {0}}));
  EXPECT_EQ(TextTableCellLefts(table.Cells(), table.Marks(), 0, TenPixelsPerByte),
            (std::vector<std::vector<int>>{{0, 60, 100}, {0}}));
  // A marked cell runs into the next column without widening its own.
  table.SetText(Table({{std::string(kTableCellMark) + "A long heading", "x"}, {"ab", "cd"}}));
  EXPECT_EQ(table.Cells()[0][0], "A long heading");
  EXPECT_TRUE(table.Marks()[0][0]);
  EXPECT_FALSE(table.Marks()[1][0]);
  // The marked heading would need 140 pixels, but ab alone sets the column: 20 plus the gap of 20
  // gives 40.
  EXPECT_EQ(TextTableCellLefts(table.Cells(), table.Marks(), 0, TenPixelsPerByte),
            (std::vector<std::vector<int>>{{0, 40}, {0, 40}}));
}

TEST(TextTable, HeightFollowsTheRows) {
  TTextTable table;
  EXPECT_EQ(table.sizeHint().height(), 21);  // never given a text
  table.SetText("");
  // An empty text still makes one row with one empty cell, hence the height of one line below.
  ASSERT_EQ(table.Cells(), (TStringRows{{""}}));
  EXPECT_EQ(table.sizeHint().height(), table.fontMetrics().height());
  table.SetText(Table({{"a"}, {"b"}, {"c"}}));
  EXPECT_EQ(table.sizeHint().height(), 3 * table.fontMetrics().height());
}

TEST(TextTable, CellStyles) {
  struct Case {
    std::string cell;
    bool bold;
    // The cell writes red first while TColor keeps red in the lowest byte, so FF0000 becomes
    // 0x0000FF.
    TColor color;
    // The style codes are cut off up to the closing brace. Without a leading code or without the
    // brace the text is shown whole.
    std::string shown;
  } cases[] = {
      {"\\b\\cFF0000}Total", true, 0x0000FF, "Total"},
      {"\\c00ff00}green", false, 0x00FF00, "green"},
      {"\\cRED000}x", false, clBlack, "x"},            // not hexadecimal: black
      {"\\c12345}x", false, clBlack, "x"},             // not seven characters: ignored
      {"\\b no terminator", false, clBlack, "\\b no terminator"},
      {"plain}text", false, clBlack, "plain}text"},
  };
  for (const Case& c : cases) {
    const TTableCellStyle style = ParseTableCellStyle(c.cell);
    EXPECT_EQ(style.bold, c.bold) << c.cell;
    EXPECT_EQ(style.color, c.color) << c.cell;
    EXPECT_EQ(style.shown, c.shown) << c.cell;
  }
}

TEST(TextTable, StyledCellsAreDrawnInTheirColourAndTheNextOneBlackAgain) {
  TTextTable table;
  // A fixed palette and a filled background keep the ground white, so dark or red pixels can only
  // come from glyphs.
  table.setPalette(QPalette(Qt::black, Qt::white));
  table.setAutoFillBackground(true);
  table.resize(300, 40);
  table.SetColumnWidth(150);
  table.SetText(Table({{"\\b\\cFF0000}WWWW", "WWWW"}}));
  const int height = table.fontMetrics().height();
  // The column width of 150 puts the second cell at x 150, so the two rectangles cover one cell
  // each.
  const QRect first(0, 0, 150, height), second(150, 0, 150, height);

  QImage image = table.grab().toImage();
  EXPECT_FALSE(HasInkOf(image, first, Qt::red));  // styles are off: the text as it is
  table.SetStyledCells(true);
  image = table.grab().toImage();
  EXPECT_TRUE(HasInkOf(image, first, Qt::red));
  EXPECT_FALSE(HasInkOf(image, second, Qt::red));
  EXPECT_TRUE(HasInkOf(image, second, Qt::black));

  // Bold takes more room than the same text drawn regular.
  table.SetText(Table({{"\\b}WWWW", "\\cFF0000}WWWW"}}));
  image = table.grab().toImage();
  EXPECT_GT(InkColumns(image, first), InkColumns(image, second));
}
