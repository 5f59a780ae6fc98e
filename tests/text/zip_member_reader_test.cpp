/*
 * Builds small archives with libzip and reads them back through the member reader. The tests cover
 * intact members of several sizes, name matching, the bound on unpacked size, and archives that
 * are absent, malformed or damaged. For the last cases an archive is first written properly and
 * then altered on disk, so that only the altered bytes can cause the error.
 */
#include "text/zip_member_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Members = std::vector<std::pair<std::string, std::string>>;

class ZipMemberReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("zip_member_reader_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes an archive of the members, in order, with libzip itself.
  std::string MakeArchive(const Members& members) {
    const std::string path = (folder_ / "test.zip").string();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto& [name, data] : members) {
      // The final 0 leaves the buffer with the caller, and libzip does not copy it. The data is
      // read only in zip_close, so the members must live until then.
      zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
      EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    EXPECT_EQ(zip_close(archive), 0);
    return path;
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path folder_;
};

std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  // The first term alone repeats every 256 bytes; the second shifts the pattern as it goes on.
  // Byte 0 is 0 but byte 256 is 1792 + 1, which is 1 after the cast, so a repeated or misplaced
  // block shows up.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST_F(ZipMemberReaderTest, ReturnsWholeMembersOfEverySize) {
  const Members members = {{"empty", ""}, {"one_k", Bytes(1024)}, {"three_k", Bytes(3072)},
                           {"big", Bytes(300'000)}, {"text.xml", "<a>\r\n\xc3\xa4</a>"}};
  const TZipMemberReader reader(MakeArchive(members));
  for (const auto& [name, data] : members) EXPECT_EQ(reader.ReadMember(name), data) << name;
}

TEST_F(ZipMemberReaderTest, MatchesNamesWithoutRegardToCaseAndTakesTheLast) {
  // Two names differ only in case, and the later entry wins. The umlaut pair shows that case
  // folding goes beyond ASCII.
  const TZipMemberReader reader(
      MakeArchive({{"Content.XML", "first"}, {"other", "x"}, {"content.xml", "second"}, {"\xc3\x84.txt", "umlaut"}}));
  EXPECT_EQ(reader.ReadMember("CONTENT.xml"), "second");
  EXPECT_EQ(reader.ReadMember("\xc3\xa4.TXT"), "umlaut");
  EXPECT_EQ(reader.ReadMember("OTHER"), "x");
  // An unknown name gives an empty string, the same result as an empty member, and does not throw.
  EXPECT_EQ(reader.ReadMember("missing"), "");
}

TEST_F(ZipMemberReaderTest, RefusesMembersBeyondTheBound) {
  // 5000 equal letters pack into far fewer than 4096 bytes, so the refusal has to go by the
  // unpacked size.
  const std::string path = MakeArchive({{"small", Bytes(1000)}, {"large", std::string(5000, 'a')}});
  const TZipMemberReader reader(path, 4096);
  EXPECT_EQ(reader.ReadMember("small"), Bytes(1000));
  EXPECT_THROW(reader.ReadMember("large"), EZipMemberTooLarge);
}

// Rewrites the unpacked size of the only member in its local and central headers.
void UnderstateSize(const std::string& path, uint32_t size) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto patch = [&](std::string_view signature, size_t offset) {
    const size_t at = bytes.find(signature);
    ASSERT_NE(at, std::string::npos);
    // Zip headers store numbers with the lowest byte first, so 10 becomes 0A 00 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>(size >> (8 * i));
  };
  patch("PK\x03\x04", 22);
  patch("PK\x01\x02", 24);
  // Reading left the position at the end. The length has not changed, so writing from the start
  // replaces the whole file.
  file.seekp(0);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(ZipMemberReaderTest, KeepsTheBoundWhenTheStatedSizeLies) {
  const std::string path = MakeArchive({{"bomb", std::string(200'000, 'a')}});
  UnderstateSize(path, 10);
  // The stated 10 bytes pass the bound of 100,000 while the real 200,000 do not, so checking the
  // header alone would let this member through.
  const TZipMemberReader reader(path, 100'000);
  EXPECT_THROW(reader.ReadMember("bomb"), EZipMemberTooLarge);
}

TEST_F(ZipMemberReaderTest, UnreadableArchivesRaiseTheTypedError) {
  // Construction and reading share one expression, so the error may come from either.
  EXPECT_THROW(TZipMemberReader((folder_ / "absent.zip").string()).ReadMember("a"), EZipReadError);
  EXPECT_THROW(TZipMemberReader(WriteFile("junk.zip", "not an archive at all")).ReadMember("a"), EZipReadError);
}

TEST_F(ZipMemberReaderTest, CorruptMemberDataRaisesTheTypedError) {
  const std::string path = MakeArchive({{"data", Bytes(20'000)}});
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(200);  // inside the compressed data, past the local header
  file.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
  // Closing flushes the damaged bytes to disk before the reader opens the archive.
  file.close();
  EXPECT_THROW(TZipMemberReader(path).ReadMember("data"), EZipReadError);
}

}  // namespace
