/*
 * Checks the way of a text file in both directions: detecting the code page from BOM and content,
 * decoding to UTF-8, encoding back and writing to disk. Most tests put raw bytes into a temporary
 * folder and compare the decoded text, or write a text and compare the raw bytes; the in-memory
 * functions are held to the same expectations. Iconv serves as an independent reference for UTF-16
 * and UTF-32. The ANSI code page and the file open hook are shared state, so a test that sets one
 * puts it back at its end.
 */
#include "text/encoding/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "platform/ansi_codepage.h"
#include "platform/file_system.h"
#include "platform/utf8.h"
#include "support/block_edge_texts.h"
#include "support/iconv_oracle.h"
#include "support/temp_files.h"
#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;

class TextFile : public testing::Test {
 protected:
  // Calls with the same name write to the same path, which the table loops use to replace the
  // previous case. A test that needs two files at once must name one of them.
  std::string FileWith(const std::string& bytes, const std::string& name = "in.txt") {
    const std::string path = folder_ / name;
    WriteBytes(path, bytes);
    return path;
  }
  TempFolder folder_;
};

// Long enough that the file's content test goes through several pieces.
const size_t kPiece = 256 * 1024;

// code_page is given without the BOM marker; bom tells whether the marker is to be added when it
// is asked for.
struct DetectionCase {
  const char* what;
  std::string bytes;
  TCodePageId code_page;
  bool bom;
};

// The fourth byte decides several cases: FF FE 00 is UTF-16LE but FF FE 00 00 is UTF-32LE, and
// "+/v" counts as UTF-7 only before 8, 9, + or /. The piece cases place a character around offset
// 262144: after 262143 letters the first byte of the euro sign ends one piece and the other two
// begin the next, so the UTF-8 check must carry its state over. A lead byte that ends the file is
// unfinished and makes the text cpAnsi.
std::vector<DetectionCase> DetectionCases() {
  return {
      {"empty", "", cpAscii, false},
      {"one high byte", "\xFF", cpAscii, false},
      {"one zero byte", "\0"s, cpAscii, false},
      {"ascii with zeros", "ab\0\0cd\0"s, cpAscii, false},
      {"utf-8 bom", "\xEF\xBB\xBFhi", cpUtf8Bom, true},
      {"utf-8 bom only", "\xEF\xBB\xBF", cpUtf8Bom, true},
      {"utf-7 signature 38", "+/v8-hi", cpUtf7, true},
      {"utf-7 signature 39", "+/v9", cpUtf7, true},
      {"utf-7 signature 2B", "+/v+", cpUtf7, true},
      {"utf-7 signature 2F", "+/v/x", cpUtf7, true},
      {"no utf-7 signature", "+/vA", cpAscii, false},
      {"utf-16 le two bytes", "\xFF\xFE", cpUtf16LE, true},
      {"utf-16 le three bytes", "\xFF\xFE\0"s, cpUtf16LE, true},
      {"utf-32 le four bytes", "\xFF\xFE\0\0"s, cpUtf32LE, true},
      {"utf-32 be", "\0\0\xFE\xFF"s, cpUtf32BE, true},
      {"utf-16 be", "\xFE\xFF\0a"s, cpUtf16BE, true},
      {"utf-1", "\xF7\x64\x4C", cpUtf1, true},
      {"scsu", "\x0E\xFE\xFFx", cpScsu, true},
      {"bocu-1", "\xFB\xEE\x28", cpBocu1, true},
      {"utf-ebcdic", "\xDD\x73\x66\x73", cpUtfEbcdic, true},
      {"gb18030", "\x84\x31\x95\x33", cpGb18030, true},
      {"latin-1 byte in ascii", "caf\xE9 au lait", cpAnsi, false},
      {"well-formed utf-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", cpUtf8, false},
      {"utf-8 cut off at the end", "caf\xE2\x82", cpAnsi, false},
      {"overlong form", "a\xC0\xAF", cpAnsi, false},
      {"surrogate", "a\xED\xA0\x80", cpAnsi, false},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80", cpAnsi, false},
      {"lone continuation byte", "ab\x80", cpAnsi, false},
      {"long ascii", std::string(3 * kPiece + 5, 'a'), cpAscii, false},
      {"character across a piece boundary", std::string(kPiece - 1, 'a') + "\xE2\x82\xAC" + "z", cpUtf8, false},
      {"character ending a piece", std::string(kPiece - 3, 'a') + "\xE2\x82\xAC", cpUtf8, false},
      {"bad byte in a later piece", std::string(2 * kPiece, 'a') + "\xC3\xA9\xE9", cpAnsi, false},
      {"cut-off at a piece end", std::string(kPiece - 1, 'a') + "\xC3", cpAnsi, false},
  };
}

