/*
 * Whole files go through a TTextJob here: bytes are written to a temporary folder, loaded,
 * processed, saved and read back, and both the bytes and the returned status are compared. The
 * status tells more than the bytes, since a file can be written and still count as unchanged, and
 * equal bytes can count as written when an encoding was chosen. Within a test the same job serves
 * several conversions, so options and edit steps stay set until the test resets them. The later
 * tests cover split output and append mode, where refusals and failures matter as much as the
 * text.
 */
#include "text/job/text_job.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/iconv_oracle.h"
#include "support/temp_files.h"
#include "support/temp_folder.h"
#include "support/zero_byte_texts.h"
#include "text/encoding/text_file.h"
#include "text/strings/replace_all.h"
#include "text/text_message.h"

namespace {

using namespace std::string_literals;

class TextJobTest : public testing::Test {
 protected:
  // Loads a file holding the bytes and writes it through the job.
  TJobStatus Convert(const std::string& bytes, const std::string& out_name = "out.txt") {
    WriteBytes(folder / "in.txt", bytes);
    // This expectation cannot be an ASSERT, which needs a function returning void.
    EXPECT_TRUE(job.LoadFile(folder / "in.txt"));
    return job.ProcessAndSave(folder / out_name);
  }
  std::string Output(const std::string& name = "out.txt") const { return ReadBytes(folder / name); }
  void AddStep(TTextRepresentation representation, TEditStepKind kind, const std::string& text,
               const std::string& replacement = "") {
    // The step takes its kind first, although the parameters above begin with the representation.
    // Steps run in the order they were added.
    job.EditLists[0].Steps.push_back({kind, representation, text, replacement});
  }

  TempFolder folder;
  TTextJob job;
};

TEST_F(TextJobTest, DefaultsWriteTheSameBytesAndReportNothingChanged) {
  // jsUnchanged does not mean that nothing was written: the output file must exist and hold the
  // input's bytes. The UTF-16 text is given a length because it contains zero bytes.
  for (const std::string& bytes : {std::string("plain\r\nascii"), std::string("\xEF\xBB\xBFutf-8 \xC3\xA9\n"),
                                   std::string("\xFF\xFEh\0i\0", 6), std::string("caf\xE9 ansi\r"), std::string(),
                                   std::string("\x84\x31\x95\x33 gb18030 \x81\x30\r\n")}) {
    EXPECT_EQ(Convert(bytes), jsUnchanged);
    EXPECT_EQ(Output(), bytes);
  }
}

TEST_F(TextJobTest, BinaryAndVeryLongInputsComeBackByteForByte) {
  std::string binary;
  // 7 and 256 share no factor, so i * 7 % 256 runs through all 256 byte values, 16 times over in
  // 4096 steps.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 7 % 256);
  EXPECT_EQ(Convert(binary), jsUnchanged);
  EXPECT_EQ(Output(), binary);
  const std::string long_line(8 << 20, 'x');
  job.OutputLineBreakKind = lbLF;
  EXPECT_EQ(Convert(long_line + "\r\n" + long_line), jsWritten);
  EXPECT_EQ(Output(), long_line + "\n" + long_line);
}

TEST_F(TextJobTest, InputsThatDecodeBadlyStillGiveAStatusAndAWholeFile) {
  // The length of 7 leaves a single byte after the surrogate, half of a UTF-16 unit.
  const std::string odd_utf16("\xFF\xFEh\0\x00\xD8i", 7);  // lone surrogate, cut-off unit
  const std::string bad_utf8 = "ok \xC3 \xE2\x82 \xF0\x9F\x98 \xFF end";
  for (TCodePageId output : {cpUtf16BE, cpUtf8, cpUtf32LE, cpWindows1251}) {
    job.OutputCodePage = output;
    for (const auto& [bytes, input] : {std::pair{odd_utf16, cpUtf16LE}, std::pair{bad_utf8, cpUtf8}}) {
      // The input encoding is fixed so that detection cannot choose one in which these bytes are
      // valid.
      job.InputCodePage = input;
      EXPECT_EQ(Convert(bytes), jsWritten) << output;
      EXPECT_FALSE(Output().empty());
    }
  }
}

TEST_F(TextJobTest, MissingInputIsNotLoaded) { EXPECT_FALSE(job.LoadFile(folder / "missing.txt")); }

TEST_F(TextJobTest, WhatIsNoRegularFileIsNotLoadedAndNeverBlocks) {
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), folder.path().string()}) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends. The
    // optional comes back empty if the load blocked, so the test fails instead of hanging.
    const std::optional<bool> loaded = ResultUnlessBlockedOn(fifo, [&] { return job.LoadFile(path); });
    ASSERT_TRUE(loaded.has_value()) << "blocked on " << path;
    EXPECT_FALSE(*loaded) << path;
  }
}

