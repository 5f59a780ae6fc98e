#include "controls/support/qt_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PathText, EveryPathComesBackAsItsBytes) {
  const std::string paths[] = {
      "/plain/a.txt",
      "/caf\xC3\xA9/\xF0\x9F\x98\x80.txt",             // two- and four-byte characters
      "/latin1/caf\xE9.txt",                          // a byte that begins no character
      "/cut/\xE2\x82",                                 // a character cut short at the end
      "/overlong/\xC0\xAF and \xED\xA0\x80 surrogate",  // forms UTF-8 does not allow
      std::string("/all/\x80\xFF\xFE", 8),
  };
  for (const std::string& path : paths) EXPECT_EQ(PathFromQString(PathToQString(path)), path) << path;
}

TEST(PathText, ValidNamesShowAsTheirCharactersAndBadBytesAsStandIns) {
  EXPECT_EQ(PathToQString("/caf\xC3\xA9"), QString::fromUtf8("/caf\xC3\xA9"));
  const QString shown = PathToQString("a\xFF");
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1].unicode(), 0xDCFF);
  // A name typed in a widget is UTF-8.
  EXPECT_EQ(PathFromQString(QString::fromUtf8("/t\xC3\xBCr")), "/t\xC3\xBCr");
}

}  // namespace