TEST_F(TextFile, DetectionByBomAndContentInFilesAndInMemory) {
  for (const DetectionCase& c : DetectionCases()) {
    const std::string path = FileWith(c.bytes);
    // A code page and its BOM travel in one number here, as the sum of the two.
    const TCodePageId marked = c.bom ? c.code_page + cpBomMarker : c.code_page;
    EXPECT_EQ(DetectFileEncoding(path, false), c.code_page) << c.what;
    EXPECT_EQ(DetectFileEncoding(path, true), marked) << c.what;
    EXPECT_EQ(DetectEncoding(c.bytes, true), marked) << c.what;
    // Both outputs start with wrong values, so a call that leaves one unwritten fails.
    TCodePageId code_page = -1;
    bool has_bom = !c.bom;
    EXPECT_TRUE(DetectFileCodePage(path, code_page, has_bom));
    EXPECT_EQ(code_page, c.code_page) << c.what;
    EXPECT_EQ(has_bom, c.bom) << c.what;
  }
}

// A missing file or a folder gives defaults without an exception; a file that exists but cannot be
// opened raises instead, as a later test shows.
TEST_F(TextFile, MissingFilesDetectAsAsciiAndReadEmpty) {
  const std::string missing = folder_ / "missing.txt";
  EXPECT_EQ(DetectFileEncoding(missing, true), cpAscii);
  EXPECT_EQ(ReadTextFileAs(missing, cpUtf16LE), "");
  EXPECT_EQ(LoadTextFile(missing), "");
  EXPECT_EQ(LoadTextFile(folder_.path().string()), "");  // a folder is no file
}

TEST_F(TextFile, WhatIsNoRegularFileIsNeverReadAndCountsAsMissing) {
  const std::string fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, "/dev/zero"s, "/dev/urandom"s}) {
    const auto detected = ResultUnlessBlockedOn(fifo, [&] {
      // Preset to something other than the expected result, so the call has to overwrite both.
      TCodePageId code_page = cpUtf8;
      bool has_bom = true;
      DetectFileCodePage(path, code_page, has_bom);
      return std::pair{DetectFileEncoding(path, true), std::pair{code_page, has_bom}};
    });
    ASSERT_TRUE(detected.has_value()) << "detection blocked on " << path;
    EXPECT_EQ(detected->first, cpAscii) << path;
    EXPECT_EQ(detected->second, std::pair(cpAscii, false)) << path;
    // The two texts are joined, so the sum is empty only if both are.
    const auto texts = ResultUnlessBlockedOn(fifo, [&] { return ReadTextFileAs(path, cpUtf8) + LoadTextFile(path); });
    ASSERT_TRUE(texts.has_value()) << "reading blocked on " << path;
    EXPECT_EQ(*texts, "") << path;
  }
}

TEST_F(TextFile, FileThatCannotBeOpenedRaises) {
  const std::string path = FileWith("text", "locked.txt");
  // Returning false refuses the opening. Only the name of this one file is matched, so other files
  // still open.
  const TFileOpenHook previous = SetFileOpenHook([](const std::string& p, TFileAccess) {
    return p.find("locked.txt") == std::string::npos;
  });
  EXPECT_THROW(DetectFileEncoding(path, false), EFileOpenError);
  EXPECT_THROW(ReadTextFileAs(path, cpUtf8), EFileOpenError);
  EXPECT_THROW(LoadTextFile(path), EFileOpenError);
  // Reached even when a check above fails, because EXPECT_THROW goes on; an ASSERT would leave the
  // hook in place for later tests.
  SetFileOpenHook(previous);
}