TEST_F(TextJobTest, ChosenEncodingCountsAsChangeEvenForEqualBytes) {
  // ASCII text has the same bytes in UTF-8, so only the explicit choice can account for jsWritten.
  job.OutputCodePage = cpUtf8;
  EXPECT_EQ(Convert("ascii only"), jsWritten);
  EXPECT_EQ(Output(), "ascii only");
  // The code page goes back to its neutral value, which leaves the BOM mode as the one choice that
  // can count as a change.
  job.OutputCodePage = cpSameAsInput;
  job.BomMode = bmWithoutBom;
  EXPECT_EQ(Convert("ascii only"), jsWritten);
}

// Large files are read in pieces straight into the text the job converts; lines of odd
// length put a CR LF across every kind of piece end.
TEST_F(TextJobTest, LargeFilesConvertAsTheirWholeBytesDo) {
  std::string bytes;
  while (bytes.size() < (9u << 20)) bytes += "\x9A\xE8 line\r\n";
  // The expected text is decoded from all bytes in one call, so it has no piece ends that could
  // split a character or a CR LF.
  std::string expected = DecodeText(bytes, cpWindows1250);
  ReplaceAllInPlace(expected, "\r\n", "\n");
  job.InputCodePage = cpWindows1250;
  job.OutputCodePage = cpUtf8;
  job.OutputLineBreakKind = lbLF;
  EXPECT_EQ(Convert(bytes), jsWritten);
  // EXPECT_EQ would print both texts, some 9 MB each, when they differ.
  EXPECT_TRUE(Output() == expected);
}

// The run's binary test reads the text as loaded, also where the job keeps no copy of it.
TEST_F(TextJobTest, TheTextAsLoadedIsThereWhateverTheOutputCodePage) {
  const std::string bytes("\xFF\xFEh\0i\0", 6);
  WriteBytes(folder / "in.txt", bytes);
  for (TCodePageId output : {cpSameAsInput, cpUtf8}) {
    job.OutputCodePage = output;
    ASSERT_TRUE(job.LoadFile(folder / "in.txt"));
    EXPECT_EQ(job.TextAsLoaded(), "hi") << output;
  }
  // Append mode is another way of loading, and it has to offer the loaded text too.
  job.AppendMode = true;
  ASSERT_TRUE(job.LoadFile(folder / "in.txt"));
  EXPECT_EQ(job.TextAsLoaded(), "hi");
}

TEST_F(TextJobTest, WriteOnlyWhenChangedSkipsUnchangedFilesAndSaysNothingWasWritten) {
  job.WriteOnlyWhenChanged = true;
  EXPECT_EQ(Convert("same"), jsNothingWritten);
  // The one entry is in.txt; the output file was not even created.
  EXPECT_EQ(folder.EntryCount(), 1u);
  AddStep(trLines, esAppend, ";");
  EXPECT_EQ(Convert("a\nb"), jsWritten);
  EXPECT_EQ(Output(), "a;\nb;");
}

