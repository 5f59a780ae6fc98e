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
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceAll(c.text, c.old_text, c.new_text), c.expected) << c.text << " / " << c.old_text;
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
    ASSERT_EQ(ReplaceAll(text, old_text, new_text), NaiveReplaceAll(text, old_text, new_text))
        << text << " / " << old_text << " / " << new_text;
  }
}
