/*
 * Turns marked-up text into positioned draw operations, link and hint rectangles and a height, in
 * one pass. Render cuts the text at the tags: runs between them go to DrawRun, which wraps them at
 * the right edge, and each tag goes to ApplyTag, which changes the state that later runs use. That
 * state is a pen (x_, y_) at the top left of the next piece, the two edges, the style and the
 * colour. Widths come from the measurer in the current style. LinkAt and HintAreaAt then search
 * the finished layout.
 */
#include "controls/markup/markup_layout.h"

#include <algorithm>
#include <climits>

#include "controls/markup/markup_tags.h"
#include "platform/utf8.h"
#include "text/strings/value_text.h"

namespace {

using namespace markup;

// Wide characters (CJK and the like) may be broken between.
constexpr char32_t kLastNarrowCodePoint = 10000;

// Positions are added up in 64 bits, as number tags can push them past an int; they are cut to the
// int range where they are stored in the layout.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// Blanks are the bytes up to the space, as trimming counts them.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsBlankRun(std::string_view run) { return std::all_of(run.begin(), run.end(), IsBlank); }

std::string_view WithoutLeadingBlanks(std::string_view run) {
  const auto first = std::find_if_not(run.begin(), run.end(), IsBlank);
  return run.substr(static_cast<size_t>(first - run.begin()));
}

// The argument of a tag that has the prefix and at least `least_argument` characters of argument.
std::optional<std::string_view> TagArgument(std::string_view tag, std::string_view prefix, size_t least_argument = 1) {
  // The tag still ends in ">", which the + 1 stands for: a 3-character prefix with one character
  // of argument needs a tag of 5.
  if (tag.size() < prefix.size() + least_argument + 1 || !tag.starts_with(prefix)) return std::nullopt;
  return tag.substr(prefix.size(), tag.size() - prefix.size() - 1);
}

// A number only when the whole argument is a 32-bit integer text.
std::optional<int64_t> Number(std::string_view argument) {
  int32_t value = 0;
  if (!IsIntegerText(argument, &value)) return std::nullopt;
  return value;
}

// The RRGGBB digits of a colour tag, each digit of the short form doubled; none for
// other tags. A "#" among them leaves fewer than six hexadecimal digits.
std::optional<std::string> ColorDigits(std::string_view tag) {
  if (!tag.starts_with(kColorPrefix)) return std::nullopt;
  // Six digits and ">" make 7, three and ">" make 4. The short "1af" becomes "11aaff"; whether the
  // digits are hexadecimal is for the caller to test.
  if (tag.size() == kColorPrefix.size() + 7) return std::string(tag.substr(kColorPrefix.size(), 6));
  if (tag.size() != kColorPrefix.size() + 4) return std::nullopt;
  std::string digits;
  for (const char digit : tag.substr(kColorPrefix.size(), 3)) digits.append(2, digit);
  return digits;
}

struct TOpenArea {
  std::string text;
  int64_t x = 0;
  int64_t y = 0;
};

class TMarkupRenderer {
 public:
  TMarkupRenderer(int width, const TMarkupLayoutOptions& options, const TMarkupMeasurer& measurer)
      : options_(options), measurer_(measurer), line_height_(int64_t{measurer.LineHeight()} + options.LineSpacing) {
    left_edge_ = int64_t{options.Margin} + options.PaddingLeft + options.IndentLeft;
    x_ = left_edge_;
    y_ = int64_t{options.Margin} + options.PaddingTop + options.IndentTop;
    lowest_y_ = y_;
    // With width 200, Margin 5, PaddingRight 10 and IndentRight 20, default_right_ is 185 and
    // right_edge_ 165. The right-indent tag starts from the 185, so its value replaces IndentRight
    // instead of adding to it.
    default_right_ = int64_t{width} - options.Margin - options.PaddingRight;
    right_edge_ = default_right_ - options.IndentRight;
  }

