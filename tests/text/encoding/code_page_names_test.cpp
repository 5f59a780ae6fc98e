/*
 * Pins the names of code pages and line breaks in both directions, then the judgement whether a
 * file is binary. The name tests loop over fixed tables of values, build the names and feed them
 * back through CodePageFromName or LineBreakKindFromName; where two values share a name, the
 * expected value is folded first. The binary tests write bytes to temporary files and expect the
 * same answer from IsBinaryFile, which takes a path, and IsBinaryText, which takes the loaded
 * text. Folders, devices and a FIFO must answer false without an exception.
 */
#include "text/encoding/code_page_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/case_mapping.h"
#include "support/mixed_bytes.h"
#include "support/temp_files.h"
#include "support/zero_byte_texts.h"
#include "text/strings/file_paths.h"
#include "text/encoding/line_breaks.h"
#include "text/encoding/text_file.h"
#include "text/encoding/text_file_stats.h"

namespace {

using namespace std::string_literals;

// The name tests go through this table, so a newly named code page is covered only once it is
// added here.
const TIntegerArray kNamedCodePages{0,     1,     2,     3,     5,     100,   101,   102,   103,   1200,  1201,  1250,
                                    1251,  1252,  1253,  12000, 12001, 54936, 64999, 65000, 65001, 65002, 88591, 88592};
// Long and short style share one text for these.
const std::set<TCodePageId> kCommonNamed{5, 100, 101, 102, 103, 54936, 64999, 65000, 65001, 65002};
const TIntegerArray kNamedLineBreaks{2, 3, 4, 5, 10, 11, 13, 21, 1310, 10000, 10085, 12028, 12029};
// 6 and 4711 fall into gaps between the named values, -1 lies below them and 99999 above.
const TIntegerArray kUnnamedValues{6, 4711, -1, 99999};

// The value an alternative code-page name reads back as.
TCodePageId AltNameValue(TCodePageId code_page) {
  // Each of these shares its alternative name with a sibling that differs in the byte-order mark,
  // so reading the name back can give only one of the two.
  if (code_page == cpUtf7NoBom) return cpUtf7;
  if (code_page == cpUtf8Bom) return cpUtf8;
  return code_page;
}

std::vector<std::string> SpellingsOf(const std::string& name) {
  // Reading must ignore ASCII case as well as blanks, tabs and line breaks around the name.
  return {name, AsciiLowerCase(name), AsciiUpperCase(name), "  " + name + "\t ", " \r\n" + AsciiLowerCase(name)};
}

// The run-time library's integer conversion: optional sign, decimal or $/0x hex, & octal, % binary.
bool ReadsAsInteger(std::string text, long& value) {
  // Only leading blanks go: "12 " keeps its last blank and fails the end check below. A text of
  // blanks alone becomes empty and is refused.
  text.erase(0, text.find_first_not_of(" \t"));
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  int base = 10;
  // pos is at most text.size() here, which compare accepts; a larger start would throw.
  if (text.compare(pos, 1, "$") == 0) base = 16, pos += 1;
  else if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0) base = 16, pos += 2;
  else if (text.compare(pos, 1, "&") == 0) base = 8, pos += 1;
  else if (text.compare(pos, 1, "%") == 0) base = 2, pos += 1;
  const std::string digits = text.substr(pos);
  if (digits.empty()) return false;
  char* end = nullptr;
  value = std::strtol(digits.c_str(), &end, base);
  // strtol itself skips blanks and takes a sign, so "--5" would pass as a number; demanding a
  // digit first refuses it. "-$10" passes: base 16 gives 16, then the sign makes it -16. On
  // failure value may already be overwritten.
  if (*end != '\0' || !std::isxdigit(static_cast<unsigned char>(digits[0]))) return false;
  if (negative) value = -value;
  return true;
}

TEST(CodePageNames, ShortAndAlternativeNamesReadBackInAnySpelling) {
  for (TCodePageId code_page : kNamedCodePages) {
    for (const std::string& spelling : SpellingsOf(CodePageName(code_page, false)))
      EXPECT_EQ(CodePageFromName(spelling), code_page) << '"' << spelling << '"';
    for (const std::string& spelling : SpellingsOf(CodePageAltName(code_page)))
      EXPECT_EQ(CodePageFromName(spelling), AltNameValue(code_page)) << '"' << spelling << '"';
  }
}

