// Large files are decoded in chunks: the text must be the one the whole bytes give, wherever
// a chunk ends (inside a character, a surrogate pair or a unit) and whatever a later chunk
// starts with (bytes that look like a byte-order mark).
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/temp_folder.h"
#include "text/encoding/text_file.h"

namespace {

using namespace std::string_literals;

// Past two chunks, so that every kind of content meets two chunk ends.
constexpr size_t kLargeSize = 9u << 20;

// One file, rewritten for every case, so that the cases do not pile up on the disk.
class TextFileInChunks : public testing::Test {
 protected:
  TCodePageId Read(const std::string& bytes, TCodePageId code_page) {
    const std::string path = folder_ / "large.txt";
    WriteBytes(path, bytes);
    return ReadDetectedText(path, code_page, buffer_, text_);
  }
  TempFolder folder_;
  std::string buffer_;
  std::string text_;
};

std::string Repeated(const std::string& unit, const std::string& head, size_t size) {
  std::string bytes = head;
  while (bytes.size() < size) bytes += unit;
  return bytes;
}

struct TChunksCase {
  const char* what;
  std::string unit;  // repeated to fill the file
  TCodePageId code_page;
};

// Each content is tried behind heads of 0 to 3 bytes, which move every chunk end across
// every position inside its unit.
std::vector<TChunksCase> ChunksCases() {
  return {
      {"Windows-1250 letters and CR LF", "\x9A\xE8\r\n", cpWindows1250},
      {"UTF-8 of one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\n", cpUtf8},
      {"UTF-8 byte-order marks inside the text", "\xEF\xBB\xBF", cpUtf8Bom},
      {"UTF-16 LE surrogate pairs", "\x3D\xD8\x00\xDE"s, cpUtf16LE},
      {"UTF-16 BE surrogate pairs and a letter", "\xD8\x3D\xDE\x00\x00x"s, cpUtf16BE},
      {"UTF-16 LE byte-order marks inside the text", "\xFF\xFE", cpUtf16LE},
      {"UTF-16 LE lone surrogates", "\x3D\xD8x\x00"s, cpUtf16LE},
      {"UTF-32 BE beyond U+FFFF and invalid values", "\x00\x01\xF6\x00\x00\x11\x00\x00"s, cpUtf32BE},
      {"raw bytes", "\x00\xFF\xFE"s, cpRawBytes},
  };
}

TEST_F(TextFileInChunks, LargeFilesGiveTheTextOfTheirWholeBytes) {
  for (const TChunksCase& c : ChunksCases()) {
    for (const std::string head : {""s, "\xFF"s, "\xFF\xFE"s, "\xFF\xFE\x00"s}) {
      const std::string bytes = Repeated(c.unit, head, kLargeSize);
      Read(bytes, c.code_page);
      EXPECT_TRUE(text_ == DecodeText(bytes, c.code_page)) << c.what << ", head of " << head.size() << " bytes";
    }
  }
}

TEST_F(TextFileInChunks, LargeFilesEndAsTheWholeBytesEnd) {
  const std::pair<const char*, std::string> tails[] = {
      {"an odd byte", "\x41"s},
      {"a lone high surrogate", "\x3D\xD8"s},
      {"a high surrogate and an odd byte", "\x3D\xD8\x41"s},
  };
  for (const auto& [what, tail] : tails) {
    const std::string bytes = Repeated("\x3D\xD8\x00\xDE"s, "\xFF\xFE", kLargeSize) + tail;
    Read(bytes, cpUtf16LE);
    EXPECT_TRUE(text_ == DecodeText(bytes, cpUtf16LE)) << what;
  }
}

TEST_F(TextFileInChunks, LargeFilesAreDetectedAsTheirWholeBytes) {
  const std::pair<const char*, std::string> contents[] = {
      {"UTF-8 with a BOM", "\xEF\xBB\xBF" + Repeated("\xC3\xA9", "", kLargeSize)},
      {"UTF-8 cut off at the end", Repeated("\xC3\xA9", "", kLargeSize) + "\xC3"},
      {"Windows-1250 far behind ASCII", Repeated("ascii ", "", kLargeSize) + "\x9A"},
      {"UTF-16 LE without a BOM", Repeated("a\x00"s, "", kLargeSize)},
  };
  for (const auto& [what, bytes] : contents) {
    const TCodePageId detected = Read(bytes, cpAutoDetect);
    EXPECT_EQ(detected, DetectEncoding(bytes, true)) << what;
    TCodePageId code_page;
    bool has_bom;
    SplitBomMarker(detected, code_page, has_bom);
    EXPECT_TRUE(text_ == DecodeText(bytes, code_page)) << what;
  }
}

TEST_F(TextFileInChunks, AFileThatCannotBeOpenedThrows) {
  EXPECT_THROW(ReadDetectedText(folder_ / "missing.txt", cpAutoDetect, buffer_, text_), EFileOpenError);
}

}  // namespace