TEST_F(TextJobTest, Utf16AndUtf32WithoutBomKeepTheirEncodingThroughABreakConversion) {
  const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\n\xE8\xAA\x9E\n";
  // The encoding name only labels failures; the job has to find the encoding by itself. The s
  // suffix keeps the zero bytes in the literals. A converted break gains a whole code unit, such
  // as "\r\0" in UTF-16LE, because a single added byte would shift everything after it.
  struct Case {
    const char* encoding;
    std::string lf, crlf;
  } cases[] = {
      {"UTF-16LE", "a\0\n\0"s, "a\0\r\0\n\0"s},
      {"UTF-16BE", "\0a\0\n"s, "\0a\0\r\0\n"s},
      {"UTF-16LE", *IconvConvert("UTF-8", "UTF-16LE", japanese),
       *IconvConvert("UTF-8", "UTF-16LE", "\xE6\x97\xA5\xE6\x9C\xAC\r\n\xE8\xAA\x9E\r\n")},
      {"UTF-32LE", *IconvConvert("UTF-8", "UTF-32LE", "a\nb"), *IconvConvert("UTF-8", "UTF-32LE", "a\r\nb")},
  };
  job.OutputLineBreakKind = lbCRLF;
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.lf), jsWritten) << c.encoding;
    EXPECT_EQ(Output(), c.crlf) << c.encoding;
    EXPECT_FALSE(job.DetectedBom) << c.encoding;
  }
}

// What the detection takes a file for is what the job reads it as: text with stray zero
// bytes stays 8-bit text, UTF-16 without BOM is still read as UTF-16.
TEST_F(TextJobTest, StrayZeroBytesComeThroughAConversionToUtf8Unchanged) {
  // The zeros sit at a few places only, too few to make the text UTF-16. If it were read as
  // UTF-16, the bytes written below could not equal the input.
  const std::string stray_zeros[] = {WithZeroBytesAt(kAsciiText, {11}), WithZeroBytesAt(kAsciiText, {20, 32, 44}),
                                     WithZeroBytesAt(kUtf8Text, {17}), WithZeroBytesAt(kUtf8Text, {11, 27, 35})};
  job.OutputCodePage = cpUtf8;
  for (const std::string& bytes : stray_zeros) {
    EXPECT_EQ(Convert(bytes), jsWritten);
    EXPECT_EQ(Output(), bytes);
  }
  for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
    EXPECT_EQ(Convert(EncodedAs(encoding, kLatinText)), jsWritten) << encoding;
    EXPECT_EQ(Output(), kLatinText) << encoding;
  }
}

TEST_F(TextJobTest, BreaksAddedInLinesAreConvertedLikeTheOthers) {
  // Lines joined with the output break and then cut at the input break gave CR CR LF.
  for (TLineBreakKind output : {lbCRLF, lbLF, lbCR}) {
    const std::string br = output == lbCRLF ? "\r\n" : output == lbLF ? "\n" : "\r";
    job.OutputLineBreakKind = output;
    // The job lives through the whole loop, so the steps of the round before must go first.
    job.EditLists[0].Steps.clear();
    AddStep(trLines, esPrepend, "> ");
    Convert("one\ntwo\n");
    // Edit steps see three lines in "one\ntwo\n", the last one empty, and so a prefix also follows
    // the final break. Sorting, in contrast, does not count that last piece as a line.
    EXPECT_EQ(Output(), "> one" + br + "> two" + br + "> ") << output;
    // This break is added after the lines have been joined again, and it must still be written
    // once as the output break.
    AddStep(trText, esAppend, "\n");
    Convert("one\ntwo\n");
    EXPECT_EQ(Output(), "> one" + br + "> two" + br + "> " + br) << output;
  }
}

TEST_F(TextJobTest, TableOperationsKeepTheInputsBreaks) {
  AddStep(trTable, esReplace, "x", "y");
  Convert("a,x\nx,b\n");
  EXPECT_EQ(Output(), "a,y\ny,b\n");
  job.OutputLineBreakKind = lbCRLF;
  Convert("a,x\nx,b\n");
  EXPECT_EQ(Output(), "a,y\r\ny,b\r\n");
}

