#pragma once
// The fixed marks of the toolkit's small markup: the text table's separators, mark and
// cell styles, and the markup label's tags. All ASCII, chosen so that ordinary prose
// never holds them; the layout of the label depends on the prefix lengths it asserts.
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

// Markup label: simple tags, compared whole and case-sensitively.
inline constexpr std::string_view kTagBoldOn = "<b>";
inline constexpr std::string_view kTagBoldOff = "</b>";
inline constexpr std::string_view kTagItalicOn = "<i>";
inline constexpr std::string_view kTagItalicOff = "</i>";
inline constexpr std::string_view kTagUnderlineOn = "<u>";
inline constexpr std::string_view kTagUnderlineOff = "</u>";
inline constexpr std::string_view kTagStrikeOutOn = "<s>";
inline constexpr std::string_view kTagStrikeOutOff = "</s>";
inline constexpr std::string_view kTagParagraphBreak = "<p>";
inline constexpr std::string_view kTagSectionBreak = "<hr>";
inline constexpr std::string_view kTagLineBreak = "<br>";
inline constexpr std::string_view kTagColourEnd = "</col>";
inline constexpr std::string_view kTagLinkEnd = "</a>";
inline constexpr std::string_view kTagHintEnd = "</hint>";
inline constexpr std::string_view kTagWrapReset = "</wrapto>";
inline constexpr std::string_view kTagSaveX = "<savex>";
inline constexpr std::string_view kTagSaveY = "<savey>";
inline constexpr std::string_view kTagRestoreX = "<loadx>";
inline constexpr std::string_view kTagRestoreY = "<loady>";

// Markup label: tags with an argument, the prefix followed by the argument and ">".
inline constexpr std::string_view kTagColourPrefix = "<col=";
inline constexpr std::string_view kTagLinkPrefix = "<a=";
inline constexpr std::string_view kTagHintPrefix = "<hint=";
inline constexpr std::string_view kTagSetXPrefix = "<setx=";
inline constexpr std::string_view kTagSetYPrefix = "<sety=";
inline constexpr std::string_view kTagMoveXPrefix = "<movex=";
inline constexpr std::string_view kTagMoveYPrefix = "<movey=";
inline constexpr std::string_view kTagWrapWidthPrefix = "<wrapto=";
inline constexpr std::string_view kTagLeftEdgePrefix = "<left-edge=";
inline constexpr std::string_view kTagRightIndentPrefix = "<rindent=";
inline constexpr std::string_view kTagPicturePrefix = "<img=";
static_assert(kTagColourPrefix.size() == 5 && kTagLinkPrefix.size() == 3 && kTagHintPrefix.size() == 6);
static_assert(kTagSetXPrefix.size() == 6 && kTagSetYPrefix.size() == 6);
static_assert(kTagMoveXPrefix.size() == 7 && kTagMoveYPrefix.size() == 7);
static_assert(kTagWrapWidthPrefix.size() == 8 && kTagLeftEdgePrefix.size() == 11);
static_assert(kTagRightIndentPrefix.size() == 9 && kTagPicturePrefix.size() == 5);