  TMarkupLayout Render(std::string_view text) {
    size_t pos = 0;
    while (true) {
      const size_t open = text.find(kTagOpen, pos);
      const size_t close = open == std::string_view::npos ? open : text.find(kTagClose, open);
      // Without a closing ">" the rest, its "<" included, is text.
      if (close == std::string_view::npos) {
        DrawRun(text.substr(pos));
        break;
      }
      DrawRun(text.substr(pos, open - pos));
      ApplyTag(text.substr(open, close - open + 1));
      pos = close + 1;
      lowest_y_ = std::max(lowest_y_, y_);
    }
    // The larger y is the top of a line, so a line height is added: with 40, lines of 15, Margin 5
    // and PaddingBottom 0 the result is 60.
    layout_.MeasuredHeight =
        ClampToInt(std::max(y_, lowest_y_) + line_height_ + options_.Margin + options_.PaddingBottom);
    return std::move(layout_);
  }

 private:
  int64_t Width(std::string_view text) const { return measurer_.TextWidth(text, styles_); }

  // Leaves the pen where it is; the caller moves it on or starts a new line.
  void Emit(std::string_view text) {
    layout_.Ops.push_back({TMarkupDrawOp::Text, std::string(text), ClampToInt(x_), ClampToInt(y_), styles_, color_});
  }

  void NewLine(int64_t extra = 0) {
    x_ = left_edge_;
    y_ += line_height_ + extra;
  }

  // A wrap takes an open link or hint area along: it starts again on the new line.
  void WrapLine() {
    NewLine();
    RestartOpenAreas();
  }

  void DrawRun(std::string_view run) {
    if (x_ > left_edge_) {
      const std::string_view unblanked = WithoutLeadingBlanks(run);
      const size_t space = unblanked.find(' ');
      const std::string_view first_word = unblanked.substr(0, space == std::string_view::npos ? space : space + 1);
      // A word that begins in mid-line moves to the next line if it would touch the right edge:
      // pen 80, word 25, edge 100 wraps. The word is measured with the one space after it, and the
      // blanks before it are dropped by the wrap.
      if (!first_word.empty() && x_ + Width(first_word) >= right_edge_) {
        WrapLine();
        run = unblanked;
      }
    }
    // Blanks alone, or nothing between two tags, draw nothing and do not move the pen.
    if (IsBlankRun(run)) return;
    if (const int64_t width = Width(run); x_ + width < right_edge_) {
      Emit(run);
      x_ += width;
      return;
    }
    DrawWrapped(run);
  }

  // Line by line until the rest fits; every line takes at least one code point, so the
  // walk ends whatever the edges are.
  void DrawWrapped(std::string_view run) {
    while (!run.empty()) {
      const size_t split = SplitPoint(run);
      // A split of 0 puts the whole rest on this line; run is then empty and the loop ends.
      Emit(split == 0 ? run : run.substr(0, split));
      WrapLine();
      const std::string_view rest = split == 0 ? std::string_view() : WithoutLeadingBlanks(run.substr(split));
      if (!rest.empty() && FitsOnLine(rest)) {
        Emit(rest);
        x_ += Width(rest);
        return;
      }
      run = rest;
    }
  }

  // Measured a code point at a time, as the split is, and only as far as the line reaches.
  bool FitsOnLine(std::string_view text) const {
    int64_t right = x_;
    for (size_t pos = 0; pos < text.size();) {
      const uint8_t length = DecodeUtf8Char(text, pos).length;
      right += Width(text.substr(pos, length));
      if (right >= right_edge_) return false;
      pos += length;
    }
    return true;
  }

  // The byte offset to break at: the last break chance (before a space or a wide code
  // point) within the part that fits, else the end of that part; 0 when nothing fits.
  // Each code point is measured once, so long runs cost linear time.
  size_t SplitPoint(std::string_view run) const {
    int64_t right = x_;
    size_t pos = 0;
    size_t last_break = 0;
    while (pos < run.size()) {
      const Utf8Decoded decoded = DecodeUtf8Char(run, pos);
      // Noted before the fit test, so a word that just fills the line can end at a space that
      // itself does not fit. With 10 pixels a character, pen 0 and edge 45, "ab cd" stops at "d"
      // (40 + 10) and splits at 2, giving "ab" and, once its blank is dropped, "cd".
      if (run[pos] == ' ' || (decoded.valid && decoded.code_point > kLastNarrowCodePoint)) last_break = pos;
      const int64_t width = Width(run.substr(pos, decoded.length));
      if (right + width >= right_edge_) break;
      right += width;
      pos += decoded.length;
    }
    return last_break > 0 ? last_break : pos;
  }