TEST_F(TextJobTest, FailedSwitchKeepsTheText) {
  std::vector<std::string> shown;
  // The handler holds a reference to shown, so the previous one must be put back before this test
  // returns.
  const TTextMessageHandler previous = SetTextMessageHandler([&](const std::string& text) { shown.push_back(text); });
  // A text without elements makes no document; a table without a separator no table.
  AddStep(trDocument, esAppend, "<lost/>");
  // The document step is dropped together with its text, and the input stays as loaded.
  EXPECT_EQ(Convert("no markup here"), jsUnchanged);
  EXPECT_EQ(Output(), "no markup here");
  job.EditLists[0].Steps.clear();
  // Without a field separator the table switch fails. Its step is skipped, but the text step after
  // it must still run, hence "a,b\n!".
  job.Table.FieldSeparator.clear();
  AddStep(trTable, esAppend, "lost");
  AddStep(trText, esAppend, "!");
  EXPECT_EQ(Convert("a,b\n"), jsWritten);
  EXPECT_EQ(Output(), "a,b\n!");
  SetTextMessageHandler(previous);
  // Two switches failed, but just one message was shown.
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TextJobTest, DocumentStepsWorkOnTheMarkup) {
  // The replacement works on the markup as written: the unclosed b element becomes an unclosed
  // strong element, and no end tag is added.
  AddStep(trDocument, esReplace, "<b>", "<strong>");
  Convert("<p><b>x</p>");
  EXPECT_EQ(Output(), "<p><strong>x</p>");
}

TEST_F(TextJobTest, SameAsInputWritesTheCodePageTheFileWasReadAs) {
  // 0xB9 is a-ogonek in Windows-1250; any other table would change or lose it.
  const std::string cp1250 = "z\xB9\x9F \xE8" "ern\xFD";
  job.InputCodePage = cpWindows1250;
  EXPECT_EQ(Convert(cp1250), jsUnchanged);
  EXPECT_EQ(Output(), cp1250);
  // The job holds its text as UTF-8, so each of the four Windows-1250 bytes has become two. The
  // literal is split before ern because the e would be read as part of the hex escape.
  EXPECT_EQ(job.Text, "z\xC4\x85\xC5\xBA \xC4\x8D" "ern\xC3\xBD");
}

TEST_F(TextJobTest, AsciiInputThatGainedOtherCharactersIsWrittenAsUtf8) {
  AddStep(trText, esAppend, " \xC3\xA9");
  EXPECT_EQ(Convert("plain"), jsWritten);
  EXPECT_EQ(Output(), "plain \xC3\xA9");
  job.OutputCodePage = cpAscii;
  Convert("plain");
  // The ASCII output has one question mark for each of the two UTF-8 bytes of é, not one for the
  // character.
  EXPECT_EQ(Output(), "plain ??");
}

TEST_F(TextJobTest, UntouchedTextOfAFileReadAsAsciiGoesBackAsItsOwnBytes) {
  // Files under two bytes detect as ASCII, whatever their byte.
  for (const std::string& bytes : {std::string("\xE9"), std::string("\x80"), std::string("\xFF"), std::string("a")}) {
    EXPECT_EQ(Convert(bytes), jsUnchanged) << testing::PrintToString(bytes);
    EXPECT_EQ(Output(), bytes);
  }
  // Detection gives way to a forced ASCII page here. Bytes above 127 still go back as they were,
  // as long as no operation changes the text.
  job.InputCodePage = cpAscii;
  EXPECT_EQ(Convert("caf\xE9 \x80\xFF"), jsUnchanged);
  EXPECT_EQ(Output(), "caf\xE9 \x80\xFF");
  // Text the operations changed gains UTF-8 as before.
  AddStep(trText, esAppend, "!");
  // Once the text has changed, the original bytes no longer serve: E9 is written as é in UTF-8, C3
  // A9.
  EXPECT_EQ(Convert("caf\xE9"), jsWritten);
  EXPECT_EQ(Output(), "caf\xC3\xA9!");
}

