/*
 * Grabs the handle between two panes of a splitter as an image and checks where each grip style
 * leaves marks. A mark is any pixel that differs from the top-left one, so the handle's corner
 * must stay plain background.
 */
#include "controls/widgets/grip_splitter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

struct TSplitterFixture {
  explicit TSplitterFixture(int style) : splitter(Qt::Horizontal) {
    splitter.SetGripStyle(style);
    splitter.setHandleWidth(6);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(206, 100);
    splitter.show();
  }

  // Index 1 is the handle between the two widgets; QSplitter keeps the one at index 0 hidden.
  QImage Handle() { return splitter.handle(1)->grab().toImage(); }

  TGripSplitter splitter;
};

// The rows of the image where some pixel differs from the top-left one.
std::set<int> MarkedRows(const QImage& image) {
  std::set<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) rows.insert(y);
    }
  }
  return rows;
}

}  // namespace

TEST(GripSplitter, DotsStandCentredThreePixelsApart) {
  TSplitterFixture fixture(TGripSplitter::gsDots);
  const QImage handle = fixture.Handle();
  ASSERT_EQ(handle.size(), QSize(6, 100));
  // Five dots of two rows each start at rows 44, 47, 50, 53 and 56.
  EXPECT_EQ(MarkedRows(handle), (std::set<int>{44, 45, 47, 48, 50, 51, 53, 54, 56, 57}));
  EXPECT_NE(handle.pixel(2, 44), handle.pixel(0, 44));
  EXPECT_EQ(handle.pixel(1, 44), handle.pixel(0, 44));
  // With columns 1 and 4 plain, the dot fits into the middle columns 2 and 3.
  EXPECT_EQ(handle.pixel(4, 44), handle.pixel(0, 44));
}

TEST(GripSplitter, StyleNonePaintsNothingAndStyleLineOneRow) {
  TSplitterFixture none(TGripSplitter::gsNone);
  const QImage blank = none.Handle();
  EXPECT_TRUE(MarkedRows(blank).empty());
  TSplitterFixture line(TGripSplitter::gsLine);
  EXPECT_EQ(MarkedRows(line.Handle()), (std::set<int>{45}));
}
