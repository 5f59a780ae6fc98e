/*
 * Checks that files with equal content get a common group number and the path of the group's first
 * member. The first test mixes twins with files that have none and with paths that are not
 * readable files; the second uses large files of one size, where only the bytes can tell them
 * apart.
 */
#include "filelist/metadata/pair_analyser.h"

#include <gtest/gtest.h>

#include "filelist/folder_tree.h"

namespace {

TEST(ContentPairAnalyser, TwinsShareAGroupNumberedInTheOrderItFirstAppears) {
  FolderTree tree{"folder/"};
  WriteBytes(tree.Path("same1"), "same");
  WriteBytes(tree.Path("same2"), "same");
  WriteBytes(tree.Path("size-only"), "sane");  // the same size, other bytes
  WriteBytes(tree.Path("long1"), "a longer text");
  WriteBytes(tree.Path("long2"), "a longer text");
  WriteBytes(tree.Path("lone"), "x");
  WriteBytes(tree.Path("empty1"), "");
  WriteBytes(tree.Path("empty2"), "");
  tree.Link(tree.Path("same1"), "link");
  tree.Fifo("pipe");
  // The order here, not the order of writing, sets the numbers: long1 comes before same1, so the
  // long texts are group 1.
  const TStringArray names{"size-only", "long1", "same1", "lone", "missing", "folder", "pipe",
                           "same2",     "empty1", "long2", "link", "empty2"};
  TStringArray paths;
  for (const std::string& name : names) paths.push_back(tree.Path(name));

  const std::vector<TPairRecord> records = TContentPairAnalyser().Analyse(paths);

  // Group 0 with no path means no twin. A group's first member names itself, the link counts as
  // the file it points to, and two empty files are twins.
  const std::vector<std::pair<int32_t, std::string>> expected{
      {0, ""}, {1, "long1"}, {2, "same1"}, {0, ""}, {0, ""}, {0, ""}, {0, ""},
      {2, "same1"}, {3, "empty1"}, {1, "long1"}, {2, "same1"}, {3, "empty1"}};
  ASSERT_EQ(records.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_FALSE(records[i].Done);
    EXPECT_EQ(records[i].Group, expected[i].first);
    EXPECT_EQ(records[i].First, expected[i].second.empty() ? "" : tree.Path(expected[i].second));
  }
}

TEST(ContentPairAnalyser, LargeFilesAreComparedToTheirLastByte) {
  FolderTree tree{};
  // 204807 bytes, an odd size that does not end on a round block boundary, so the last partial
  // block has to be compared too.
  const std::string big(200 * 1024 + 7, 'b');
  std::string last_differs = big;
  last_differs.back() = 'c';
  std::string first_differs = big;
  first_differs.front() = 'c';
  WriteBytes(tree.Path("big1"), big);
  WriteBytes(tree.Path("last"), last_differs);
  WriteBytes(tree.Path("first"), first_differs);
  WriteBytes(tree.Path("big2"), big);
  const std::vector<TPairRecord> records =
      TContentPairAnalyser().Analyse({tree.Path("big1"), tree.Path("last"), tree.Path("first"), tree.Path("big2")});
  std::vector<int32_t> groups;
  for (const TPairRecord& record : records) groups.push_back(record.Group);
  EXPECT_EQ(groups, (std::vector<int32_t>{1, 0, 0, 1}));
  EXPECT_TRUE(TContentPairAnalyser().Analyse({}).empty());
}

}  // namespace
