/*
 * Checks that converting a file piece by piece gives what loading and converting it whole gives.
 * Each case builds a text of at least three pieces, often with a line break or character lying
 * across the first boundary, encodes it to a file and runs two equally configured jobs over it.
 * The whole-text job supplies the expected result, so no output is spelled out here. The remaining
 * tests cover jobs that are declined with an empty result, binary content and a write that fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/job/text_job.h"

namespace {

// Files are read in pieces of this many bytes.
constexpr size_t kPiece = 256u << 10;

// The rows in Cases() fill these fields by position, so reordering them silently changes what a
// case means.
struct PiecesCase {
  const char* name;
  TCodePageId written_as;  // the input file's encoding, BOM included where the code page has one
  std::string text;        // the input's text in UTF-8
  TCodePageId input = cpAutoDetect;
  TCodePageId output = cpUtf8;
  TBomMode bom = bmWithoutBom;
  TLineBreakKind output_break = lbLF;
};

// GoogleTest finds this through argument-dependent lookup and shows the case's name in reports
// instead of the object's raw bytes.
void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }

// ASCII text of `length` characters, then `cut` once, then `tail` repeated past the second
// piece.
std::string TextWith(size_t length, const std::string& filler, const std::string& cut, const std::string& tail) {
  // Both loops grow the text until it is long enough, so an empty tail, or an empty filler with a
  // non-zero length, would never end.
  std::string text;
  while (text.size() < length) text += filler;
  // This may cut the filler midway: 262143 characters of "ab\r\n" end in "ab\r", which leaves a
  // lone CR before whatever the cut adds.
  text.resize(length);
  text += cut;
  while (text.size() < 3 * kPiece) text += tail;
  return text;
}

// Characters before a CR whose last byte ends the first piece, in a file of `unit` bytes a
// character behind a BOM of `bom` bytes.
size_t BeforeCrAtPieceEnd(size_t unit, size_t bom) { return (kPiece - bom) / unit - 1; }

// Nine of the 20 characters take two bytes in UTF-8 and one in Windows-1250, so 29 bytes become 20
// and offsets in input and output drift apart.
const std::string kCzech = "P\xC5\x99\xC3\xAD\x6C\x69\xC5\xA1 \xC5\xBE\x6C\x75\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88";

std::vector<PiecesCase> Cases() {
  const std::string czech_crlf = kCzech + "\r\n";
  const std::string emoji = "\xF0\x9F\x98\x80";
  // 262144 - 1 = 262143 characters, so the next byte sits at offset 262143, the last of the first
  // piece, and the one after it opens the second.
  const size_t single_byte_end = BeforeCrAtPieceEnd(1, 0);
  // (262144 - 2) / 2 - 1 = 131070 characters. With the BOM they fill 262142 bytes, so the next
  // UTF-16 unit, a CR or a high surrogate, takes the piece's last two.
  const size_t utf16_end = BeforeCrAtPieceEnd(2, 2);
  return {
      {"single_byte_crlf_cut_between_pieces", cpWindows1250, TextWith(single_byte_end, "ab\r\n", "\r\n", czech_crlf),
       cpWindows1250},
      {"utf8_character_cut_between_pieces", cpUtf8, TextWith(single_byte_end, "ab\r\n", "\xC5\xBElu\r\n", czech_crlf),
       cpAutoDetect, cpWindows1250, bmWithoutBom, lbCRLF},
      {"utf8_bom_lf_to_utf16_crlf", cpUtf8Bom, TextWith(1000, "line\n", "", kCzech + "\n"), cpAutoDetect, cpUtf16LE,
       bmWithBom, lbCRLF},
      {"utf16_crlf_cut_between_pieces_to_single_byte", cpUtf16LE, TextWith(utf16_end, "ab\r\n", "\r\n", czech_crlf),
       cpAutoDetect, cpWindows1250, bmAsInput},
      {"utf16_surrogate_pair_cut_between_pieces", cpUtf16LE, TextWith(utf16_end, "ab\r\n", emoji, czech_crlf),
       cpAutoDetect, cpUtf8, bmAsInput},
      {"utf16be_to_utf8_bom_breaks_kept", cpUtf16BE, TextWith(10, "a\r\n", "", czech_crlf), cpAutoDetect, cpUtf8Bom,
       bmAsInput, lbKeep},
      {"utf32_to_utf16be", cpUtf32LE, TextWith(3, "a\r\n", "", czech_crlf + emoji), cpAutoDetect, cpUtf16BE},
      // The only CR LF lies across the pieces: the text counts as CR LF and only it is turned.
      {"lone_crlf_across_pieces_decides_the_kind", cpUtf8, TextWith(single_byte_end, "ab\n", "\r\n", "x\n"), cpUtf8,
       cpUtf8, bmWithoutBom, lbCR},
      {"crlf_only_in_the_last_piece", cpUtf8, TextWith(10, "a\n", "", "line\n") + "end\r\n", cpUtf8, cpUtf8,
       bmWithoutBom, lbCR},
      {"ascii_output_marks_other_characters", cpUtf8, TextWith(10, "a\r\n", "", czech_crlf), cpUtf8, cpAscii},
  };
}

class TextJobPiecesTest : public testing::TestWithParam<PiecesCase> {
 protected:
  static void Configure(TTextJob& job, const PiecesCase& c) {
    job.InputCodePage = c.input;
    job.OutputCodePage = c.output;
    job.BomMode = c.bom;
    job.OutputLineBreakKind = c.output_break;
  }
  std::string Source(const std::string& text, TCodePageId written_as) const {
    const std::string path = folder / "in.txt";
    // Plain cpUtf8 is the one code page written without asking for a BOM. A second call in the
    // same test overwrites in.txt.
    WriteBytes(path, EncodeText(text, written_as, written_as != cpUtf8));
    return path;
  }

  TempFolder folder;
};

// The same bytes, status and findings as when the whole text is loaded and converted.
TEST_P(TextJobPiecesTest, WritesWhatTheWholeTextGives) {
  const PiecesCase& c = GetParam();
  const std::string source = Source(c.text, c.written_as);
  TTextJob whole;
  Configure(whole, c);
  ASSERT_TRUE(whole.LoadFile(source));
  const TJobStatus whole_status = whole.ProcessAndSave(folder / "whole.txt");

  TTextJob pieces;
  Configure(pieces, c);
  // An empty result also fails here, so a case that the piecewise path declines cannot pass
  // unnoticed.
  EXPECT_EQ(pieces.ConvertInPieces(source, folder / "pieces.txt", true), whole_status);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files, which run to hundreds
  // of kilobytes.
  EXPECT_TRUE(ReadBytes(folder / "pieces.txt") == ReadBytes(folder / "whole.txt"));
  EXPECT_EQ(pieces.DetectedLineBreak, whole.DetectedLineBreak);
  EXPECT_EQ(pieces.DetectedCodePage, whole.DetectedCodePage);
  EXPECT_EQ(pieces.DetectedBom, whole.DetectedBom);
  EXPECT_EQ(pieces.FileName, source);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(TextJobPieces, TextJobPiecesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PiecesCase>& info) { return info.param.name; });

// Borrows the folder and Source() under a suite name of its own. Tests written with TEST_F have no
// parameter, so they must not call GetParam().
class TextJobNotInPiecesTest : public TextJobPiecesTest {};

TEST_F(TextJobNotInPiecesTest, JobsAndFilesThatNeedTheWholeTextAreLeftToTheWholePath) {
  const std::string large = Source(TextWith(10, "a\r\n", "", "line\r\n"), cpUtf8);
  struct Case {
    const char* name;
    void (*set)(TTextJob&);
    bool small = false;
  };
  const Case cases[] = {
      {"small_file", [](TTextJob&) {}, true},
      {"operation_on", [](TTextJob& job) { job.DoReplace = true; }},
      {"same_encoding_as_input", [](TTextJob& job) { job.OutputCodePage = cpSameAsInput; }},
      {"utf7_output", [](TTextJob& job) { job.OutputCodePage = cpUtf7; }},
      {"append_mode", [](TTextJob& job) { job.AppendMode = true; }},
  };
  const std::string small = folder / "small.txt";
  WriteBytes(small, "a\r\nb");
  for (const Case& c : cases) {
    TTextJob job;
    // Set before the case's own change, because two of the cases replace this output code page.
    job.OutputCodePage = cpUtf16LE;
    c.set(job);
    EXPECT_EQ(job.ConvertInPieces(c.small ? small : large, folder / "out.txt", true), std::nullopt) << c.name;
    EXPECT_FALSE(FileExistsUTF8(folder / "out.txt")) << c.name;
  }
  // A file that cannot be read is reported as a failure, not handed back as an empty result.
  TTextJob job;
  job.OutputCodePage = cpUtf16LE;
  EXPECT_EQ(job.ConvertInPieces(folder / "missing.txt", folder / "out.txt", true), jsLoadFailed);
}

TEST_F(TextJobPiecesTest, TextThatOnlyABinaryFileHoldsIsSkippedWhenTheEncodingWasDetected) {
  // The text before it is 786435 bytes long, so the control character falls just beyond the third
  // piece, which ends at 786432.
  const std::string source = Source(TextWith(10, "a\n", "", "line\n") + "\x01", cpUtf8);
  TTextJob job;
  job.OutputCodePage = cpUtf16LE;
  EXPECT_EQ(job.ConvertInPieces(source, folder / "out.txt", true), jsBinarySkipped);
  EXPECT_FALSE(FileExistsUTF8(folder / "out.txt"));
  EXPECT_EQ(job.ConvertInPieces(source, folder / "out.txt", false), jsWritten);
  EXPECT_TRUE(FileExistsUTF8(folder / "out.txt"));
}

// A write that fails stops the reading: nothing more is decoded or offered.
TEST_F(TextJobPiecesTest, AWriteThatFailsStopsTheConversion) {
  const std::string source = Source(TextWith(10, "a\n", "", "line\n"), cpUtf8);
  TTextJob job;
  job.OutputCodePage = cpUtf16LE;
  int offered = 0;
  // The sink accepts the first offer and refuses the second; a count of exactly two then shows
  // that nothing was offered after the refusal.
  job.WriteResult = [&offered](const std::string&, const TByteSource& bytes) {
    return bytes([&offered](std::string_view) { return ++offered < 2; });
  };
  EXPECT_EQ(job.ConvertInPieces(source, folder / "out.txt", true), jsWriteFailed);
  EXPECT_EQ(offered, 2);  // the BOM's place, then the first piece
}

}  // namespace