  void RestartOpenAreas() {
    for (std::optional<TOpenArea>* area : {&link_, &hint_}) {
      if (*area) {
        (*area)->x = x_;
        (*area)->y = y_;
      }
    }
  }

  // Reaches from the start corner to the pen, one line down: opened at (20, 30) and closed with
  // the pen at (80, 30), a line height of 16 gives the far corner (80, 46).
  TMarkupRect AreaBounds(const TOpenArea& area) const {
    return {ClampToInt(area.x), ClampToInt(area.y), ClampToInt(x_), ClampToInt(y_ + line_height_)};
  }

  void ApplyTag(std::string_view tag) {
    if (ApplyStyleTag(tag) || ApplyBreakTag(tag) || ApplyColorTag(tag) || ApplyAreaTag(tag) ||
        ApplyPositionTag(tag) || ApplyPictureTag(tag)) {
      return;
    }
    // A tag that no handler takes is drawn as it was written, brackets included, and without the
    // wrap test that runs get.
    Emit(tag);
    x_ += Width(tag);
  }

  bool ApplyStyleTag(std::string_view tag) {
    static constexpr struct {
      std::string_view on;
      std::string_view off;
      TMarkupFontStyle style;
    } kStyleTags[] = {{kBoldOn, kBoldOff, fsBold},
                      {kItalicOn, kItalicOff, fsItalic},
                      {kUnderlineOn, kUnderlineOff, fsUnderline},
                      {kStrikeOutOn, kStrikeOutOff, fsStrikeOut}};
    for (const auto& entry : kStyleTags) {
      if (tag == entry.on) styles_ |= entry.style;
      if (tag == entry.off) styles_ &= ~entry.style;
      if (tag == entry.on || tag == entry.off) return true;
    }
    return false;
  }

  bool ApplyBreakTag(std::string_view tag) {
    if (tag == kParagraphBreak) {
      NewLine(options_.ParagraphSpacing);
    } else if (tag == kSectionBreak) {
      NewLine(options_.SectionSpacing);
    } else if (tag == kLineBreak) {
      NewLine();
    } else {
      return false;
    }
    return true;
  }

  bool ApplyColorTag(std::string_view tag) {
    if (tag == kColorEnd) {
      color_ = clDefault;
      return true;
    }
    const std::optional<std::string> digits = ColorDigits(tag);
    // With the right length but other characters than hexadecimal digits, the tag is still used up
    // and the colour stays.
    if (digits && IsHexColorText(*digits)) color_ = HexTextToColor(*digits);
    return digits.has_value();
  }

  // Links and hint areas; an end tag with nothing open is no tag of these.
  bool ApplyAreaTag(std::string_view tag) {
    if (const auto target = TagArgument(tag, kLinkPrefix, 2)) {
      // The colour in force before the link returns with its end tag. An area enters the layout at
      // its end tag too, so a link or hint left open adds none.
      saved_color_ = color_;
      color_ = options_.LinkColor;
      link_ = TOpenArea{std::string(*target), x_, y_};
    } else if (tag == kLinkEnd && link_) {
      color_ = saved_color_;
      layout_.Links.push_back({link_->text, AreaBounds(*link_)});
      link_.reset();
    } else if (const auto text = TagArgument(tag, kHintPrefix)) {
      hint_ = TOpenArea{std::string(*text), x_, y_};
    } else if (tag == kHintEnd && hint_) {
      layout_.HintAreas.push_back({hint_->text, AreaBounds(*hint_)});
      hint_.reset();
    } else {
      return false;
    }
    return true;
  }

