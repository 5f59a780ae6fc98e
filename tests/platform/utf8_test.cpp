/*
 * Checks the basic UTF-8 helpers on small fixed inputs: measuring, cutting, converting to and from
 * UTF-16, and validating.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

// Zero marks anything not well-formed: cut off, a lone continuation byte, overlong, a surrogate,
// or above U+10FFFF.
TEST(Utf8, StrictLength) {
  struct Case {
    std::string bytes;
    int length;
  } cases[] = {
      {"a", 1},          {"\xc3\xa9", 2},     {"\xe2\x82\xac", 3}, {"\xf0\x9f\x98\x80", 4},
      {"\xc3", 0},       {"\x80", 0},         {"\xc0\x80", 0},     {"\xed\xa0\x80", 0},
      {"\xf4\x90\x80\x80", 0}, {"\xe2\x82", 0}, {"\xff", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8CharacterStrictLength(c.bytes.data(), c.bytes.size()), c.length) << c.bytes;
}

// Counts only a trailing start that more bytes could complete. A lone 0x80 begins nothing, so it
// gives 0.
TEST(Utf8, CutSequenceLengthCountsTheBytesOfABegunCharacter) {
  struct Case {
    std::string piece;
    size_t cut;
  } cases[] = {
      {"", 0},          {"abc", 0},          {"a\xc3", 1},          {"a\xc3\xa9", 0},         {"a\xe2\x82", 2},
      {"\xe2\x82\xac", 0}, {"a\xf0\x9f\x98", 3}, {"\xf0\x9f\x98\x80", 0}, {"a\x80", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8CutSequenceLength(c.piece), c.cut) << c.piece;
}

TEST(Utf8, RoundTripThroughUtf16) {
  std::string text = "aé€😀 Ω\n";
  std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"aé€😀 Ω\n");
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf8, MalformedGivesReplacementAndMovesOn) {
  // The literal is split because b is a hex digit and would otherwise join the \x escape.
  EXPECT_EQ(Utf8ToUtf16("a\xff" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("\xe2\x82" "b"), u"\uFFFDb");  // maximal prefix, one replacement
  EXPECT_EQ(Utf8ToUtf16("\xc3"), u"\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(Utf8, LengthAndCopyCountCharacters) {
  EXPECT_EQ(Utf8Length("aé€😀"), 4u);
  // The start is a character position counted from 1: position 2 is é. A start past the end gives
  // an empty string.
  EXPECT_EQ(Utf8Copy("aé€😀", 2, 2), "é€");
  EXPECT_EQ(Utf8Copy("abc", 5, 1), "");
  EXPECT_TRUE(IsValidUtf8("aé€😀"));
  EXPECT_FALSE(IsValidUtf8("abcdefghij\xc3"));
  EXPECT_TRUE(IsAsciiText("plain text 123"));
  EXPECT_FALSE(IsAsciiText("plain text é"));
}
