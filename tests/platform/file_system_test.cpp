/*
 * Checks the file functions against real files in a temporary folder: existence, folder creation,
 * deletion, whole reads, replacing, appending and staged writes. The fixture gives each test a
 * fresh folder, so entry counts can show whether a temporary file was left behind. Contents are
 * mostly set up with WriteBytes and read back with ReadBytes, apart from the functions under test.
 * Failed opens are produced by a hook that stays installed only for a scope, so where a refusal
 * begins and ends decides which calls it affects.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "support/big_memory_turn.h"
#include "support/temp_folder.h"

namespace {

// Makes every open of one path fail while it lives.
class RefusedOpen {
 public:
  // The hook answers true to let an open through. It refuses only when both the access matches and
  // the path contains path_part, so a folder's path refuses every such open below it. Both values
  // are captured by copy because the hook outlives the constructor's parameters.
  RefusedOpen(std::string path_part, TFileAccess access) {
    previous_ = SetFileOpenHook([path_part, access](const std::string& path, TFileAccess asked) {
      return asked != access || path.find(path_part) == std::string::npos;
    });
  }
  // Puts back the hook that was there before, so nested refusals must end in reverse order, as
  // scopes make them do.
  ~RefusedOpen() { SetFileOpenHook(previous_); }

 private:
  TFileOpenHook previous_;
};

class FileSystem : public testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(FileSystem, ExistenceTellsFilesAndFoldersApart) {
  WriteBytes(folder_ / "file.txt", "x");
  EXPECT_TRUE(FileExistsUTF8(folder_ / "file.txt"));
  EXPECT_FALSE(DirectoryExistsUTF8(folder_ / "file.txt"));
  EXPECT_FALSE(FileExistsUTF8(folder_.path().string()));
  EXPECT_TRUE(DirectoryExistsUTF8(folder_.path().string()));
  EXPECT_FALSE(FileExistsUTF8(folder_ / "missing"));
  EXPECT_FALSE(DirectoryExistsUTF8(folder_ / "missing"));
  // The name is passed as UTF-8 bytes, with characters of two bytes each.
  WriteBytes(folder_ / "ünïcødé.txt", "x");
  EXPECT_TRUE(FileExistsUTF8(folder_ / "ünïcødé.txt"));
}

TEST_F(FileSystem, ForceDirectoriesMakesTheWholeChain) {
  const std::string deep = folder_ / "a/b/ç/d";
  EXPECT_TRUE(ForceDirectoriesUTF8(deep));
  EXPECT_TRUE(DirectoryExistsUTF8(deep));
  EXPECT_TRUE(ForceDirectoriesUTF8(deep));  // already there
  WriteBytes(folder_ / "plain", "x");
  // A regular file in the middle of the chain cannot hold a folder, so the call has to report
  // failure.
  EXPECT_FALSE(ForceDirectoriesUTF8(folder_ / "plain/sub"));
  EXPECT_FALSE(ForceDirectoriesUTF8(""));
}

TEST_F(FileSystem, DeleteRemovesFilesButNotFolders) {
  WriteBytes(folder_ / "gone", "x");
  EXPECT_TRUE(DeleteFileUTF8(folder_ / "gone"));
  EXPECT_FALSE(FileExistsUTF8(folder_ / "gone"));
  // The second delete finds nothing: a missing file counts as a failure, not as already done.
  EXPECT_FALSE(DeleteFileUTF8(folder_ / "gone"));
  ASSERT_TRUE(ForceDirectoriesUTF8(folder_ / "sub"));
  EXPECT_FALSE(DeleteFileUTF8(folder_ / "sub"));
  EXPECT_TRUE(DirectoryExistsUTF8(folder_ / "sub"));
}

TEST_F(FileSystem, ReadWholeFileGivesEveryByte) {
  std::string bytes(200000, '\0');
  // As 7 is odd, i * 7 runs through all 256 byte values before it repeats, so zeros, line ends and
  // bytes above 127 all occur.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  WriteBytes(folder_ / "data", bytes);
  EXPECT_EQ(ReadWholeFile(folder_ / "data"), bytes);
  WriteBytes(folder_ / "empty", "");
  EXPECT_EQ(ReadWholeFile(folder_ / "empty"), "");
}

TEST_F(FileSystem, FileThatCannotBeOpenedRaisesAnErrorNamingIt) {
  const std::string path = folder_ / "locked.txt";
  WriteBytes(path, "x");
  // The file exists and is readable; only the hook makes the open fail, which works even for root,
  // whom permission bits would not stop.
  RefusedOpen refused("locked.txt", TFileAccess::Read);
  try {
    ReadWholeFile(path);
    FAIL() << "no error raised";
  } catch (const EFileOpenError& error) {
    EXPECT_EQ(error.Path(), path);
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
  }
  // The refusal is still in force but does not match this name, so the error comes from the file
  // being absent.
  EXPECT_THROW(TInputFile{folder_ / "missing"}, EFileOpenError);
}

TEST_F(FileSystem, InputFileReadsHeadThenRest) {
  WriteBytes(folder_ / "f", "0123456789");
  TInputFile file(folder_ / "f");
  EXPECT_EQ(file.Size(), 10u);
  std::string bytes;
  file.ReadInto(bytes, 3);
  EXPECT_EQ(bytes, "012");
  // Reading appends: "012" stays in front and the remaining seven bytes follow it.
  file.ReadRestInto(bytes);
  EXPECT_EQ(bytes, "0123456789");
  file.ReadInto(bytes, 5);  // at the end: nothing more
  EXPECT_EQ(bytes, "0123456789");
}

TEST_F(FileSystem, ReplaceWritesNewFilesAndReplacesOldOnesWhole) {
  const std::string path = folder_ / "out.txt";
  EXPECT_TRUE(ReplaceFileContents(path, "a long first text"));
  EXPECT_EQ(ReadBytes(path), "a long first text");
  // The second text is shorter on purpose: overwriting in place without cutting the file would
  // leave "shortg first text".
  EXPECT_TRUE(ReplaceFileContents(path, "short"));
  EXPECT_EQ(ReadBytes(path), "short");
  EXPECT_EQ(folder_.EntryCount(), 1u);  // no temporary file left
}

// Large files are written piece by piece; the pieces must join up whole.
TEST_F(FileSystem, ReplaceWritesLargeFilesWhole) {
  const std::string path = folder_ / "large.txt";
  // One size is exactly 1 MiB, the other 3 MiB and 5 bytes, so that a short tail has to be written
  // too.
  for (const size_t size : {size_t{1} << 20, (size_t{3} << 20) + 5}) {
    std::string bytes(size, '\0');
    // i * 7 alone repeats every 256 bytes. Adding i / 4096 shifts each 4096-byte block by one, so
    // blocks within the same MiB all differ and a swapped or doubled one shows.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    ASSERT_TRUE(ReplaceFileContents(path, bytes));
    EXPECT_EQ(ReadWholeFile(path), bytes) << size;
  }
}

TEST_F(FileSystem, ReplaceWorksForTheLongestNames) {
  // 255 bytes is the usual limit for a file name on Linux, so a temporary name made by adding a
  // suffix to this one would be too long.
  const std::string path = folder_ / std::string(255, 'n');
  WriteBytes(path, "old");
  EXPECT_TRUE(ReplaceFileContents(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST_F(FileSystem, ReplaceKeepsTheOldPermissions) {
  const std::string path = folder_ / "script.sh";
  WriteBytes(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0751), 0);
  ASSERT_TRUE(ReplaceFileContents(path, "new"));
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries and keeps the permission, set-id
  // and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0751u);
}

TEST_F(FileSystem, FailedReplaceLeavesTheOldFileAndNoTemporaryFile) {
  const std::string path = folder_ / "keep.txt";
  WriteBytes(path, "precious");
  {
    RefusedOpen refused(folder_.path().string(), TFileAccess::Write);  // the temporary file too
    EXPECT_FALSE(ReplaceFileContents(path, "replacement"));
  }
  EXPECT_EQ(ReadBytes(path), "precious");
  EXPECT_EQ(folder_.EntryCount(), 1u);
  // The refusal ended with the block above, so this failure comes from the missing folder alone.
  EXPECT_FALSE(ReplaceFileContents(folder_ / "no/such/folder/x", "text"));
}

TEST_F(FileSystem, AStagedFileReplacesNothingUntilCommittedAndLeavesNothingWhenDropped) {
  const std::string kept = folder_ / "kept.txt";
  const std::string replaced = folder_ / "replaced.txt";
  WriteBytes(kept, "old kept");
  WriteBytes(replaced, "old replaced");
  {
    std::optional<TStagedFile> dropped = TStagedFile::Write(kept, "new kept", false);
    std::optional<TStagedFile> staged = TStagedFile::Write(replaced, "new replaced", false);
    ASSERT_TRUE(dropped && staged);
    // Two targets and two staged files: the new bytes lie in the targets' own folder, where a
    // rename can put them in place.
    EXPECT_EQ(folder_.EntryCount(), 4u);
    EXPECT_EQ(ReadBytes(replaced), "old replaced");
    EXPECT_TRUE(SyncFileSystemOf(staged->Folder()));
    // The order matters: the new bytes are synced first, then renamed over the target, and then
    // the folder holding the changed name is synced. Folder() must therefore still answer after
    // the commit.
    EXPECT_TRUE(staged->Commit());
    EXPECT_EQ(staged->Folder(), folder_.path().string() + "/");
    EXPECT_TRUE(SyncFolder(staged->Folder()));
  }
  EXPECT_EQ(ReadBytes(kept), "old kept");
  EXPECT_EQ(ReadBytes(replaced), "new replaced");
  EXPECT_EQ(folder_.EntryCount(), 2u);
}

// Pieces larger and smaller than the stretch the writer hands to the disk at a time.
TEST_F(FileSystem, ASourceWritesItsPiecesInOrderAndOneThatFailsReplacesNothing) {
  const std::string path = folder_ / "pieces.txt";
  WriteBytes(path, "old");
  // Sizes are 1.5 MiB, 1 byte, 0 and 1 MiB, 2,621,441 bytes together. Putting the empty piece must
  // report success, or all_of would stop there and the last piece would be lost.
  const std::vector<std::string> pieces = {std::string(3u << 19, 'a'), "b", "", std::string(1u << 20, 'c')};
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  // all_of stops at the first put that fails, and its false tells the writer that the source did
  // not finish.
  const TByteSource all = [&](const TBytePut& put) {
    return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) { return put(piece); });
  };
  ASSERT_TRUE(ReplaceFileContents(path, all));
  EXPECT_TRUE(ReadBytes(path) == whole);

  // put runs first and its bytes are accepted; the source then reports failure anyway, so half a
  // file must be thrown away.
  const TByteSource refusing = [](const TBytePut& put) { return put("half") && false; };
  const TByteSource throwing = [](const TBytePut& put) -> bool {
    put("half");
    throw std::runtime_error("cannot read");
  };
  EXPECT_FALSE(ReplaceFileContents(path, refusing));
  // The exception has to pass through Write unchanged, and the entry count below shows that the
  // half-written file went with it.
  EXPECT_THROW(TStagedFile::Write(path, throwing), std::runtime_error);
  EXPECT_TRUE(ReadBytes(path) == whole);
  EXPECT_EQ(folder_.EntryCount(), 1u);
}

TEST_F(FileSystem, AStagedFileWhoseRenameFailsIsRemoved) {
  const std::string target = folder_ / "target.txt";
  std::optional<TStagedFile> staged = TStagedFile::Write(target, "bytes");
  ASSERT_TRUE(staged);
  // A folder has taken the name meanwhile: the rename cannot replace it.
  std::filesystem::create_directory(target);
  std::filesystem::create_directory(target + "/inside");
  // Writing finished before the folder appeared, so only the rename can fail here. The staged
  // object is still alive at the count below, so Commit itself must remove the temporary file
  // rather than leave it to the destructor.
  EXPECT_FALSE(staged->Commit());
  EXPECT_EQ(folder_.EntryCount(), 1u);
}

TEST_F(FileSystem, TargetsThatAreNoRegularFileAreRefused) {
  ASSERT_TRUE(ForceDirectoriesUTF8(folder_ / "sub"));
  EXPECT_FALSE(ReplaceFileContents(folder_ / "sub", "text"));
  EXPECT_TRUE(DirectoryExistsUTF8(folder_ / "sub"));
  EXPECT_FALSE(AppendToFile(folder_ / "sub", "text"));
  // The device opens for writing without trouble, so the refusal has to come from a check of the
  // file's kind, not from a failed open.
  EXPECT_FALSE(ReplaceFileContents("/dev/null", "text"));
  EXPECT_FALSE(AppendToFile("/dev/null", "text"));
}

// Writing in place through a link: the file the link leads to is replaced, beside itself,
// and every link on the way stays as it was.
TEST_F(FileSystem, ReplaceThroughLinksWritesTheFileTheyLeadTo) {
  struct Case {
    const char* name;
    // Each link and what it names; a leading "/" stands for the case's folder.
    std::vector<std::pair<std::string, std::string>> links;
    std::string named;
  };
  const Case cases[] = {
      {"link to a file", {{"link.txt", "data/file.txt"}}, "link.txt"},
      {"chain", {{"first", "second"}, {"second", "/data/file.txt"}}, "first"},
      {"relative link in another folder", {{"links/link.txt", "../data/file.txt"}}, "links/link.txt"},
  };
  for (const Case& c : cases) {
    TempFolder root;
    ASSERT_TRUE(ForceDirectoriesUTF8(root / "data"));
    ASSERT_TRUE(ForceDirectoriesUTF8(root / "links"));
    WriteBytes(root / "data/file.txt", "old text");
    ASSERT_EQ(chmod((root / "data/file.txt").c_str(), 0640), 0);
    std::vector<std::string> targets;
    for (const auto& [link, target] : c.links) {
      // An absolute target gets the folder's path in front; a relative one stays as it is and is
      // resolved from the link's own folder. The exact text is kept for the comparison after the
      // write.
      targets.push_back(target[0] == '/' ? root.path().string() + target : target);
      ASSERT_EQ(symlink(targets.back().c_str(), (root / link).c_str()), 0) << c.name;
    }

    ASSERT_TRUE(ReplaceFileContents(root / c.named, "new text")) << c.name;

    EXPECT_EQ(ReadBytes(root / "data/file.txt"), "new text") << c.name;
    for (size_t i = 0; i < c.links.size(); ++i) {
      const std::string link = root / c.links[i].first;
      // is_symlink looks at the link itself, so a link overwritten by a regular file would fail
      // here.
      EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name << ": " << link;
      EXPECT_EQ(std::filesystem::read_symlink(link), targets[i]) << c.name;
    }
    struct stat info;
    ASSERT_EQ(stat((root / "data/file.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << c.name;
    // The default-constructed iterator marks the end; a count of 1 means no temporary file stayed
    // beside the real one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path() / "data"), {}), 1) << c.name;
  }
}

// A link that leads nowhere is refused: nothing is created where it points, and it stays.
TEST_F(FileSystem, ReplaceThroughADanglingLinkOrALoopChangesNothing) {
  ASSERT_EQ(symlink("gone/file.txt", (folder_ / "dangling").c_str()), 0);
  // Each link names the other, so following them never reaches a file.
  ASSERT_EQ(symlink("loop_b", (folder_ / "loop_a").c_str()), 0);
  ASSERT_EQ(symlink("loop_a", (folder_ / "loop_b").c_str()), 0);
  for (const char* name : {"dangling", "loop_a"}) {
    EXPECT_FALSE(ReplaceFileContents(folder_ / name, "text")) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / name)) << name;
  }
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "dangling"), "gone/file.txt");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "gone"));
  EXPECT_EQ(folder_.EntryCount(), 3u);  // no temporary file left
}

TEST_F(FileSystem, AppendAddsToAnExistingFileOnly) {
  const std::string path = folder_ / "log.txt";
  // Appending does not create the file, unlike replacing.
  EXPECT_FALSE(AppendToFile(path, "x"));
  EXPECT_FALSE(FileExistsUTF8(path));
  WriteBytes(path, "one ");
  EXPECT_TRUE(AppendToFile(path, "two"));
  EXPECT_EQ(ReadBytes(path), "one two");
  RefusedOpen refused("log.txt", TFileAccess::Write);
  EXPECT_FALSE(AppendToFile(path, " three"));
  EXPECT_EQ(ReadBytes(path), "one two");
}

// Sizes past 2 GiB must not be cut by a 32-bit count anywhere on the way.
TEST_F(FileSystem, ReadsFilesLargerThanTwoGibibytes) {
  TBigMemoryTurn turn;
  // The skip returns from the test at once, before anything is written.
  if (!TBigMemoryTurn::HasFreeMemory(uint64_t{8} << 30)) GTEST_SKIP() << "needs 8 GiB of free memory";
  const std::string path = folder_ / "big";
  // This is 2,147,483,651 bytes, 4 more than a signed 32-bit integer can hold.
  const uint64_t size = (uint64_t{2} << 30) + 3;
  {
    std::ofstream out(path, std::ios::binary);
    out.seekp(static_cast<std::streamoff>(size - 3));
    out << "end";  // the rest stays a hole and reads as zeros
  }
  const std::string bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), size);
  // The fourth byte from the end belongs to the hole, so this checks the join between zeros and
  // text. The explicit length keeps the literal from ending at its leading zero.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\0end", 4));
}

}  // namespace