TEST(CodePageNames, EachStyleNamesEveryValueApart) {
  std::map<std::string, TCodePageId> long_names, short_names, alt_names;
  for (TCodePageId code_page : kNamedCodePages) {
    // emplace refuses a text that is already a key, so a false second means that two values share
    // a name.
    EXPECT_TRUE(long_names.emplace(CodePageName(code_page, true), code_page).second) << code_page;
    EXPECT_TRUE(short_names.emplace(CodePageName(code_page, false), code_page).second) << code_page;
    // Alternative names may be shared, but only by values that read back alike. When the insertion
    // is refused, it points to the earlier entry, whose value is then compared.
    const auto [it, added] = alt_names.emplace(CodePageAltName(code_page), code_page);
    EXPECT_EQ(AltNameValue(it->second), AltNameValue(code_page)) << "alternative name shared: " << it->first;
    // This holds both ways: a value outside kCommonNamed must have two different texts, and one
    // inside it must not.
    EXPECT_EQ(CodePageName(code_page, true) == CodePageName(code_page, false), kCommonNamed.count(code_page) == 1)
        << code_page;
  }
  EXPECT_EQ(CodePageAltName(cpUtf7NoBom), CodePageAltName(cpUtf7));
  EXPECT_EQ(CodePageAltName(cpUtf8Bom), CodePageAltName(cpUtf8));
  // The default text must not equal a real name, or an unnamed value would look like a named one.
  EXPECT_EQ(long_names.count(CodePageName(6, true)), 0u);
  EXPECT_EQ(short_names.count(CodePageName(6, false)), 0u);
  EXPECT_EQ(alt_names.count(CodePageAltName(6)), 0u);
}

TEST(CodePageNames, ValuesWithoutANameGetTheDefaultOfTheirStyle) {
  // Value 6 supplies the expected defaults, so the test fixes no wording, only that the unnamed
  // values agree with each other.
  const std::string long_default = CodePageName(6, true), short_default = CodePageName(6, false);
  EXPECT_NE(long_default, "");
  EXPECT_NE(short_default, "");
  for (TCodePageId value : kUnnamedValues) {
    EXPECT_EQ(CodePageName(value, true), long_default) << value;
    EXPECT_EQ(CodePageName(value, false), short_default) << value;
    // Alternative names have no default of their own and use the short one.
    EXPECT_EQ(CodePageAltName(value), short_default) << value;
  }
  EXPECT_EQ(CodePageFromName(short_default), cpUtf8);
  EXPECT_EQ(CodePageFromName(long_default), cpUtf8);
}

TEST(CodePageNames, AltNameWithSuffixAddsOneFixedSuffixOnlyWhenAsked) {
  // Cutting the plain name's length off one suffixed name yields the suffix, which the other names
  // must then carry too; its wording stays open. The unnamed 6 in the loop shows that the default
  // text also gets it.
  const std::string suffix = CodePageAltNameWithSuffix(cpAscii, true).substr(CodePageAltName(cpAscii).size());
  EXPECT_FALSE(suffix.empty());
  for (TCodePageId code_page : {cpAscii, cpUtf16BE, cpUtf8, 6}) {
    EXPECT_EQ(CodePageAltNameWithSuffix(code_page, false), CodePageAltName(code_page));
    EXPECT_EQ(CodePageAltNameWithSuffix(code_page, true), CodePageAltName(code_page) + suffix);
  }
}

struct NameCase {
  const char* name;
  TCodePageId code_page;
};

TEST(CodePageFromName, AcceptsUsualSpellingsAndFallsBackToUtf8) {
  // In these rows case, blanks, hyphens, underscores and dots make no difference, so
  // "WIN-DOWS.1251" is 1251. "UTF-16" names no byte order and falls back to UTF-8, as do
  // full-width letters and a name split by a no-break space: these are not folded into ASCII
  // spellings.
  const NameCase cases[] = {
      {" utf-8 ", cpUtf8},       {"utf_8", cpUtf8},          {"Utf-8 With Bom", cpUtf8Bom},
      {"cp1252", 1252},          {"Windows code page 1250", 1250}, {"WIN-DOWS.1251", 1251},
      {"1253", 1253},            {"latin-1", cpIso8859_1},   {"ISO_8859-2", cpIso8859_2},
      {"us-ascii", cpAscii},     {"System ANSI", cpAnsi},    {"ANSI code page", cpAnsi},
      {"utf-16 le", cpUtf16LE},  {"UTF-32BE", cpUtf32BE},    {"detect", cpAutoDetect},
      {"Auto", cpAutoDetect},    {"as input", cpSameAsInput}, {"binary", cpBinary},
      {"gb18030", cpGb18030},    {"UTF-7", cpUtf7},          {"utf-7 without bom", cpUtf7NoBom},
      {"", cpUtf8},              {" \t ", cpUtf8},           {"klingon", cpUtf8},
      {"UTF-16", cpUtf8},        {"ｕｔｆ１６ｌｅ", cpUtf8},      {"utf\xC2\xA0" "16le", cpUtf8},
  };
  for (const NameCase& c : cases) EXPECT_EQ(CodePageFromName(c.name), c.code_page) << '"' << c.name << '"';
}

