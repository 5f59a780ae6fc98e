#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"

namespace {

// The byte walk the validator must agree with: strict lengths one character at a time.
bool ValidByWalking(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const int length = Utf8CharacterStrictLength(text.data() + i, text.size() - i);
    if (length == 0) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

// Pieces of well-formed and malformed UTF-8, joined at random so that they fall on every
// position of a block and across block boundaries.
std::string RandomText(std::mt19937& random) {
  static const char* const kPieces[] = {
      "a", "0123456789abcdef", "\xC3\xA9", "\xDF\xBF", "\xE0\xA0\x80", "\xE2\x82\xAC", "\xED\x9F\xBF",
      "\xEE\x80\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xF3\xBF\xBF\xBF",
      // malformed: lone continuation, bad leads, overlong, surrogate, too large, cut off
      "\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xC3", "\xE2\x82", "\xF0\x9F\x98"};
  const size_t malformed_from = 12;
  std::string text;
  const size_t pieces = random() % 40;
  const bool clean = random() % 2 == 0;  // half the texts stay well-formed
  for (size_t i = 0; i < pieces; ++i) {
    const size_t choice = random() % (clean ? malformed_from : std::size(kPieces));
    text += kPieces[choice];
  }
  return text;
}

TEST(Utf8Validation, AgreesWithTheStrictByteWalk) {
  std::mt19937 random(11);
  int valid_seen = 0;
  for (int i = 0; i < 50000; ++i) {
    const std::string text = RandomText(random);
    const bool expected = ValidByWalking(text);
    valid_seen += expected;
    ASSERT_EQ(IsValidUtf8(text), expected) << testing::PrintToString(text);
  }
  EXPECT_GT(valid_seen, 10000);
}

TEST(Utf8Validation, BadByteIsFoundAtEveryPositionOfALongText) {
  const std::string clean = std::string(100, 'a') + "\xE2\x82\xAC" + std::string(100, 'b');
  for (size_t at = 0; at < clean.size(); ++at) {
    std::string text = clean;
    text[at] = '\xFF';
    ASSERT_FALSE(IsValidUtf8(text)) << at;
    ASSERT_EQ(IsValidUtf8(std::string_view(clean).substr(0, at)), ValidByWalking(clean.substr(0, at))) << at;
  }
}

}  // namespace

TEST(Utf16Validation, EverySurrogateMustStandInAPair) {
  struct Case {
    std::u16string text;
    bool valid;
  } cases[] = {
      {u"", true},
      {u"abc\u00E9\uFFFF", true},
      {u"\U0001F600", true},
      {u"a\U0001F600b\U0010FFFF", true},
      {std::u16string(1, char16_t{0xD800}), false},             // high at the end
      {std::u16string{char16_t{0xDC00}, u'a'}, false},          // low first
      {std::u16string{char16_t{0xD83D}, u'a'}, false},          // high before no low
      {std::u16string{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}}, false},
      {std::u16string{u'a', char16_t{0xDE00}, char16_t{0xD83D}}, false},  // pair in reverse
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf16(c.text), c.valid) << Utf16ToUtf8(c.text);
}
