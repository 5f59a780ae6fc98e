/*
 * Tests that a file or folder is described by the mount point and file system type of its storage,
 * as QStorageInfo reports them, and that a path in a missing folder gives an empty text.
 */
#include "filelist/metadata/folder_info_analyser.h"

#include <QStorageInfo>

#include <gtest/gtest.h>

#include "filelist/folder_tree.h"

namespace {

TEST(StorageFolderInfoAnalyser, TheFilesFolderGivesItsMountPointAndFileSystem) {
  // E9 alone is not valid UTF-8, so these names must reach the system unconverted.
  FolderTree tree{"a.txt", "sub/", "caf\xE9/", "caf\xE9/b.txt"};
  const QStorageInfo storage(QString::fromStdString(tree.Root()));
  ASSERT_TRUE(storage.isValid());
  const std::string expected =
      storage.rootPath().toStdString() + " (" + storage.fileSystemType().toStdString() + ")";
  TStorageFolderInfoAnalyser analyser;
  for (const std::string entry : {"a.txt", "sub", "caf\xE9/b.txt", "caf\xE9"}) {
    SCOPED_TRACE(entry);
    const TFolderInfoRecord record = analyser.Analyse(tree.Path(entry));
    EXPECT_FALSE(record.Done);
    EXPECT_EQ(record.Text, expected);
  }
  EXPECT_EQ(analyser.Analyse(tree.Path("gone/a.txt")).Text, "");
}

}  // namespace