// A stored or typed number must never select another value than its own.
TEST(NameNumbers, NoNameReadsAsAnotherValuesNumber) {
  // Names that do not read as an integer pass unchecked; one that does must read as its own value.
  auto check_name = [](const std::string& name, int32_t value) {
    long number = 0;
    if (ReadsAsInteger(name, number)) {
      EXPECT_EQ(number, value) << '"' << name << '"';
    }
  };
  for (TCodePageId value : kNamedCodePages) {
    check_name(CodePageName(value, true), value);
    check_name(CodePageName(value, false), value);
    check_name(CodePageAltName(value), AltNameValue(value));
  }
  for (TLineBreakKind kind : kNamedLineBreaks) {
    check_name(LineBreakName(kind, true), kind);
    check_name(LineBreakName(kind, false), kind);
    check_name(LineBreakAltName(kind), kind);
  }
  for (int32_t number : {0, 1, 2, 3, 4, 5, 6, 10, 13, 21, 100, 1200, 1250, 1310, 12000, 20127, 28591, 65001, 88591}) {
    const TCodePageId code_page = CodePageFromName(std::to_string(number));
    // UTF-8 and lbUnknownName are the answers for a number that is not recognised, so they are let
    // through. 28591, for example, may fall back to UTF-8 but must not select 88591.
    if (code_page != cpUtf8) {
      EXPECT_EQ(code_page, number);
    }
    const TLineBreakKind kind = LineBreakKindFromName(std::to_string(number));
    if (kind != lbUnknownName) {
      EXPECT_EQ(kind, number);
    }
  }
}

TEST(LineBreakNames, AlternativeNamesAreStoredFormsThatReadBack) {
  for (TLineBreakKind kind : kNamedLineBreaks) {
    const std::string alt = LineBreakAltName(kind);
    EXPECT_EQ(alt, AsciiUpperCase(alt));
    // Reading ignores everything from an opening parenthesis on, so one inside a stored name would
    // cut that name short.
    EXPECT_EQ(alt.find('('), std::string::npos) << alt;
    EXPECT_FALSE(alt.empty() || alt.front() == ' ' || alt.back() == ' ') << '"' << alt << '"';
    for (const std::string& spelling : SpellingsOf(alt))
      EXPECT_EQ(LineBreakKindFromName(spelling), kind) << '"' << spelling << '"';
  }
}

TEST(LineBreakNames, SharedValuesTakeTheCodePageTexts) {
  // These values have the same numbers among code pages and line breaks, so one stored text must
  // serve both readers.
  for (TLineBreakKind kind : {lbAutoDetect, lbKeep, lbBinary}) {
    EXPECT_EQ(LineBreakName(kind, true), CodePageName(kind, true));
    EXPECT_EQ(LineBreakName(kind, false), CodePageName(kind, false));
    EXPECT_EQ(LineBreakAltName(kind), CodePageName(kind, false));
    EXPECT_EQ(CodePageFromName(LineBreakAltName(kind)), kind);
  }
  // 0 and 1 are named code pages but not line breaks, so here they must get the default text and
  // not the code page's name.
  for (TLineBreakKind kind : {0, 1, 6, 4711, -1, lbUnknownName}) {
    EXPECT_EQ(LineBreakName(kind, true), CodePageName(6, true)) << kind;
    EXPECT_EQ(LineBreakName(kind, false), CodePageName(6, false)) << kind;
    EXPECT_EQ(LineBreakAltName(kind), CodePageName(6, false)) << kind;
  }
}

