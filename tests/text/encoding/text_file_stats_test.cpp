/*
 * Checks the measuring of text in two ways: Compute counts a string that is already decoded, and
 * LoadFromFile or the constructor with a path detects the encoding of a file and counts its
 * decoded text. Results are compared as one Measured value, which leaves Tag out, so the tests
 * that follow Tag check it on its own. The file tests start from Loaded(), whose fields differ
 * from the cleared state, so it shows whether a call filled, cleared or kept them.
 */
#include "text/encoding/text_file_stats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/big_memory_turn.h"
#include "support/iconv_oracle.h"
#include "support/mixed_bytes.h"
#include "support/temp_files.h"
#include "text/strings/file_paths.h"
#include "text/encoding/text_file.h"

namespace {

using namespace std::string_literals;

// The measured fields without Tag. The defaulted comparison covers whatever is declared here, so a
// new field is compared as soon as MeasuredOf fills it.
struct Measured {
  TCodePageId code_page;
  TLineBreakKind line_break;
  int32_t lines, chars, words;
  bool bom;
  bool operator==(const Measured&) const = default;
};

// Fills Measured by position. The three int32_t counts stand side by side, so swapping two of them
// would still compile.
Measured MeasuredOf(const TTextFileStats& stats) {
  return {stats.CodePage, stats.LineBreakKind, stats.LineCount, stats.CharCount, stats.WordCount, stats.HasBom};
}

// GoogleTest finds this through the namespace of Measured and uses it in failure messages, where
// it would otherwise print raw bytes.
void PrintTo(const Measured& m, std::ostream* os) {
  *os << "{cp " << m.code_page << ", lb " << m.line_break << ", lines " << m.lines << ", chars " << m.chars
      << ", words " << m.words << ", bom " << m.bom << "}";
}

// The encoding name with an explicit byte order makes iconv write no BOM, so it is put in front by
// hand.
std::string Utf16LE(const std::string& text) { return "\xFF\xFE"s + IconvConvert("UTF-8", "UTF-16LE", text).value(); }

struct ComputeCase {
  const char* what;
  std::string text;
  TLineBreakKind line_break;
  int32_t lines, chars, words;
};

TEST(TextFileStatsCompute, CountsLinesOfTheDetectedKindCharactersAndWords) {
  // The line count is the number of breaks of the detected kind plus one, and 0 for empty text. In
  // "a\r\nb\nc\r\nd" the two CRLFs give 3 lines; the lone LF adds no line but still parts two
  // words, so there are 4. U+2028 breaks a line yet parts no words. Its literal is split because
  // the letter b would be read as one more hex digit.
  const ComputeCase cases[] = {
      {"empty", "", lbNone, 0, 0, 0},
      {"no break", "a b", lbNone, 1, 3, 2},
      {"CRLF, ending in one", "x\r\ny\r\n", lbCRLF, 3, 6, 2},
      {"CRLF and a lone LF", "a\r\nb\nc\r\nd", lbCRLF, 3, 9, 4},
      {"LF only", "one\ntwo", lbLF, 2, 7, 2},
      {"only a break", "\n", lbLF, 2, 1, 0},
      {"multi-byte characters", "\xC3\xA9t\xC3\xA9 d\xE2\x82\xAC", lbNone, 1, 6, 2},
      {"U+2028", "a\xE2\x80\xA8" "b", lbLS, 2, 3, 1},
  };
  for (const ComputeCase& c : cases) {
    TTextFileStats stats;
    // A value other than the default, to show that Compute leaves Tag alone.
    stats.Tag = 7;
    EXPECT_TRUE(stats.Compute(c.text)) << c.what;
    EXPECT_EQ(stats.LineBreakKind, c.line_break) << c.what;
    EXPECT_EQ(stats.LineCount, c.lines) << c.what;
    EXPECT_EQ(stats.CharCount, c.chars) << c.what;
    EXPECT_EQ(stats.WordCount, c.words) << c.what;
    EXPECT_EQ(stats.Tag, 7) << c.what;
  }
}

// A text longer than the count fields can hold must not show a negative or wrapped count.
TEST(TextFileStatsCompute, CountsPastTheFieldRangeStopAtItsLargestValue) {
  // 2147483653, six more than INT32_MAX. The shift is done in 64 bits because 1 << 31 does not fit
  // an int.
  const uint64_t size = (uint64_t{1} << 31) + 5;  // more characters than an int32_t holds
  // Declared before the text and so destroyed after it: the 2 GiB are given back before the turn
  // ends.
  TBigMemoryTurn turn;
  if (!TBigMemoryTurn::HasFreeMemory(2 * size)) GTEST_SKIP() << "needs 4 GiB of free memory";
  const std::string text(size, 'a');
  TTextFileStats stats;
  EXPECT_TRUE(stats.Compute(text));
  EXPECT_EQ(stats.CharCount, INT32_MAX);
  EXPECT_EQ(stats.LineCount, 1);
  EXPECT_EQ(stats.WordCount, 1);
  EXPECT_EQ(stats.LineBreakKind, lbNone);
}

class TextFileStatsFile : public testing::Test {
 protected:
  std::string FileWith(const std::string& bytes) { return files_.With(bytes); }
  // A measurement whose fields are all different from the cleared state.
  TTextFileStats Loaded() {
    // 7 characters, 2 for the CRLF and 5 more give 14.
    TTextFileStats stats(FileWith(Utf16LE("one two\r\nthree")));
    stats.Tag = 42;
    // Has to be EXPECT: the ASSERT macros return without a value, which a function with a result
    // does not allow.
    EXPECT_EQ(MeasuredOf(stats), (Measured{cpUtf16LE, lbCRLF, 2, 14, 3, true}));
    return stats;
  }
  TempFiles files_;
  // Bound to a part of files_, so it must stay declared after it.
  const TempFolder& folder_ = files_.folder();
};

// counted is the expected return value of LoadFromFile, which is false for binary content.
struct FileCase {
  const char* what;
  std::string bytes;
  bool counted;
  Measured expected;
};

TEST_F(TextFileStatsFile, MeasuresEachEncodingOnItsDecodedText) {
  const std::string text = "Zvl\xC3\xA1\xC5\xA1tn\xC3\xAD \xE2\x82\xAC\r\nline two\r\n";  // 22 characters, 4 words
  const std::string long_text = [] {
    std::string s;
    for (int i = 0; i < 30000; ++i) s += "word\n";  // UTF-16 of it spans several read pieces
    return s;
  }();
  // The UTF-32LE BOM begins with the two bytes of the UTF-16LE one, so the longer must win. Binary
  // content reports zero counts but keeps HasBom, and a NUL after 150000 good characters must
  // still discard what was counted up to there.
  const FileCase cases[] = {
      {"empty", "", true, {cpAscii, lbNone, 0, 0, 0, false}},
      {"ASCII", "a b", true, {cpAscii, lbNone, 1, 3, 2, false}},
      {"UTF-8", text, true, {cpUtf8, lbCRLF, 3, 22, 4, false}},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + text, true, {cpUtf8Bom, lbCRLF, 3, 22, 4, true}},
      {"UTF-16LE with BOM", Utf16LE(text), true, {cpUtf16LE, lbCRLF, 3, 22, 4, true}},
      {"UTF-16BE with BOM", "\xFE\xFF" + IconvConvert("UTF-8", "UTF-16BE", text).value(), true,
       {cpUtf16BE, lbCRLF, 3, 22, 4, true}},
      {"UTF-32LE with BOM", "\xFF\xFE\0\0"s + IconvConvert("UTF-8", "UTF-32LE", text).value(), true,
       {cpUtf32LE, lbCRLF, 3, 22, 4, true}},
      {"long UTF-16LE", Utf16LE(long_text), true, {cpUtf16LE, lbLF, 30001, 150000, 30000, true}},
      {"single-byte", "\xE8lo w", true, {cpAnsi, lbNone, 1, 5, 2, false}},
      {"NUL byte", "a\0b"s, false, {cpBinary, lbBinary, 0, 0, 0, false}},
      {"UTF-16 with BOM and U+0000", Utf16LE("ab") + "\0\0"s, false, {cpBinary, lbBinary, 0, 0, 0, true}},
      {"NUL far in", long_text + '\0', false, {cpBinary, lbBinary, 0, 0, 0, false}},
  };
  for (const FileCase& c : cases) {
    TTextFileStats stats = Loaded();
    EXPECT_EQ(stats.LoadFromFile(FileWith(c.bytes)), c.counted) << c.what;
    EXPECT_EQ(MeasuredOf(stats), c.expected) << c.what;
    EXPECT_EQ(stats.Tag, 42) << c.what;
  }
}

