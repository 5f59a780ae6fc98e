#include "text/strings/replace_all.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The scan as described: byte by byte, leftmost match wins, replacements are never rescanned.
std::string NaiveReplaceAll(const std::string& text, const std::string& old_text, const std::string& new_text) {
  if (old_text.empty()) return text;
  std::string result;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, old_text.size(), old_text) == 0 && i + old_text.size() <= text.size()) {
      result += new_text;
      i += old_text.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

}  // namespace

TEST(ReplaceAll, Cases) {
  struct Case {
    std::string text, old_text, new_text, expected;
  } cases[] = {
      {"abc", "", "x", "abc"},
      {"", "a", "x", ""},
      {"ab", "abc", "x", "ab"},
      {"aaa", "aa", "ba", "baa"},      // same length: replacement never rescanned
      {"aaa", "aa", "b", "ba"},        // shorter
      {"abb", "ab", "ba", "bab"},      // not bba
      {"xa", "ab", "zz", "xa"},        // cut off at the end is no match
      {"xa", "ab", "z", "xa"},
      {"Aa", "a", "b", "Ab"},          // byte-wise, case-sensitive
      {"a.b.c", ".", "", "abc"},
      {"a.b.c", ".", "--", "a--b--c"},
      {"aaaa", "a", "aa", "aaaaaaaa"},
      {"é e\xc3", "\xc3", "X", "X\xa9 eX"},  // bytes, not characters
      {"€€", "€", "E", "EE"},
      {std::string("a\0b\0", 4), std::string("\0", 1), "-", "a-b-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.old_text, c.new_text), c.expected) << c.text << " / " << c.old_text;
    std::string in_place = c.text;
    ReplaceAllInPlace(in_place, c.old_text, c.new_text);
    EXPECT_EQ(in_place, c.expected) << c.text << " / " << c.old_text;
  }
}

// The fast paths (same length, one byte, general) must agree with the plain scan.
TEST(ReplaceAll, AgreesWithPlainScanOnRandomTexts) {
  std::mt19937 random(42);
  auto random_text = [&](size_t max_length) {
    std::string s(random() % (max_length + 1), 'a');
    for (char& ch : s) ch = "abc"[random() % 3];
    return s;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text = random_text(80), old_text = random_text(5), new_text = random_text(4);
    const std::string expected = NaiveReplaceAll(text, old_text, new_text);
    ASSERT_EQ(ReplaceAll(text, old_text, new_text), expected) << text << " / " << old_text << " / " << new_text;
    ReplaceAllInPlace(text, old_text, new_text);
    ASSERT_EQ(text, expected) << old_text << " / " << new_text;
  }
}

// CR LF to LF has a vector path of its own once enough CRs have gone; CRs, LFs and other bytes
// at every place around its 32-byte blocks must come out as the plain scan has them.
TEST(ReplaceAll, CrLfToLfInPlaceAgreesWithPlainScan) {
  std::mt19937 random(1310);
  for (int round = 0; round < 2000; ++round) {
    const std::string alphabet = round % 2 ? "\r\n" : "\r\nab\xC3\xA9";
    std::string text(random() % 700, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    const std::string expected = NaiveReplaceAll(text, "\r\n", "\n");
    ReplaceAllInPlace(text, "\r\n", "\n");
    ASSERT_EQ(text, expected) << round;
  }
}