struct ReadCase {
  const char* what;
  std::string bytes;
  TCodePageId code_page;
  std::string text;
};

TEST_F(TextFile, ReadingSkipsTheBomOfTheCodePageAndConverts) {
  // Gives cpAnsi a fixed meaning: byte C0 must then read as the Cyrillic capital A.
  SetAnsiCodePage(1251);
  // Bytes that do not fill a whole unit are dropped: after the UTF-16 BOM, 61 00 62 gives just
  // "a". The pair D83D DE00 joins to 10000 + 3D * 400 + 200 = 1F600, all in hex, while a half
  // without its partner reads as U+FFFD. UTF-8 is passed on unchecked, and a BOM further inside
  // stays. Encodings that are not converted, and unknown numbers, give their bytes back, signature
  // included.
  const ReadCase cases[] = {
      {"utf-8 bom skipped", "\xEF\xBB\xBFh\xC3\xA9", cpUtf8, "hé"},
      {"utf-8 kept unchecked", "a\xFF\xEF\xBB\xBF", cpUtf8Bom, "a\xFF\xEF\xBB\xBF"},
      {"utf-16 le", "\xFF\xFE" "a\0\xE9\0"s, cpUtf16LE, "aé"},
      {"utf-16 le without bom", "a\0"s, cpUtf16LE, "a"},
      {"utf-16 le bom only", "\xFF\xFE", cpUtf16LE, ""},
      {"utf-16 le one byte after bom", "\xFF\xFE" "a", cpUtf16LE, ""},
      {"utf-16 le odd byte dropped", "\xFF\xFE" "a\0b"s, cpUtf16LE, "a"},
      {"utf-16 le surrogate pair", "\x3D\xD8\x00\xDE"s, cpUtf16LE, "😀"},
      {"utf-16 le lone surrogate", "\x3D\xD8" "a\0"s, cpUtf16LE, "\uFFFD" "a"},
      {"utf-16 be", "\xFE\xFF\0a\0\xE9"s, cpUtf16BE, "aé"},
      {"utf-16 be zero unit", "\0\0\0a"s, cpUtf16BE, "\0a"s},
      {"utf-32 le one character", "\xFF\xFE\0\0\x00\xF6\x01\x00"s, cpUtf32LE, "😀"},
      {"utf-32 le five bytes after bom", "\xFF\xFE\0\0" "a\0\0\0b"s, cpUtf32LE, "a"},
      {"utf-32 be", "\0\0\xFE\xFF\0\0\0a\0\0\x20\xAC"s, cpUtf32BE, "a€"},
      {"utf-32 three bytes", "abc", cpUtf32LE, ""},
      {"latin-1", "caf\xE9", cpIso8859_1, "café"},
      {"ascii reads as latin-1", "caf\xE9", cpAscii, "café"},
      {"latin-2", "\xB1", cpIso8859_2, "ą"},
      {"windows-1250", "\x9A", cpWindows1250, "š"},
      {"windows-1251", "\xC0", cpWindows1251, "А"},
      {"windows-1252", "\x80", cpWindows1252, "€"},
      {"windows-1253", "\xC1", cpWindows1253, "Α"},
      {"ansi", "\xC0", cpAnsi, "А"},
      {"raw bytes", "\xFF\xFE" "a", cpRawBytes, "\xFF\xFE" "a"},
      {"scsu keeps its bom", "\x0E\xFE\xFFx", cpScsu, "\x0E\xFE\xFFx"},
      {"unknown value", "\xE9", 4711, "\xE9"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ReadTextFileAs(FileWith(c.bytes), c.code_page), c.text) << c.what;
    EXPECT_EQ(DecodeText(c.bytes, c.code_page), c.text) << c.what;
  }
  // Takes back the setting from above, which would otherwise reach the tests that run afterwards.
  SetAnsiCodePage(0);
}