// The single pass must measure what reading the file whole gives.
TEST_F(TextFileStatsFile, AgreesWithReadingTheWholeFile) {
  std::mt19937 random(11);
  for (int i = 0; i < 400; ++i) {
    const std::string bytes = MixedFileBytes(random);
    const std::string path = FileWith(bytes);
    // The reference takes the long way: detect, decode the whole file, then test for binary before
    // counting. For binary text Compute is skipped, so the counts stay 0 while HasBom keeps what
    // detection found.
    TTextFileStats expected;
    bool expected_counted = false;
    DetectFileCodePage(path, expected.CodePage, expected.HasBom);
    const std::string text = ReadTextFileAs(path, expected.CodePage);
    if (IsBinaryText(text)) {
      expected.CodePage = cpBinary;
      expected.LineBreakKind = lbBinary;
    } else {
      expected_counted = expected.Compute(text);
    }
    TTextFileStats stats;
    EXPECT_EQ(stats.LoadFromFile(path), expected_counted) << testing::PrintToString(bytes);
    EXPECT_EQ(MeasuredOf(stats), MeasuredOf(expected)) << testing::PrintToString(bytes);
  }
}

// Covers a missing name, a path below a missing folder and a folder itself. Here the old
// measurement stays, unlike for files that exist but are not regular or cannot be read.
TEST_F(TextFileStatsFile, AMissingFileLeavesEveryField) {
  TTextFileStats stats = Loaded();
  const Measured before = MeasuredOf(stats);
  EXPECT_FALSE(stats.LoadFromFile(folder_ / "missing"));
  EXPECT_FALSE(stats.LoadFromFile(folder_ / "missing/below"));
  EXPECT_FALSE(stats.LoadFromFile(folder_.path().string()));  // a folder is no file
  EXPECT_EQ(MeasuredOf(stats), before);
}

