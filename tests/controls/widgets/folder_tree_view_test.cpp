/*
 * Runs a folder tree against real folders and checks listing, lazy expansion, selection by path
 * and the list of roots. Nodes are identified by their full path and not by their caption, because
 * captions can repeat and names need not be valid UTF-8. Most tests set a root path first, which
 * replaces the top level by one expanded node, and then expand nodes or walk down with SetPath.
 */
#include "controls/widgets/folder_tree_view.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "controls/folder_fixture.h"

namespace {

// Icons do not matter here; a source without any keeps the tests off the icon theme.
class TNoIcons : public TIconSource {
 public:
  QIcon ExtensionIcon(const std::string&) override { return {}; }
  QIcon PathIcon(const std::string&) override { return {}; }
};

class FolderTreeViewTest : public ::testing::Test {
 protected:
  FolderTreeViewTest() : tree(nullptr, std::make_unique<TNoIcons>()) {}

  // Looks among the direct children only and returns null when none has that path; the name is
  // relative to the fixture's root, not to the node.
  QTreeWidgetItem* Child(QTreeWidgetItem* node, const std::string& name) {
    for (int i = 0; i < node->childCount(); ++i)
      if (tree.NodePath(node->child(i)) == folders.Path(name)) return node->child(i);
    return nullptr;
  }
  bool HasExpandButton(QTreeWidgetItem* node) {
    // The model honours an item's indicator policy as well as its children, so a folder whose
    // contents are not listed yet can already have a button.
    return tree.model()->hasChildren(tree.indexFromItem(node));
  }
  std::vector<std::string> ChildPaths(QTreeWidgetItem* node) {
    std::vector<std::string> paths;
    for (int i = 0; i < node->childCount(); ++i) paths.push_back(tree.NodePath(node->child(i)));
    return paths;
  }

  // Declared before the tree, so it is built first and destroyed last.
  TFolderFixture folders;
  TFolderTreeView tree;
};

}  // namespace

TEST_F(FolderTreeViewTest, RootFolderShowsItsSubfoldersWithExpandButtonsWhereThereAreMore) {
  // The trailing slash is dropped, as RootPath below shows.
  tree.SetRootPath(folders.Root() + "/");
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree.topLevelItem(0);
  EXPECT_EQ(tree.RootPath(), folders.Root());
  EXPECT_EQ(root->text(0).toStdString(), folders.Root());
  EXPECT_TRUE(root->isExpanded());
  // Sorting ignores case, which puts "Beta" between "a" and "c".
  EXPECT_EQ(ChildPaths(root), (std::vector<std::string>{folders.Path("a"), folders.Path("Beta"), folders.Path("c"),
                                                         folders.Path("cLink"), folders.Path("locked"),
                                                         folders.Path("loop"), folders.Path("\xff\xfe")}));
  const std::pair<const char*, bool> buttons[] = {{"a", true},     {"Beta", false}, {"cLink", false},
                                                  {"loop", false}, {"\xff\xfe", true}};
  for (const auto& [name, expected] : buttons) EXPECT_EQ(HasExpandButton(Child(root, name)), expected) << name;
}

TEST_F(FolderTreeViewTest, OpeningAFolderWithoutSubfoldersRemovesItsButton) {
  tree.SetRootPath(folders.Root());
  QTreeWidgetItem* locked = Child(tree.topLevelItem(0), "locked");
  locked->setExpanded(true);
  // Whether the folder can be read depends on the account running the test, as root is not held
  // back by permissions; each outcome has its own expectation.
  if (folders.LockedIsReadable()) {
    EXPECT_EQ(ChildPaths(locked), std::vector<std::string>{folders.Path("locked/inside")});
  } else {
    EXPECT_EQ(locked->childCount(), 0);
    EXPECT_FALSE(HasExpandButton(locked));
    // A node that turns out to be empty folds back, so it does not stay marked as open.
    EXPECT_FALSE(locked->isExpanded());
  }
}

TEST_F(FolderTreeViewTest, EveryOpeningListsTheFolderAgain) {
  tree.SetRootPath(folders.Root());
  QTreeWidgetItem* a = Child(tree.topLevelItem(0), "a");
  a->setExpanded(true);
  EXPECT_EQ(ChildPaths(a), std::vector<std::string>{folders.Path("a/b")});
  // The folder is created while its parent is already open, so it is the second opening that has
  // to find it.
  std::filesystem::create_directory(folders.Path("a/A2"));
  a->setExpanded(false);
  a->setExpanded(true);
  EXPECT_EQ(ChildPaths(a), (std::vector<std::string>{folders.Path("a/A2"), folders.Path("a/b")}));
}