TEST_F(TextJobTest, SameAsInputWritesUtf8WithTheBomTheModeAsksFor) {
  // The é makes the text more than ASCII, so detection can recognise UTF-8 without a BOM.
  const std::string body = "a \xC3\xA9\r\n";
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    TCodePageId input;
    bool input_bom;
    TBomMode mode;
    bool output_bom;
    TJobStatus status;
  } cases[] = {
      {cpAutoDetect, true, bmWithoutBom, false, jsWritten},  {cpAutoDetect, true, bmAsInput, true, jsUnchanged},
      {cpAutoDetect, true, bmWithBom, true, jsWritten},      {cpAutoDetect, true, bmWithBomToo, true, jsWritten},
      {cpAutoDetect, false, bmWithBom, true, jsWritten},     {cpAutoDetect, false, bmAsInput, false, jsUnchanged},
      {cpUtf8Bom, true, bmWithoutBom, false, jsWritten},     {cpUtf8Bom, false, bmAsInput, false, jsUnchanged},
      {cpUtf8, true, bmWithoutBom, false, jsWritten},
  };
  // Asking for a BOM on a file that has one gives equal bytes but still jsWritten, since a chosen
  // mode counts as a change. bmAsInput follows the file, not the input page: cpUtf8Bom on a file
  // without a BOM adds none.
  for (const Case& c : cases) {
    job.InputCodePage = c.input;
    job.BomMode = c.mode;
    EXPECT_EQ(Convert((c.input_bom ? bom : "") + body), c.status) << c.input << " " << c.input_bom << " " << c.mode;
    EXPECT_EQ(Output(), (c.output_bom ? bom : "") + body) << c.input << " " << c.input_bom << " " << c.mode;
  }
  // The case as reported: EF BB BF 61 0D 0A, same as input, without BOM.
  job.InputCodePage = cpAutoDetect;
  job.BomMode = bmWithoutBom;
  EXPECT_EQ(Convert("\xEF\xBB\xBF" "a\r\n"), jsWritten);
  EXPECT_EQ(Output(), "a\r\n");
}

TEST_F(TextJobTest, RepresentationsMoveTheTextUnchanged) {
  for (const std::string& text : {std::string(), std::string("one"), std::string("a\r\nb\r\n")}) {
    job.Text = text;
    job.DetectedLineBreak = lbCRLF;
    // The output break differs on purpose: moving between representations must cut and join at the
    // detected break and leave conversion to the run.
    job.OutputLineBreakKind = lbLF;
    ASSERT_TRUE(job.SetRepresentation(trLines));
    ASSERT_TRUE(job.SetRepresentation(trText));
    EXPECT_EQ(job.Text, text);
  }
  job.Text = "<a>1</a>";
  ASSERT_TRUE(job.SetRepresentation(trTable));
  ASSERT_TRUE(job.SetRepresentation(trDocument));
  EXPECT_EQ(job.Document.SaveText(), "<a>1</a>\r\n");
  // The search also works while the job holds a document. Indexes count from 0, and an empty
  // search text finds nothing instead of matching the first line.
  EXPECT_EQ(job.IndexOfLineContaining("1"), 0);
  EXPECT_EQ(job.IndexOfLineContaining("zz"), -1);
  EXPECT_EQ(job.IndexOfLineContaining(""), -1);
}

TEST_F(TextJobTest, OptionSettersKeepSortedDistinctIndexes) {
  // Columns are stored from 0, so "3,1,3" becomes 0 and 2, whereas line numbers below stay as
  // typed. Both lists are sorted and free of repeats.
  job.SetDeleteColumnsText("3,1,3");
  EXPECT_EQ(job.DeleteColumns, (TIntegerArray{0, 2}));
  job.DeleteColumns.push_back(9);
  // Setting the same text again does not drop the 9 that was put into the array directly.
  job.SetDeleteColumnsText("3,1,3");
  EXPECT_EQ(job.DeleteColumns, (TIntegerArray{0, 2, 9}));
  job.SetFilterLineNumbersText("5,2");
  EXPECT_EQ(job.FilterLineNumbers, (TIntegerArray{2, 5}));
  job.SetFilterLineNumbersText("");
  EXPECT_TRUE(job.FilterLineNumbers.empty());
}

TEST_F(TextJobTest, EditListsRunInOrderAndTheCustomListOnlyWhenSwitchedOn) {
  // The lists are filled out of order, so the result shows that the index decides: list 1 turns a
  // into 2, the custom list adds C, list 3 adds 4.
  job.CustomEdits.Steps.push_back({esAppend, trText, "C", ""});
  job.EditLists[3].Steps.push_back({esAppend, trText, "4", ""});
  job.EditLists[1].Steps.push_back({esReplace, trText, "a", "2"});
  Convert("a");
  EXPECT_EQ(Output(), "24");
  job.UseCustomEdits = true;
  Convert("a");
  EXPECT_EQ(Output(), "2C4");
}

