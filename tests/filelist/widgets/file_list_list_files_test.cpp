/*
 * Tests how a TFileListView writes its rows to a list file and reads such files back, including
 * lists that name other lists. List() writes a list file of full paths into a folder tree, a test
 * hands it to AddFile, ImportList or ImportLists, and RowsOf() cuts the root off each row so that
 * results compare with plain names. AddFile gives the list a row of its own after its contents;
 * ImportList adds only what the list leads to. Row order and the calls of OnFilesAdded are checked
 * as well as the rows themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/folder_tree.h"
#include "filelist/widgets/file_list_view.h"

namespace {

using Paths = std::vector<std::string>;

class FileListListFilesTest : public testing::Test {
 protected:
  // The rows' paths below the tree's root.
  static Paths RowsOf(const TFileListView& list, const FolderTree& in) {
    // The cut goes by length alone and does not compare the root, so the rows must lie under this
    // tree. A path shorter than the root would make substr throw.
    Paths rows;
    for (const TFileItem& row : list.List().Items()) rows.push_back(row.FullPath().substr(in.Root().size()));
    return rows;
  }
  Paths Rows() const { return RowsOf(view, tree); }
  // A list file in the tree naming these entries of the tree, one a line.
  std::string List(const std::string& name, const Paths& entries) const {
    // Entries need not exist yet, which lets a list name itself, a list written later or a missing
    // file.
    std::string text;
    for (const std::string& entry : entries) text += tree.Path(entry) + "\n";
    WriteBytes(tree.Path(name), text);
    return tree.Path(name);
  }

  FolderTree tree{"a.txt", "b.txt", "c.csv", "folder/"};
  TFileListView view;
};

TEST_F(FileListListFilesTest, ExportWritesEveryRowAndAnEmptyListAsNoBytes) {
  const std::string out = tree.Path("out.tclist");
  ASSERT_TRUE(view.ExportList(out));
  EXPECT_EQ(ReadBytes(out), "");

  view.AddFiles({tree.Path("c.csv"), tree.Path("a.txt"), tree.Path("b.txt")}, false);
  // Starts at -1 so that the 0 below shows that the export set it.
  int32_t left_out = -1;
  ASSERT_TRUE(view.ExportList(out, left_out));
  EXPECT_EQ(ReadBytes(out), tree.Path("c.csv") + "\n" + tree.Path("a.txt") + "\n" + tree.Path("b.txt") + "\n");
  EXPECT_EQ(left_out, 0);

  // a.txt is a file, so nothing can be created below it. The export must report that and leave
  // a.txt with its old content, which is its own name.
  EXPECT_FALSE(view.ExportList(tree.Path("a.txt/out.tclist")));
  EXPECT_EQ(ReadBytes(tree.Path("a.txt")), "a.txt");
}

TEST_F(FileListListFilesTest, APathWithALineBreakIsLeftOutOfTheExportAndCounted) {
  // The format holds one path a line, so the first name would come back as two paths. A carriage
  // return counts as a line break even at the very end of a name.
  tree.Add({"two\nlines.txt", "b.txt\r"});
  view.AddFiles({tree.Path("a.txt"), tree.Path("two\nlines.txt"), tree.Path("b.txt\r"), tree.Path("b.txt")}, false);
  ASSERT_EQ(view.GetCount(), 4);
  int32_t left_out = 0;
  ASSERT_TRUE(view.ExportList(tree.Path("out.tclist"), left_out));
  EXPECT_EQ(left_out, 2);
  TFileListView back;
  ASSERT_TRUE(back.ImportList(tree.Path("out.tclist"), false));
  EXPECT_EQ(RowsOf(back, tree), (Paths{"a.txt", "b.txt"}));
}

TEST_F(FileListListFilesTest, ExportThenImportGivesTheSameRows) {
  // Names that a careless reader would spoil: a lone byte that is not valid UTF-8, and spaces at
  // either end that trimming would strip. a.txt is added twice below, so duplicates must survive
  // the round trip too.
  tree.Add({"caf\xE9.txt", " lead.txt", "trail.txt ", "folder/x.txt"});
  view.AddFiles({tree.Path("folder/x.txt"), tree.Path("caf\xE9.txt"), tree.Path("trail.txt "), tree.Path("a.txt"),
                 tree.Path(" lead.txt"), tree.Path("a.txt")},
                false);
  ASSERT_TRUE(view.ExportList(tree.Path("out.tclist")));
  TFileListView back;
  std::vector<TIntegerArray> starts;
  back.OnFilesAdded = [&starts](TFileListView*, const TIntegerArray& rows) { starts.push_back(rows); };
  ASSERT_TRUE(back.ImportList(tree.Path("out.tclist"), true));
  EXPECT_EQ(RowsOf(back, tree), Rows());
  // The whole import is announced in one call that holds all six row indexes, not in one call per
  // file.
  EXPECT_EQ(starts, (std::vector<TIntegerArray>{{0, 1, 2, 3, 4, 5}}));
}

struct RingCase {
  const char* name;
  bool added;  // given to AddFile, else imported
  Paths rows;
};

TEST_F(FileListListFilesTest, RingsOfListsAreReadOnceAndEachListIsOneRow) {
  // The link is made before its target exists; the last List call below writes ring.tclist.
  tree.Link(tree.Path("ring.tclist"), "link.tclist");
  List("self.tclist", {"a.txt", "self.tclist"});
  List("one.tclist", {"a.txt", "two.tclist"});
  List("two.tclist", {"b.txt", "one.tclist"});
  List("ring.tclist", {"a.txt", "link.tclist", "ring.tclist"});
  // A nested list's contents come before its own row. Adding one.tclist gives a.txt, then b.txt by
  // way of two.tclist, then two.tclist and last one.tclist. Importing it gives one.tclist no row
  // for being the start, so its row comes from the line in two.tclist and stands before that of
  // two.tclist.
  const std::vector<std::pair<std::string, std::vector<RingCase>>> lists{
      {"self.tclist",
       {{"added", true, {"a.txt", "self.tclist"}}, {"imported", false, {"a.txt", "self.tclist"}}}},
      {"one.tclist",
       {{"added", true, {"a.txt", "b.txt", "two.tclist", "one.tclist"}},
        {"imported", false, {"a.txt", "b.txt", "one.tclist", "two.tclist"}}}},
      // The link is a path of its own and so a row of its own; the file is read once.
      {"ring.tclist",
       {{"added", true, {"a.txt", "link.tclist", "ring.tclist"}},
        {"imported", false, {"a.txt", "link.tclist", "ring.tclist"}}}},
  };
  for (const auto& [list, cases] : lists) {
    for (const RingCase& c : cases) {
      SCOPED_TRACE(list + " " + c.name);
      TFileListView fresh;
      if (c.added) {
        fresh.AddFile(tree.Path(list), false);
      } else {
        EXPECT_TRUE(fresh.ImportList(tree.Path(list), false));
      }
      EXPECT_EQ(RowsOf(fresh, tree), c.rows);
    }
  }
}

TEST_F(FileListListFilesTest, AHundredDeepChainStopsAtTheNestingDepth) {
  for (int i = 0; i < 100; ++i) {
    List("chain" + std::to_string(i) + ".tclist", {"chain" + std::to_string(i + 1) + ".tclist"});
  }
  // The only plain file lies past the depth limit, so a row for it would show that reading went
  // too deep.
  List("chain100.tclist", {"a.txt"});
  view.AddFile(tree.Path("chain0.tclist"), false);
  // Lists 0 to 31 are read; list 32 is named, so it is a row, but no longer read.
  ASSERT_EQ(view.GetCount(), static_cast<int32_t>(kMaxListNesting) + 1);
  EXPECT_EQ(Rows().front(), "chain32.tclist");
  EXPECT_EQ(Rows().back(), "chain0.tclist");
}

TEST_F(FileListListFilesTest, ListsAreImportedAsTheSettingsSay) {
  List("paths.tclist", {"a.txt", "folder", "gone.txt", "b.txt"});
  List("UPPER.TCLIST", {"c.csv"});
  List("other.lst", {"c.csv"});
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*settings)(TFileListSettings&);
    std::string list;
    Paths rows;
  };
  const std::vector<Case> cases{
      {"folders and missing files pass unseen", [](TFileListSettings&) {}, "paths.tclist",
       {"a.txt", "b.txt", "paths.tclist"}},
      {"the extension in any case", [](TFileListSettings&) {}, "UPPER.TCLIST", {"c.csv", "UPPER.TCLIST"}},
      {"import off", [](TFileListSettings& s) { s.ImportListFiles = false; }, "paths.tclist", {"paths.tclist"}},
      {"another extension", [](TFileListSettings& s) { s.ListFileExt = "lst"; }, "other.lst", {"c.csv", "other.lst"}},
      {"the list itself filtered out", [](TFileListSettings& s) {
         // The filter lets only txt files become rows. The list gets no row, yet it is still read
         // and its two txt entries arrive.
         s.NameFilter.SetSelectedText("txt");
         s.FilterAddedFiles = true;
       },
       "paths.tclist", {"a.txt", "b.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFileListView fresh;
    // Settings go in before AddFile, since they decide what happens while the file is being added.
    c.settings(fresh.Settings());
    fresh.AddFile(tree.Path(c.list), false);
    EXPECT_EQ(RowsOf(fresh, tree), c.rows);
  }
}

TEST_F(FileListListFilesTest, AListThatCannotBeReadAddsNothingAndStartsNothing) {
  // Opening a pipe that has no writer normally blocks, so an import that simply opened it would
  // hang the test here.
  tree.Fifo("pipe.tclist");
  List("good.tclist", {"a.txt"});
  std::vector<TIntegerArray> starts;
  view.OnFilesAdded = [&starts](TFileListView*, const TIntegerArray& rows) { starts.push_back(rows); };
  for (const std::string& bad : {tree.Path("gone.tclist"), tree.Path("folder"), tree.Path("pipe.tclist")}) {
    EXPECT_FALSE(view.ImportList(bad, true)) << bad;
  }
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_TRUE(starts.empty());
  // One missing list does not make the call fail. good.tclist is read twice because it is given
  // twice: the guard against rings does not reach from one given list to the next.
  EXPECT_TRUE(view.ImportLists({tree.Path("gone.tclist"), tree.Path("good.tclist"), tree.Path("good.tclist")}, true));
  EXPECT_EQ(Rows(), (Paths{"a.txt", "a.txt"}));
  EXPECT_EQ(starts, (std::vector<TIntegerArray>{{0, 1}}));
  EXPECT_TRUE(view.ImportLists({}, false));
}

}  // namespace