TEST_F(TextFileStatsFile, WhatIsNoRegularFileIsNeverReadAndClearsTheFields) {
  const std::string fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer and /dev/zero has no end, so an attempt to read
  // them would hang; an empty result stands for that.
  for (const std::string& path : {fifo, "/dev/zero"s, "/dev/tty"s}) {
    if (::access(path.c_str(), F_OK) != 0) continue;
    TTextFileStats stats = Loaded();
    const std::optional<bool> counted = ResultUnlessBlockedOn(fifo, [&] { return stats.LoadFromFile(path); });
    ASSERT_TRUE(counted.has_value()) << "blocked on " << path;
    EXPECT_FALSE(*counted) << path;
    EXPECT_EQ(MeasuredOf(stats), (Measured{cpAscii, lbNone, 0, 0, 0, false})) << path;
    EXPECT_EQ(stats.Tag, 42) << path;
  }
}

// /proc/self/mem is a regular file whose first read fails (nothing is mapped at address 0).
TEST_F(TextFileStatsFile, AFileThatCannotBeReadClearsTheFieldsWithoutThrowing) {
  TTextFileStats stats = Loaded();
  EXPECT_FALSE(stats.LoadFromFile("/proc/self/mem"));
  EXPECT_EQ(MeasuredOf(stats), (Measured{cpAscii, lbNone, 0, 0, 0, false}));
  // Root can read a file of mode 0, so only the second half is skipped.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const std::string path = FileWith("secret");
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  // Filled again, since the failed load above has already cleared the fields.
  stats = Loaded();
  EXPECT_FALSE(stats.LoadFromFile(path));
  EXPECT_EQ(MeasuredOf(stats), (Measured{cpAscii, lbNone, 0, 0, 0, false}));
}

TEST_F(TextFileStatsFile, CreatingWithANameMeasuresAndTheTagStartsAtZero) {
  const TTextFileStats empty;
  EXPECT_EQ(MeasuredOf(empty), (Measured{cpAscii, lbNone, 0, 0, 0, false}));
  EXPECT_EQ(empty.Tag, 0);
  const TTextFileStats measured(FileWith("a\nb\n"));
  EXPECT_EQ(MeasuredOf(measured), (Measured{cpAscii, lbLF, 3, 4, 2, false}));
  EXPECT_EQ(measured.Tag, 0);
  // One control character is enough for binary, even without a zero byte.
  const TTextFileStats binary(FileWith("\x01"));
  EXPECT_EQ(binary.CodePage, cpBinary);
}

TEST(TextFileStats, ClearResetsTheMeasurementOnly) {
  TTextFileStats stats;
  stats.Compute("x y\r\nz");
  // Set by hand so that Clear has something to reset in these two fields as well.
  stats.CodePage = cpUtf8;
  stats.HasBom = true;
  stats.Tag = 9;
  stats.Clear();
  EXPECT_EQ(MeasuredOf(stats), (Measured{cpAscii, lbNone, 0, 0, 0, false}));
  EXPECT_EQ(stats.Tag, 9);
}

}  // namespace
