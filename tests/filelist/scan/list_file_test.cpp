/*
 * Checks list files, which hold one path on each line, from writing to reading, and the guard that
 * keeps nested lists from being imported without end. TListFileText builds the text, ReadListFile
 * turns a file back into the paths of existing files, and what was written must come back byte for
 * byte. TListImportGuard tracks the lists under way: each successful Enter needs a Leave, which
 * TListImportScope does by itself. A refused Enter adds nothing to the depth.
 */
#include "filelist/scan/list_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "filelist/folder_tree.h"
#include "text/encoding/text_file.h"

namespace {

using Paths = std::vector<std::string>;

class ListFileTest : public testing::Test {
 protected:
  // Reads a list written with these bytes.
  Paths Read(const std::string& bytes) const {
    WriteBytes(list, bytes);
    Paths paths;
    EXPECT_TRUE(ReadListFile(list, paths));
    return paths;
  }

  // Names with blanks at either end and one that is not UTF-8, beside their plain twins.
  FolderTree tree{"a.txt", "b.txt", "b.txt ", "caf\xE9.txt", "caf\xC3\xA9.txt", "folder/"};
  // Must stay below tree, because members are initialised in the order of their declaration and
  // this one asks tree for a path.
  std::string list = tree.Path("paths.tclist");
};

TEST(ListFileText, EachPathEndsWithLfInRowOrderAndNoMark) {
  TListFileText text;
  EXPECT_EQ(text.Text(), "");
  for (const char* path : {"/b/one.txt", "/a/caf\xE9 two.txt ", "/c/three"}) text.Add(path);
  EXPECT_EQ(text.Text(), "/b/one.txt\n/a/caf\xE9 two.txt \n/c/three\n");
  EXPECT_EQ(text.LeftOut(), 0);
}

TEST(ListFileText, PathsWithALineBreakAreLeftOutAndCounted) {
  TListFileText text;
  // A path with a line feed would read back as two paths, and a trailing carriage return would be
  // trimmed as part of the line end. Neither could be restored, so both are left out.
  for (const char* path : {"/a/one", "/a/two\nlines", "/a/cr\r", "/a/three"}) text.Add(path);
  EXPECT_EQ(text.Text(), "/a/one\n/a/three\n");
  EXPECT_EQ(text.LeftOut(), 2);
}

TEST_F(ListFileTest, WrittenPathsReadBackByteForByte) {
  const Paths paths{tree.Path("b.txt "), tree.Path("caf\xE9.txt"), tree.Path("a.txt"), tree.Path("b.txt"),
                    tree.Path("caf\xC3\xA9.txt")};
  TListFileText text;
  for (const std::string& path : paths) text.Add(path);
  // The single byte 0xE9 is not valid UTF-8, yet it has to pass through writing and reading
  // unchanged.
  ASSERT_TRUE(WriteTextFile(text.Text(), list, cpUtf8, false, false));
  Paths read;
  ASSERT_TRUE(ReadListFile(list, read));
  EXPECT_EQ(read, paths);
}

TEST_F(ListFileTest, LinesAreTriedAsTheyStandThenTrimmed) {
  const std::string a = tree.Path("a.txt");
  const std::string b = tree.Path("b.txt");
  // Fills the line with the path up to exactly kMaxListLineLength. One more blank, as in a later
  // case, makes it too long.
  const std::string long_padding(kMaxListLineLength - a.size(), ' ');
  struct Case {
    const char* name;
    std::string bytes;
    Paths paths;
  };
  // The second case shows the order of the attempts. "b.txt " exists with its blank, so the line
  // is taken as it stands; " " before the path of b.txt names no file, so the line is trimmed and
  // then found.
  const std::vector<Case> cases{
      {"blanks around a plain name", "  " + a + " \t\r\n", {a}},
      {"a name that ends in a blank as such", b + " \n" + " " + b + "\n", {b + " ", b}},
      {"a name in no encoding", tree.Path("caf\xE9.txt") + "\n", {tree.Path("caf\xE9.txt")}},
      {"folders, missing files and empty lines", tree.Path("folder") + "\n\n" + tree.Path("gone.txt") + "\n" + a,
       {a}},
      {"a line of the longest length", a + long_padding + "\n", {a}},
      {"a longer line is passed over", a + long_padding + " \n" + b + "\n", {b}},
      {"UTF-16 with its mark and CRLF",
       EncodeText(" " + a + "\r\n" + tree.Path("caf\xC3\xA9.txt") + "\r\n", cpUtf16LE, true),
       {a, tree.Path("caf\xC3\xA9.txt")}},
      {"UTF-8 with its mark, names decoded", "\xEF\xBB\xBF" + tree.Path("caf\xC3\xA9.txt") + "\n",
       {tree.Path("caf\xC3\xA9.txt")}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.bytes), c.paths);
  }
}

