/*
 * Tests for file properties returned as text by path and property id. Each test works on a small
 * tree on disk and compares the answers with what the system calls report or with fixed listing
 * texts. A property that does not apply or cannot be read is expected to be an empty string.
 */
#include "filelist/metadata/file_property_reader.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "filelist/folder_tree.h"

namespace {

// The length is given because the data contains zero bytes, at which a plain literal would end: 8
// signature bytes, 4 for the length and 4 for the type make 16.
const std::string kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

class PosixFilePropertyReaderTest : public testing::Test {
 protected:
  std::string Property(const std::string& entry, int32_t id) { return reader.GetFileProperty(tree.Path(entry), id); }

  FolderTree tree{"text.txt", "folder/"};
  TPosixFilePropertyReader reader;
};

TEST_F(PosixFilePropertyReaderTest, TheMimeTypeComesFromTheContentNotTheName) {
  WriteBytes(tree.Path("picture.txt"), kPngStart);
  WriteBytes(tree.Path("\xFF\xFE.bin"), kPngStart);
  // Nothing writes to this pipe, so a reader that opened it to look at the content could wait
  // forever.
  tree.Fifo("pipe");
  EXPECT_EQ(Property("picture.txt", kPropertyMimeType), "image/png");
  EXPECT_EQ(Property("\xFF\xFE.bin", kPropertyMimeType), "image/png");
  EXPECT_EQ(Property("text.txt", kPropertyMimeType), "text/plain");
  EXPECT_EQ(Property("pipe", kPropertyMimeType), "");
  EXPECT_EQ(Property("folder", kPropertyMimeType), "");
}

TEST_F(PosixFilePropertyReaderTest, OwnerGroupAndPermissionsAsAListingShowsThem) {
  struct stat info;
  ASSERT_EQ(stat(tree.Path("text.txt").c_str(), &info), 0);
  const passwd* owner = getpwuid(info.st_uid);
  const group* group_entry = getgrgid(info.st_gid);
  // An id without an account entry is shown as its number.
  EXPECT_EQ(Property("text.txt", kPropertyOwner), owner ? owner->pw_name : std::to_string(info.st_uid));
  EXPECT_EQ(Property("text.txt", kPropertyGroup), group_entry ? group_entry->gr_name : std::to_string(info.st_gid));
  // A special bit takes the place of the execute letter: lower case when execute is also set, as
  // in 04755, and upper case when it is not, as in 02745 and 01644.
  const std::pair<mode_t, const char*> modes[] = {
      {0754, "rwxr-xr--"}, {0600, "rw-------"}, {04755, "rwsr-xr-x"}, {02745, "rwxr-Sr-x"}, {01644, "rw-r--r-T"}};
  for (const auto& [mode, text] : modes) {
    ASSERT_EQ(chmod(tree.Path("text.txt").c_str(), mode), 0);
    EXPECT_EQ(Property("text.txt", kPropertyPermissions), text);
  }
}

TEST_F(PosixFilePropertyReaderTest, InodeLinksTimeAndLinkTarget) {
  ASSERT_EQ(link(tree.Path("text.txt").c_str(), tree.Path("hard.txt").c_str()), 0);
  tree.Link("text.txt", "soft.txt");
  struct stat info;
  ASSERT_EQ(stat(tree.Path("text.txt").c_str(), &info), 0);
  EXPECT_EQ(Property("text.txt", kPropertyInode), std::to_string(info.st_ino));
  EXPECT_EQ(Property("soft.txt", kPropertyInode), std::to_string(info.st_ino));  // followed
  // The original and hard.txt make two; the symbolic link does not count.
  EXPECT_EQ(Property("text.txt", kPropertyLinkCount), "2");
  EXPECT_TRUE(std::regex_match(Property("text.txt", kPropertyStatusChanged),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
  EXPECT_EQ(Property("soft.txt", kPropertyLinkTarget), "text.txt");
  EXPECT_EQ(Property("text.txt", kPropertyLinkTarget), "");
}

TEST_F(PosixFilePropertyReaderTest, AMissingFileOrAnUnknownIdGivesEmptyTexts) {
  tree.Link("gone.txt", "dangling");
  for (const int32_t id : {kPropertyMimeType, kPropertyOwner, kPropertyGroup, kPropertyPermissions, kPropertyInode,
                           kPropertyLinkCount, kPropertyStatusChanged, kPropertyLinkTarget}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Property("gone.txt", id), "");
  }
  EXPECT_EQ(Property("dangling", kPropertyOwner), "");
  // The owner needs the missing target, but the link's own text can be read without following it.
  EXPECT_EQ(Property("dangling", kPropertyLinkTarget), "gone.txt");
  EXPECT_EQ(Property("text.txt", 1234), "");
}

}  // namespace
