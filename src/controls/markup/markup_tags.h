#pragma once
// The fixed marks of the toolkit's small markup languages, all ASCII and chosen so that
// ordinary prose never holds them: the text table's separators, mark and cell styles,
// and the markup label's tags.
#include <string_view>

// Text table: rows, then cells; a marked cell (its text after the mark) does not widen
// its column.
inline constexpr std::string_view kTableRowSeparator = "~~";
inline constexpr std::string_view kTableCellSeparator = "~|";
inline constexpr std::string_view kTableCellMark = "{***}";
static_assert(kTableRowSeparator.size() <= 3 && kTableCellSeparator.size() <= 3);
static_assert(kTableCellMark.size() == 5);

// A styled cell: "\b\cRRGGBB}text" is drawn bold in that colour. The style runs from
// the leading backslash to the terminator; its parts are split at the backslash.
inline constexpr char kTableStyleStart = '\\';
inline constexpr std::string_view kTableStyleTerminator = "}";
inline constexpr std::string_view kTableStylePartSeparator = "\\";
inline constexpr std::string_view kTableBoldPart = "b";
inline constexpr char kTableColourPartStart = 'c';
static_assert(kTableStyleTerminator.size() == 1);

// Markup label. Every tag is the whole text from a "<" to the next ">", compared
// case-sensitively: simple tags as they stand, tags with an argument by their prefix and a
// least length (the argument runs from the prefix to the closing ">" and holds at least
// one character, a link's target at least two).
namespace markup {

inline constexpr char kTagOpen = '<';
inline constexpr char kTagClose = '>';

inline constexpr std::string_view kBoldOn = "<b>";
inline constexpr std::string_view kBoldOff = "</b>";
inline constexpr std::string_view kItalicOn = "<i>";
inline constexpr std::string_view kItalicOff = "</i>";
inline constexpr std::string_view kUnderlineOn = "<u>";
inline constexpr std::string_view kUnderlineOff = "</u>";
inline constexpr std::string_view kStrikeOutOn = "<s>";
inline constexpr std::string_view kStrikeOutOff = "</s>";

// Breaks: a paragraph and a section add their spacing to the line height.
inline constexpr std::string_view kParagraphBreak = "<p>";
inline constexpr std::string_view kSectionBreak = "<hr>";
inline constexpr std::string_view kLineBreak = "<br>";

// "<col=RRGGBB>" (12 characters) or "<col=RGB>" (9), each digit of the short form doubled.
inline constexpr std::string_view kColorPrefix = "<col=";
inline constexpr std::string_view kColorEnd = "</col>";

// "<a=target>" with a target of two characters or more.
inline constexpr std::string_view kLinkPrefix = "<a=";
inline constexpr std::string_view kLinkEnd = "</a>";
inline constexpr std::string_view kHintPrefix = "<hint=";
inline constexpr std::string_view kHintEnd = "</hint>";

// Positions in pixels, in the control's coordinates.
inline constexpr std::string_view kSetXPrefix = "<setx=";
inline constexpr std::string_view kSetYPrefix = "<sety=";
inline constexpr std::string_view kMoveXPrefix = "<movex=";
inline constexpr std::string_view kMoveYPrefix = "<movey=";
inline constexpr std::string_view kWrapWidthPrefix = "<wrapat=";
inline constexpr std::string_view kWrapReset = "</wrapat>";
inline constexpr std::string_view kSaveX = "<savex>";
inline constexpr std::string_view kSaveY = "<savey>";
inline constexpr std::string_view kRestoreX = "<restorex>";
inline constexpr std::string_view kRestoreY = "<restorey>";
inline constexpr std::string_view kLeftEdgePrefix = "<linestart=";
inline constexpr std::string_view kRightIndentPrefix = "<rindent=";

// "<img=name>" or "<img=index>": a picture of the label's list or of the program's resources.
inline constexpr std::string_view kPicturePrefix = "<img=";

}  // namespace markup