TEST_F(TextJobTest, PlaceholdersExpandEarlyAndLate) {
  job.PlaceholdersEnabled = true;
  job.PlaceholdersLate = true;
  job.PlaceholderNumber = 7;
  // The step adds a token during the run. Late expansion finds it as well as the one from the
  // input; early expansion has already passed by then and leaves it in place.
  AddStep(trText, esAppend, std::string(kJobNumberToken));
  Convert("n=" + std::string(kJobNumberToken) + ";");
  EXPECT_EQ(Output(), "n=7;7");
  job.PlaceholdersLate = false;
  job.PlaceholdersEarly = true;
  Convert("n=" + std::string(kJobNumberToken) + ";");
  EXPECT_EQ(Output(), "n=7;" + std::string(kJobNumberToken));
  // PlaceholdersEarly is still set, but the main switch overrules it.
  job.PlaceholdersEnabled = false;
  Convert("n=");
  EXPECT_EQ(Output(), "n=" + std::string(kJobNumberToken));
}

// Turns on splitting for the tests below, with pieces going to numbered files: out.txt becomes
// out1.txt, out2.txt and so on.
class SplitOutputTest : public TextJobTest {
 protected:
  void SetUp() override {
    job.SplitOutput = true;
    job.SplitSeparator = ";";
  }
};

TEST_F(SplitOutputTest, WritesNumberedPiecesAndSkipsShortOnes) {
  // "a;;b;" holds two empty pieces. They are skipped and use up no number, so b lands in out2.txt.
  // The three entries are the input and two pieces; out.txt itself is not created.
  EXPECT_EQ(Convert("a;;b;", "out.txt"), jsUnchanged);
  EXPECT_EQ(Output("out1.txt"), "a");
  EXPECT_EQ(Output("out2.txt"), "b");
  EXPECT_EQ(folder.EntryCount(), 3u);
  job.SplitMinLength = 2;
  EXPECT_EQ(Convert("a;b;c", "short.txt"), jsNothingWritten);
  EXPECT_EQ(folder.EntryCount(), 3u);
}

TEST_F(SplitOutputTest, KeepsSeparatorsAndTrimsAsAsked) {
  // The right side is still trimmed, but the separator kept at the end shields the space before
  // it: the pieces are " a ;" and " b".
  job.SplitKeepAtEnd = true;
  job.SplitTrimLeft = false;
  Convert(" a ; b ");
  EXPECT_EQ(Output("out1.txt"), " a ;");
  EXPECT_EQ(Output("out2.txt"), " b");
  job.SplitIsRegex = true;
  job.SplitSeparator = "[0-9]+";
  job.SplitKeepAtEnd = false;
  // Each number found by the regex now opens the next piece, so the cuts in x12y3z fall before 12
  // and before 3.
  job.SplitKeepAtStart = true;
  Convert("x12y3z");
  EXPECT_EQ(Output("out1.txt"), "x");
  EXPECT_EQ(Output("out2.txt"), "12y");
  EXPECT_EQ(Output("out3.txt"), "3z");
}

TEST_F(SplitOutputTest, NeverOverwritesTheSourceAndAsksBeforeOtherFiles) {
  WriteBytes(folder / "out1.txt", "source");
  EXPECT_TRUE(job.LoadFile(folder / "out1.txt"));
  // The text is replaced after loading, while out1.txt remains the source and so must not be the
  // target of the first piece.
  job.Text = "a;b";
  // A refused piece does not stop the others: out2.txt is written, but the status still reports
  // the refusal.
  EXPECT_EQ(job.ProcessAndSave(folder / "out.txt"), jsOverwriteRefused);
  EXPECT_EQ(Output("out1.txt"), "source");
  EXPECT_EQ(Output("out2.txt"), "b");

  std::vector<std::string> asked;
  job.ConfirmOverwrite = [&](const std::string& name) {
    asked.push_back(name);
    return false;
  };
  // The source is now in.txt, so both existing targets are offered to the callback, in order, and
  // each no keeps its file.
  EXPECT_EQ(Convert("c;d"), jsOverwriteRefused);
  EXPECT_EQ(asked, (std::vector<std::string>{folder / "out1.txt", folder / "out2.txt"}));
  EXPECT_EQ(Output("out1.txt"), "source");
  EXPECT_EQ(Output("out2.txt"), "b");
}