TEST_F(FolderTreeViewTest, SetPathWalksDownAndSelects) {
  tree.SetRootPath(folders.Root());
  tree.SetPath(folders.Path("a/b/"));
  EXPECT_EQ(tree.SelectedPath(), folders.Path("a/b"));
  // Walking down to "a/b" opens the nodes above it.
  EXPECT_TRUE(Child(tree.topLevelItem(0), "a")->isExpanded());

  tree.SetPath(folders.Path("\xff\xfe/z"));
  EXPECT_EQ(tree.SelectedPath(), folders.Path("\xff\xfe/z"));
  // A folder the tree does not list: the deepest node on the way stays selected.
  tree.SetPath(folders.Path(".hidden/x"));
  EXPECT_EQ(tree.SelectedPath(), folders.Root());
}

TEST_F(FolderTreeViewTest, SetPathIgnoresMissingFoldersAndFoldersOutsideTheRoot) {
  tree.SetRootPath(folders.Path("a"));
  tree.SetPath(folders.Path("a/b"));
  // "a/../c" begins with the root's text but leads outside it, so comparing prefixes alone would
  // accept it. The fixture's root and "/" lie above the tree's root.
  for (const std::string& path : {folders.Path("c"), folders.Path("a/missing"), folders.Root(), std::string("/"),
                                  folders.Path("a/../c"), std::string()}) {
    tree.SetPath(path);
    // The earlier selection has to survive each rejected path.
    EXPECT_EQ(tree.SelectedPath(), folders.Path("a/b")) << path;
  }
}

TEST_F(FolderTreeViewTest, RootsKeepTheirPathsWhateverTheirCaptions) {
  // A home folder named like the desktop's caption still leads to the home folder.
  tree.DesktopPath = folders.Path("c");
  tree.ProfilePath = folders.Path("a");
  tree.ProfileCaption = "Desktop";
  tree.FillRoots();
  ASSERT_GE(tree.topLevelItemCount(), 3);
  // With equal captions, the paths checked next can only come from the nodes themselves.
  EXPECT_EQ(tree.topLevelItem(0)->text(0), tree.topLevelItem(1)->text(0));
  EXPECT_EQ(tree.NodePath(tree.topLevelItem(0)), folders.Path("c"));
  EXPECT_EQ(tree.NodePath(tree.topLevelItem(1)), folders.Path("a"));
  EXPECT_EQ(tree.NodePath(tree.topLevelItem(2)), "/");
  EXPECT_TRUE(HasExpandButton(tree.topLevelItem(0)));

  // A full path is reached through the file system's root, not through the home root.
  tree.SetPath(folders.Path("a/b"));
  EXPECT_EQ(tree.SelectedPath(), folders.Path("a/b"));
  // "a/b" can be reached below the home root and below "/" alike, so the topmost ancestor shows
  // which way was taken.
  QTreeWidgetItem* top = tree.currentItem();
  while (top->parent()) top = top->parent();
  EXPECT_EQ(tree.NodePath(top), "/");

  // An empty root path brings the list of roots back.
  tree.SetRootPath("");
  EXPECT_EQ(tree.RootPath(), "");
  EXPECT_EQ(tree.NodePath(tree.topLevelItem(0)), folders.Path("c"));
}

TEST(FolderTreeView, RootsLeaveOutEmptyPaths) {
  TFolderTreeView tree;
  tree.DesktopPath.clear();
  tree.ProfilePath.clear();
  tree.FillRoots();
  ASSERT_GE(tree.topLevelItemCount(), 1);
  EXPECT_EQ(tree.NodePath(tree.topLevelItem(0)), "/");
  EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("/"));
  // This tree has its default icon source, unlike the fixture's, so an icon is expected until
  // icons are switched off; that acts on the nodes already there.
  EXPECT_FALSE(tree.topLevelItem(0)->icon(0).isNull());
  tree.SetShowIcons(false);
  EXPECT_TRUE(tree.topLevelItem(0)->icon(0).isNull());
}
