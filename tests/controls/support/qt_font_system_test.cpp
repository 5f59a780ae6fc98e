#include "controls/support/qt_font_system.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "controls/support/font_list.h"
#include "controls/support/qt_text.h"

namespace {

// Copies of the bundled font and files that are no fonts, in a folder of their own.
struct FontFolderFixture : ::testing::Test {
  FontFolderFixture() {
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QFile::copy(QStringLiteral(":/test_fonts/DejaVuSans.ttf"), PathToQString(Path("Sans.ttf"))));
    QFile::setPermissions(PathToQString(Path("Sans.ttf")), QFile::ReadOwner | QFile::WriteOwner);
    std::ofstream(Path("notes.ttf")) << "not a font at all\n";
    std::ofstream(Path("empty.ttf"));
    EXPECT_TRUE(QDir().mkdir(PathToQString(Path("folder.ttf"))));
  }

  // Qt cannot remove a name that is not UTF-8.
  ~FontFolderFixture() override {
    if (!odd_name.empty()) std::remove(odd_name.c_str());
  }

  std::string Path(const std::string& name) const { return PathFromQString(folder.path()) + "/" + name; }

  QTemporaryDir folder;
  std::string odd_name;
  TQtFontSystem system;
};

}  // namespace

TEST_F(FontFolderFixture, AFontFileLoadsPrivatelyAndUnloadsWithItsFace) {
  // Bytes that are not UTF-8 in the name must reach the file as they are.
  odd_name = Path("Sans \xE9\xFF.ttf");
  ASSERT_EQ(std::rename(Path("Sans.ttf").c_str(), odd_name.c_str()), 0);
  {
    TFontList list(system);
    ASSERT_TRUE(list.LoadFontFile(odd_name));
    ASSERT_EQ(list.Count(), 1);
    const TFontEntry entry = list.GetVisible(0);
    EXPECT_EQ(entry.Name, "DejaVu Sans");
    EXPECT_EQ(entry.Kind, fkPrivateFile);
    EXPECT_EQ(entry.File, odd_name);
    EXPECT_EQ(entry.FileType, "TTF");
    EXPECT_FALSE(entry.FixedPitch);
    EXPECT_TRUE(list.UnloadFontFile(odd_name));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.LoadFontFile(odd_name, fkPublicFile));
  }
  // The test main's own copy of the face stays.
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

TEST_F(FontFolderFixture, MissingFilesFoldersAndFilesThatAreNoFontsDoNotLoad) {
  for (const std::string& path : {Path("missing.ttf"), Path("notes.ttf"), Path("empty.ttf"), Path("folder.ttf"),
                                   std::string()}) {
    EXPECT_FALSE(system.LoadPrivately(path).has_value()) << path;
    TFontList list(system);
    EXPECT_FALSE(list.LoadFontFile(path)) << path;
    EXPECT_EQ(list.Count(), 0) << path;
  }
}

TEST(QtFontSystem, InstalledFamiliesHoldTheBundledFace) {
  const TStringArray families = TQtFontSystem().InstalledFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
}
