/*
 * Checks the totals gathered over a folder tree: files, folders, bytes and depth, for the whole
 * tree and for its top level. GetFolderStatistics gives both sets of figures at once, while
 * CountFolderTree gives one set, with or without descending. Expected sizes follow from FolderTree
 * writing each file's relative path into it, so "a/b/c/file" counts 10 bytes.
 */
#include "filelist/scan/folder_statistics.h"

#include <gtest/gtest.h>

#include "filelist/folder_tree.h"

namespace {

// total files, direct files, total folders, direct folders, total size, depth
using Figures = std::tuple<int32_t, int32_t, int32_t, int32_t, int64_t, int32_t>;

// As a tuple, all six figures are compared by a single check.
Figures FiguresOf(const TFolderStatistics& s) {
  return {s.TotalFiles, s.DirectFiles, s.TotalFolders, s.DirectFolders, s.TotalSize, s.Depth};
}

Figures StatisticsOf(const FolderTree& tree, bool include_hidden = false) {
  const auto statistics = GetFolderStatistics(tree.Root(), include_hidden);
  EXPECT_TRUE(statistics.has_value());
  // A missing result has already been recorded as a failure; the zeros only avoid reading an empty
  // optional.
  return statistics ? FiguresOf(*statistics) : Figures{};
}

}  // namespace

TEST(FolderStatistics, NoFolderGivesNothing) {
  FolderTree tree{"file.txt"};
  EXPECT_FALSE(GetFolderStatistics(tree.Path("file.txt"), false));
  EXPECT_FALSE(GetFolderStatistics(tree.Path("missing"), false));
  EXPECT_FALSE(GetFolderStatistics("", false));
  EXPECT_FALSE(CountFolderTree(tree.Path("missing"), true, false));
}

TEST(FolderStatistics, FiguresOfSmallTrees) {
  EXPECT_EQ(StatisticsOf(FolderTree{}), (Figures{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(StatisticsOf(FolderTree{"f", "sub/"}), (Figures{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(StatisticsOf(FolderTree{"a/", "a/b/", "a/b/c/", "a/b/c/file"}), (Figures{1, 0, 3, 1, 10, 3}));
  // Depth follows the deepest branch; sizes add up over the tree.
  EXPECT_EQ(StatisticsOf(FolderTree{"x1", "p/", "p/x22", "q/", "q/r/", "q/r/x444"}), (Figures{3, 1, 3, 2, 2 + 5 + 8, 2}));
}

TEST(FolderStatistics, HiddenEntriesCountOnlyWhenAsked) {
  FolderTree tree{"seen", ".hidden/", ".hidden/inside", ".dotfile"};
  // The hidden folder is not entered, so "inside" is left out although its own name is not hidden.
  // Only the 4 bytes of "seen" remain.
  EXPECT_EQ(StatisticsOf(tree), (Figures{1, 1, 0, 0, 4, 0}));
  // Adds 14 bytes for ".hidden/inside" and 8 for ".dotfile". The hidden folder brings the depth to
  // 1.
  EXPECT_EQ(StatisticsOf(tree, true), (Figures{3, 2, 1, 1, 4 + 14 + 8, 1}));
}

TEST(FolderStatistics, LinkedFoldersAreNotEnteredLinkedFilesCount) {
  TempFolder outside;
  WriteBytes(outside / "big", std::string(1000, 'x'));
  FolderTree tree{"s/", "s/f"};
  tree.Link("..", "s/loop");  // would recurse until the stack overflows
  tree.Link(outside.path().string(), "out");
  tree.Link(outside / "big", "big_link");
  tree.Link("gone", "dangling");
  tree.Fifo("pipe");
  // The two files are "s/f" with 3 bytes and "big_link" with its target's 1000. Entering "out"
  // would count those 1000 bytes a second time. The dangling link and the pipe count neither as
  // files nor as folders.
  EXPECT_EQ(StatisticsOf(tree), (Figures{2, 1, 1, 1, 1000 + 3, 1}));
}

TEST(FolderStatistics, ANamedLinkToAFolderIsCounted) {
  FolderTree tree{"real/", "real/abc"};
  tree.Link("real", "named");
  const auto statistics = GetFolderStatistics(tree.Path("named"), false);
  ASSERT_TRUE(statistics);
  EXPECT_EQ(FiguresOf(*statistics), (Figures{1, 1, 0, 0, 8, 0}));
}

TEST(FolderStatistics, CountFolderTreeAloneOrWhole) {
  FolderTree tree{"top", "a/", "a/b/", "a/b/deep"};
  const auto whole = CountFolderTree(tree.Root(), true, false);
  ASSERT_TRUE(whole);
  EXPECT_EQ(std::tie(whole->Files, whole->Folders, whole->Size, whole->Depth),
            std::make_tuple(int32_t{2}, int32_t{2}, int64_t{3 + 8}, int32_t{2}));
  const auto alone = CountFolderTree(tree.Root(), false, false);
  ASSERT_TRUE(alone);
  // Without descending, "a" still counts as a folder and gives depth 1, but the 8 bytes of
  // "a/b/deep" below it are left out.
  EXPECT_EQ(std::tie(alone->Files, alone->Folders, alone->Size, alone->Depth),
            std::make_tuple(int32_t{1}, int32_t{1}, int64_t{3}, int32_t{1}));
}
