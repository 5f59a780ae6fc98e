/*
 * Checks which index an image list gives for files, folders and paths, and how often it goes back
 * to its icon source for one. The fixture hands the list a counting source that writes into a map
 * the fixture keeps, so a test can compare both the index and the lookups behind it. Keys start
 * with ext: or path:, which tells the two kinds of lookup apart.
 */
#include "controls/widgets/system_image_list.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts what it is asked; extensions and paths named "none" have no icon.
class TCountingIcons : public TIconSource {
 public:
  explicit TCountingIcons(std::map<std::string, int>& asked) : asked_(asked) {}
  QIcon ExtensionIcon(const std::string& extension) override { return Answer("ext:" + extension, extension); }
  QIcon PathIcon(const std::string& path) override { return Answer("path:" + path, path); }

 private:
  QIcon Answer(const std::string& key, const std::string& name) {
    ++asked_[key];
    if (name.find("none") != std::string::npos) return {};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
  }
  // A reference, because the source itself is handed over to the list in a unique_ptr while the
  // tests go on reading the counts.
  std::map<std::string, int>& asked_;
};

class SystemImageListTest : public ::testing::Test {
 protected:
  SystemImageListTest() : images(std::make_unique<TCountingIcons>(asked)) {}

  // Must stay declared before images: members are built in this order and destroyed in reverse, so
  // the source never holds a reference to a dead map.
  std::map<std::string, int> asked;
  TSystemImageList images;
};

}  // namespace

TEST_F(SystemImageListTest, FilesOfOneExtensionInAnyCaseShareOneIcon) {
  const int first = images.GetFileIconIndex("/x/a.txt");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(images.GetFileIconIndex("/y/b.TXT"), first);
  EXPECT_EQ(images.GetFileIconIndex("c.Txt"), first);
  // Comparing the whole map also proves that no path lookup took place.
  EXPECT_EQ(asked, (std::map<std::string, int>{{"ext:txt", 1}}));
  EXPECT_EQ(images.CachedIconIndex("tXt"), first);
  EXPECT_EQ(images.Count(), 1);
  EXPECT_FALSE(images.Icon(first).isNull());
  EXPECT_TRUE(images.Icon(1).isNull());
}

TEST_F(SystemImageListTest, AnExtensionWithoutIconIsRememberedToo) {
  EXPECT_EQ(images.GetFileIconIndex("a.none"), -1);
  EXPECT_EQ(images.GetFileIconIndex("b.NONE"), -1);
  EXPECT_EQ(asked["ext:none"], 1);
  // A remembered miss and an extension that was never asked for both read as -1 here; the lookup
  // count above is what shows the miss was stored.
  EXPECT_EQ(images.CachedIconIndex("none"), -1);
  EXPECT_EQ(images.Count(), 0);
}

TEST_F(SystemImageListTest, NamesWithoutExtensionShareTheEmptyOne) {
  // The dot belongs to the folder x.d, so the extension is empty and the key is a bare "ext:".
  const int index = images.GetFileIconIndex("/x.d/README");
  EXPECT_EQ(images.GetFileIconIndex("Makefile"), index);
  EXPECT_EQ(asked, (std::map<std::string, int>{{"ext:", 1}}));
}

TEST_F(SystemImageListTest, FoldersShareTheFirstFoldersIconPathsAreAskedEachTime) {
  const int folder = images.GetFolderIconIndex("/one");
  EXPECT_EQ(images.GetFolderIconIndex("/two"), folder);
  EXPECT_EQ(asked, (std::map<std::string, int>{{"path:/one", 1}}));

  EXPECT_NE(images.GetPathIconIndex("/one"), images.GetPathIconIndex("/one"));
  // One lookup came from the folder call and two from the path calls, which reuse neither the
  // folder's icon nor each other's.
  EXPECT_EQ(asked["path:/one"], 3);
}

TEST_F(SystemImageListTest, FileNameModeUsesTheCacheButDoesNotFillIt) {
  const int cached = images.IconIndex("log", TIconMode::Extension);
  EXPECT_EQ(images.IconIndex("/x/a.LOG", TIconMode::FileName), cached);
  const int own = images.IconIndex("/x/a.csv", TIconMode::FileName);
  EXPECT_NE(own, cached);
  // The csv icon was found by its path and got an index, but nothing was filed under its
  // extension.
  EXPECT_EQ(images.CachedIconIndex("csv"), -1);
  EXPECT_EQ(asked, (std::map<std::string, int>{{"ext:log", 1}, {"path:/x/a.csv", 1}}));
}
