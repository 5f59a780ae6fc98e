/*
 * Lays out short markup texts and compares the resulting draw operations, link and hint areas and
 * measured height with numbers worked out by hand. The fixture holds the options and the measurer,
 * and its helpers hand both to LayoutMarkup at each call, so a test sets them before it lays out.
 * The measurer's fixed sizes keep real fonts out of the results: a position is the count of code
 * points times ten and the count of lines times sixteen, plus whatever the options and tags add.
 */
#include "controls/markup/markup_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "platform/utf8.h"

namespace {

// Ten pixels per code point whatever the style, lines of 16 pixels, and the pictures it is given.
class TFixedMeasurer : public TMarkupMeasurer {
 public:
  int TextWidth(std::string_view text, TMarkupFontStyles) const override {
    return 10 * static_cast<int>(Utf8Length(text));
  }
  int LineHeight() const override { return 16; }
  // A name that is not in the map has no size, which is how the tests stand in for a missing
  // picture.
  std::optional<TMarkupSize> PictureSize(std::string_view name) const override {
    const auto found = pictures.find(std::string(name));
    if (found == pictures.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, TMarkupSize> pictures;
};

struct TPlaced {
  std::string text;
  int x;
  int y;
  bool operator==(const TPlaced&) const = default;
};

// GoogleTest prints failing values with this operator and finds it through the namespace of
// TPlaced, so the two have to stay together.
std::ostream& operator<<(std::ostream& out, const TPlaced& placed) {
  return out << '"' << placed.text << "\"@(" << placed.x << ',' << placed.y << ')';
}

class MarkupLayoutTest : public ::testing::Test {
 protected:
  // The default width of 250 holds 24 characters, so short texts stay on one line unless a test
  // passes a narrower width.
  TMarkupLayout Layout(std::string_view text, int width = 250) { return LayoutMarkup(text, width, options, measurer); }

  // Keeps only text and position of each operation, in drawing order. Tests of colours, styles,
  // kinds or areas need Layout instead.
  std::vector<TPlaced> Placed(std::string_view text, int width = 250) {
    std::vector<TPlaced> placed;
    for (const TMarkupDrawOp& op : Layout(text, width).Ops) placed.push_back({op.Content, op.X, op.Y});
    return placed;
  }

  TMarkupLayoutOptions options;
  TFixedMeasurer measurer;
};

}  // namespace

TEST_F(MarkupLayoutTest, HeightsCountLinesSpacingsMarginsAndPaddings) {
  // Two lines make 32; the p and hr tags each add 10 more, the br tag nothing.
  EXPECT_EQ(Layout("one<p>two").MeasuredHeight, 42);
  EXPECT_EQ(Layout("one<hr>two").MeasuredHeight, 42);
  EXPECT_EQ(Layout("one<br>two").MeasuredHeight, 32);
  options.Margin = 3;
  options.PaddingTop = 4;
  options.PaddingBottom = 5;
  options.IndentTop = 6;
  options.LineSpacing = 2;
  // Empty text still counts as one line: 16 plus the line spacing of 2 gives 18, and the total is
  // 39.
  EXPECT_EQ(Layout("").MeasuredHeight, 18 + 2 * 3 + 4 + 5 + 6);
  EXPECT_EQ(Placed("x"), (std::vector<TPlaced>{{"x", 3, 3 + 4 + 6}}));
}

TEST_F(MarkupLayoutTest, TextWrapsAtSpacesAndLongWordsAreCut) {
  // 100 pixels hold nine characters and a bit.
  EXPECT_EQ(Placed("aaaa bbbb cccc", 100), (std::vector<TPlaced>{{"aaaa bbbb", 0, 0}, {"cccc", 0, 16}}));
  // The tenth character would end exactly at 100 and is not taken, so a line's text has to stay
  // below the full width.
  EXPECT_EQ(Placed("abcdefghijklmn", 100), (std::vector<TPlaced>{{"abcdefghi", 0, 0}, {"jklmn", 0, 16}}));
  // Each of these characters takes three bytes, so a cut that counted bytes would come too early
  // or split one of them.
  EXPECT_EQ(Placed("漢字漢字漢字漢字漢字漢字", 100),
            (std::vector<TPlaced>{{"漢字漢字漢字漢字漢", 0, 0}, {"字漢字", 0, 16}}));
  EXPECT_EQ(Layout("aaaa bbbb cccc", 100).MeasuredHeight, 32);
}

TEST_F(MarkupLayoutTest, BlanksBetweenTagsLeaveNoGapAndStylesFollowTheTags) {
  const TMarkupLayout layout = Layout("<b>bold</b> <i>it</i>");
  ASSERT_EQ(layout.Ops.size(), 2u);
  EXPECT_EQ(layout.Ops[0].Styles, unsigned{fsBold});
  EXPECT_EQ(layout.Ops[1].Styles, unsigned{fsItalic});
  // The four letters of bold end at 40; the blank between the tags would have moved this run to
  // 50.
  EXPECT_EQ(layout.Ops[1].X, 40);
  // End tags need not nest: closing the underline leaves the strike-out, opened inside it, in
  // force for y.
  EXPECT_EQ(Layout("<u><s>x</u>y").Ops[1].Styles, unsigned{fsStrikeOut});
}

TEST_F(MarkupLayoutTest, ARunAfterATagStartsANewLineWhenItsFirstWordDoesNotFit) {
  // The first run ends at 60 and bbbbb needs 50 more, which passes 100. The blanks before the word
  // are dropped at the start of the new line.
  EXPECT_EQ(Placed("aaaaaa<b>  bbbbb cc", 100), (std::vector<TPlaced>{{"aaaaaa", 0, 0}, {"bbbbb cc", 0, 16}}));
  // Here the run ends at 30 + 60 = 90, so it stays on the line and keeps its leading blank.
  EXPECT_EQ(Placed("aaa<b> bb cc", 100), (std::vector<TPlaced>{{"aaa", 0, 0}, {" bb cc", 30, 0}}));
}

TEST_F(MarkupLayoutTest, ColoursTakeSixOrThreeDigits) {
  // Each of the three digits is doubled, F0A to FF00AA, and the colour value holds red in its
  // lowest byte, which gives AA00FF.
  EXPECT_EQ(Layout("<col=F0A>x").Ops[0].Color, 0xAA00FF);
  EXPECT_EQ(Layout("<col=102030>x</col>y").Ops[0].Color, 0x302010);
  EXPECT_EQ(Layout("<col=102030>x</col>y").Ops[1].Color, clDefault);
  // Not hexadecimal: nothing changes and nothing is drawn.
  EXPECT_EQ(Placed("<col=GG0000>x<col=#12>y"), (std::vector<TPlaced>{{"x", 0, 0}, {"y", 10, 0}}));
  EXPECT_EQ(Layout("<col=GG0000>x").Ops[0].Color, clDefault);
}

TEST_F(MarkupLayoutTest, AWrappedLinkIsClickableOnlyOnItsLastLine) {
  options.LinkColor = 0x123456;
  const TMarkupLayout layout = Layout("see <a=example.org>aaaa bbbb cccc</a> end", 100);
  ASSERT_EQ(layout.Links.size(), 1u);
  EXPECT_EQ(layout.Links[0].Url, "example.org");
  // The link opens at 40 and wraps after aaaa. Its second part has nine characters from x 0, hence
  // the width of 90 on the line from 16 to 32.
  EXPECT_EQ(layout.Links[0].Bounds, (TMarkupRect{0, 16, 90, 32}));
  // LinkAt returns a pointer into the layout's own Links, so the layout has to outlive the result.
  EXPECT_EQ(LinkAt(layout, 5, 20), &layout.Links[0]);
  EXPECT_EQ(LinkAt(layout, 45, 5), nullptr);
  // The right edge is not part of the area: x 89 would still hit, x 90 does not.
  EXPECT_EQ(LinkAt(layout, 90, 20), nullptr);
  // Both parts show the link colour; the text after it its own.
  EXPECT_EQ(layout.Ops[1].Color, 0x123456);
  EXPECT_EQ(layout.Ops[2].Color, 0x123456);
  EXPECT_EQ(layout.Ops.back().Color, clDefault);
}

// The link or hint opens at the end of a line and its first word goes to the next one:
// the area starts there with the word.
TEST_F(MarkupLayoutTest, ALinkOrHintWhoseFirstWordWrapsStartsWithItOnTheNextLine) {
  // The text before the tag ends at 70 with its blank, and the five letters would reach 120, so
  // they move down and cover x 0 to 50.
  const TMarkupRect on_next_line{0, 16, 50, 32};
  const TMarkupLayout link = Layout("aaaaaa <a=example.org>bbbbb</a> c", 100);
  ASSERT_EQ(link.Links.size(), 1u);
  EXPECT_EQ(link.Links[0].Bounds, on_next_line);
  EXPECT_EQ(LinkAt(link, 25, 24), &link.Links[0]);
  EXPECT_EQ(LinkAt(link, 75, 8), nullptr);
  const TMarkupLayout hint = Layout("aaaaaa <hint=tip>bbbbb</hint> c", 100);
  ASSERT_EQ(hint.HintAreas.size(), 1u);
  EXPECT_EQ(hint.HintAreas[0].Bounds, on_next_line);
  EXPECT_EQ(HintAreaAt(hint, 25, 24), &hint.HintAreas[0]);
  // Opened in the middle of a line that the word still fits: it starts where it was opened.
  EXPECT_EQ(Layout("aaa <a=example.org>bbbbb</a>", 100).Links.at(0).Bounds, (TMarkupRect{40, 0, 90, 16}));
}

TEST_F(MarkupLayoutTest, HintAreasAndEndTagsWithNothingOpen) {
  // Opening the inner hint gives up the outer one. The first end tag closes the inner hint, whose
  // text cd covers x 20 to 40, and ef after it has no hint.
  const TMarkupLayout layout = Layout("<hint=outer>ab<hint=inner>cd</hint>ef</hint></a></hint>");
  ASSERT_EQ(layout.HintAreas.size(), 1u);
  EXPECT_EQ(layout.HintAreas[0].Text, "inner");
  EXPECT_EQ(layout.HintAreas[0].Bounds, (TMarkupRect{20, 0, 40, 16}));
  EXPECT_EQ(HintAreaAt(layout, 25, 3)->Text, "inner");
  EXPECT_EQ(HintAreaAt(layout, 45, 3), nullptr);
  // The second end tags are text.
  EXPECT_EQ(layout.Ops.back().Content, "</hint>");
  EXPECT_EQ(layout.Ops[layout.Ops.size() - 2].Content, "</a>");
  // The link is closed properly, but its target of one character gives no area.
  EXPECT_TRUE(Layout("<a=x>short target</a>").Links.empty());
}

TEST_F(MarkupLayoutTest, PositionsMoveSaveAndRestore) {
  // The letter a ends at 60, so moving by 5 gives x 65, and moving by -4 takes y from 20 to 16.
  EXPECT_EQ(Placed("<setx=50><sety=20>a<movex=5><movey=-4>b"),
            (std::vector<TPlaced>{{"a", 50, 20}, {"b", 65, 16}}));
  // Position 20, 0 is saved after ab; restoring it brings d back up from the third line.
  EXPECT_EQ(Placed("ab<savex><savey><br><br>c<restorex><restorey>d"),
            (std::vector<TPlaced>{{"ab", 0, 0}, {"c", 0, 32}, {"d", 20, 0}}));
  options.Margin = 2;
  options.PaddingLeft = 3;
  // The line start counts from margin plus left padding, 2 + 3 + 10 = 15, and holds for the
  // current line as well as those after it.
  EXPECT_EQ(Placed("<linestart=10>a<br>b"), (std::vector<TPlaced>{{"a", 15, 2}, {"b", 15, 18}}));
  // Arguments that are no numbers do nothing.
  EXPECT_EQ(Placed("<setx=ten>a<movex=1.5>b"), (std::vector<TPlaced>{{"a", 5, 2}, {"b", 15, 2}}));
}

TEST_F(MarkupLayoutTest, WrapWidthAndRightIndentMoveTheRightEdge) {
  // Once the wrap width is closed the full 250 counts again, so the rest goes on behind bbb
  // instead of wrapping at 50.
  EXPECT_EQ(Placed("<wrapat=50>aaa bbb</wrapat> cc dd"),
            (std::vector<TPlaced>{{"aaa", 0, 0}, {"bbb", 0, 16}, {" cc dd", 30, 16}}));
  // Leaves 250 - 150 = 100 pixels for a line; the rindent tag below replaces this option for its
  // text.
  options.IndentRight = 150;
  EXPECT_EQ(Placed("aaaa bbbb cccc"), (std::vector<TPlaced>{{"aaaa bbbb", 0, 0}, {"cccc", 0, 16}}));
  EXPECT_EQ(Placed("<rindent=0>aaaa bbbb cccc"), (std::vector<TPlaced>{{"aaaa bbbb cccc", 0, 0}}));
}

TEST_F(MarkupLayoutTest, TextAfterAPictureGoesOnAlongItsLastLine) {
  measurer.pictures["logo"] = {30, 40};
  const TMarkupLayout layout = Layout("a<img=logo>b<img=missing>c");
  ASSERT_EQ(layout.Ops.size(), 4u);
  EXPECT_EQ(layout.Ops[1].Kind, TMarkupDrawOp::Picture);
  EXPECT_EQ(layout.Ops[1].Content, "logo");
  EXPECT_EQ(layout.Ops[1].X, 10);
  EXPECT_EQ(layout.Ops[2].Y, 24);
  EXPECT_EQ(layout.Ops[2].X, 40);
  EXPECT_EQ(layout.Ops[3].X, 50);
  EXPECT_EQ(layout.MeasuredHeight, 24 + 16);
}

TEST_F(MarkupLayoutTest, MalformedTagsAreDrawnAsText) {
  // A tag runs from the first opening bracket to the next closing one. What lies between is no
  // known tag here, so that piece is drawn as it stands and the second closing bracket begins
  // ordinary text.
  EXPECT_EQ(Placed("<<b>>x"), (std::vector<TPlaced>{{"<<b>", 0, 0}, {">x", 40, 0}}));
  EXPECT_EQ(Placed("a<>b"), (std::vector<TPlaced>{{"a", 0, 0}, {"<>", 10, 0}, {"b", 30, 0}}));
  EXPECT_EQ(Placed("<unknown>"), (std::vector<TPlaced>{{"<unknown>", 0, 0}}));
}

TEST_F(MarkupLayoutTest, AnOpeningBracketWithoutCloseMakesTheRestText) {
  EXPECT_EQ(Placed("a<b>b < c <i"), (std::vector<TPlaced>{{"a", 0, 0}, {"b < c <i", 10, 0}}));
  EXPECT_EQ(Placed("<"), (std::vector<TPlaced>{{"<", 0, 0}}));
}

TEST_F(MarkupLayoutTest, EdgesAtOrLeftOfTheLineStartStillEnd) {
  // Zero width, a zero wrap width, a right indent past the width, a left edge past it:
  // each run stands on its own lines and the layout ends.
  for (const char* text : {"abc def ghi", "<wrapat=0>abc def ghi", "<rindent=400>abc def ghi",
                           "<linestart=999>abc def ghi", "<wrapat=-5>a<b>b  c"}) {
    const TMarkupLayout layout = Layout(text, 100);
    EXPECT_FALSE(layout.Ops.empty()) << text;
    // Cutting these texts into single characters where no width is left would give far more than
    // three operations.
    EXPECT_LE(layout.Ops.size(), 3u) << text;
  }
  EXPECT_EQ(Placed("abc def", 0), (std::vector<TPlaced>{{"abc def", 0, 0}}));
}

TEST_F(MarkupLayoutTest, HugeArgumentsAreClampedNotOverflowed) {
  const TMarkupLayout layout = Layout(
      "<setx=2147483647><movex=2147483647><?><sety=2147483647><movey=2147483647><movey=2147483647>b"
      "<wrapat=-2147483648>c d<rindent=-2147483648>e<linestart=2147483647>f<movex=99999999999999999999>g");
  // This unknown tag is drawn as text, so it records the position reached by the first two tags:
  // the second move leaves x at the limit.
  EXPECT_EQ(layout.Ops[0].Content, "<?>");
  EXPECT_EQ(layout.Ops[0].X, INT_MAX);
  EXPECT_EQ(layout.Ops[1].Y, INT_MAX);
  // The height of the last line is added to a y already at the limit, so this sum has to be
  // clamped too.
  EXPECT_EQ(layout.MeasuredHeight, INT_MAX);
  EXPECT_EQ(layout.Ops.back().Content, "g");
  const TMarkupLayout negative = Layout("<sety=-2147483648><movey=-2147483648>a");
  EXPECT_EQ(negative.Ops[0].Y, INT_MIN);
}

TEST_F(MarkupLayoutTest, BytesThatAreNoUtf8CountACodePointEach) {
  // The literal is split because c and d are hexadecimal digits and would otherwise be read as
  // part of the escape before them.
  const std::string text = "ab\xFF\xFE" "cd\xC3";
  // Four units of 10 fit into 45 and a fifth does not, so the first line ends after the two stray
  // bytes.
  const TMarkupLayout layout = Layout(text, 45);
  std::string drawn;
  for (const TMarkupDrawOp& op : layout.Ops) drawn += op.Content;
  EXPECT_EQ(drawn, text);
  EXPECT_EQ(layout.Ops[0].Content, "ab\xFF\xFE");
}

TEST_F(MarkupLayoutTest, LongRunsWrapInLinearTime) {
  std::string text;
  while (text.size() < 200000) text += "word ";
  const TMarkupLayout layout = Layout(text, 300);
  // Six words with their blanks take 290 pixels, so 40000 words give about 6667 lines. No time is
  // measured: a layout that rescans the rest of the text for each line would show only as a very
  // slow run.
  EXPECT_GT(layout.Ops.size(), 6000u);
}
