// Detection of files past 2 GiB, which it reads in pieces: no offset or count may be cut
// to 32 bits on the way. The files are sparse, so they cost little disk and no memory.
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "text/encoding/text_file.h"

namespace {

using namespace std::string_literals;

// Zero bytes (ASCII) up to 2 GiB, then the tail.
std::string LargeFileEndingWith(const TempFolder& folder, const std::string& tail) {
  const std::string path = folder / "large.txt";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.seekp(std::streamoff{1} << 31);
  out << tail;
  return path;
}

TEST(LargeTextFile, ContentPastTwoGibibytesDecidesTheEncoding) {
  const std::pair<std::string, TCodePageId> cases[] = {
      {"caf\xC3\xA9", cpUtf8},
      {"caf\xE2\x82", cpAnsi},  // cut off at the end of the file
  };
  TempFolder folder;
  for (const auto& [tail, code_page] : cases) {
    const std::string path = LargeFileEndingWith(folder, tail);
    EXPECT_EQ(DetectFileEncoding(path, true), code_page) << testing::PrintToString(tail);
  }
}

}  // namespace
