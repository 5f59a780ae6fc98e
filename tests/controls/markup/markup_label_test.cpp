/*
 * Checks the markup label from caption to screen: layout and height, links, hints, pictures,
 * colours and the preparation of captions. Tests set a caption, read the link and hint rectangles
 * from CurrentLayout() and send mouse or help events to the middle of them. The fixture replaces
 * the URL opener with one that collects the addresses, so no browser starts. Painting is checked
 * by grabbing the label as an image and looking at its pixels.
 */
#include "controls/markup/markup_label.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

int LineHeight(const TMarkupLabel& label) { return QFontMetrics(label.font()).height(); }

// The middle of a rectangle is a point that surely hits it, whatever the font made of its size.
QPoint Inside(const TMarkupRect& bounds) { return {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2}; }

// Sent straight to the label: the offscreen platform moves no real pointer.
void MoveMouse(QWidget& widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// Counts pixels in the darker half of the grey scale, a rough measure of how much text or picture
// was drawn.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return dark;
}

class MarkupLabelTest : public ::testing::Test {
 protected:
  MarkupLabelTest() {
    // Installed before a caption is set, so each link a test clicks ends up in `opened`.
    label.SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    label.resize(200, 100);
    label.show();
  }

  TMarkupLabel label;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(MarkupLabelTest, HeightFollowsTheContentAtEachWidth) {
  const int line = LineHeight(label);
  // An empty caption still takes the height of one line.
  EXPECT_EQ(label.heightForWidth(200), line);
  label.SetCaption("one<p>two");
  // A paragraph break starts a new line and adds 10 pixels, so two paragraphs take 2 * line + 10.
  EXPECT_EQ(label.heightForWidth(200), 2 * line + 10);
  label.SetCaption("several words that need more than one line at a narrow width");
  EXPECT_GT(label.heightForWidth(60), 4 * line);
  EXPECT_EQ(label.heightForWidth(2000), line);
  EXPECT_EQ(label.sizeHint().height(), label.heightForWidth(200));
  TMarkupLayoutOptions options;
  options.Margin = 4;
  label.SetLayoutOptions(options);
  // The margin counts at the top and at the bottom, 2 * 4 = 8.
  EXPECT_EQ(label.heightForWidth(2000), line + 8);
}

TEST_F(MarkupLabelTest, AWrappedLinkOpensOnlyFromItsLastLine) {
  label.SetCaption("Read the <a=example.org/help>help pages of the program</a> first");
  label.resize(120, 100);
  const TMarkupLayout& layout = label.CurrentLayout();
  ASSERT_EQ(layout.Links.size(), 1u);
  const TMarkupRect bounds = layout.Links[0].Bounds;
  // A link has a single rectangle even when it wraps, and it lies on the last of its lines. A top
  // above 0 proves that the link did wrap.
  EXPECT_GT(bounds.Top, 0);
  // The right end of the first line, which is outside that rectangle, so nothing opens.
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(label.width() - 5, LineHeight(label) / 2));
  EXPECT_TRUE(opened.empty());
  QTest::mouseClick(&label, Qt::LeftButton, {}, Inside(bounds));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help"}));
  QTest::mouseClick(&label, Qt::RightButton, {}, Inside(bounds));
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MarkupLabelTest, ALinkWhoseFirstWordWrapsOpensFromTheNextLine) {
  label.SetCaption("Words before <a=example.org/wrap>linked</a>");
  const QFontMetrics metrics(label.font());
  // Room for the text before the link and half of its word, so "linked" has to move to the second
  // line. Its rectangle must then start at the left edge there and not where the first line ended.
  label.resize(metrics.horizontalAdvance("Words before ") + metrics.horizontalAdvance("linked") / 2, 100);
  const TMarkupLayout& layout = label.CurrentLayout();
  ASSERT_EQ(layout.Links.size(), 1u);
  const TMarkupRect bounds = layout.Links[0].Bounds;
  EXPECT_EQ(bounds.Left, 0);
  EXPECT_EQ(bounds.Top, LineHeight(label));
  EXPECT_LT(bounds.Left, bounds.Right);
  QTest::mouseClick(&label, Qt::LeftButton, {}, Inside(bounds));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/wrap"}));
}

TEST_F(MarkupLabelTest, LinksShowAHandCursorAndGetTheSuffix) {
  label.SetCaption("<a=https://example.org/x>link</a> and <a=file:/etc/passwd>other</a>");
  // The host is given in capitals to show that case does not matter when it is compared. The
  // suffix goes only to links to that host.
  label.SetLinkSuffix("?from=app", "EXAMPLE.org");
  const TMarkupLayout& layout = label.CurrentLayout();
  ASSERT_EQ(layout.Links.size(), 2u);
  MoveMouse(label, Inside(layout.Links[0].Bounds));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  MoveMouse(label, QPoint(5, 60));
  EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(&label, Qt::LeftButton, {}, Inside(layout.Links[0].Bounds));
  QTest::mouseClick(&label, Qt::LeftButton, {}, Inside(label.CurrentLayout().Links[1].Bounds));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/x?from=app", "https://file:/etc/passwd"}));
}