TEST_F(ListFileTest, WhatCannotBeAListIsRefusedWhole) {
  const std::string a = tree.Path("a.txt");
  // The explicit length keeps the two zero bytes, at which a plain literal would end. The first
  // line is a good path, but the file is refused as a whole.
  WriteBytes(tree.Path("binary.tclist"), a + "\n" + std::string("\x89PNG\0\0", 6) + "\n");
  WriteBytes(tree.Path("huge.tclist"), a + "\n");
  // Stretches the file to one byte over the limit without writing that much data.
  ASSERT_EQ(truncate(tree.Path("huge.tclist").c_str(), kMaxListFileSize + 1), 0);
  // Opening a pipe for reading normally waits for a writer, so a reader that did so would hang
  // here.
  tree.Fifo("pipe.tclist");
  tree.Socket("socket.tclist");
  for (const std::string& file_name : {tree.Path("gone.tclist"), tree.Path("folder"), tree.Path("pipe.tclist"),
                                       tree.Path("socket.tclist"), std::string("/dev/null"),
                                       tree.Path("binary.tclist"), tree.Path("huge.tclist")}) {
    SCOPED_TRACE(file_name);
    // Filled beforehand to show that a refusal also empties the caller's list.
    Paths paths{"left over"};
    EXPECT_FALSE(ReadListFile(file_name, paths));
    EXPECT_TRUE(paths.empty());
  }
}

TEST(ListImportGuard, AListUnderWayIsRefusedUnderAnySpelling) {
  FolderTree tree{"one.tclist", "two.tclist", "sub/"};
  tree.Link(tree.Path("one.tclist"), "sub/link.tclist");
  const std::string one = tree.Path("one.tclist");
  TListImportGuard guard;
  ASSERT_TRUE(guard.Enter(one, one));
  // The guard goes by the file and not by its spelling, so a link and a path with ".." are
  // recognised as the list already under way.
  for (const std::string& spelling : {one, tree.Path("sub/link.tclist"), tree.Path("sub/../one.tclist")})
    EXPECT_FALSE(guard.Enter(spelling, {})) << spelling;
  EXPECT_FALSE(guard.Enter(tree.Path("gone.tclist"), {}));
  // The row is the path's own: the link would be a row of its own.
  EXPECT_TRUE(guard.RowFollows(one));
  EXPECT_FALSE(guard.RowFollows(tree.Path("sub/link.tclist")));
  ASSERT_TRUE(guard.Enter(tree.Path("two.tclist"), {}));
  // The list entered last has no row, and an empty row does not count as a match for it.
  EXPECT_FALSE(guard.RowFollows({}));
  EXPECT_EQ(guard.Depth(), 2u);
  guard.Leave();
  guard.Leave();
  EXPECT_FALSE(guard.RowFollows(one));
  EXPECT_TRUE(guard.Enter(tree.Path("sub/link.tclist"), {}));
}

TEST(ListImportGuard, NestingStopsAtItsDepth) {
  FolderTree tree{};
  TListImportGuard guard;
  // Runs one round past the limit, so the last Enter has to fail. Each file is created first
  // because Enter also refuses a path that does not exist.
  for (size_t i = 0; i <= kMaxListNesting; ++i) {
    const std::string name = "list" + std::to_string(i) + ".tclist";
    tree.Add({name});
    EXPECT_EQ(guard.Enter(tree.Path(name), {}), i < kMaxListNesting) << i;
  }
  EXPECT_EQ(guard.Depth(), kMaxListNesting);
  {
    // Frees one place, so that the next refusal is due to list0 being under way and not to the
    // depth.
    guard.Leave();
    const TListImportScope scope(guard, tree.Path("list0.tclist"), {});
    EXPECT_FALSE(scope.Entered());  // still under way
    // Depends on the value of kMaxListNesting: the loop creates this file only if the limit is at
    // least 32.
    const TListImportScope last(guard, tree.Path("list32.tclist"), {});
    EXPECT_TRUE(last.Entered());
  }
  // Only the scope that entered leaves again. If the refused one did so too, the depth would be
  // one lower.
  EXPECT_EQ(guard.Depth(), kMaxListNesting - 1);
}

}  // namespace
