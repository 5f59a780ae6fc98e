/*
 * Checks how UTF-16 and UTF-32 without a BOM are recognised from their content. One table of byte
 * strings drives the tests: a case names the wide code page expected, or holds nullopt when the
 * ordinary byte rules must decide. The recognised cases go through the direct test, memory and
 * file detection, the statistics and loading, which must all agree; the others must keep their
 * ASCII, UTF-8 or ANSI result. The last test feeds the same bytes in random pieces.
 */
#include "text/encoding/unmarked_wide_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "support/temp_files.h"
#include "support/zero_byte_texts.h"
#include "text/encoding/text_file.h"
#include "platform/utf8.h"
#include "text/encoding/text_file_stats.h"

namespace {

using namespace std::string_literals;

// Japanese, Greek and an emoji (a surrogate pair), with line breaks and a few ASCII characters.
const std::string kMixedText =
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\n"
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xF0\x9F\x98\x80 12\n";

// Well beyond the pieces every reader reads, with surrogate pairs falling across their ends.
std::string LongText() {
  // One round is 8 bytes in UTF-8 but five units, or 10 bytes, in UTF-16, so the surrogate pairs
  // shift against piece ends that lie at powers of two.
  std::string text;
  while (text.size() < 700 * 1024) text += "a\xF0\x9F\x98\x80\xC3\xA9\n";
  return text;
}

std::string Repeated(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::vector<UnmarkedTextCase> WideCases() {
  const std::string long_text = LongText();
  // Three CJK characters and one Latin letter, and four and one.
  const std::string one_in_four = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E" "a";
  const std::string one_in_five = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE" "a";
  // For UTF-16 the share of Latin units matters: one in four is accepted, one in five is not,
  // while UTF-32 passes with the same text since its units hold zero bytes anyway. Where the Latin
  // stands matters too: at the start it is enough for a long CJK text, after 300 rounds of CJK it
  // comes too late. An odd size, U+0000, an escape character or an unpaired surrogate rules the
  // text out, even when it comes far into the file.
  std::vector<UnmarkedTextCase> cases = {
      {"UTF-16 LE a LF", "a\0\n\0"s, cpUtf16LE},
      {"UTF-16 BE a LF", "\0a\0\n"s, cpUtf16BE},
      {"UTF-16 LE, one character", "a\0"s, cpUtf16LE},
      {"UTF-16 LE Japanese and Greek", EncodedAs("UTF-16LE", kMixedText), cpUtf16LE},
      {"UTF-16 BE Japanese and Greek", EncodedAs("UTF-16BE", kMixedText), cpUtf16BE},
      {"UTF-16 LE, long", EncodedAs("UTF-16LE", long_text), cpUtf16LE},
      {"UTF-16 BE, long", EncodedAs("UTF-16BE", long_text), cpUtf16BE},
      {"UTF-32 LE", EncodedAs("UTF-32LE", "a\n"), cpUtf32LE},
      {"UTF-32 BE", EncodedAs("UTF-32BE", kMixedText), cpUtf32BE},
      {"UTF-32 LE, long", EncodedAs("UTF-32LE", long_text), cpUtf32LE},
      {"UTF-16 LE, one unit in four Latin", EncodedAs("UTF-16LE", Repeated(one_in_four, 3000)), cpUtf16LE},
      {"UTF-16 LE, one unit in five Latin", EncodedAs("UTF-16LE", Repeated(one_in_five, 3000)), std::nullopt},
      {"UTF-32 BE, one unit in five Latin", EncodedAs("UTF-32BE", Repeated(one_in_five, 3000)), cpUtf32BE},
      {"UTF-16 BE, Latin at the start, then long CJK",
       EncodedAs("UTF-16BE", Repeated(kLatinText, 60) + Repeated(kCjkText, 2000)), cpUtf16BE},
      // Not by content: the byte rules decide.
      {"UTF-16 LE, Latin only after the first units",
       EncodedAs("UTF-16LE", Repeated(kCjkText, 300) + Repeated(kLatinText, 2000)), std::nullopt},
      {"no zero byte", "plain text", std::nullopt},
      {"odd size", "a\0\n\0b"s, std::nullopt},
      {"U+0000", "a\0\0\0b\0"s, std::nullopt},
      {"a control text never holds", "a\0\x1B\0[\0"s, std::nullopt},
      {"lone high surrogate", "a\0\x3D\xD8"s, std::nullopt},
      {"lone low surrogate", "\x00\xDE" "a\0"s, std::nullopt},
      {"pair cut off at the end", EncodedAs("UTF-16LE", "ab") + "\x3D\xD8"s, std::nullopt},
      {"zero bytes at both places alike", "\0a" "b\0"s, std::nullopt},
      {"ASCII with zero bytes", "ab\0\0cd\0"s, std::nullopt},
      {"UTF-16 LE with a zero byte only after 64 KiB", std::string(70000, 'a') + "b\0c\0"s, std::nullopt},
      {"UTF-16 LE, a U+0000 far in", EncodedAs("UTF-16LE", long_text) + "\0\0"s, std::nullopt},
      {"binary", [] {
         std::string bytes;
         // 7 and 256 share no factor, so any 256 bytes in a row hold each byte value once.
         for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 7 % 256);
         return bytes;
       }(), std::nullopt},
  };
  // The list is a temporary that lives until the loop ends, so its cases can be moved out instead
  // of copied.
  for (UnmarkedTextCase& text : ZeroByteTexts()) cases.push_back(std::move(text));
  return cases;
}

class UnmarkedWideTextFile : public testing::Test {
 protected:
  TempFiles files_;
};

TEST_F(UnmarkedWideTextFile, EveryRouteOfTheEngineDetectsTheSame) {
  for (const UnmarkedTextCase& c : WideCases()) {
    EXPECT_EQ(UnmarkedWideTextCodePage(c.bytes), c.wide) << c.what;
    // Cases without a wide code page are left to the next test.
    if (!c.wide) continue;
    const std::string path = files_.With(c.bytes);
    const TCodePageId expected = *c.wide;
    EXPECT_EQ(DetectEncoding(c.bytes, true), expected) << c.what;  // no BOM marker
    EXPECT_EQ(DetectFileEncoding(path, true), expected) << c.what;
    // Both start with values other than the expected ones, so the call must write them.
    TCodePageId code_page = 0;
    bool has_bom = true;
    DetectFileCodePage(path, code_page, has_bom);
    EXPECT_EQ(code_page, expected) << c.what;
    EXPECT_FALSE(has_bom) << c.what;
    const TTextFileStats stats(path);
    EXPECT_EQ(stats.CodePage, expected) << c.what;
    EXPECT_EQ(LoadTextFile(path), DecodeText(c.bytes, expected)) << c.what;
  }
}

TEST_F(UnmarkedWideTextFile, OtherFilesKeepTheDetectionOfTheirBytes) {
  for (const UnmarkedTextCase& c : WideCases()) {
    if (c.wide) continue;
    const std::string path = files_.With(c.bytes);
    // ASCII is asked first because it is valid UTF-8 as well. Zero bytes count as ASCII here, so
    // "ab\0\0cd\0" gives cpAscii, while a stray surrogate such as 3D D8 is broken UTF-8 and gives
    // cpAnsi.
    const TCodePageId bytes_rule = IsAsciiText(c.bytes) ? cpAscii : IsValidUtf8(c.bytes) ? cpUtf8 : cpAnsi;
    EXPECT_EQ(DetectEncoding(c.bytes, true), bytes_rule) << c.what;
    EXPECT_EQ(DetectFileEncoding(path, true), bytes_rule) << c.what;
  }
}

TEST(UnmarkedWideText, PiecesOfAnySizeGiveTheWholeFilesAnswer) {
  std::mt19937 random(5);
  for (const UnmarkedTextCase& c : WideCases()) {
    for (int round = 0; round < 4; ++round) {
      TUnmarkedWideText test;
      for (size_t pos = 0; pos < c.bytes.size();) {
        // The first round feeds 0 to 6 bytes at a time, which splits units and surrogate pairs;
        // later rounds go up to 69999. A size of 0 feeds an empty piece, which must change
        // nothing.
        const size_t size = std::min<size_t>(c.bytes.size() - pos, random() % (round == 0 ? 7 : 70000));
        test.Feed(std::string_view(c.bytes).substr(pos, size));
        pos += size;
      }
      // Asked only after the last byte, since an odd size or a pair cut off at the end shows only
      // there.
      EXPECT_EQ(test.Result(), c.wide) << c.what << " round " << round;
    }
  }
}

}  // namespace