TEST(LineBreakNames, BreakKindsHaveOneTextInBothStylesAndDistinctNames) {
  std::set<std::string> long_names, alt_names;
  for (TLineBreakKind kind : kNamedLineBreaks) {
    EXPECT_TRUE(long_names.insert(LineBreakName(kind, true)).second) << kind;
    EXPECT_TRUE(alt_names.insert(LineBreakAltName(kind)).second) << kind;
    // Kinds below lbLF may differ between the two styles, as lbOther must at the end of this test.
    if (kind >= lbLF) {
      EXPECT_EQ(LineBreakName(kind, true), LineBreakName(kind, false)) << kind;
      // The description after the separator is not part of the name.
      EXPECT_EQ(LineBreakKindFromName(LineBreakName(kind, true)), kind) << kind;
    }
  }
  EXPECT_NE(LineBreakName(lbOther, true), LineBreakName(lbOther, false));
}

TEST(LineBreakKindFromName, BothDetectNamesWorkForCodePagesToo) {
  for (const char* name : {"AUTO", "DETECT", " detect "}) {
    EXPECT_EQ(LineBreakKindFromName(name), lbAutoDetect) << name;
    EXPECT_EQ(CodePageFromName(name), cpAutoDetect) << name;
  }
}

TEST(LineBreakKindFromName, UnknownNamesGiveNoKind) {
  // Blanks are ignored around a name but not within it, so "CR LF" is unknown, and "(CRLF)" leaves
  // no name before the description. A no-break space is not trimmed.
  for (const char* name : {"", "  ", "(CRLF)", "CR LF", "CRLF2", "none", "LF-", "\xC2\xA0LF"})
    EXPECT_EQ(LineBreakKindFromName(name), lbUnknownName) << '"' << name << '"';
  // The marker for unknown names must not be offered as a choice, yet asking for its text still
  // gives a usable CR LF.
  const TIntegerArray all = ListLineBreakKinds(true);
  EXPECT_EQ(std::count(all.begin(), all.end(), lbUnknownName), 0);
  EXPECT_EQ(LineBreakText(lbUnknownName), "\r\n");
  EXPECT_EQ(LineBreakKindFromName(" lf ( anything"), lbLF);
}

TEST(OfferedLists, HoldTheOfferedValuesInMenuOrder) {
  EXPECT_EQ(ListCodePages(), (TIntegerArray{0, 88591, 88592, 1, 1250, 1251, 1252, 1253, 65000, 65001, 1200, 1201,
                                            12000, 12001, 64999, 65002}));
  EXPECT_EQ(ListLineBreakKinds(false), (TIntegerArray{1310, 10, 13}));
  // The full list starts with the same three kinds and appends six more.
  EXPECT_EQ(ListLineBreakKinds(true), (TIntegerArray{1310, 10, 13, 21, 10000, 10085, 12028, 12029, 11}));
}

class BinaryFile : public testing::Test {
 protected:
  TempFiles files_;
  // Refers into files_, which must therefore be declared first: members are initialised in order
  // of declaration.
  const TempFolder& folder_ = files_.folder();
};

struct BinaryCase {
  const char* what;
  // Contents with zero bytes need the s suffix in the table, since a plain literal would end at
  // the first zero.
  std::string bytes;
  bool binary;
};

