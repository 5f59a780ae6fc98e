#include "text/strings/text_transforms.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TCharSet SetOf(std::string_view bytes) {
  TCharSet set;
  for (unsigned char b : bytes) set.set(b);
  return set;
}

}  // namespace

TEST(TextTransforms, TrimChars) {
  const TCharSet set = SetOf(" .");
  EXPECT_EQ(TrimChars(" . .", set), "");
  EXPECT_EQ(TrimChars(". a.b .", set), "a.b");
  EXPECT_EQ(TrimRightChars(". a.b .", set), ". a.b");
  // Bytes of longer characters are never in a set; bytes of no character are.
  EXPECT_EQ(TrimChars("é.é", SetOf(".\xc3\xa9")), "é.é");
  EXPECT_EQ(TrimChars("\xa9" "a\xc3", SetOf("\xc3\xa9")), "a");
  EXPECT_EQ(TrimChars("", set), "");
}

TEST(TextTransforms, SqueezeSpaces) {
  EXPECT_EQ(SqueezeSpaces("  a   "), " a ");
  EXPECT_EQ(SqueezeSpaces("a\t\t  b\n\n"), "a\t\t b\n\n");
}

TEST(TextTransforms, SqueezeWhitespace) {
  struct Case {
    std::string text;
    bool breaks, spaces, tabs;
    std::string expected;
  } cases[] = {
      {"\r\n\ta \t\r\n\r\nb", true, true, true, "a \r\nb"},
      {"\t\r\na", true, true, true, "\r\na"},           // a break after a dropped blank is written
      {"a\n \nb", true, true, false, "a\n\nb"},          // a blank-only line becomes an empty line
      {"a\t \tb", false, true, true, "a\tb"},            // one run, kind of its first byte
      {"a \n  b", false, true, false, "a \n b"},         // breaks off: blanks after them stay as one
      {"a\rb\r\rc", true, false, false, "a\rb\rc"},
      {"a  \n", true, true, true, "a \n"},               // blanks before a break and one final break stay
      {"", true, true, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SqueezeWhitespace(c.text, c.breaks, c.spaces, c.tabs), c.expected) << c.text;
}

TEST(TextTransforms, PadUtf8CountsCharacters) {
  EXPECT_EQ(PadUtf8("7", '0', 3), "007");
  EXPECT_EQ(PadUtf8("abcd", '0', 3), "abcd");
  EXPECT_EQ(PadUtf8("éé", '-', 3), "-éé");
  EXPECT_EQ(PadUtf8("x", '0', INT_MIN), "x");
  EXPECT_EQ(PadUtf8("x", '0', INT_MAX).size(), static_cast<size_t>(kMaxPadWidth));
}

TEST(TextTransforms, ReplaceUtf8) {
  EXPECT_EQ(ReplaceUtf8("Ab ab AB", "ab", "x", rfIgnoreCase), "x ab AB");
  EXPECT_EQ(ReplaceUtf8("Ab ab AB", "ab", "x", rfIgnoreCase | rfReplaceAll), "x x x");
  EXPECT_EQ(ReplaceUtf8("Ab ab AB", "ab", "x", rfReplaceAll), "Ab x AB");
  EXPECT_EQ(ReplaceUtf8("Ab ab AB", "ab", "x", 0), "Ab x AB");
  // The text between matches keeps its own bytes where upper-casing changes lengths.
  EXPECT_EQ(ReplaceUtf8("ſtraße-Straße", "STRASSE", "x", rfIgnoreCase | rfReplaceAll), "x-x");
  EXPECT_EQ(ReplaceUtf8("ıx-ß-Ix", "ix", "y", rfIgnoreCase | rfReplaceAll), "y-ß-y");
}

TEST(TextTransforms, CountWordsExtractFirstNumberFilterChars) {
  EXPECT_EQ(CountWords("hello world"), 2);
  EXPECT_EQ(CountWords(" .!?\r\n"), 0);
  EXPECT_EQ(CountWords("a\tb,c"), 1);
  EXPECT_EQ(CountWords("end. Next?yes"), 3);
  EXPECT_EQ(CountWords(""), 0);
  EXPECT_EQ(ExtractFirstNumber("ab12c34"), "12");
  EXPECT_EQ(ExtractFirstNumber("abc"), "");
  EXPECT_EQ(FilterChars("a1B2é", true, true, false, false), "1B2");
  EXPECT_EQ(FilterChars("a1B2é", false, true, true, true), "AB");
}

TEST(TextTransforms, WrapLine) {
  const TCharSet space = SetOf(" ");
  struct Case {
    std::string text;
    int32_t width;
    std::string expected;
  } cases[] = {
      {"aaaa bbbb c", 5, "aaaa|bbbb|c"},
      {"abcdefgh", 3, "abc|def|gh"},                          // no break character: cut after Width
      {"абвгдеж", 3, "абв|где|ж"},                            // never inside a letter
      {"ab cd", 5, "ab cd"},
      {"", 4, ""},
      {"a b c", 0, "a b c"},                                  // width below 1: unchanged
      {"a b c", INT_MAX, "a b c"},
      {"\xff\xff\xff\xff\xff", 2, "\xff\xff|\xff\xff|\xff"},       // stray bytes count one each
  };
  for (const Case& c : cases) EXPECT_EQ(WrapLine(c.text, c.width, space, "|"), c.expected) << c.text;
}

TEST(TextTransforms, WrapToWidth) {
  const TCharSet space = SetOf(" ");
  EXPECT_EQ(WrapToWidth(5, space, {"", "short", "aaaa bbbb", "x\r\ny"}),
            (TStringArray{"", "short", "aaaa", "bbbb", "x", "y"}));
  EXPECT_EQ(WrapToWidth(0, space, {"aaaa bbbb"}), (TStringArray{"aaaa bbbb"}));
  EXPECT_EQ(WrapToWidth(5, space, {}), TStringArray{});
}