TEST_F(MarkupLabelTest, HintAreasShowTheirHintAsAToolTip) {
  label.SetCaption("plain <hint=What this does>explained</hint>");
  const TMarkupLayout& layout = label.CurrentLayout();
  ASSERT_EQ(layout.HintAreas.size(), 1u);
  const QPoint at = Inside(layout.HintAreas[0].Bounds);
  QHelpEvent inside(QEvent::ToolTip, at, label.mapToGlobal(at));
  QApplication::sendEvent(&label, &inside);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("What this does"));
  QHelpEvent outside(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&label, &outside);
  // Qt creates events as accepted, so a false here means the label ignored the event on purpose.
  EXPECT_FALSE(outside.isAccepted());
}

TEST_F(MarkupLabelTest, PicturesComeFromTheListThenTheResources) {
  QPixmap square(30, 40);
  square.fill(Qt::black);
  label.AddPicture("square", square);
  label.AddPicture("empty", QPixmap());
  EXPECT_EQ(label.FindPicture("square").size(), QSize(30, 40));
  // A number picks a picture by its place in the list: "0" is the square and "1" the empty pixmap,
  // which counts as no picture.
  EXPECT_EQ(label.FindPicture("0").size(), QSize(30, 40));
  EXPECT_TRUE(label.FindPicture("1").isNull());
  EXPECT_TRUE(label.FindPicture("missing").isNull());
  // Data that is no picture counts as no picture.
  EXPECT_TRUE(label.FindPicture("broken.png").isNull());
  EXPECT_EQ(label.FindPicture("framed.bmp").size(), QSize(4, 2));

  label.SetCaption("a<img=square>b<img=broken.png>c<img=missing>");
  const TMarkupLayout& layout = label.CurrentLayout();
  // The four operations are "a", the square, "b" and "c". The two pictures that cannot be found
  // leave nothing behind.
  ASSERT_EQ(layout.Ops.size(), 4u);
  // The 40 pixel picture makes the line taller, and the text "b" stands at its bottom, at 40 minus
  // the height of the text.
  EXPECT_EQ(layout.Ops[2].Y, 40 - LineHeight(label));
  EXPECT_EQ(label.MeasuredHeight(), 40);
  EXPECT_GE(DarkPixels(label.grab().toImage()), 30 * 40);
}

TEST_F(MarkupLabelTest, BitmapsShowTheTransparentColourAsTransparent) {
  EXPECT_FALSE(label.FindPicture("framed.bmp").hasAlpha());
  // 0xFF00FF is magenta. The bitmap was already looked up once, so the new colour must also apply
  // to a picture that has been used before.
  label.SetBitmapTransparentColor(0xFF00FF);
  const QImage framed = label.FindPicture("framed.bmp").toImage();
  EXPECT_EQ(qAlpha(framed.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(framed.pixel(1, 0)), 255);
  EXPECT_EQ(QColor(framed.pixel(1, 0)), QColor(Qt::red));
}

TEST_F(MarkupLabelTest, TheBundledFontDrawsStylesColoursAndBadInputAlike) {
  label.SetCaption("plain");
  // The plain text sets the mark that the bold one has to beat, as bold strokes cover more pixels.
  const int plain = label.CurrentLayout().Ops.empty() ? 0 : DarkPixels(label.grab().toImage());
  EXPECT_GT(plain, 0);
  label.SetCaption("<b>plain</b>");
  EXPECT_GT(DarkPixels(label.grab().toImage()), plain);
  label.SetCaption("<col=FF0000>red</col>");
  const QImage red = label.grab().toImage();
  bool found_red = false;
  for (int x = 0; x < 40 && !found_red; ++x) {
    for (int y = 0; y < LineHeight(label) && !found_red; ++y) {
      const QColor pixel = red.pixelColor(x, y);
      // Smoothed edges mix the colour with the background, so one clearly red pixel is enough.
      found_red = pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
    }
  }
  EXPECT_TRUE(found_red);
  // Unclosed and empty tags, coordinates at both ends of int, bytes that are not UTF-8 and a wrap
  // width of 0 all have to get through layout and painting.
  for (const char* text : {"<<b>>", "<>", "<b unclosed", "<setx=-2147483648>x<movey=2147483647>y",
                           "<setx=2147483647><?><sety=2147483647><?>", "\xFF\xFE\xC3", "<wrapat=0>narrow text",
                           "<img=nothing>", "<a=javascript:x>x</a>"}) {
    label.SetCaption(text);
    // Grabbing forces a paint, which setting the caption alone does not do at once.
    label.grab();
    EXPECT_GE(label.heightForWidth(0), 0) << text;
  }
}

TEST_F(MarkupLabelTest, CaptionsArePreparedWhenAsked) {
  label.SetCaption("a\nwww.example.org");
  // Without the two switches the caption is kept exactly as given.
  EXPECT_EQ(label.MarkupText(), "a\nwww.example.org");
  label.SetConvertLineBreaks(true);
  label.SetConvertPatterns(true);
  label.SetCaption("a\nwww.example.org");
  EXPECT_EQ(label.MarkupText(), "a<p><a=www.example.org>www.example.org</a>");
  QTest::mouseClick(&label, Qt::LeftButton, {}, Inside(label.CurrentLayout().Links.at(0).Bounds));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.org"}));
}