TEST_F(BinaryFile, JudgesTheDecodedText) {
  const std::string far(200 * 1024, 'a');  // beyond the first piece read
  // Each letter becomes 61 00, low byte first, so the 204,800 letters fill 409,600 bytes.
  const std::string far16 = [&] {
    std::string s;
    for (char c : far) s += c, s += '\0';
    return s;
  }();
  // What counts is the decoded character, not the byte: big-endian 01 00 is the letter U+0100 and
  // stays text, while 00 01 is U+0001 and makes the file binary. The odd 01 at the end of the long
  // UTF-16 text completes no unit and does not count. In UTF-7, "+AAA-" encodes a zero unit, so a
  // file without one zero byte can still be binary.
  const BinaryCase cases[] = {
      {"empty", "", false},
      {"tab, breaks, VT, FF, 0x15, 0x1A", "a\tb\r\nc\x0B\x0C\x15\x1A\n", false},
      {"NUL", "ab\0cd"s, true},
      {"escape", "ab\x1B[0m", true},
      {"NUL far into the file", far + '\0', true},
      {"UTF-8 with BOM and a NUL", "\xEF\xBB\xBFx\0"s, true},
      {"UTF-16LE with BOM", "\xFF\xFEh\0i\0\r\0\n\0"s, false},
      {"UTF-16BE with BOM", "\xFE\xFF\0h\0i\x01\x00"s, false},
      {"UTF-16BE with BOM and U+0001", "\xFE\xFF\0h\0\x01"s, true},
      {"UTF-16LE with BOM and a NUL unit far in", "\xFF\xFE"s + far16 + "\0\0"s, true},
      {"UTF-16LE with BOM, long, odd last byte", "\xFF\xFE"s + far16 + "\x01", false},
      {"UTF-16 without BOM, ASCII characters: UTF-16 by content", "h\0i\0"s, false},
      {"UTF-16 without BOM, a NUL unit", "h\0\0\0i\0"s, true},
      {"UTF-16 without BOM, long", far16 + "\n\0"s, false},
      {"UTF-32BE with BOM and U+0000", "\0\0\xFE\xFF\0\0\0x\0\0\0\0"s, true},
      {"UTF-32LE with BOM, text", "\xFF\xFE\0\0x\0\0\0\n\0\0\0"s, false},
      {"UTF-7 with signature, encoded NUL", "+/v8-a+AAA-b", true},
      {"UTF-7 with signature, text", "+/v8-a+AOk-b", false},
  };
  for (const BinaryCase& c : cases) {
    const std::string path = files_.With(c.bytes);
    EXPECT_EQ(IsBinaryFile(path), c.binary) << c.what;
    EXPECT_EQ(IsBinaryText(LoadTextFile(path)), c.binary) << c.what;
  }
}

// Zero bytes make a file binary unless they belong to a recognised UTF-16 or UTF-32 text;
// the statistics of the file list say the same.
TEST_F(BinaryFile, ZeroBytesOutsideARecognisedWideTextMakeAFileBinary) {
  for (const UnmarkedTextCase& c : ZeroByteTexts()) {
    const std::string path = files_.With(c.bytes);
    // wide holds the code page of a recognised wide text and is empty otherwise; an empty one
    // means binary here and becomes cpBinary in the statistics below.
    EXPECT_EQ(IsBinaryFile(path), !c.wide) << c.what;
    EXPECT_EQ(IsBinaryText(LoadTextFile(path)), !c.wide) << c.what;
    EXPECT_EQ(TTextFileStats(path).CodePage, c.wide.value_or(cpBinary)) << c.what;
  }
}

// The piecewise test must agree with testing the whole decoded text.
TEST_F(BinaryFile, AgreesWithTheTextOfTheFileLayer) {
  // The fixed seed draws the same sequence in each run, and a failure prints the bytes, so it can
  // be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 400; ++i) {
    const std::string bytes = MixedFileBytes(random);
    const std::string path = files_.With(bytes);
    EXPECT_EQ(IsBinaryFile(path), IsBinaryText(LoadTextFile(path))) << testing::PrintToString(bytes);
  }
}

TEST_F(BinaryFile, WhatCannotBeReadIsNotBinary) {
  EXPECT_FALSE(IsBinaryFile(folder_ / "missing"));
  EXPECT_FALSE(IsBinaryFile(""));
  EXPECT_FALSE(IsBinaryFile(folder_.path().string()));
  // This device delivers zero bytes without end; judged by content it would be binary, so false
  // shows that it is not.
  EXPECT_FALSE(IsBinaryFile("/dev/zero"));
  EXPECT_FALSE(IsBinaryFile("/proc/self/mem"));  // its first read fails
}

TEST_F(BinaryFile, AFifoNeitherBlocksNorThrows) {
  const std::string fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading normally waits for a writer. The helper returns no value in that
  // case, so the test fails instead of hanging.
  const std::optional<bool> binary = ResultUnlessBlockedOn(fifo, [&] { return IsBinaryFile(fifo); });
  ASSERT_TRUE(binary.has_value()) << "blocked on a FIFO";
  EXPECT_FALSE(*binary);
}

// A sparse file far larger than memory: only an early stop answers at all.
TEST_F(BinaryFile, StopsReadingAtTheFirstBinaryByte) {
  const std::string path = files_.With("text, then zeros ");
  // truncate extends the 17 written bytes to 1 TiB that reads as zeros, so the byte right after
  // the text already decides. A file system that refuses this size skips the test.
  if (::truncate(path.c_str(), off_t{1} << 40) != 0) GTEST_SKIP() << "no sparse files here";
  EXPECT_TRUE(IsBinaryFile(path));
}

}  // namespace
