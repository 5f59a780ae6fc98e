/*
 * Checks that detection picks one kind for a text by a fixed priority, not by position or
 * frequency, and that splitting and counting work on a single kind. SplitByLineBreak detects the
 * kind itself, while CountLineBreaks is told it. Random byte fragments compare detection on UTF-8
 * with a search of the UTF-16 form.
 */
#include "text/encoding/line_breaks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/utf8.h"

namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;

const std::string kNel = "\xc2\x85";
const std::string kLs = "\xe2\x80\xa8";
const std::string kPs = "\xe2\x80\xa9";

TEST(DetectLineBreakKind, TakesTheFirstKindInTheFixedOrder) {
  struct Case {
    std::string text;
    TLineBreakKind kind;
  };
  // In the third row one CR LF wins over two earlier LFs. Some literals are broken after a hex
  // escape because a following b or c would be read as another hex digit.
  const Case cases[] = {
      {"", lbNone},
      {"plain", lbNone},
      {"a\nb\nc\r\nd", lbCRLF},
      {"a\rb\nc", lbLF},
      {"a\rb", lbCR},
      {"a\x15"
       "b\x0c",
       lbNL},
      {"a\x0c"
       "b\x0b"
       "c",
       lbFF},
      {"a" + kNel + kLs, lbNEL},
      {"a" + kLs + "b" + kLs, lbLS},
      {kPs + "\x0b", lbPS},
      {"a\x0b", lbVT},
      // 85, A8 and A9 inside other characters, or alone, are no breaks.
      {"\xe2\x80\x85 \xc3\xa8 \x85 \xa8", lbNone},
      {"\xe2\x80" + kLs, lbLS},  // after a cut-off character
  };
  for (const Case& c : cases) EXPECT_EQ(DetectLineBreakKind(c.text), c.kind) << c.text;
}

// The kinds from FF on are whole characters: searching the UTF-16 form is the oracle.
TLineBreakKind DetectInUtf16(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  const std::pair<char16_t, TLineBreakKind> order[] = {
      {u'\x0c', lbFF}, {u'\x85', lbNEL}, {u'\x2028', lbLS}, {u'\x2029', lbPS}, {u'\x0b', lbVT}};
  // The outer loop runs over the priorities, so a form feed at the end of the text still beats a
  // line separator at its start.
  for (auto [character, kind] : order)
    if (wide.find(character) != std::u16string::npos) return kind;
  return lbNone;
}

TEST(DetectLineBreakKind, FindsWholeCharactersAsTheUtf16FormDoes) {
  // Mostly pieces of characters: E2, 80 and A8 drawn in this order make a line separator, in
  // another order they must not. CR, LF and 0x15 are left out because the oracle does not look for
  // them.
  const std::string fragments[] = {"a",    "\x0c", "\x0b", "\xc2",     "\x85", "\xe2",    "\x80",
                                   "\xa8", "\xa9", "\xe0", "\xf0\x9f", "\xff", "\xc3\xa8"};
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int length = random() % 12; length > 0; --length) text += fragments[random() % std::size(fragments)];
    ASSERT_EQ(DetectLineBreakKind(text), DetectInUtf16(text)) << round;
  }
}

TEST(LineBreakText, GivesEachKindsCharactersAndCrLfOtherwise) {
  const std::pair<TLineBreakKind, std::string> cases[] = {
      {lbCRLF, "\r\n"}, {lbLF, "\n"}, {lbCR, "\r"},   {lbNL, "\x15"},   {lbFF, "\x0c"},     {lbNEL, kNel},
      {lbLS, kLs},      {lbPS, kPs},  {lbVT, "\x0b"}, {lbNone, "\r\n"}, {lbBinary, "\r\n"}, {lbAutoDetect, "\r\n"},
      {lbKeep, "\r\n"}, {4, "\r\n"},  {99, "\r\n"}};
  for (const auto& [kind, text] : cases) EXPECT_EQ(LineBreakText(kind), text) << kind;
  EXPECT_EQ(LineBreakOfText(""), "\r\n");
  EXPECT_EQ(LineBreakOfText("a" + kLs), kLs);
}

TEST(SplitByLineBreak, CutsAtTheDetectedKindOnly) {
  EXPECT_THAT(SplitByLineBreak(""), ElementsAre(""));
  EXPECT_THAT(SplitByLineBreak("no break"), ElementsAre("no break"));
  EXPECT_THAT(SplitByLineBreak("a" + kLs + "b" + kLs), ElementsAre("a", "b", ""));
  // CR LF is the detected kind, so the lone LF and CR stay inside the second piece.
  EXPECT_THAT(SplitByLineBreak("a\r\nb\nc\rd"), ElementsAre("a", "b\nc\rd"));
  EXPECT_THAT(SplitByLineBreak("a\x0c"
                               "b\x0b"
                               "c"),
              ElementsAre("a",
                          "b\x0b"
                          "c"));
}

TEST(CountLineBreaks, CountsTheKindsCharacters) {
  const std::string text = "a\r\nb\r\nc\nd\r\n";
  EXPECT_EQ(CountLineBreaks(text, lbCRLF), 3);
  // The LF inside each CR LF counts too: three of those and the lone one make 4.
  EXPECT_EQ(CountLineBreaks(text, lbLF), 4);
  EXPECT_EQ(CountLineBreaks(text, lbCR), 3);
  EXPECT_EQ(CountLineBreaks(text, lbKeep), 3);  // counted as CR LF
  EXPECT_EQ(CountLineBreaks(kLs + kLs + "x" + kPs, lbLS), 2);
  EXPECT_EQ(CountLineBreaks("", lbLF), 0);
}

}  // namespace
