/*
 * Checks the functions that cut text into strings, integers, rows and UTF-8 characters. For
 * SplitText, a slow byte-by-byte reference gives the expected pieces, and the public function and
 * the separate scans in split_scans must agree with it on hand-written, random and very long
 * texts. The remaining tests use tables that fix how empty, malformed and out-of-range items are
 * treated. Functions that append to a caller's container are given one that already holds an
 * entry, which must survive.
 */
#include "text/strings/text_split.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using namespace std::string_literals;

const std::string kLineSeparator = "\xe2\x80\xa8";  // U+2028

// The definition itself: leftmost occurrences, never overlapping.
TStringArray PiecesByDefinition(const std::string& separator, const std::string& text) {
  // Starting with one empty piece makes the result one longer than the number of cuts, so an empty
  // text gives {""}.
  TStringArray pieces(1);
  for (size_t i = 0; i < text.size();) {
    // The separator must not be empty here: an empty one would match at each position without
    // advancing i, and the loop would not end.
    if (text.compare(i, separator.size(), separator) == 0) {
      pieces.emplace_back();
      // Skipping the whole separator keeps occurrences apart: "aba" in "ababa" matches at 0, the
      // scan resumes at 3, and "ba" remains.
      i += separator.size();
    } else {
      pieces.back() += text[i++];
    }
  }
  return pieces;
}

TCharSet CharSetOf(std::string_view bytes) {
  TCharSet set;
  // Where char is signed, a byte such as 0xC3 is negative and would turn into a huge index without
  // the cast.
  for (char c : bytes) set.set(static_cast<unsigned char>(c));
  return set;
}

TEST(SplitText, CutsAtEveryNonOverlappingOccurrence) {
  struct Case {
    std::string separator, text;
    TStringArray pieces;
  };
  const Case cases[] = {
      {",", "", {""}},
      {",", "abc", {"abc"}},
      {",", ",a,,b,", {"", "a", "", "b", ""}},
      {"\r\n", "a\r\r\nb", {"a\r", "b"}},
      {"xx", "xxx", {"", "x"}},
      {"\r\n", "\r\n", {"", ""}},
      {"aba", "xxab", {"xxab"}},     // ends with the separator's overlapping start
      {"aba", "ababa", {"", "ba"}},  // occurrences never overlap
      {"<->", "1<->2<-><->", {"1", "2", "", ""}},
      {kLineSeparator, "a" + kLineSeparator + "\0b"s, {"a", "\0b"s}},
      {"", "whole", {"whole"}},
  };
  // An empty separator cuts nothing and returns the whole text as one piece, so this case stays in
  // the table and out of the comparisons with PiecesByDefinition.
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.separator, c.text), c.pieces) << c.text;
}

// Texts built from fragments of the separators, NUL and bytes that are not
// valid UTF-8, so that near-misses and invalid sequences meet every scan.
std::string RandomText(std::mt19937& random, size_t min_length) {
  // The s suffix matters for the NUL fragment: as a plain literal it would convert to an empty
  // string.
  const std::string fragments[] = {"a",
                                   "\r",
                                   "\n",
                                   "\0"s,
                                   "\xe2",
                                   "\x80",
                                   "\xa8",
                                   "\xa9",
                                   kLineSeparator,
                                   "\xe2\x80\xa9",
                                   "\xc2\x85",
                                   "\x85",
                                   "\xff",
                                   "\xf0\x9f\x98\x80",
                                   ",",
                                   "xx"};
  // Below min_length the size test alone keeps the loop going. After that each pass stops with a
  // chance of 1 in 8, so a minimum of 0 gives about seven fragments on average and sometimes none.
  // The result may run past the minimum.
  std::string text;
  while (text.size() < min_length || random() % 8 != 0) text += fragments[random() % std::size(fragments)];
  return text;
}

TEST(SplitText, AllScansGiveThePiecesOfTheDefinition) {
  // The separator ending in "a" is written as two literals because a is a hex digit and would
  // otherwise be read as part of the \x80 escape.
  const std::string separators[] = {",",
                                    "\n",
                                    "\0"s,
                                    "\r\n",
                                    "xx",
                                    "\xe2\x80",
                                    kLineSeparator,
                                    "\xc2\x85",
                                    kLineSeparator + kLineSeparator,
                                    "a" + kLineSeparator,
                                    "\xf0\x9f\x98\x80"
                                    "a",
                                    "\xc2\x85\xe2\x80\xa9"};
  // The fixed seed makes the sequence repeatable, so the round number in a failure message is
  // enough to find the text again.
  std::mt19937 random(2024);
  for (int round = 0; round < 300; ++round) {
    // Rounds 0, 50, 100 and so on up to 250 use texts of at least 21000 bytes; the others are
    // mostly short.
    const std::string text = RandomText(random, round % 50 == 0 ? 21000 : 0);
    for (const std::string& separator : separators) {
      const TStringArray expected = PiecesByDefinition(separator, text);
      ASSERT_EQ(SplitText(separator, text), expected) << "round " << round;
      ASSERT_EQ(split_scans::BySearch(separator, text), expected);
      // This scan takes one char, so it can only be compared for one-byte separators; the pair
      // scan below likewise needs exactly two bytes.
      if (separator.size() == 1) {
        ASSERT_EQ(split_scans::AtByte(separator[0], text), expected);
      }
      if (separator.size() == 2) {
        ASSERT_EQ(split_scans::AtBytePair(separator, text), expected);
      }
      ASSERT_EQ(split_scans::AtCharacters(separator, text), expected) << "round " << round;
    }
  }
}