// A run deletes its source after statuses 1 and 2: a piece that was not written must
// never come with one of them.
TEST_F(SplitOutputTest, APieceNotWrittenIsReported) {
  job.SplitSeparator = "--";
  WriteBytes(folder / "c1.txt", "x--y");
  ASSERT_TRUE(job.LoadFile(folder / "c1.txt"));
  EXPECT_EQ(job.ProcessAndSave(folder / "c.txt"), jsOverwriteRefused);
  EXPECT_EQ(Output("c1.txt"), "x--y");
  EXPECT_EQ(Output("c2.txt"), "y");

  WriteBytes(folder / "d2.txt", "old");
  job.ConfirmOverwrite = [](const std::string& name) { return !name.ends_with("d2.txt"); };
  // Only the middle piece is refused. d3.txt is written after it, and that success must not hide
  // the refusal in the status.
  EXPECT_EQ(Convert("p--q--r", "d.txt"), jsOverwriteRefused);
  EXPECT_EQ(Output("d1.txt"), "p");
  EXPECT_EQ(Output("d2.txt"), "old");
  EXPECT_EQ(Output("d3.txt"), "r");
  job.ConfirmOverwrite = [](const std::string&) { return true; };
  EXPECT_EQ(Convert("p--q--r", "d.txt"), jsUnchanged);
  EXPECT_EQ(Output("d2.txt"), "q");
}

TEST_F(SplitOutputTest, AFailedPieceStopsTheWriting) {
  // A directory with the name of the first piece makes its write fail. Unlike a refusal, a failure
  // ends the loop, so out2.txt never appears.
  std::filesystem::create_directory(folder / "out1.txt");
  EXPECT_EQ(Convert("a;b"), jsWriteFailed);
  EXPECT_FALSE(std::filesystem::exists(folder / "out2.txt"));
}

TEST_F(TextJobTest, AppendModeTrimsTheInputAndRunsNothingWhenAskedNot) {
  job.AppendMode = true;
  job.RunOnJoinedText = false;
  job.OutputLineBreakKind = lbLF;
  AddStep(trText, esAppend, "!");
  // Trimming works on the ends of the whole input, so the spaces before the inner CR LF stay. With
  // both runs off, neither the ! nor the chosen LF is applied.
  EXPECT_EQ(Convert("\r\n\r\n  text  \r\nmore  "), jsWritten);
  EXPECT_EQ(Output(), "text  \r\nmore");
}

TEST_F(TextJobTest, AppendModeConvertsTheBreaksOfEachInputOnce) {
  job.AppendMode = true;
  job.RunOnEachInput = true;
  job.OutputLineBreakKind = lbCRLF;
  // The breaks are converted when the input is loaded, and the run on the joined text must not
  // convert them a second time.
  EXPECT_EQ(Convert("a\nb"), jsWritten);
  EXPECT_EQ(Output(), "a\r\nb");
  // The flag that holds back the second conversion must be cleared again, or a later run would
  // leave its breaks unconverted.
  EXPECT_FALSE(job.SkipLineBreakConversion);
  job.RunOnJoinedText = false;
  EXPECT_EQ(Convert("a\nb"), jsWritten);
  EXPECT_EQ(Output(), "a\r\nb");
}

TEST_F(TextJobTest, AppendedInputsAreSeparatedByABreakTheConversionTurnsToo) {
  job.DetectedLineBreak = lbLF;
  job.OutputLineBreakKind = lbCRLF;
  job.AppendUseSeparator = true;
  job.AppendSeparator = "--\n";
  job.Text = "a";
  job.AppendInput("  b  ");
  // Appending trimmed b and put a break and the separator before it. This run turns that break and
  // the one inside the separator into CR LF.
  ASSERT_TRUE(job.RunOperations());
  EXPECT_EQ(job.Text, "a\r\n--\r\nb");
  job.RunOnJoinedText = false;
  job.Text = "a";
  job.AppendInput("b");
  // No run follows on the joined text, so AppendInput has to use the output break itself. The
  // separator's own LF stays as given.
  EXPECT_EQ(job.Text, "a\r\n--\nb");
}

}  // namespace
