/*
 * Checks what ReadFileEntry reports for a path: name, size, kind, hidden and read-only marks, and
 * the identity of the file behind a link. Each test builds real files in its own temporary folder,
 * reads them into a TFileEntry and compares the fields.
 */
#include "filelist/scan/file_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

// GoogleTest makes a new fixture object for each test, so files made by one test are not seen by
// the next.
class FileEntryTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

}  // namespace

TEST_F(FileEntryTest, AFileGivesItsNameSizeAndKind) {
  WriteBytes(folder_ / "a.txt", "hello");
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(folder_ / "a.txt", entry));
  EXPECT_EQ(entry.Name, "a.txt");
  EXPECT_EQ(entry.Kind, TFileEntryKind::File);
  EXPECT_EQ(entry.Size, 5);
  EXPECT_FALSE(entry.Hidden);
  EXPECT_GT(entry.Modified, 40000.0);  // a date after 2009
}

TEST_F(FileEntryTest, AFolderHasNoSizeAndAHiddenNameIsMarked) {
  mkdir((folder_ / ".cache").c_str(), 0700);
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(folder_ / ".cache", entry));
  EXPECT_TRUE(entry.IsFolder());
  EXPECT_EQ(entry.Size, 0);
  EXPECT_TRUE(entry.Hidden);
}

TEST_F(FileEntryTest, ALinkGivesItsTargetsDataUnderItsOwnName) {
  WriteBytes(folder_ / "target.txt", "abc");
  ASSERT_EQ(symlink("target.txt", (folder_ / "link.txt").c_str()), 0);
  TFileEntry link;
  TFileEntry target;
  ASSERT_TRUE(ReadFileEntry(folder_ / "link.txt", link));
  ASSERT_TRUE(ReadFileEntry(folder_ / "target.txt", target));
  EXPECT_EQ(link.Name, "link.txt");
  // 3 is the length of "abc". The link's own size would be 10, the length of the text
  // "target.txt".
  EXPECT_EQ(link.Size, 3);
  EXPECT_EQ(link.Device, target.Device);
  EXPECT_EQ(link.Inode, target.Inode);
}

TEST_F(FileEntryTest, NothingThereOrADanglingLinkGivesFalse) {
  ASSERT_EQ(symlink("gone.txt", (folder_ / "dangling").c_str()), 0);
  TFileEntry entry;
  EXPECT_FALSE(ReadFileEntry(folder_ / "missing.txt", entry));
  // The link itself exists, but its target's data cannot be read, and there is no fallback to the
  // link's own.
  EXPECT_FALSE(ReadFileEntry(folder_ / "dangling", entry));
  EXPECT_FALSE(ReadFileEntry("", entry));
}

TEST_F(FileEntryTest, AFifoIsOfAnotherKind) {
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(folder_ / "pipe", entry));
  EXPECT_EQ(entry.Kind, TFileEntryKind::Other);
}

TEST_F(FileEntryTest, AFileThisUserMayNotWriteIsReadOnly) {
  WriteBytes(folder_ / "locked.txt", "x");
  chmod((folder_ / "locked.txt").c_str(), 0444);
  TFileEntry entry;
  ASSERT_TRUE(ReadFileEntry(folder_ / "locked.txt", entry));
  // Mode 0444 does not stop root from writing, so the mark cannot be expected there. The skip
  // comes after the read, which is thus still checked for root.
  if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
  EXPECT_TRUE(entry.ReadOnly);
}
