// Whole conversions through the job: every readable encoding, BOM state and line break
// to every writable one, with glibc iconv(3) making the input and the expected output.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ansi_codepage.h"
#include "support/iconv_oracle.h"
#include "support/temp_folder.h"
#include "text/job/text_job.h"

namespace {

struct TEncoding {
  TCodePageId code_page;
  const char* iconv_name;
  std::string bom;  // written before the text when a BOM is asked for; empty: never one
  bool bom_always = false;
};

const char* const kUtf7Signature = "+/v8-";

const std::vector<TEncoding>& Encodings() {
  static const std::vector<TEncoding> encodings = {
      {cpAscii, "ASCII", ""},
      {cpAnsi, "CP1252", ""},
      {cpWindows1250, "CP1250", ""},
      {cpWindows1251, "CP1251", ""},
      {cpWindows1252, "CP1252", ""},
      {cpWindows1253, "CP1253", ""},
      {cpIso8859_1, "ISO-8859-1", ""},
      {cpIso8859_2, "ISO-8859-2", ""},
      {cpUtf8, "UTF-8", "\xEF\xBB\xBF"},
      {cpUtf8Bom, "UTF-8", "\xEF\xBB\xBF", true},
      {cpUtf16LE, "UTF-16LE", "\xFF\xFE"},
      {cpUtf16BE, "UTF-16BE", "\xFE\xFF"},
      {cpUtf32LE, "UTF-32LE", std::string("\xFF\xFE\0\0", 4)},
      {cpUtf32BE, "UTF-32BE", std::string("\0\0\xFE\xFF", 4)},
      {cpUtf7, "UTF-7", kUtf7Signature},
      {cpUtf7NoBom, "UTF-7", ""},
  };
  return encodings;
}

const TEncoding& EncodingOf(TCodePageId code_page) {
  for (const TEncoding& encoding : Encodings())
    if (encoding.code_page == code_page) return encoding;
  throw std::invalid_argument("no such encoding in the table");
}

bool IsUtf7(TCodePageId code_page) { return code_page == cpUtf7 || code_page == cpUtf7NoBom; }

const std::vector<TLineBreakKind> kInputBreaks = {lbCRLF, lbLF, lbCR};
const std::vector<TLineBreakKind> kOutputBreaks = {lbKeep, lbLF, lbCRLF, lbCR};
const std::vector<TBomMode> kBomModes = {bmWithBom, bmWithoutBom, bmAsInput};

std::string BreakText(TLineBreakKind kind) { return kind == lbCRLF ? "\r\n" : kind == lbLF ? "\n" : "\r"; }

// Letters from several scripts; each conversion uses those both of its encodings hold.
std::string CommonCharacters(const TEncoding& a, const TEncoding& b) {
  std::string common = "Az09 <&>+-";
  for (const char* character : {"\xC3\xA9", "\xC3\x9F", "\xC5\xA0", "\xC4\x85", "\xC5\x82", "\xD0\x96", "\xCE\xA9",
                                "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
    if (IconvConvert("UTF-8", a.iconv_name, character) && IconvConvert("UTF-8", b.iconv_name, character))
      common += character;
  }
  return common;
}

std::string Lines(const std::string& characters, TLineBreakKind kind) {
  const std::string br = BreakText(kind);
  return "first " + characters + br + br + "last " + characters + br;
}

struct TConversion {
  const TEncoding* source;
  bool source_bom;
  TLineBreakKind input_break;
  const TEncoding* target;  // nullptr: same as input
  TBomMode bom_mode;
  TLineBreakKind output_break;
  bool detect = false;  // the input's code page left to detection
};

// Detection tells these apart from their BOM or their content.
bool IsDetectable(const TEncoding& source, bool source_bom) {
  return source_bom || source.code_page == cpUtf8 || source.code_page == cpAscii;
}

// "Same as input" writes UTF-8 with a BOM or without one as the BOM mode says, also when
// the input was read as UTF-8 with BOM.
const TEncoding& SameAsInput(const TEncoding& source) {
  return source.code_page == cpUtf8Bom ? EncodingOf(cpUtf8) : source;
}

class JobEndToEndTest : public testing::Test {
 protected:
  void SetUp() override { SetAnsiCodePage(cpWindows1252); }
  void TearDown() override { SetAnsiCodePage(0); }

  void Check(const TConversion& c) {
    const TEncoding& target = c.target ? *c.target : SameAsInput(*c.source);
    const std::string characters = CommonCharacters(*c.source, target);
    const std::string loaded = Lines(characters, c.input_break);
    const std::string expected =
        Lines(characters, c.output_break == lbKeep ? c.input_break : c.output_break);
    const std::string input = (c.source_bom ? c.source->bom : "") + *IconvConvert("UTF-8", c.source->iconv_name, loaded);
    WriteBytes(folder / "in.txt", input);

    TTextJob job;
    job.InputCodePage = c.detect ? cpAutoDetect : c.source->code_page;
    job.OutputCodePage = c.target ? c.target->code_page : cpSameAsInput;
    job.BomMode = c.bom_mode;
    job.OutputLineBreakKind = c.output_break;
    ASSERT_TRUE(job.LoadFile(folder / "in.txt"));
    const TJobStatus status = job.ProcessAndSave(folder / "out.txt");
    const std::string output = ReadBytes(folder / "out.txt");

    const bool with_bom = target.bom_always || (!target.bom.empty() && (c.bom_mode == bmWithoutBom ? false
                                                                        : c.bom_mode == bmAsInput ? c.source_bom
                                                                                                  : true));
    const std::string trace = std::string(c.source->iconv_name) + (c.source_bom ? "+bom" : "") + " " +
                              std::to_string(c.input_break) + " -> " + std::to_string(target.code_page) +
                              " bom mode " + std::to_string(c.bom_mode) + " " + std::to_string(c.output_break) + (c.detect ? " detected" : "");
    const bool changed = c.target || c.bom_mode != bmAsInput || expected != loaded;
    EXPECT_EQ(status, changed ? jsWritten : jsUnchanged) << trace;
    if (IsUtf7(target.code_page)) {
      // UTF-7 has more than one spelling of a text: compare what iconv reads back.
      EXPECT_EQ(output.starts_with("+/v"), with_bom) << trace;
      std::string decoded = IconvConvert("UTF-7", "UTF-8", output).value_or("<not UTF-7>");
      if (with_bom && decoded.starts_with("\xEF\xBB\xBF")) decoded.erase(0, 3);
      EXPECT_EQ(decoded, expected) << trace;
    } else {
      EXPECT_EQ(output, (with_bom ? target.bom : "") + *IconvConvert("UTF-8", target.iconv_name, expected)) << trace;
    }
  }

  TempFolder folder;
};

// Every source and its BOM states, to every target and "same as input", in every BOM
// mode; the line-break pairs turn with each conversion so that all of them occur, and
// every other conversion of a detectable input leaves its code page to detection.
TEST_F(JobEndToEndTest, EveryEncodingToEveryEncoding) {
  size_t turn = 0;
  for (const TEncoding& source : Encodings()) {
    for (bool source_bom : {false, true}) {
      if (source_bom ? source.bom.empty() : source.bom_always || source.code_page == cpUtf7) continue;
      std::vector<const TEncoding*> targets = {nullptr};
      for (const TEncoding& target : Encodings()) targets.push_back(&target);
      for (const TEncoding* target : targets) {
        for (TBomMode bom_mode : kBomModes) {
          const TLineBreakKind input_break = kInputBreaks[turn % kInputBreaks.size()];
          const TLineBreakKind output_break = kOutputBreaks[(turn / kInputBreaks.size()) % kOutputBreaks.size()];
          ++turn;
          const bool detect = IsDetectable(source, source_bom) && turn % 2 == 0;
          Check({&source, source_bom, input_break, target, bom_mode, output_break, detect});
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST_F(JobEndToEndTest, EveryLineBreakPair) {
  const TEncoding& utf16 = EncodingOf(cpUtf16LE);
  const TEncoding& cp1250 = EncodingOf(cpWindows1250);
  for (TLineBreakKind input_break : kInputBreaks)
    for (TLineBreakKind output_break : kOutputBreaks) {
      Check({&utf16, true, input_break, &cp1250, bmAsInput, output_break});
      Check({&cp1250, false, input_break, nullptr, bmAsInput, output_break});
    }
}

}  // namespace
