/*
 * The tests write archives into a temporary folder, read members back and compare the bytes or the
 * type of the exception. Two of them edit the finished archive in place, one falsifying the stated
 * size and one damaging the packed data, to reach errors that a well-formed archive cannot cause.
 * Oversized members raise EZipMemberTooLarge, unreadable archives and corrupt data raise
 * EZipReadError, and a missing name gives an empty string.
 */
#include "text/containers/zip_member_reader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "support/zip_archive.h"

namespace {

using Members = ZipMembers;

class ZipMemberReaderTest : public testing::Test {
 protected:
  // Writes an archive of the members, in order, with libzip itself.
  std::string MakeArchive(const Members& members) {
    const std::string path = folder_ / "test.zip";
    WriteZipArchive(path, members);
    return path;
  }

  std::string JunkFile() {
    const std::string path = folder_ / "junk.zip";
    WriteBytes(path, "not an archive at all");
    return path;
  }

  TempFolder folder_;
};

std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  // i * 7 alone repeats after 256 bytes; the i / 251 term shifts the pattern, so byte 1024 is 4
  // where byte 0 is 0, and a repeated or misplaced block shows up.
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
  // The first and third names differ only in case, so both fit in one archive and compete for the
  // same lookup.
  const TZipMemberReader reader(
      MakeArchive({{"Content.XML", "first"}, {"other", "x"}, {"content.xml", "second"}, {"\xc3\x84.txt", "umlaut"}}));
  EXPECT_EQ(reader.ReadMember("CONTENT.xml"), "second");
  EXPECT_EQ(reader.ReadMember("\xc3\xa4.TXT"), "umlaut");
  EXPECT_EQ(reader.ReadMember("OTHER"), "x");
  EXPECT_EQ(reader.ReadMember("missing"), "");
}

TEST_F(ZipMemberReaderTest, RefusesMembersBeyondTheBound) {
  // 5000 equal letters pack to far less than 4096 bytes, so the bound must apply to the unpacked
  // size.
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
    // A fatal assertion returns from the lambda only; the caller carries on.
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>(size >> (8 * i));
  };
  // In the ZIP format the unpacked size lies 22 bytes into a local header and 24 into a central
  // one, low byte first: 10 is stored as 0A 00 00 00.
  patch("PK\x03\x04", 22);
  patch("PK\x01\x02", 24);
  file.seekp(0);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(ZipMemberReaderTest, KeepsTheBoundWhenTheStatedSizeLies) {
  // The stated 10 bytes pass the bound of 100,000, so only counting the bytes really unpacked can
  // raise the error.
  const std::string path = MakeArchive({{"bomb", std::string(200'000, 'a')}});
  UnderstateSize(path, 10);
  const TZipMemberReader reader(path, 100'000);
  EXPECT_THROW(reader.ReadMember("bomb"), EZipMemberTooLarge);
}

TEST_F(ZipMemberReaderTest, UnreadableArchivesRaiseTheTypedError) {
  EXPECT_THROW(TZipMemberReader(folder_ / "absent.zip").ReadMember("a"), EZipReadError);
  EXPECT_THROW(TZipMemberReader(JunkFile()).ReadMember("a"), EZipReadError);
}

TEST_F(ZipMemberReaderTest, CorruptMemberDataRaisesTheTypedError) {
  std::mt19937 random(7);
  std::string noise(20'000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const std::string path = MakeArchive({{"data", noise}});
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(200);  // noise does not shrink when packed: byte 200 lies in the member data
  file.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
  file.close();
  EXPECT_THROW(TZipMemberReader(path).ReadMember("data"), EZipReadError);
}

}  // namespace
