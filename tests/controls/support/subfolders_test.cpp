/*
 * Checks the folder lists against the tree that TFolderFixture provides, then the path helpers on
 * plain strings. The listing tests ask ListSubfolders or HasSubfolders about paths below the
 * fixture's root and compare names, full paths and flags. The order in which the root is listed
 * matters twice: one test checks it by name, another pairs flags with folders by position.
 */
#include "controls/support/subfolders.h"

#include <gtest/gtest.h>

#include "controls/folder_fixture.h"

namespace {

std::vector<std::string> Names(const std::vector<TSubfolderInfo>& list) {
  std::vector<std::string> names;
  for (const TSubfolderInfo& info : list) names.push_back(info.Name);
  return names;
}

class SubfoldersTest : public ::testing::Test {
 protected:
  TFolderFixture folders;
};

}  // namespace

TEST_F(SubfoldersTest, ListsVisibleFoldersAndLinksToFoldersSortedIgnoringCase) {
  const std::vector<TSubfolderInfo> list = ListSubfolders(folders.Root());
  // Ignoring case puts "Beta" between "a" and "c", where a plain byte order would put it first.
  // The last name is not valid UTF-8 and must still come through byte for byte.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "Beta", "c", "cLink", "locked", "loop", "\xff\xfe"}));
  for (const TSubfolderInfo& info : list) EXPECT_EQ(info.FullPath, folders.Path(info.Name)) << info.Name;
}

TEST_F(SubfoldersTest, SubfolderFlagsOfEmptyLockedAndLoopingFolders) {
  const std::vector<TSubfolderInfo> list = ListSubfolders(folders.Root());
  // These pairs stand in the listing's order because they are compared by index; the flag of
  // "locked" depends on whether this run can read that folder.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"a", true}, {"Beta", false}, {"c", false}, {"cLink", false},
      {"locked", folders.LockedIsReadable()}, {"loop", false}, {"\xff\xfe", true}};
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].HasSubfolders, expected[i].second) << expected[i].first;
  EXPECT_TRUE(HasSubfolders(folders.Path(".hidden")));  // the folder itself may be hidden
}

TEST_F(SubfoldersTest, MissingLoopingAndFileGiveNothing) {
  for (const char* name : {"missing", "loop", "self", "file.txt"}) {
    EXPECT_TRUE(ListSubfolders(folders.Path(name)).empty()) << name;
    EXPECT_FALSE(HasSubfolders(folders.Path(name))) << name;
  }
  if (!folders.LockedIsReadable()) {
    EXPECT_TRUE(ListSubfolders(folders.Path("locked")).empty());
  }
}

TEST_F(SubfoldersTest, DeeperListsKeepTheFullPath) {
  const std::vector<TSubfolderInfo> list = ListSubfolders(folders.Path("a"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].FullPath, folders.Path("a/b"));
  EXPECT_FALSE(list[0].HasSubfolders);
  ASSERT_EQ(ListSubfolders(folders.Path("cLink")).size(), 0u);
}

TEST(FolderPaths, NormalFormJoinAndInside) {
  // In "/a/./b/../c" the dot drops out and ".." cancels "b", which leaves "/a/c"; above the root
  // ".." has nothing to cancel.
  const std::pair<const char*, const char*> normal[] = {
      {"/", "/"}, {"//a//b/", "/a/b"}, {"/a/./b/../c", "/a/c"}, {"/..", "/"}, {"", ""}, {"/a/b/..", "/a"}};
  for (const auto& [path, expected] : normal) EXPECT_EQ(NormalFolderPath(path), expected) << path;

  EXPECT_EQ(JoinFolderPath("/", "a"), "/a");
  EXPECT_EQ(JoinFolderPath("/x", "a"), "/x/a");
  EXPECT_EQ(JoinFolderPath("/x/", "a"), "/x/a");

  struct TCase {
    const char* path;
    const char* folder;
    bool inside;
  };
  // "/ab" begins with the text "/a" but is a sibling, so a bare prefix test would fail here.
  const TCase inside[] = {{"/a/b", "/a", true},  {"/a", "/a", true},   {"/ab", "/a", false},
                          {"/a", "/a/b", false}, {"/x", "/", true},    {"/", "/", true}};
  for (const TCase& c : inside) EXPECT_EQ(IsInFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}