  bool ApplyPositionTag(std::string_view tag) {
    const struct {
      std::string_view prefix;
      int64_t* target;
      bool relative;
    } kNumberTags[] = {{kSetXPrefix, &x_, false}, {kSetYPrefix, &y_, false},
                       {kMoveXPrefix, &x_, true}, {kMoveYPrefix, &y_, true}};
    for (const auto& entry : kNumberTags) {
      const std::optional<std::string_view> argument = TagArgument(tag, entry.prefix);
      if (!argument) continue;
      // A matching prefix with an argument that is no number uses up the tag without moving the
      // pen. From x_ 40, the value 15 leads to 55 in a relative tag and to 15 in an absolute one.
      if (const auto value = Number(*argument)) *entry.target = entry.relative ? *entry.target + *value : *value;
      return true;
    }
    if (const auto argument = TagArgument(tag, kWrapWidthPrefix)) {
      if (const auto value = Number(*argument)) right_edge_ = left_edge_ + *value;
    } else if (tag == kWrapReset) {
      right_edge_ = default_right_;
    } else if (tag == kSaveX) {
      saved_x_ = x_;
    } else if (tag == kSaveY) {
      saved_y_ = y_;
    } else if (tag == kRestoreX) {
      x_ = saved_x_;
    } else if (tag == kRestoreY) {
      y_ = saved_y_;
    } else if (const auto left = TagArgument(tag, kLeftEdgePrefix)) {
      if (const auto value = Number(*left)) {
        // Takes the place of IndentLeft, still inside margin and padding: 20 with Margin 5 and
        // PaddingLeft 10 gives 35. The pen goes there at once; the right edge stays.
        left_edge_ = *value + options_.Margin + options_.PaddingLeft;
        x_ = left_edge_;
      }
    } else if (const auto indent = TagArgument(tag, kRightIndentPrefix)) {
      if (const auto value = Number(*indent)) right_edge_ = default_right_ - *value;
    } else {
      return false;
    }
    return true;
  }

  // Text after a picture goes on along the picture's last line.
  bool ApplyPictureTag(std::string_view tag) {
    const std::optional<std::string_view> name = TagArgument(tag, kPicturePrefix);
    if (!name) return false;
    if (const std::optional<TMarkupSize> size = measurer_.PictureSize(*name)) {
      layout_.Ops.push_back({TMarkupDrawOp::Picture, std::string(*name), ClampToInt(x_), ClampToInt(y_), 0, color_});
      // Lines the text up with the picture's foot: at y_ 10, a picture 48 high with lines of 16
      // moves the pen to 42, and both end at 58. An unknown picture takes no room, and its tag is
      // not drawn.
      y_ += size->Height - line_height_;
      x_ += size->Width;
    }
    return true;
  }

  const TMarkupLayoutOptions& options_;
  const TMarkupMeasurer& measurer_;
  const int64_t line_height_;
  int64_t left_edge_ = 0;
  int64_t right_edge_ = 0;
  int64_t default_right_ = 0;
  int64_t x_ = 0;
  int64_t y_ = 0;
  int64_t lowest_y_ = 0;
  int64_t saved_x_ = 0;
  int64_t saved_y_ = 0;
  TMarkupFontStyles styles_ = 0;
  TColor color_ = clDefault;
  TColor saved_color_ = clDefault;
  std::optional<TOpenArea> link_;
  std::optional<TOpenArea> hint_;
  TMarkupLayout layout_;
};

}  // namespace

TMarkupLayout LayoutMarkup(std::string_view text, int width, const TMarkupLayoutOptions& options,
                           const TMarkupMeasurer& measurer) {
  return TMarkupRenderer(width, options, measurer).Render(text);
}

// The first recorded match wins. The pointer leads into the layout and is valid as long as that is
// neither changed nor destroyed.
const TMarkupLink* LinkAt(const TMarkupLayout& layout, int x, int y) {
  const auto found = std::find_if(layout.Links.begin(), layout.Links.end(),
                                  [x, y](const TMarkupLink& link) { return link.Bounds.Contains(x, y); });
  return found == layout.Links.end() ? nullptr : &*found;
}

const TMarkupHintArea* HintAreaAt(const TMarkupLayout& layout, int x, int y) {
  // Searched from the back, so where areas overlap the one closed last wins.
  const auto found = std::find_if(layout.HintAreas.rbegin(), layout.HintAreas.rend(),
                                  [x, y](const TMarkupHintArea& area) { return area.Bounds.Contains(x, y); });
  return found == layout.HintAreas.rend() ? nullptr : &*found;
}