TEST(SplitText, ManyPiecesAreBuiltOnSeveralThreadsInTheirOrder) {
  std::mt19937 random(7);
  for (const std::string& separator : {"\n"s, "\r\n"s, kLineSeparator}) {
    std::string text;
    // None of these separators can overlap itself, so each appended one is a real cut and the text
    // has at least 150,002 pieces, the last of them empty. Random parts may contain further
    // separators. Comparing whole arrays also catches pieces joined in the wrong order.
    for (int piece = 0; piece < 150'001; ++piece) text += RandomText(random, 0) + separator;
    const TStringArray expected = PiecesByDefinition(separator, text);
    EXPECT_EQ(SplitText(separator, text), expected);
    EXPECT_EQ(split_scans::AtCharacters(separator, text), expected);
  }
}

TEST(SplitText, LongTextAtInvalidSeparatorBytesStillCutsAtEveryOccurrence) {
  // "\x85" + U+2028 is not two whole characters: the scan by character would
  // miss the occurrence inside U+0085 U+2028.
  const std::string separator = "\x85" + kLineSeparator;
  const std::string text = std::string(20000, 'a') + "\xc2" + separator + "b";
  // The 0xC2 before the separator stays at the end of the first piece, although it forms U+0085
  // with the separator's first byte.
  EXPECT_THAT(SplitText(separator, text), ElementsAre(std::string(20000, 'a') + "\xc2", "b"));
}

TEST(SplitLines, PrefersCrLfThenLfThenCr) {
  struct Case {
    std::string text;
    TStringArray lines;
  };
  // One kind of break is chosen for the whole text, not line by line: once "\r\n" occurs, a lone
  // "\n" stays inside its line, as in {"a", "b\nc"}.
  const Case cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"a\r\nb\nc", {"a", "b\nc"}},
      {"a\nb\rc", {"a", "b\rc"}},
      {"a\rb\r", {"a", "b", ""}},
      {"a\n\nb\n", {"a", "", "b", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(SplitAtChars, AppendsPiecesWithOrWithoutTheirDelimiters) {
  const TCharSet comma_semicolon = CharSetOf(",;");
  struct Case {
    std::string text;
    bool keep;
    TStringArray pieces;
  };
  // A kept delimiter is attached to the end of the piece before it. A delimiter at the very end
  // still opens a last, empty piece, so "a," gives {"a,", ""}.
  const Case cases[] = {
      {",a;;b", false, {"", "a", "", "b"}},
      {",a;;b", true, {",", "a;", ";", "b"}},
      {"a,", false, {"a", ""}},
      {"a,", true, {"a,", ""}},
      {"", true, {""}},
  };
  for (const Case& c : cases) {
    TStringArray result{"old"};
    // The return value is the size of the whole array, including the "old" entry, not the number
    // of pieces added.
    EXPECT_EQ(SplitAtChars(result, comma_semicolon, c.text, c.keep), static_cast<int32_t>(c.pieces.size() + 1));
    TStringArray expected{"old"};
    expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
    EXPECT_EQ(result, expected) << c.text << " keep " << c.keep;
  }
}

TEST(SplitTokens, TrimsAndSkipsAsAsked) {
  const TCharSet comma = CharSetOf(",");
  // The three flags trim the whole text, trim each token and skip empty tokens, in that order.
  EXPECT_THAT(SplitTokens("   ", true, false, false, comma), IsEmpty());
  // Unlike SplitText, an empty text gives no token at all, even when empty tokens are not skipped.
  EXPECT_THAT(SplitTokens("", false, false, false, comma), IsEmpty());
  EXPECT_THAT(SplitTokens(" a , ,b ", false, true, false, comma), ElementsAre("a", "", "b"));
  // Trimming comes before the skip, so the blank token between the commas becomes empty and is
  // dropped. Without trimming, as in the next check, " " is not empty and stays.
  EXPECT_THAT(SplitTokens(" a , ,b ", false, true, true, comma), ElementsAre("a", "b"));
  EXPECT_THAT(SplitTokens(" a , ,b ", false, false, true, comma), ElementsAre(" a ", " ", "b "));
  EXPECT_THAT(SplitTokens(" a,,b ", true, false, false, comma), ElementsAre("a", "", "b"));
}

TEST(SplitToIntArray, AppendsTrimmedIntegersAndCountsOnlyThose) {
  TIntegerArray values{7};
  // Only 1, -3 and +4 count. "2x", the empty item and the number too large for 32 bits are passed
  // over, and the 7 already present is not included in the result.
  EXPECT_EQ(SplitToIntArray(values, ";", " 1; 2x ;-3;;+4;99999999999"), 3);
  EXPECT_THAT(values, ElementsAre(7, 1, -3, 4));
}

TEST(SplitTable, AppendsOneRowPerLine) {
  TStringRows rows{{"kept"}};
  SplitTable(rows, "a,b\n\nc", "\n", ",");
  // An empty line still makes a row, holding one empty cell; the empty text below does the same.
  EXPECT_THAT(rows, ElementsAre(ElementsAre("kept"), ElementsAre("a", "b"), ElementsAre(""), ElementsAre("c")));
  TStringRows empty;
  SplitTable(empty, "", "\n", ",");
  EXPECT_THAT(empty, ElementsAre(ElementsAre("")));
}

TEST(SplitIntPair, NeedsTwoIntegersAroundTheFirstSeparator) {
  struct Case {
    const char* text;
    const char* separator;
    bool ok;
    int32_t a, b;
  };
  // The cut is at the first separator, so "-5" has nothing on its left and "1-2-3" leaves "2-3" on
  // its right; neither half is an integer.
  const Case cases[] = {
      {"3-5", "-", true, 3, 5},  {" 9 - 7 ", "-", true, 9, 7}, {"1..-2", "..", true, 1, -2}, {"-5", "-", false, 0, 0},
      {"3-x", "-", false, 0, 0}, {"35", "-", false, 0, 0},     {"1-2-3", "-", false, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting values other than 0 show that a failed call overwrites both outputs with 0.
    int32_t a = 11;
    int32_t b = 12;
    EXPECT_EQ(SplitIntPair(c.text, c.separator, a, b), c.ok) << c.text;
    EXPECT_EQ(a, c.a) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

TEST(ParseIntList, ReadsNumbersAndRanges) {
  struct Case {
    std::string text;
    bool sort, unique;
    int32_t offset;
    TIntegerArray values;
  };
  const std::string m(kIntRangeMark);
  // In the first row the reversed range 9 to 7 still yields 7, 8, 9, and x is skipped. Sorting and
  // dropping the repeated 3 leaves 1, 2, 3, 4, 7, 8, 9, and the offset of -1 gives the values
  // shown. Unsorted, a reversed range still comes out ascending.
  const Case cases[] = {
      {"3;1,2" + m + "4,x,9" + m + "7", true, true, -1, {0, 1, 2, 3, 6, 7, 8}},
      {"3;1,2" + m + "4,x,9" + m + "7", false, false, 0, {3, 1, 2, 3, 4, 7, 8, 9}},
      {"", true, true, 5, {}},
      {"-4", false, false, 0, {-4}},
      {" 12 ", false, false, 1, {13}},
      {"5,,5", false, true, 0, {5}},
      {"2" + m + "2", false, false, 0, {2}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIntList(c.text, c.sort, c.unique, c.offset), c.values) << c.text;
}

TEST(ParseIntList, BoundsWhatRangesAdd) {
  const std::string m(kIntRangeMark);
  const TIntegerArray huge = ParseIntList("5" + m + "2000000000", false, false, 0);
  ASSERT_EQ(huge.size(), kMaxIntListValues);
  EXPECT_EQ(huge.front(), 5);
  EXPECT_EQ(huge.back(), static_cast<int32_t>(5 + kMaxIntListValues - 1));

  // The bound holds for the whole list: later items are ignored.
  const TIntegerArray list = ParseIntList("1" + m + "900000,1000001" + m + "2000000,7", false, false, 0);
  ASSERT_EQ(list.size(), kMaxIntListValues);
  // The first range uses 900000 places, so the second may add only kMaxIntListValues - 900000
  // values, counted from 1000001. The final 7 finds no room.
  EXPECT_EQ(list.back(), static_cast<int32_t>(1000001 + kMaxIntListValues - 900000 - 1));

  // A range up to the top of the 32-bit range ends there.
  const TIntegerArray top = ParseIntList("2147483646" + m + "2147483647", false, false, 0);
  // Stepping a 32-bit counter past INT32_MAX would overflow, so the range has to end on its last
  // value without another increment.
  EXPECT_THAT(top, ElementsAre(INT32_MAX - 1, INT32_MAX));
}

TEST(Utf8Chars, TakeWholeCharactersOrSingleInvalidBytes) {
  struct Case {
    std::string s, first, last;
  };
  // A cut-off sequence is not treated as a character: E2 82 lacks its third byte, so the last
  // character of that text is the single byte 0x82.
  const Case cases[] = {
      {"", "", ""},
      {"a", "a", "a"},
      {"ab", "a", "b"},
      {"\xc3\xa4x\xe2\x82\xac", "\xc3\xa4", "\xe2\x82\xac"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\x80z\xe2\x82", "\x80", "\x82"},
      {"\xff\xc3", "\xff", "\xc3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstUtf8Char(c.s), c.first) << c.s;
    EXPECT_EQ(LastUtf8Char(c.s), c.last) << c.s;
  }
}

}  // namespace
