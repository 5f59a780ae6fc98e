/*
 * Checks how web addresses are formed and that opening a page leads to the local readme file, with
 * a recorder in place of the desktop.
 */
#include "app/shell/web_address.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lang/ui_strings.h"
#include "support/gui/fake_desktop_services.h"

namespace {

TEST(WebAddress, NamesAPlaceInTheReadmeFromTheIdPieceLanguageAndVersion) {
  const std::string readme = ReadmeUrl().toString().toStdString();
  // The id is put in lower case, then come the piece, a hyphen, the language tag and the version:
  // "TextConv" and "-help" give "#textconv-help-".
  EXPECT_EQ(BuildWebUrl("TextConv", "-help", 1, "261227"), readme + "#textconv-help-" + LanguageUrlTag(1, false) + "261227");
  EXPECT_NE(BuildWebUrl("textconv", "-help", 0, "1"), BuildWebUrl("textconv", "-guide", 0, "1"));
}

TEST(WebAddress, EveryPageOpensTheReadmeThatShipsWithTheProgram) {
  ASSERT_TRUE(std::filesystem::is_regular_file(ReadmePath()));
  TFakeDesktopServices desktop;
  OpenWebPage();
  ASSERT_EQ(desktop.Opened.size(), 1u);
  EXPECT_TRUE(desktop.Opened[0].isLocalFile());
  EXPECT_EQ(desktop.Opened[0].toLocalFile().toStdString(), ReadmePath());
}

}  // namespace