// No code page is passed in, so these results need detection and decoding to agree, also on
// whether there is a BOM to skip.
TEST_F(TextFile, LoadReadsInTheDetectedEncoding) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE" "a\0\xE9\0"s, "aé"},
      {"\xEF\xBB\xBFok", "ok"},
      {"plain", "plain"},
      {"h\xC3\xA9", "hé"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(LoadTextFile(FileWith(bytes)), text) << bytes;
}

// with_bom is a request; bytes shows whether the code page follows it.
struct WriteCase {
  const char* what;
  std::string text;
  TCodePageId code_page;
  bool with_bom;
  std::string bytes;
};

TEST_F(TextFile, WritingPutsTheBomWhereItBelongs) {
  SetAnsiCodePage(1250);
  // cpUtf8Bom writes the mark even without with_bom, while single-byte and pass-through code pages
  // write none even with it. A character that has no place in the target becomes a question mark,
  // per character in windows-1251 but per byte in ASCII, so an e with acute gives one mark there
  // and two here. A bad UTF-8 byte stays as it is in UTF-8 and becomes U+FFFD in UTF-16 and
  // UTF-32.
  const WriteCase cases[] = {
      {"utf-8 no bom", "hé", cpUtf8, false, "h\xC3\xA9"},
      {"utf-8 bom", "hé", cpUtf8, true, "\xEF\xBB\xBFh\xC3\xA9"},
      {"utf-8 bom code page always", "x", cpUtf8Bom, false, "\xEF\xBB\xBFx"},
      {"utf-8 keeps bad bytes", "a\xFF", cpUtf8, false, "a\xFF"},
      {"utf-16 le", "a€", cpUtf16LE, true, "\xFF\xFE" "a\0\xAC\x20"s},
      {"utf-16 be", "a€", cpUtf16BE, true, "\xFE\xFF\0a\x20\xAC"s},
      {"utf-16 be no bom", "😀", cpUtf16BE, false, "\xD8\x3D\xDE\x00"s},
      {"utf-16 bad byte", "\xFF", cpUtf16LE, false, "\xFD\xFF"},
      {"utf-32 le", "a😀", cpUtf32LE, true, "\xFF\xFE\0\0" "a\0\0\0" "\x00\xF6\x01\x00"s},
      {"utf-32 be", "a", cpUtf32BE, true, "\0\0\xFE\xFF\0\0\0a"s},
      {"utf-32 bad byte", "\xC3", cpUtf32BE, false, "\0\0\xFF\xFD"s},
      {"ascii question marks per byte", "caf\xC3\xA9", cpAscii, true, "caf??"},
      {"ansi", "čx€", cpAnsi, false, "\xE8x\x80"},
      {"windows-1251 missing character", "Жé", cpWindows1251, true, "\xC6?"},
      {"latin-1", "é€", cpIso8859_1, false, "\xE9?"},
      {"latin-2", "ą", cpIso8859_2, false, "\xB1"},
      {"pass-through no bom", "hé", cpGb18030, true, "h\xC3\xA9"},
      {"same as input keeps utf-8", "hé", cpSameAsInput, true, "h\xC3\xA9"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(EncodeText(c.text, c.code_page, c.with_bom), c.bytes) << c.what;
    const std::string path = folder_ / "out.bin";
    ASSERT_TRUE(WriteTextFile(c.text, path, c.code_page, c.with_bom, false)) << c.what;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
  }
  SetAnsiCodePage(0);
}

// Characters from every range the converters treat differently.
std::string MultilingualText(unsigned seed, size_t characters) {
  // Holds the edges of the UTF-8 lengths (U+07FF, U+0800, U+FFFF), the first character above the
  // surrogates, some that need a surrogate pair, and zero. U+FEFF is left out on purpose of the
  // comparison: at the start of a text, decoding would drop it as a BOM.
  static const char32_t kPool[] = {U'a', U' ', U'\n', U'\0', U'é', U'Ж', U'Ω', U'€', U'中', U'😀',
                                   U'\U0010FFFD', U'\uFFFF', U'\u0800', U'\u07FF', U'\uE000'};
  // A fixed seed gives the same text on every run.
  std::mt19937 random(seed);
  std::string text;
  for (size_t i = 0; i < characters; ++i) AppendUtf8(text, kPool[random() % std::size(kPool)]);
  return text;
}

TEST_F(TextFile, UnicodeEncodingsAgreeWithIconvBothWays) {
  const std::string text = MultilingualText(3, 5000);
  const std::pair<TCodePageId, const char*> encodings[] = {
      {cpUtf16LE, "UTF-16LE"}, {cpUtf16BE, "UTF-16BE"}, {cpUtf32LE, "UTF-32LE"}, {cpUtf32BE, "UTF-32BE"}};
  for (const auto& [code_page, iconv_name] : encodings) {
    // The names with a byte order keep iconv from adding a BOM, to match with_bom being false
    // below.
    const std::string expected = *IconvConvert("UTF-8", iconv_name, text);
    EXPECT_EQ(EncodeText(text, code_page, false), expected) << iconv_name;
    EXPECT_EQ(DecodeText(expected, code_page), text) << iconv_name;
  }
}

TEST_F(TextFile, UnicodeEncodingsAgreeWithIconvAroundBlockEdges) {
  const std::pair<TCodePageId, const char*> encodings[] = {
      {cpUtf16LE, "UTF-16LE"}, {cpUtf16BE, "UTF-16BE"}, {cpUtf32LE, "UTF-32LE"}, {cpUtf32BE, "UTF-32BE"}};
  // The characters are U+07FF, U+0800, U+FFFF and U+1F600, which take 2, 3, 3 and 4 bytes in
  // UTF-8, and the last one takes two units in UTF-16.
  for (const std::string& text : CharacterAtEveryOffset({"", "\xDF\xBF", "\xE0\xA0\x80", "\xEF\xBF\xBF",
                                                         "\xF0\x9F\x98\x80"})) {
    for (const auto& [code_page, iconv_name] : encodings) {
      const std::string expected = *IconvConvert("UTF-8", iconv_name, text);
      EXPECT_EQ(EncodeText(text, code_page, false), expected) << iconv_name << " " << text;
      EXPECT_EQ(DecodeText(expected, code_page), text) << iconv_name << " " << text;
    }
  }
}

// A unit that is no character reads as one U+FFFD, whichever block it falls in.
TEST_F(TextFile, InvalidUnitsReadAsOneReplacementWhereverTheyStand) {
  // The invalid units are a low and a high surrogate on their own, and for UTF-32 a surrogate, the
  // first value past U+10FFFF and the largest 32-bit value.
  struct Case {
    TCodePageId code_page;
    const char* iconv_name;
    size_t unit_bytes;
    std::string invalid_unit;
  } cases[] = {
      {cpUtf16LE, "UTF-16LE", 2, "\x00\xDC"s},       {cpUtf16LE, "UTF-16LE", 2, "\xFF\xDB"s},
      {cpUtf16BE, "UTF-16BE", 2, "\xDC\x00"s},       {cpUtf32LE, "UTF-32LE", 4, "\x00\x00\x11\x00"s},
      {cpUtf32LE, "UTF-32LE", 4, "\x00\xD8\x00\x00"s}, {cpUtf32BE, "UTF-32BE", 4, "\xFF\xFF\xFF\xFF"s},
  };
  for (const Case& c : cases) {
    for (const std::string& background : BlockEdgeBackgrounds()) {
      for (size_t offset = 0; offset <= kLastBlockEdgeOffset; ++offset) {
        // The expected text already has U+FFFD at the place to be spoiled, so it serves both as
        // the source of the bytes and as the result.
        const std::string text = CharacterAtOffset(background, offset, "\xEF\xBF\xBD");
        std::string bytes = *IconvConvert("UTF-8", c.iconv_name, text);
        // Overwrites one unit with another of the same size, so nothing after it moves. For offset
        // 5 in UTF-16 these are bytes 10 and 11. This holds only while the characters before the
        // offset take one unit each.
        bytes.replace(offset * c.unit_bytes, c.unit_bytes, c.invalid_unit);
        EXPECT_EQ(DecodeText(bytes, c.code_page), text) << c.iconv_name << " at " << offset;
      }
    }
  }
}

TEST_F(TextFile, SingleByteCodePagesRoundTripThroughFiles) {
  std::string all_bytes;
  // Counts in an int, because a char could not reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) all_bytes.push_back(static_cast<char>(b));
  for (TCodePageId code_page : {cpIso8859_1, cpIso8859_2, cpWindows1250, cpWindows1251, cpWindows1252, cpWindows1253}) {
    // Bytes to which a code page assigns no character must also decode to something that encodes
    // back to the same byte.
    const std::string text = ReadTextFileAs(FileWith(all_bytes), code_page);
    const std::string path = folder_ / "out.bin";
    // Asks for a BOM to show that single-byte code pages add none.
    ASSERT_TRUE(WriteTextFile(text, path, code_page, true, false));
    EXPECT_EQ(ReadBytes(path), all_bytes) << code_page;
  }
}

TEST_F(TextFile, FilesInUnconvertedEncodingsPassThroughByteForByte) {
  for (const std::string& bytes : {"\xF7\x64\x4C\x80\xFF"s, "\x0E\xFE\xFF\0x"s, "\xFB\xEE\x28\xC3"s,
                                    "\xDD\x73\x66\x73\x01"s, "\x84\x31\x95\x33\xFE"s}) {
    const std::string source = FileWith(bytes);
    TCodePageId code_page;
    bool has_bom;
    DetectFileCodePage(source, code_page, has_bom);
    const std::string path = folder_ / "copy.bin";
    // The signature is still part of the text that was read, so although has_bom is passed on,
    // writing must not put a second one in front.
    ASSERT_TRUE(WriteTextFile(ReadTextFileAs(source, code_page), path, code_page, has_bom, false));
    EXPECT_EQ(ReadBytes(path), bytes) << code_page;
  }
}

TEST_F(TextFile, WritingMakesMissingFoldersAndReplacesOldBytesWhole) {
  const std::string path = folder_ / "new/deeper/out.txt";
  ASSERT_TRUE(WriteTextFile("a long first text", path, cpUtf8, false, false));
  // 5 bytes over 17: a tail of the longer text would show if the old file were not cut.
  ASSERT_TRUE(WriteTextFile("short", path, cpUtf8, false, false));
  EXPECT_EQ(ReadBytes(path), "short");
}

// Appending does not look at what is already there: the BOM lands in the middle of the file, after
// "ab".
TEST_F(TextFile, AppendingAddsTheBomAsWritingWould) {
  const std::string path = FileWith("ab");
  ASSERT_TRUE(WriteTextFile("c", path, cpUtf8, true, true));
  EXPECT_EQ(ReadBytes(path), "ab\xEF\xBB\xBF" "c");
  const std::string fresh = folder_ / "fresh.txt";
  ASSERT_TRUE(WriteTextFile("x", fresh, cpUtf16LE, true, true));
  EXPECT_EQ(ReadBytes(fresh), "\xFF\xFEx\0"s);
}

TEST_F(TextFile, FailedWriteLeavesTheOldFileAsItWas) {
  const std::string path = FileWith("precious", "keep.txt");
  const std::string folder = folder_.path().string();
  // Refuses openings for writing inside the test folder and lets reads through. Both replacing and
  // appending have to ask for write access here, or the expected failures would not come.
  const TFileOpenHook previous = SetFileOpenHook([folder](const std::string& p, TFileAccess access) {
    return access != TFileAccess::Write || !p.starts_with(folder);
  });
  EXPECT_FALSE(WriteTextFile("new", path, cpUtf8, false, false));
  EXPECT_FALSE(WriteTextFile("new", path, cpUtf8, false, true));
  SetFileOpenHook(previous);
  EXPECT_EQ(ReadBytes(path), "precious");
  // No half-written helper file may remain. This is counted before the subfolder is made, which
  // would be a second entry.
  EXPECT_EQ(folder_.EntryCount(), 1u);
  ASSERT_TRUE(ForceDirectoriesUTF8(folder_ / "sub"));
  // The hook is gone by now, so these two fail for real reasons: the target is a folder, or a
  // plain file stands where a folder is needed.
  EXPECT_FALSE(WriteTextFile("x", folder_ / "sub", cpUtf8, false, false));
  EXPECT_FALSE(WriteTextFile("x", folder_ / "keep.txt/inside", cpUtf8, false, false));
}

TEST_F(TextFile, ConvertingInPlaceKeepsPermissionsAndTheWholeText) {
  const std::string text = MultilingualText(5, 20000);
  const std::string path = FileWith(text);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The text is fully in memory before the write to the same path begins, because arguments are
  // evaluated before the call.
  ASSERT_TRUE(WriteTextFile(LoadTextFile(path), path, cpUtf16BE, true, false));
  EXPECT_EQ(DetectFileEncoding(path, true), cpUtf16BE + cpBomMarker);
  EXPECT_EQ(LoadTextFile(path), text);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask removes the file type bits, leaving only the permissions and the set-id and sticky
  // bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(TextFile, Utf7ReadingDropsTheSignatureInEveryForm) {
  // The mark can share its base64 run with the text: /v8A6Q holds 36 bits, which are FEFF, 00E9
  // and four padding bits, so the signature cannot simply be cut off as bytes. In "+/v/+/w" the
  // second plus is a base64 digit, and the run holds FEFF twice, of which one is dropped.
  const ReadCase cases[] = {
      {"skipped form", "+/v8-Hi", cpUtf7, "Hi"},
      {"form 39 decoded with the text", "+/v9", cpUtf7, ""},
      {"signature run continuing", "+/v8A6Q", cpUtf7NoBom, "é"},
      {"no signature", "a+AOk-x", cpUtf7, "aéx"},
      {"only one mark dropped", "+/v/+/w", cpUtf7, "\uFEFF"},
  };
  for (const ReadCase& c : cases) EXPECT_EQ(ReadTextFileAs(FileWith(c.bytes), c.code_page), c.text) << c.what;
}

TEST_F(TextFile, Utf7RoundTripsAddNoMarks) {
  EXPECT_EQ(EncodeText("Hi", cpUtf7, true), "+/v8-Hi");
  EXPECT_EQ(EncodeText("Hi", cpUtf7NoBom, true), "Hi");
  const std::string path = folder_ / "seven.txt";
  // The empty text leaves a file with nothing but the signature, which must still be detected. The
  // text that starts with its own U+FEFF must keep it, as only the mark added by writing is taken
  // away.
  for (const std::string text : {"Hello", "é", " x", "", "a+b~\\😀", "\uFEFFmark"}) {
    ASSERT_TRUE(WriteTextFile(text, path, cpUtf7, true, false));
    const std::string first_bytes = ReadBytes(path);
    EXPECT_EQ(DetectFileEncoding(path, false), cpUtf7) << text;
    const std::string read_back = LoadTextFile(path);
    EXPECT_EQ(read_back, text);
    // A second round has to give the same bytes; a mark left in the text by reading would make the
    // file grow each time.
    ASSERT_TRUE(WriteTextFile(read_back, path, cpUtf7, true, false));
    EXPECT_EQ(ReadBytes(path), first_bytes) << text;
  }
}

TEST(SwapUtf16Bytes, SwapsEveryUnitIncludingZero) {
  // The s suffix keeps the zero unit at the front, where a plain literal would end and leave an
  // empty string.
  std::u16string text = u"\x0000\x1234\xFFFE\x00FF"s;
  SwapUtf16Bytes(text);
  EXPECT_EQ(text, u"\x0000\x3412\xFEFF\xFF00"s);
}

}  // namespace
